#pragma once

#include "update/ui/pagefetch.h"

#include <QDialog>
#include <QUrl>
#include <memory>

class QLabel;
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
    void fetched(const PageFetch::Result& page);

    QLabel* m_label = nullptr;
    QProgressBar* m_progress = nullptr;
    std::unique_ptr<PageFetch> m_fetch;
};
