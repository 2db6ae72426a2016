// The module that fetches the update check's page with Qt Network.
#include "update/ui/pagefetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace {

class NetworkFetch : public PageFetch {
public:
    NetworkFetch(QNetworkAccessManager* client, const QUrl& url, int maxRedirects, qint64 maxBytes,
                 Finished finished)
        : m_maxBytes(maxBytes)
        , m_finished(std::move(finished))
    {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
        request.setMaximumRedirectsAllowed(maxRedirects);
        // The document is tiny: it is asked for unpacked, so that its length
        // can always be held against Content-Length and a page cut short is
        // caught. (Qt unpacks nothing once the request names its own
        // encodings.)
        request.setRawHeader("Accept-Encoding", "identity");
        m_reply = client->get(request);
        QObject::connect(m_reply, &QNetworkReply::readyRead, m_reply, [this] {
            if (!collect())
                tooLarge();
        });
        QObject::connect(m_reply, &QNetworkReply::finished, m_reply, [this] { replyFinished(); });
    }
    ~NetworkFetch() override { drop(); }

private:
    // Takes what has arrived, in pieces, so that a page far larger than the
    // limit is stopped as soon as it passes it; false when it did.
    bool collect()
    {
        while (m_reply && m_reply->bytesAvailable() > 0) {
            m_content += m_reply->read(64 * 1024);
            if (m_content.size() > m_maxBytes)
                return false;
        }
        return true;
    }

    void drop()
    {
        if (!m_reply)
            return;
        QObject::disconnect(m_reply, nullptr, nullptr, nullptr);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }

    void tooLarge()
    {
        drop();
        Result result;
        result.tooLarge = true;
        finish(result);
    }

    void replyFinished()
    {
        if (!collect())
            return tooLarge();
        QNetworkReply* reply = m_reply;
        m_reply = nullptr;
        reply->deleteLater();
        Result result;
        result.content = m_content;
        result.contentType = reply->rawHeader("Content-Type");
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.error = int(reply->error());
        const QVariant promised = reply->header(QNetworkRequest::ContentLengthHeader);
        if (result.error == QNetworkReply::NoError && promised.isValid() &&
            m_content.size() < promised.toLongLong())
            result.error = int(QNetworkReply::RemoteHostClosedError);
        finish(result);
    }

    // The last this fetch does: whoever is told may drop it meanwhile.
    void finish(const Result& result)
    {
        const Finished finished = m_finished;
        finished(result);
    }

    const qint64 m_maxBytes;
    const Finished m_finished;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_content;
};

} // namespace

class NetworkFetcher : public QObject, public PageFetcher {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TARNWELL_PAGE_FETCHER_IID)
    Q_INTERFACES(PageFetcher)
public:
    std::unique_ptr<PageFetch> start(const QUrl& url, int maxRedirects, qint64 maxBytes, QObject* owner,
                                     PageFetch::Finished finished) override
    {
        // The client goes with its owner, as its replies do.
        auto* client = new QNetworkAccessManager(owner);
        return std::make_unique<NetworkFetch>(client, url, maxRedirects, maxBytes, std::move(finished));
    }
};

#include "networkfetch.moc"
