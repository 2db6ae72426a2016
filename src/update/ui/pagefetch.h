#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>

// One web page fetched over HTTP for the update check. The client is Qt
// Network's, in a module of its own beside the program (or built into a
// test), loaded with the first fetch of a run: no start waits for the
// networking libraries to load.
class PageFetch {
public:
    struct Result {
        QByteArray content;
        QByteArray contentType;
        int status = 0;        // the HTTP status; 0 when none came
        int error = 0;         // QNetworkReply's error number; 0 for none
        bool tooLarge = false; // more came than the limit, and no more was read
    };
    using Finished = std::function<void(const Result&)>;

    // A fetch not finished is dropped: `finished` is not called.
    virtual ~PageFetch() = default;

    // Starts fetching `url`, following at most `maxRedirects` redirects and
    // only within its server, and reading at most `maxBytes`; `finished` is
    // called once, from the event loop. The client's objects belong to
    // `owner`. Nothing when the module cannot be loaded, and `why` says why.
    static std::unique_ptr<PageFetch> start(const QUrl& url, int maxRedirects, qint64 maxBytes, QObject* owner,
                                            Finished finished, QString* why);

    // The module of a program in `programFolder`.
    static QString modulePath(const QString& programFolder);
};

// What the module gives.
class PageFetcher {
public:
    virtual ~PageFetcher() = default;
    virtual std::unique_ptr<PageFetch> start(const QUrl& url, int maxRedirects, qint64 maxBytes, QObject* owner,
                                             PageFetch::Finished finished) = 0;
};
#define TARNWELL_PAGE_FETCHER_IID "org.tarnwell.PageFetcher/1"
Q_DECLARE_INTERFACE(PageFetcher, TARNWELL_PAGE_FETCHER_IID)
