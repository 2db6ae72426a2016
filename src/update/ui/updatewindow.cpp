/*
 * Runs one update check in a modal dialog. The constructor starts fetching the update document
 * from the server URL. Its result goes through fetched() to either hp_Error or hp_PageReceived,
 * which compares the published version with the build's version and either reports the current
 * version or asks through askUpgrade. Each handler's path ends in close(), except the prompt's
 * Alternate answer, which leaves the dialog open. done() drops the fetch, so a reply arriving
 * after the dialog ends calls nothing.
 */
#include "update/ui/updatewindow.h"

#include "gui/dialogs.h"
#include "gui/ui.h"
#include "buildsettings.h"
#include "update/updatedoc.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {
QUrl& serverUrl()
{
    // Built once from the build setting with an http scheme; setServer() replaces it for every
    // later check.
    static QUrl url(QStringLiteral("http://") + QString::fromUtf8(BuildSettings::UpdateHost));
    return url;
}
} // namespace

QUrl updateWindow::server()
{
    return serverUrl();
}

void updateWindow::setServer(const QUrl& url)
{
    serverUrl() = url;
}

updateWindow::updateWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("updateWindow"));
    setWindowTitle(tr("Update"));
    setModal(true);
    setFixedSize(306, 122);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    m_label = ui::label(this, "StaticText1", tr("Checking for updates..."), {20, 19, 266, 22}, ui::arial(12));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setGeometry(20, 46, 260, 12);
    m_progress->setTextVisible(false);
    m_progress->setAccessibleName(tr("Checking for updates..."));
    QPushButton* cancel = ui::button(this, "PushButton1", tr("Cancel"), {208, 80, 72, 22}, ui::font());
    cancel->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The check starts as the window opens.
    m_progress->setRange(0, 0);
    // Only the path is replaced, so the scheme, host and port come from the configured server.
    QUrl url = server();
    url.setPath(QStringLiteral("/Updates/tarnwell.xml"));
    QString why;
    m_fetch = PageFetch::start(url, UpdateDoc::maxRedirects, UpdateDoc::maxPageBytes, this,
                               [this](const PageFetch::Result& page) { fetched(page); }, &why);
    // The error is queued, so hp_Error and its close() run from the event loop after construction
    // ends, not inside the constructor.
    if (!m_fetch) {
        qWarning("Cannot check for updates: %s", qPrintable(why));
        QMetaObject::invokeMethod(this, [this] { hp_Error(UpdateDoc::NoClient); }, Qt::QueuedConnection);
    }
}

updateWindow::~updateWindow() = default;

void updateWindow::done(int result)
{
    // Dropping an unfinished fetch means its callback is never called, so nothing reaches a closed
    // dialog.
    m_fetch.reset();
    QDialog::done(result);
}

// Order decides the code shown: a 404 reply that also carries a client error shows 404, and an
// oversized page shows PageTooLarge whatever its status.
void updateWindow::fetched(const PageFetch::Result& page)
{
    // A page sent with an error status is no update document, whatever it
    // holds: the check failed, and the status is the code shown. Any other
    // failure (a connection lost on the way, a redirect too many, ...) shows
    // the client's error code.
    if (page.tooLarge)
        hp_Error(UpdateDoc::PageTooLarge);
    else if (page.status >= 400)
        hp_Error(page.status);
    else if (page.error != 0)
        hp_Error(page.error);
    else
        hp_PageReceived(page.content, page.contentType);
}

void updateWindow::hp_PageReceived(const QByteArray& content, const QByteArray& contentType)
{
    // An empty body ends the check silently, with no message.
    if (content.isEmpty()) {
        close();
        return;
    }
    const QString page = UpdateDoc::decodePage(content, contentType);
    const QString version =
        UpdateDoc::shownVersion(UpdateDoc::returnValue(page, QStringLiteral("CurrentVersion")));
    const QString description = UpdateDoc::returnValue(page, QStringLiteral("Description"));
    const bool free = UpdateDoc::isFree(UpdateDoc::returnValue(page, QStringLiteral("Free")));
    // No version at all (an error page, a cut document, blanks) is no offer.
    if (version.isEmpty()) {
        hp_Error(UpdateDoc::NoVersion);
        return;
    }
    m_progress->hide();
    if (UpdateDoc::isCurrent(version, BuildSettings::MajorVersion, BuildSettings::MinorVersion,
                             BuildSettings::BugVersion)) {
        m_label->setText(tr("This version is current."));
        // Forces the label to paint before the modal message blocks.
        m_label->repaint();
        Dialogs::get().message(this, tr("You are using the current version. No update is available."));
        close();
        return;
    }
    // An empty download address makes Go to Website open the build's download page.
    askUpgrade(version, UpdateDoc::shownDescription(description), QString(), free);
}

void updateWindow::askUpgrade(const QString& newVersion, const QString& description,
                              const QString& downloadAddress, bool isFree)
{
    const QString message =
        UpdateDoc::upgradeMessage(newVersion, QString::fromUtf8(BuildSettings::ShortVersion), isFree);
    switch (
        Dialogs::get().alert(this, tr("New version available!"), message, description, tr("Go to Website"))) {
    case Dialogs::Answer::Action:
        QDesktopServices::openUrl(QUrl(
            downloadAddress.isEmpty() ? QString::fromUtf8(BuildSettings::DownloadPage) : downloadAddress));
        close();
        break;
    case Dialogs::Answer::Cancel:
        close();
        break;
    // Opens the website but leaves the dialog open, unlike the other answers.
    case Dialogs::Answer::Alternate:
        QDesktopServices::openUrl(QUrl(QString::fromUtf8(BuildSettings::WebSite)));
        break;
    }
}

void updateWindow::hp_Error(int code)
{
    // Beeps, shows the message for the code, then closes the dialog.
    QApplication::beep();
    Dialogs::get().message(this, UpdateDoc::errorMessage(code));
    close();
}
