// Bad and hostile input never hangs the program, and whatever is stored
// reads back as it was.
#include "accounts/ui/accounts.h"
#include "app/app.h"
#include "core/datafile.h"
#include "log/logfile.h"
#include "log/ui/window1.h"
#include "support/testsupport.h"
#include "tables/ui/weighttablewindow.h"
#include "update/ui/updatewindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <sys/stat.h>

using testing::PrefsFolder;
using testing::RecordingDialogs;

namespace {

// Makes testing::Member() the current member and opens its data; the tests that call it then take
// the log window from Window1::existing().
void openBob()
{
    testing::Member().makeCurrent();
    testing::app()->memberData()->openMember();
}

// Keeps only the first three cells of each row, so a parsed file and the window's model can be
// compared as text with QCOMPARE; any later columns are left out of the comparison.
QList<QStringList> cells(const QList<LogRow>& rows)
{
    QList<QStringList> out;
    for (const LogRow& r : rows)
        out << QStringList{r.cell(0), r.cell(1), r.cell(2)};
    return out;
}

// Sends an endless (or very large) answer to every request.
class FloodServer : public QObject {
public:
    // Listens on localhost on a port the system picks, and url() reads that port back. With
    // announceLength the header claims 104857600 bytes (100 MB); without it, no length is given
    // and "Connection: close" means the body only ends when the connection does.
    explicit FloodServer(bool announceLength)
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this, announceLength] {
            QTcpSocket* s = m_server.nextPendingConnection();
            s->write(announceLength ? "HTTP/1.1 200 OK\r\nContent-Length: 104857600\r\n\r\n"
                                    : "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
            const QByteArray chunk(64 * 1024, 'x');
            // Refills only while fewer than 256 KB wait unsent, so the server never buffers much,
            // and it writes only as fast as the client drains. It stops once 200 MB have gone out
            // in all.
            auto more = [s, chunk, this] {
                if (s->bytesToWrite() < 256 * 1024 && sent < 200 * 1024 * 1024) {
                    s->write(chunk);
                    sent += chunk.size();
                }
            };
            // Each bytesWritten tops the buffer up again. The socket is the context object, so the
            // connection goes away with it.
            connect(s, &QTcpSocket::bytesWritten, s, more);
            // Primes the first chunk; without it no bytesWritten would ever fire.
            more();
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort())); }
    // Body bytes only, the header is not counted, summed over every connection the server accepts.
    qint64 sent = 0;

private:
    QTcpServer m_server;
};

} // namespace

class TestHostile : public QObject {
    Q_OBJECT
private:
    // Made afresh for each test function and data row in init() and dropped in cleanup(); temp
    // lasts for the whole run.
    std::unique_ptr<PrefsFolder> prefs;
    std::unique_ptr<RecordingDialogs> dialogs;
    QTemporaryDir temp;

private slots:
    void initTestCase()
    {
        // Preferences folders (and the canary beside them) in a folder of this
        // run's own, which no other run of the suite at the same time touches.
        QVERIFY(temp.isValid());
        // On Unix QDir::tempPath() follows TMPDIR, so temporary folders made after this line are
        // created inside temp.
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
    }
    void init()
    {
        prefs = std::make_unique<PrefsFolder>();
        dialogs = std::make_unique<RecordingDialogs>();
    }
    void cleanup()
    {
        // Windows go first, then the dialog recorder and the folder, the reverse of the order
        // init() made them.
        testing::deleteWindows();
        dialogs.reset();
        prefs.reset();
    }

    void longTextReadsBack()
    {
        openBob();
        Window1* w = Window1::existing();
        const QString comment = QString(10000, u'c') + QStringLiteral("\tend");
        w->weightField()->setText(QStringLiteral("150"));
        w->findChild<QLineEdit*>(QStringLiteral("Comment"))->setText(comment);
        w->AddData_Action();
        QVERIFY(w->log()->setData(w->log()->index(0, LogRow::Weight), QString(10000, u'9') + u'\n'));
        const QList<LogRow> back = LogFile::parse(prefs->read(LogFile::fileName(QStringLiteral("Bob Lee"))));
        QCOMPARE(cells(back), cells(w->log()->rows()));
        QCOMPARE(back[0].cell(LogRow::Comment).size(), 10004);
        QCOMPARE(back[0].cell(LogRow::Weight).size(), 10001);
        QVERIFY(dialogs->errors.isEmpty());

        // Names keep to the form's limit whatever is typed or pasted.
        Accounts* members = testing::app()->members();
        QTest::mouseClick(members->findChild<QPushButton*>(QStringLiteral("NewMember")), Qt::LeftButton);
        auto* first = members->findChild<QLineEdit*>(QStringLiteral("FirstName"));
        // However much is inserted at once, the field keeps 16 characters.
        first->insert(QString(10000, u'n'));
        QCOMPARE(first->text().size(), 16);
    }

