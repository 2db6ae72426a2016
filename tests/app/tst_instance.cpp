// One running copy per preferences folder: a second start brings the first
// forward and ends without touching a file.
#include "accounts/ui/accounts.h"
#include "app/app.h"
#include "app/runningcopy.h"
#include "support/testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace testing;

namespace {

// Starts the program with its config and data folders set to the test's folders and the offscreen
// platform, so no display is needed. systemEnvironment() includes the XDG_RUNTIME_DIR set in
// initTestCase, so the child uses the test's runtime folder. The caller owns the returned process.
// The result of waitForStarted is not checked.
QProcess* startProgram(const PrefsFolder& prefs)
{
    auto* p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), prefs.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), prefs.dataPath());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p->setProcessEnvironment(env);
    p->start(QStringLiteral(TARNWELL_BINARY), {});
    // (Started before anything is asked of it: the program can be up and
    // listening before this side has heard that it started.)
    p->waitForStarted(10000);
    return p;
}

// Every file under the folders, with its bytes.
QMap<QString, QByteArray> everything(const PrefsFolder& prefs)
{
    // Keys are absolute paths; hidden files count too. Comparing two maps catches any file added,
    // removed or changed.
    QMap<QString, QByteArray> out;
    for (const QString& root : {prefs.path(), prefs.dataPath()}) {
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            out[f] = PrefsFolder::readFile(f);
        }
    }
    return out;
}

// A caller on the running copy's socket that says `pieces`, one write
// each, with the event loop turning between them, and hangs up.
void call(const QList<QByteArray>& pieces)
{
    // The listening RunningCopy lives in this same process, so the qWait after each write lets it
    // read. That lets a message arrive split over several reads.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    // Closes the socket on every way out, including a failed QVERIFY or QCOMPARE returning early.
    const auto hangUp = qScopeGuard([fd] { ::close(fd); });
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(RunningCopy::socketPath());
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    QCOMPARE(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    for (const QByteArray& piece : pieces) {
        QCOMPARE(::write(fd, piece.constData(), size_t(piece.size())), ssize_t(piece.size()));
        QTest::qWait(20);
    }
}

// Chooses what happens between the first and second start in secondStart().
enum class Twist { None, LockDeleted, ReadOnlyFolder, OtherFolder };

} // namespace

class TestInstance : public QObject {
    Q_OBJECT
    // The runtime folder of this test and of the copies it starts.
    QTemporaryDir m_runtime;

private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        // Owner-only access (0700), which the XDG base directory spec requires of a runtime
        // folder. The variable is set in this process, so the copies started later inherit it and
        // put their socket and lock here.
        QVERIFY(QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
    }

    void cleanup() { deleteWindows(); }

    void secondStartComesForward()
    {
        PrefsFolder prefs;
        RecordingDialogs dialogs;
        prefs.write(QStringLiteral("tarnwell-accounts.txt"), "Ann\tLee\tF\t5\t4\t1970-03-09\tFalse\t130\t90807\n");
        App app;
        RunningCopy copy;
        QCOMPARE(copy.start(), RunningCopy::First);
        int forward = 0;
        // Counts each signal and passes it on to app.comeForward(), as the program would.
        connect(&copy, &RunningCopy::comeForward, &app, [&] {
            ++forward;
            app.comeForward();
        });
        app.start();
        Accounts::existing()->showMinimized();
        const QMap<QString, QByteArray> before = everything(prefs);

        std::unique_ptr<QProcess> second(startProgram(prefs));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(second->waitForFinished(10000));
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        // QTRY_COMPARE turns the event loop until the in-process copy has heard the second start.
        QTRY_COMPARE(forward, 1);
        QVERIFY(Accounts::existing()->isVisible() && !Accounts::existing()->isMinimized());
        QCOMPARE(everything(prefs), before);
    }

