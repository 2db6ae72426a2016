/*
 * Runs the update check against a local HTTP server and checks what the user is shown for each
 * kind of answer. PageServer answers each complete request with a fixed page or a page built by
 * its respond callback, or leaves it open while hold is set. It counts requests and closed
 * connections, so a test can tell whether a request was sent or dropped. init gives every test a
 * fresh dialog recorder and server and points the update window at that server's URL. Each test
 * runs an updateWindow, then compares the recorded messages, alerts and opened URLs with what it
 * expects. onNextModal hooks let a test act inside a modal window while it runs.
 */
#include "help/ui/sidewindows.h"
#include "support/testsupport.h"
#include "update/ui/updatewindow.h"
#include "update/updatedoc.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPluginLoader>
#include <QScreen>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>

using testing::onNextModal;
using testing::press;
using testing::RecordingDialogs;

namespace {

// A tiny HTTP server on 127.0.0.1 that answers every request with one page,
// or with whatever `respond` makes of the request, or holds the request open
// without answering.
class PageServer : public QObject {
public:
    // The document sent when no respond callback is set.
    QByteArray body;
    // While true, requests are counted and their headers kept, but no answer is written, so the
    // client keeps waiting.
    bool hold = false;
    int requests = 0;
    // Counts client sockets that have closed, so a cancelled check can be seen to drop its
    // connection.
    int disconnects = 0;
    // Bytes gathered since the last complete request, since a request may arrive over several
    // reads.
    QByteArray lastRequest;
    QByteArray head; // the last request's line and headers
    // The raw answer to a request line ("GET /path HTTP/1.1"); none: `body`.
    std::function<QByteArray(const QByteArray& requestLine)> respond;

    PageServer()
    {
        // Listens on a free port of the loopback address; port() and url() report which port it
        // got.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            connect(socket, &QTcpSocket::disconnected, this, [this] { ++disconnects; });
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                lastRequest += socket->readAll();
                // Until the blank line that ends the headers has arrived, nothing is counted or
                // answered.
                if (!lastRequest.contains("\r\n\r\n"))
                    return;
                ++requests;
                // Keeps the request line and headers up to the last header's CRLF, without the
                // blank line. So "GET / HTTP/1.1\r\nHost: x\r\n\r\n" gives "GET /
                // HTTP/1.1\r\nHost: x\r\n", and a header can be looked for as "\r\nName:
                // value\r\n".
                head = lastRequest.left(lastRequest.indexOf("\r\n\r\n") + 2);
                const QByteArray line = head.left(head.indexOf("\r\n"));
                // Cleared before a held return too, so the next request on any socket starts from
                // empty.
                lastRequest.clear();
                if (hold)
                    return;
                socket->write(respond ? respond(line) : page(body));
                // The connection closes after each answer, matching the Connection: close header.
                // An answer shorter than its Content-Length is therefore cut short.
                socket->disconnectFromHost();
            });
        });
    }
    // Builds a whole response: the status line, Content-Type and Connection headers, any extra
    // headers (each ending in CRLF), then a Content-Length equal to the body's size and the body.
    static QByteArray page(const QByteArray& body, const QByteArray& status = "200 OK",
                           const QByteArray& headers = {})
    {
        return "HTTP/1.1 " + status + "\r\nContent-Type: text/xml\r\nConnection: close\r\n" + headers +
               "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }
    quint16 port() const { return m_server.serverPort(); }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort())); }

private:
    QTcpServer m_server;
};

// The text the update window is expected to show when a check fails, with the code it reports.
QString errorMessage(int code)
{
    return QStringLiteral("There was a communication error with the website. Please try again later. (Code: %1)")
        .arg(code);
}

// The description holds a newline, tag text and an entity, and the tests expect it back in the
// alert exactly as written here.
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
    // Collects the URLs the check opens. It is not rebuilt per test, so init clears it.
    testing::UrlCatcher urls;

    // Runs one check from the Self Test window, as the user does.
    void runCheck()
    {
        selfTest* test = testing::app()->updateCheck();
        test->show();
        QTest::keyClick(test, Qt::Key_Return);
        // The Self Test window is expected to be gone once Return starts the check.
        QVERIFY(!selfTest::existing());
    }