    void brokenBytesReadBack()
    {
        // Three lines. The first has byte 0xff inside its weight and the broken sequence C3 28 in
        // its comment. The second has a NUL in its comment. The third starts with 0x80 0x81 and
        // has empty weight and comment cells.
        const QByteArray raw = QByteArray("12-01-26\t15\xff"
                                          "0\tbad \xc3\x28 utf-8\n12-02-26\t149\twith a ") +
                               QByteArray(1, '\0') + QByteArray(" nul\n\x80\x81\t\t\n");
        prefs->write(LogFile::fileName(QStringLiteral("Bob Lee")), raw);
        openBob();
        Window1* w = Window1::existing();
        QCOMPARE(w->log()->rowCount(), 3);
        QVERIFY(w->log()->row(1).cell(LogRow::Comment).contains(QChar(0)));
        w->weightField()->setText(QStringLiteral("148"));
        w->AddData_Action();
        // Not UTF-8: read as Windows-1252 and written back byte for byte.
        const QByteArray written = prefs->read(LogFile::fileName(QStringLiteral("Bob Lee")));
        // The new reading goes after the old bytes, and those bytes stay unchanged.
        QVERIFY(written.startsWith(raw));
        QCOMPARE(w->log()->row(0).cell(LogRow::Weight), QStringLiteral("15\u00ff0"));
        core::DataFile reader;
        // Reads the file a second way, through core::DataFile, and parses its data; the result
        // must still match the model.
        const QList<LogRow> back = LogFile::parse(reader.read(prefs->file(LogFile::fileName(QStringLiteral("Bob Lee")))).data);
        QCOMPARE(cells(back), cells(w->log()->rows()));
    }

