#pragma once

#include <QDialog>
#include <QPointer>
#include <QUrl>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;

// One update check: fetches the update description document, compares the
// published version with the running one and offers the upgrade. Cancel,
// Escape or the close box end it at any time; nothing arrives afterwards.
class updateWindow : public QDialog {
    Q_OBJECT
public:
    explicit updateWindow(QWidget* parent = nullptr);
    ~updateWindow() override;

    // The server that serves /Updates/tarnwell.xml (tests point it elsewhere).
    static QUrl server();
    static void setServer(const QUrl& url);

    // The update description document arrived (with the Content-Type the
    // server named): compare and answer.
    void hp_PageReceived(const QByteArray& content, const QByteArray& contentType = {});
    // The request failed with the client's error code.
    void hp_Error(int code);
    // The upgrade prompt, and what its answer opens.
    void askUpgrade(const QString& newVersion, const QString& description, const QString& downloadAddress,
                    bool isFree);

    void done(int result) override;

private:
    void replyFinished();
    // Takes what has arrived; false (and the error reported) when the page
    // is far larger than any update document.
    bool collect();
    void dropRequest();

    QLabel* m_label = nullptr;
    QProgressBar* m_progress = nullptr;
    QNetworkAccessManager* m_hp = nullptr;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_content;
};