private slots:
    void init()
    {
        dialogs = std::make_unique<RecordingDialogs>();
        server = std::make_unique<PageServer>();
        // Each new server listens on a new port, so the update window is pointed at it again
        // before every test.
        updateWindow::setServer(server->url());
        urls.opened.clear();
    }
    void cleanup()
    {
        // Deletes any Self Test window still left before its server goes away.
        delete selfTest::existing();
        server.reset();
        dialogs.reset();
    }

    // The tests have the client built in; the program loads it from its
    // module, where it looks for it.
    void programFindsTheClient()
    {
        QPluginLoader module(PageFetch::modulePath(QFileInfo(QStringLiteral(TARNWELL_BINARY)).path()));
        QVERIFY2(qobject_cast<PageFetcher*>(module.instance()), qPrintable(module.errorString()));
    }

    void currentVersion()
    {
        // "01.1.00" is expected to count as the running version 1.1.0, as the message checked
        // below shows.
        server->body = document("01.1.00", "");
        // The first window is checked while its request is held, then destroyed at the end of the
        // block without ever getting an answer.
        server->hold = true;
        {
            updateWindow opening;
            QCOMPARE(opening.windowTitle(), QStringLiteral("Update"));
            QCOMPARE(opening.findChild<QLabel*>(QStringLiteral("StaticText1"))->text(),
                     QStringLiteral("Checking for updates..."));
            QCOMPARE(opening.findChild<QProgressBar*>()->maximum(), 0); // indeterminate
            QTRY_COMPARE(server->requests, 1);
        }
        // The counters and buffer are reset, so the second check is measured on its own.
        server->hold = false;
        server->requests = 0;
        server->lastRequest.clear();
        QString label;
        // Reads the update window's label at the moment the message is shown, while the window is
        // still open.
        dialogs->whenShown = [&](const QString&) {
            label =
                QApplication::activeModalWidget()->findChild<QLabel*>(QStringLiteral("StaticText1"))->text();
        };
        QByteArray lastLine;
        server->respond = [&](const QByteArray& line) {
            lastLine = line;
            return PageServer::page(server->body);
        };
        runCheck();
        QCOMPARE(label, QStringLiteral("This version is current."));
        QCOMPARE(server->requests, 1);
        QCOMPARE(lastLine, QByteArray("GET /Updates/tarnwell.xml HTTP/1.1"));
        // The client must ask for an answer that is not encoded.
        QVERIFY2(server->head.contains("\r\nAccept-Encoding: identity\r\n"), server->head.constData());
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
        // "Y" is not taken as free, unlike "yes"; a missing Free tag also gives the paid wording.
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
        // Even 1.0.9, below the running 1.1.0, is expected to bring up the new-version prompt.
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
        // Only the Action answer opens the download page; Cancel opens nothing.
        QCOMPARE(urls.opened, opened);
        QVERIFY(dialogs->shown.isEmpty());
    }

    void goToWebsiteKeepsTheWindowOpen()
    {
        server->body = document("2.0.0", "<Free>Yes</Free>");
        // Alternate is the prompt's third button, Go to Website. Its site is opened, and the
        // Update window stays open afterwards.
        dialogs->alertAnswers = {Dialogs::Answer::Alternate};
        bool openAfterAnswer = false;
        QString label;
        onNextModal([&](QDialog* d) {
            // The hook runs when the window opens, so it first waits up to five seconds for the
            // alert to be answered.
            QVERIFY(QTest::qWaitFor([&] { return !dialogs->alerts.isEmpty(); }, 5000));
            openAfterAnswer = d->isVisible();
            label = d->findChild<QLabel*>(QStringLiteral("StaticText1"))->text();
            QVERIFY(!d->findChild<QProgressBar*>()->isVisible());
            // Pressing the window's button ends exec, letting the test go on.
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
        // An empty body is expected to produce neither a message nor an alert.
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
        // Dropping the server frees the port, so connecting to the saved URL is refused, which is
        // expected to report code 1.
        server.reset(); // nothing listens on that port any more
        updateWindow::setServer(closed);
        updateWindow check;
        check.exec();
        QCOMPARE(dialogs->shown, QStringList{errorMessage(1)});
    }

    // What comes back instead of an update document: anything sent with an
    // error status, cut short, without a version, too large or sent
    // elsewhere is a communication error.
    void answers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("shown");   // empty: the upgrade prompt
        QTest::addColumn<QString>("offered"); // the version the prompt offers
        const QByteArray newer = document("1.2.0", "");
        const QList<QByteArray> statuses = {"400 Bad Request",
                                            "401 Unauthorized",
                                            "403 Forbidden",
                                            "404 Not Found",
                                            "410 Gone",
                                            "418 I'm a teapot",
                                            "500 Internal Server Error",
                                            "503 Service Unavailable"};
        // Each error status is expected to report its own number as the code, even when the body
        // is a valid, newer document.
        for (const QByteArray& status : statuses)
            QTest::newRow(("status " + status + " with a document").constData())
                << PageServer::page(newer, status) << errorMessage(status.left(3).toInt()) << QString();
        QTest::newRow("status 404 with the current version")
            << PageServer::page(document("1.1.0", ""), "404 Not Found") << errorMessage(404) << QString();
        QTest::newRow("status 500, an error page")
            << PageServer::page("<html><body>Internal error</body></html>", "500 Internal Server Error")
            << errorMessage(500) << QString();
        QTest::newRow("status 404, nothing")
            << PageServer::page({}, "404 Not Found") << errorMessage(404) << QString();
        QTest::newRow("connection lost before the promised length")
            << QByteArray(PageServer::page(newer)).replace("Content-Length: ", "Content-Length: 5")
            << errorMessage(2) << QString();
        QTest::newRow("connection lost, nothing of the page came")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n") << errorMessage(2) << QString();
        // A server may pack the page although it was asked not to: the page
        // is not unpacked, and a packed page cut short is caught all the same.
        const QByteArray packed = qCompress(newer).mid(4);
        QTest::newRow("packed, cut short")
            << PageServer::page(packed, "200 OK", "Content-Encoding: deflate\r\n").chopped(packed.size() / 2)
            << errorMessage(2) << QString();
        QTest::newRow("packed, whole") << PageServer::page(packed, "200 OK", "Content-Encoding: deflate\r\n")
                                       << errorMessage(1001) << QString();
        // 300 MB of one byte, packed to a few hundred kilobytes: left packed.
        const QByteArray bomb = qCompress(QByteArray(300 * 1024 * 1024, 'a'), 9).mid(4);
        QTest::newRow("compressed bomb") << PageServer::page(bomb, "200 OK", "Content-Encoding: deflate\r\n")
                                         << errorMessage(1001) << QString();
        QTest::newRow("no version tag")
            << PageServer::page("<Update><Free>Yes</Free></Update>") << errorMessage(1001) << QString();
        QTest::newRow("version without its end tag")
            << PageServer::page("<CurrentVersion>1.2.0") << errorMessage(1001) << QString();
        QTest::newRow("empty version")
            << PageServer::page("<CurrentVersion></CurrentVersion>") << errorMessage(1001) << QString();
        QTest::newRow("blank version") << PageServer::page("<CurrentVersion> \r\n\t </CurrentVersion>")
                                       << errorMessage(1001) << QString();
        // The version's whitespace and the lines after it are dropped, so the prompt offers 1.2.0.
        QTest::newRow("version of many lines")
            << PageServer::page("<CurrentVersion>\n 1.2.0 \r\n" + QByteArray("more\n").repeated(500) +
                                "</CurrentVersion>")
            << QString() << QStringLiteral("1.2.0");
        QTest::newRow("larger than any update document")
            << PageServer::page(QByteArray(UpdateDoc::maxPageBytes + 1, 'a')) << errorMessage(299)
            << QString();
    }
    void answers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, shown);
        QFETCH(QString, offered);
        // The callback captures answer by reference, which is safe only because the check ends
        // inside this function.
        server->respond = [&](const QByteArray&) { return answer; };
        QElapsedTimer timer;
        timer.start();
        updateWindow check;
        check.exec();
        // Every bad answer must end the check within 20 seconds.
        QVERIFY2(timer.elapsed() < 20000, "the check must end promptly");
        if (shown.isEmpty()) {
            QVERIFY(dialogs->shown.isEmpty());
            QCOMPARE(dialogs->alerts.size(), 1);
            QVERIFY2(dialogs->alerts.first()[1].startsWith(QStringLiteral("Version ") + offered +
                                                           QStringLiteral(" is now available. (")),
                     qPrintable(dialogs->alerts.first()[1]));
        } else {
            QCOMPARE(dialogs->shown, QStringList{shown});
            QVERIFY(dialogs->alerts.isEmpty());
        }
    }

    // The page is read in the charset it names, in its Content-Type header
    // or else in its XML declaration.
    void charsets_data()
    {
        QTest::addColumn<QByteArray>("answer");
        // Latin-1 bytes, so the words come out right only if the named charset is used to read
        // them.
        const QByteArray words = QStringLiteral("Gr\u00f6\u00dfe caf\u00e9").toLatin1();
        const QByteArray body =
            "<CurrentVersion>1.2.0</CurrentVersion><Description>" + words + "</Description>";
        QTest::newRow("Latin-1 by the header") << PageServer::page(body).replace(
            "Content-Type: text/xml", "Content-Type: text/xml; charset=ISO-8859-1");
        QTest::newRow("Latin-1 by the XML declaration")
            << PageServer::page("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n" + body);
    }
    void charsets()
    {
        QFETCH(QByteArray, answer);
        server->respond = [&](const QByteArray&) { return answer; };
        updateWindow check;
        check.exec();
        QCOMPARE(dialogs->alerts.size(), 1);
        QCOMPARE(dialogs->alerts.first()[2], QStringLiteral("Gr\u00f6\u00dfe caf\u00e9"));
    }

    void redirects_data()
    {
        QTest::addColumn<int>("hops");
        QTest::addColumn<QString>("elsewhere"); // where the first hop points; empty: the same server
        QTest::addColumn<QString>("shown");     // empty: the document was read
        QTest::newRow("five hops") << 5 << QString() << QString();
        QTest::newRow("six hops") << 6 << QString() << errorMessage(10);
        QTest::newRow("another port") << 1 << QStringLiteral("http://127.0.0.1:%1/x") << errorMessage(11);
        QTest::newRow("another host") << 1 << QStringLiteral("http://localhost:%2/x") << errorMessage(11);
        QTest::newRow("another scheme") << 1 << QStringLiteral("https://127.0.0.1:%2/x") << errorMessage(11);
    }
    void redirects()
    {
        QFETCH(int, hops);
        QFETCH(QString, elsewhere);
        QFETCH(QString, shown);
        server->body = document("01.1.00", "");
        const QString away = elsewhere.arg(server->port() + 1).arg(server->port());
        server->respond = [&](const QByteArray& line) {
            // The hop number follows "/hop" in the path, so "GET /hop3 HTTP/1.1" gives 3. The
            // first request has no "/hop" and counts as hop 0.
            const int hop = line.contains("/hop") ? line.mid(line.indexOf("/hop") + 4).split(' ').first().toInt() : 0;
            // With hops 5, hops 0 to 4 redirect and the sixth request gets the document. With 6,
            // one more redirect is needed and the check is expected to stop with code 10.
            if (hop >= hops)
                return PageServer::page(server->body);
            // A fixed elsewhere URL is used for every redirect; otherwise the next hop on this
            // same server.
            const QByteArray to = !away.isEmpty() ? away.toUtf8() : "/hop" + QByteArray::number(hop + 1);
            return PageServer::page({}, "302 Found", "Location: " + to + "\r\n");
        };
        updateWindow check;
        check.exec();
        QCOMPARE(dialogs->shown, QStringList{shown.isEmpty() ? QStringLiteral(
                                                                   "You are using the current version. No update "
                                                                   "is available.")
                                                             : shown});
    }

    // A description of any size: the prompt keeps to the screen with its
    // buttons, and the program does not stall over it.
    void hugeDescriptionFitsTheScreen_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QByteArray>("description");
        const QByteArray version("1.2.0");
        QTest::newRow("40 KB of words")
            << version << QByteArray("New charts and faster imports. ").repeated(1300);
        QTest::newRow("200,000 short lines") << version << QByteArray("fix\n").repeated(200000);
        QTest::newRow("one long word") << version << QByteArray(50000, 'x');
        // Line ends of every kind, in UTF-8.
        const QList<std::pair<const char*, QByteArray>> lineEnds = {
            {"CR", "\r"},
            {"VT", "\v"},
            {"FF", "\f"},
            {"NEL", "\xC2\x85"},
            {"U+2028", "\xE2\x80\xA8"},
            {"U+2029", "\xE2\x80\xA9"},
        };
        for (const auto& [name, end] : lineEnds)
            QTest::newRow((QByteArray("1,000 lines ended by ") + name).constData())
                << version << ("fix" + end).repeated(1000);
        QTest::newRow("a version of 500 lines") << QByteArray("1.2.0\n").repeated(500) << QByteArray("fix");
    }
    void hugeDescriptionFitsTheScreen()
    {
        QFETCH(QByteArray, version);
        QFETCH(QByteArray, description);
        // The recorder is dropped so the real message box appears and can be measured. A new
        // recorder is made once the check is done.
        dialogs.reset(); // the real prompt
        server->body =
            "<CurrentVersion>" + version + "</CurrentVersion><Description>" + description + "</Description>";
        QRect prompt, screen;
        bool buttonsInside = false;
        // The prompt may come up before the Update window is seen: each modal
        // window is looked at until the prompt is there.
        std::function<void(QDialog*)> answer = [&](QDialog* box) {
            // Any other modal window, such as the Update window itself, passes the hook on to the
            // next modal window.
            if (!qobject_cast<QMessageBox*>(box))
                return onNextModal(answer);
            prompt = box->frameGeometry();
            screen = box->screen()->availableGeometry();
            buttonsInside = true;
            for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
                buttonsInside = buttonsInside && box->rect().contains(QRect(b->mapTo(box, QPoint()), b->size()));
            // Rejecting answers the prompt, so exec can return.
            box->reject();
        };
        onNextModal(answer);
        QElapsedTimer timer;
        timer.start();
        updateWindow check;
        check.exec();
        // A huge description must not hold the check up for ten seconds or more.
        QVERIFY(timer.elapsed() < 10000);
        QVERIFY2(prompt.width() <= screen.width() && prompt.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(prompt.width()).arg(prompt.height())));
        QVERIFY(buttonsInside);
        dialogs = std::make_unique<RecordingDialogs>();
    }

    void cancelWhileWaiting()
    {
        server->hold = true;
        onNextModal([&](QDialog* d) {
            // Waits for the held request to reach the server before pressing the window's button.
            QVERIFY(QTest::qWaitFor([&] { return server->requests == 1; }, 5000));
            press(d, "PushButton1");
        });
        runCheck();
        // The request is dropped with the window: the connection closes and
        // nothing comes of it.
        QTRY_COMPARE(server->disconnects, 1);
        // One more pass of the event loop, so any late result would be recorded before the checks.
        QCoreApplication::processEvents();
        QVERIFY(dialogs->shown.isEmpty());
        QVERIFY(dialogs->alerts.isEmpty());
    }
};

TARNWELL_TEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