    // Names and files made to harm: nothing outside the preferences folder is
    // touched, nothing hangs, and the user is told what cannot be used.
    void hostileNamesAndFiles_data()
    {
        // Each first name is stored with the last name "doc", so the log file's name is built from
        // "<first> doc".
        QTest::addColumn<QByteArray>("first");     // the first name in the accounts file
        QTest::addColumn<QString>("logKind");      // what the member's log file is
        QTest::addColumn<QString>("toldOnOpening"); // part of the message; empty: opens
        const QString badName = QStringLiteral("cannot be used for a log file");
        QTest::newRow("a path in the name") << QByteArray("x/../../canary") << "" << badName;
        QTest::newRow("a backslash") << QByteArray("x\\y") << "" << badName;
        QTest::newRow("a control character") << QByteArray("x\x01y") << "" << badName;
        QTest::newRow("a dot") << QByteArray(".") << "" << badName;
        QTest::newRow("two dots") << QByteArray("..") << "" << badName;
        QTest::newRow("a log that is a pipe") << QByteArray("Bob") << "pipe" << "not a regular file";
        QTest::newRow("a log linked to /dev/zero") << QByteArray("Bob") << "zero" << "not a regular file";
        // 257 × 1024 × 1024 = 269484032 bytes, just above the 256 MB the message names.
        QTest::newRow("a log of 257 MB") << QByteArray("Bob") << "huge" << "larger than 256 MB";
    }
    void hostileNamesAndFiles()
    {
        QFETCH(QByteArray, first);
        QFETCH(QString, logKind);
        QFETCH(QString, toldOnOpening);
        App app;
        // A file beside the preferences folder that a name could reach.
        const QString canary = QDir(prefs->path()).filePath(QStringLiteral("../canary doc.txt"));
        // Cleared and written afresh for each row, and removed again at the end.
        QFile(canary).remove();
        prefs->write(QStringLiteral("../canary doc.txt"), "keep me");
        prefs->write(QStringLiteral("tarnwell-accounts.txt"),
                     first + "\tdoc\tM\t5\t11\t1985-01-01\tFalse\t180\t90807\n");
        // The same log path the program derives. For the name rows nothing is created there.
        const QString log = prefs->file(LogFile::fileName(QString::fromUtf8(first) + QStringLiteral(" doc")));
        // Opening a FIFO for reading blocks until a writer appears, so opening this log would hang
        // unless its type is checked first.
        if (logKind == u"pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(log).constData(), 0644), 0);
        else if (logKind == u"zero")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), log));
        else if (logKind == u"huge") {
            QFile f(log);
            // Resizing a new empty file leaves a sparse file: 257 MB in size, with little disk
            // used.
            QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(257LL * 1024 * 1024)); // sparse
        }
        app.start();
        Accounts* w = Accounts::existing();
        w->selectRow(0);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("SelectMember")), Qt::LeftButton);
        // Information and error dialogs are searched together. An empty expectation would match
        // anything, since contains("") is true.
        const QStringList told = dialogs->shown + dialogs->errors;
        QVERIFY2(told.join(u' ').contains(toldOnOpening), qPrintable(told.join(u'\n')));
        // The log window exists only if opening went ahead.
        if (Window1* data = Window1::existing())
            data->close();
        // Removing the member removes its row only, never the file the name points at.
        w->selectRow(0);
        // Two yes answers are queued for the confirmations the delete may ask.
        dialogs->answers = {true, true};
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("DeleteRow")), Qt::LeftButton);
        QCOMPARE(w->members()->rowCount(), 0);
        QCOMPARE(PrefsFolder::readFile(canary), QByteArray("keep me"));
        QFile(canary).remove();
    }

    // A name of 10 MB in the accounts file: the Members window still opens
    // and answers at once.
    void hugeNameStaysResponsive()
    {
        App app;
        prefs->write(QStringLiteral("tarnwell-accounts.txt"),
                     QByteArray(10 * 1024 * 1024, 'n') + "\tLee\tM\t5\t11\t1985-01-01\tFalse\t180\t90807\n");
        QElapsedTimer timer;
        timer.start();
        app.start();
        Accounts* w = Accounts::existing();
        // Drawing the list at once puts the painting of the 10 MB name inside the timed span.
        w->listBox()->viewport()->repaint();
        w->selectRow(0);
        dialogs->answers = {true};
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("DeleteRow")), Qt::LeftButton);
        QCOMPARE(w->members()->rowCount(), 0);
        // The 5-second limit covers start, drawing, selecting and deleting.
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    }

    void hugeLineStaysResponsive()
    {
        QByteArray line = "12-01-26\t150\t";
        line += QByteArray(50 * 1024 * 1024, 'z');
        line += "\n12-02-26\t149\t\n";
        prefs->write(LogFile::fileName(QStringLiteral("Bob Lee")), line);
        // Frees the test's own 50 MB copy before timing starts.
        line.clear();
        QElapsedTimer timer;
        timer.start();
        openBob();
        Window1* w = Window1::existing();
        // Pending events and one paint are handled, so layout and drawing are timed too.
        QCoreApplication::processEvents();
        w->repaint();
        QCOMPARE(w->log()->rowCount(), 2);
        QCOMPARE(w->log()->row(0).cell(LogRow::Comment).size(), 50 * 1024 * 1024);
        QVERIFY(w->log()->index(0, 2).data().toString().size() < 3000);
        w->weightField()->setText(QStringLiteral("148"));
        w->AddData_Action();
        qInfo("a 50 MB line: opened, drawn and one reading added in %lld ms", timer.elapsed());
        QVERIFY(timer.elapsed() < 20000);
        const QList<LogRow> back = LogFile::parse(prefs->read(LogFile::fileName(QStringLiteral("Bob Lee"))));
        // Two lines from the file plus the added reading, with the first comment still whole.
        QCOMPARE(back.size(), 3);
        QCOMPARE(back[0].cell(LogRow::Comment).size(), 50 * 1024 * 1024);
    }

    void endlessUpdateDocument_data()
    {
        QTest::addColumn<bool>("announced");
        QTest::newRow("100 MB announced") << true;
        QTest::newRow("never ends") << false;
    }
    void endlessUpdateDocument()
    {
        QFETCH(bool, announced);
        FloodServer server(announced);
        // Points the update check at the flood server; exec() runs the window until it ends.
        updateWindow::setServer(server.url());
        QElapsedTimer timer;
        timer.start();
        updateWindow check;
        check.exec();
        QCOMPARE(dialogs->shown, QStringList{QStringLiteral(
                                     "There was a communication error with the website. Please try again "
                                     "later. (Code: 299)")});
        // The server writes only as the client drains, so this shows the client stopped reading
        // far below both the 100 MB announced and the server's 200 MB cap.
        QVERIFY(server.sent < 50 * 1024 * 1024);
        QVERIFY(timer.elapsed() < 20000);
    }
};

TARNWELL_TEST_MAIN(TestHostile)
#include "tst_hostile.moc"