    // Only the whole message brings the copy forward, however it arrives;
    // a caller that says something else is no trouble to the next.
    void callersAreHeard_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<int>("forward");
        QTest::newRow("whole") << QList<QByteArray>{"come forward\n"} << 1;
        QTest::newRow("in pieces") << QList<QByteArray>{"come f", "orw", "ard\n"} << 1;
        QTest::newRow("something else") << QList<QByteArray>{"come back\n"} << 0;
        QTest::newRow("nothing") << QList<QByteArray>{} << 0;
    }

    void callersAreHeard()
    {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(int, forward);
        PrefsFolder prefs;
        RunningCopy copy;
        QCOMPARE(copy.start(), RunningCopy::First);
        int heard = 0;
        connect(&copy, &RunningCopy::comeForward, this, [&] { ++heard; });
        // Called straight on the socket. The "nothing" row connects and hangs up without a word.
        call(pieces);
        QTest::qWait(50);
        QCOMPARE(heard, forward);
        RunningCopy next;
        // A later caller still gets through and raises heard by exactly one, whatever the earlier
        // caller sent.
        QCOMPARE(next.start(), RunningCopy::HandedOver);
        QTRY_COMPARE(heard, forward + 1);
    }

    void lockHeldButNoAnswer()
    {
        PrefsFolder prefs;
        const int held = ::open(QFile::encodeName(RunningCopy::lockPath()).constData(), O_RDWR | O_CREAT, 0600);
        QVERIFY(held >= 0);
        const auto release = qScopeGuard([held] { ::close(held); });
        // flock locks belong to the open file description, so RunningCopy's own open of the path
        // conflicts with this one even in the same process. Nothing listens on the socket, so the
        // holder cannot be reached.
        QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
        RunningCopy copy;
        QCOMPARE(copy.start(), RunningCopy::Unreachable);
        // The lock lives in the runtime folder and never in the preferences folder.
        QVERIFY(!QFile::exists(prefs.file(QStringLiteral("tarnwell.lock"))));
    }

    void killedCopysLockIsTakenOver()
    {
        PrefsFolder prefs;
        std::unique_ptr<QProcess> first(startProgram(prefs));
        // The socket appearing is taken as the first copy listening.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(RunningCopy::socketPath()), 10000);
        {
            // Scoped, so the probe is gone before the kill.
            RunningCopy probe; // the first copy answers
            QCOMPARE(probe.start(), RunningCopy::HandedOver);
        }
        // SIGKILL gives the copy no chance to clean up, which leaves the stale files checked next.
        // Its flock is released by the kernel when the process dies, so the next start can still
        // take over.
        first->kill();
        QVERIFY(first->waitForFinished(10000));
        // Both left behind by the killed copy.
        QVERIFY(QFileInfo::exists(RunningCopy::lockPath()));
        QVERIFY(QFileInfo::exists(RunningCopy::socketPath()));
        RunningCopy next;
        QCOMPARE(next.start(), RunningCopy::First);
    }

    // Told to end (logout, shutdown, `kill`), the program ends as a quit
    // does, not killed by the signal.
    void endsOnSigterm()
    {
        PrefsFolder prefs;
        std::unique_ptr<QProcess> p(startProgram(prefs));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(RunningCopy::socketPath()), 10000);
        // terminate() sends SIGTERM. A NormalExit with code 0, not a crash exit, shows the signal
        // was handled as a quit, and the lock file is removed on the way out.
        p->terminate();
        QVERIFY(p->waitForFinished(10000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
        QVERIFY(!QFileInfo::exists(RunningCopy::lockPath()));
    }

    // A copy runs; something happens; a second start follows.
    void secondStart_data()
    {
        QTest::addColumn<Twist>("twist");
        QTest::addColumn<bool>("handedOver"); // or else it runs beside the first
        QTest::newRow("a live copy") << Twist::None << true;
        QTest::newRow("lock path deleted while the copy runs") << Twist::LockDeleted << true;
        QTest::newRow("read-only preferences folder") << Twist::ReadOnlyFolder << true;
        QTest::newRow("a copy of another preferences folder") << Twist::OtherFolder << false;
    }

    void secondStart()
    {
        QFETCH(Twist, twist);
        QFETCH(bool, handedOver);
        PrefsFolder prefs;
        const QString socket = RunningCopy::socketPath();
        const QString lock = RunningCopy::lockPath();
        // Restores owner access even when a check fails, so the folder can be removed afterwards.
        const auto writable = qScopeGuard([&] {
            QFile::setPermissions(prefs.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        if (twist == Twist::ReadOnlyFolder) {
            QVERIFY(QFile::setPermissions(prefs.path(), QFile::ReadOwner | QFile::ExeOwner));
            // Root, for one, writes into read-only folders, so the row would not test what it
            // means to.
            if (QFile probe(prefs.file(QStringLiteral("probe"))); probe.open(QIODevice::WriteOnly))
                QSKIP("This user writes into read-only folders.");
        }
        std::unique_ptr<PrefsFolder> other;
        std::vector<std::unique_ptr<QProcess>> running;
        // Declared after running, so it is destroyed first: every child is killed and waited for
        // before the QProcess objects are deleted.
        const auto end = qScopeGuard([&] {
            for (const auto& p : running) {
                p->kill();
                p->waitForFinished(10000);
            }
        });
        running.emplace_back(startProgram(prefs));
        QProcess* first = running.back().get();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 10000);
        QCOMPARE(first->state(), QProcess::Running);
        QVERIFY(!QFile::exists(prefs.file(QStringLiteral("tarnwell.lock"))));

        // Removed while the first copy still holds its lock; the second start is expected to hand
        // over anyway.
        if (twist == Twist::LockDeleted)
            QVERIFY(QFile::remove(lock));
        if (twist == Twist::OtherFolder)
            other = std::make_unique<PrefsFolder>();
        running.emplace_back(startProgram(other ? *other : prefs));
        QProcess* second = running.back().get();
        if (handedOver) {
            QVERIFY(second->waitForFinished(10000));
            QCOMPARE(second->exitStatus(), QProcess::NormalExit);
            QCOMPARE(second->exitCode(), 0);
            const QByteArray said = second->readAllStandardError();
            // Handing over must not have gone through the "does not answer" path.
            QVERIFY2(!said.contains("does not answer"), said.constData());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(RunningCopy::socketPath()), 10000);
            QVERIFY(RunningCopy::socketPath() != socket);
            QCOMPARE(second->state(), QProcess::Running);
        }
        // In every row, the first copy keeps running.
        QCOMPARE(first->state(), QProcess::Running);
    }
};

TARNWELL_TEST_MAIN(TestInstance)
#include "tst_instance.moc"
