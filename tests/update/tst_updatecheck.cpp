#include "help/ui/sidewindows.h"
#include "support/testsupport.h"
#include "update/ui/updatewindow.h"

#include <QDesktopServices>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>

using testing::onNextModal;
using testing::press;
using testing::RecordingDialogs;

namespace {

// A tiny HTTP server on 127.0.0.1 that answers every request with one page,
// or holds the request open without answering.
class PageServer : public QObject {
public:
    QByteArray body;
    bool hold = false;
    int requests = 0;
    QByteArray lastRequest;

    PageServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                lastRequest += socket->readAll();
                if (!lastRequest.contains("\r\n\r\n"))
                    return;
                ++requests;
                if (hold)
                    return;
                socket->write(
                    "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\nContent-Length: " +
                    QByteArray::number(body.size()) + "\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort())); }

private:
    QTcpServer m_server;
};

QByteArray document(const QByteArray& version, const QByteArray& free)
{
    return "<?xml version=\"1.0\"?>\n<Update>\n<CurrentVersion>" + version + "</CurrentVersion>\n" + free +
           "<Description>Faster charts.\n<b>Not bold</b> &amp; fixes</Description>\n</Update>\n";
}

} // namespace

class TestUpdateCheck : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<RecordingDialogs> dialogs;
    std::unique_ptr<PageServer> server;
    testing::UrlCatcher urls;

    // Runs one check from the Self Test window, as the user does.
    void runCheck()
    {
        selfTest* test = selfTest::instance();
        test->show();
        QTest::keyClick(test, Qt::Key_Return);
        QVERIFY(!selfTest::existing());
    }

private slots:
    void init()
    {
        dialogs = std::make_unique<RecordingDialogs>();
        server = std::make_unique<PageServer>();
        updateWindow::setServer(server->url());
        urls.opened.clear();
    }
    void cleanup()
    {
        delete selfTest::existing();
        server.reset();
        dialogs.reset();
    }

    void currentVersion()
    {
        server->body = document("01.1.00", "");
        {
            updateWindow opening;
            QCOMPARE(opening.windowTitle(), QStringLiteral("Update"));
            QCOMPARE(opening.findChild<QLabel*>(QStringLiteral("StaticText1"))->text(),
                     QStringLiteral("Checking for updates..."));
            QCOMPARE(opening.findChild<QProgressBar*>()->maximum(), 0); // indeterminate
        }
        QTest::qWait(50);
        server->requests = 0;
        server->lastRequest.clear();
        QString label;
        dialogs->whenShown = [&](const QString&) {
            label =
                QApplication::activeModalWidget()->findChild<QLabel*>(QStringLiteral("StaticText1"))->text();
        };
        runCheck();
        QCOMPARE(label, QStringLiteral("This version is current."));
        QCOMPARE(server->requests, 1);
        QVERIFY(server->lastRequest.startsWith("GET /Updates/tarnwell.xml HTTP/1.1\r\n"));
        QCOMPARE(dialogs->shown,
                 QStringList{QStringLiteral("You are using the current version. No update is available.")});
        QVERIFY(dialogs->alerts.isEmpty());
    }

    void newVersion_data()
    {
        QTest::addColumn<QByteArray>("free");
        QTest::addColumn<bool>("isFree");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("opened");
        const int action = int(Dialogs::Answer::Action), cancel = int(Dialogs::Answer::Cancel);
        QTest::newRow("free, download") << QByteArray("<Free>yes</Free>") << true << action
                                        << QStringList{"http://www.tarnwell.example/download"};
        QTest::newRow("paid, cancel") << QByteArray("<Free>Y</Free>") << false << cancel << QStringList{};
        QTest::newRow("no Free tag, download")
            << QByteArray() << false << action << QStringList{"http://www.tarnwell.example/download"};
    }
    void newVersion()
    {
        QFETCH(QByteArray, free);
        QFETCH(bool, isFree);
        QFETCH(int, answer);
        QFETCH(QStringList, opened);
        server->body = document("1.0.9", free);
        dialogs->alertAnswers = {Dialogs::Answer(answer)};
        updateWindow check;
        check.exec();
        QCOMPARE(dialogs->alerts.size(), 1);
        const QStringList alert = dialogs->alerts.first();
        QCOMPARE(alert[0], QStringLiteral("New version available!"));
        QCOMPARE(alert[1],
                 QStringLiteral("Version 1.0.9 is now available. (You are using version 1.1.0.) ") +
                     (isFree ? QStringLiteral("This is a free upgrade. Would you like to automatically "
                                              "download this update (using your web browser)?")
                             : QStringLiteral("This is a paid upgrade. Would you like to automatically "
                                              "download the trial version (using your web browser)?")));
        QCOMPARE(alert[2], QStringLiteral("Faster charts.\n<b>Not bold</b> &amp; fixes"));
        QCOMPARE(alert[3], QStringLiteral("Go to Website"));
        QCOMPARE(urls.opened, opened);
        QVERIFY(dialogs->shown.isEmpty());
    }

    void goToWebsiteKeepsTheWindowOpen()
    {
        server->body = document("2.0.0", "<Free>Yes</Free>");
        dialogs->alertAnswers = {Dialogs::Answer::Alternate};
        bool openAfterAnswer = false;
        QString label;
        onNextModal([&](QDialog* d) {
            QVERIFY(QTest::qWaitFor([&] { return !dialogs->alerts.isEmpty(); }, 5000));
            openAfterAnswer = d->isVisible();
            label = d->findChild<QLabel*>(QStringLiteral("StaticText1"))->text();
            QVERIFY(!d->findChild<QProgressBar*>()->isVisible());
            press(d, "PushButton1");
        });
        updateWindow check;
        check.exec();
        QVERIFY(openAfterAnswer);
        QCOMPARE(label, QStringLiteral("Checking for updates..."));
        QCOMPARE(urls.opened, QStringList{QStringLiteral("http://www.tarnwell.example")});
    }

    void emptyPageClosesSilently()
    {
        server->body.clear();
        updateWindow check;
        check.exec();
        QCOMPARE(server->requests, 1);
        QVERIFY(dialogs->shown.isEmpty());
        QVERIFY(dialogs->alerts.isEmpty());
    }

    void refusedConnection()
    {
        const QUrl closed = server->url();
        server.reset(); // nothing listens on that port any more
        updateWindow::setServer(closed);
        updateWindow check;
        check.exec();
        QCOMPARE(dialogs->shown, QStringList{QStringLiteral(
                                     "There was a communication error with the website. Please try again "
                                     "later. (Code: 1)")});
    }

    void cancelWhileWaiting()
    {
        server->hold = true;
        onNextModal([&](QDialog* d) {
            QVERIFY(QTest::qWaitFor([&] { return server->requests == 1; }, 5000));
            press(d, "PushButton1");
        });
        runCheck();
        server.reset(); // the connection drops: nothing may come of it
        QTest::qWait(100);
        QVERIFY(dialogs->shown.isEmpty());
        QVERIFY(dialogs->alerts.isEmpty());
    }
};

TARNWELL_TEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
