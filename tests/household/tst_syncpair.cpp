// Two real Syncthing instances keeping two folders as one: what they carry
// across, and the conflict copies they leave when both sides changed a file
// while apart.
#include "accounts/accountsfile.h"
#include "core/conflictcopies.h"
#include "household/householdfiles.h"
#include "log/logfile.h"
#include "log/logmodel.h"
#include "support/syncthingpair.h"
#include "support/testsupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>

using namespace testing;

namespace {

void write(const QString& path, const QByteArray& bytes)
{
    // A failed check here returns from this helper only, with the failure already recorded against
    // the calling test.
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file.errorString()));
    // QFile::write returns the count of bytes written, or -1 on error, so anything short of the
    // full size fails.
    QCOMPARE(file.write(bytes), bytes.size());
}

// The visible files of a folder with their bytes.
QMap<QString, QByteArray> contents(const QString& folder)
{
    // Ordered by name, so two folders compare equal only when they hold the same names with the
    // same bytes.
    QMap<QString, QByteArray> out;
    // QDir::Files without QDir::Hidden leaves out dot files and subfolders.
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        QFile file(QDir(folder).filePath(name));
        // A file that can't be opened gets a marker instead of being dropped, so it still shows in
        // a comparison.
        out[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    return out;
}

} // namespace

class TestSyncPair : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SyncthingPair> m_pair;

    // The program on one side's computer, with its own preferences, data
    // and runtime folders, on `day`: see syncpeer.
    void runPeer(SyncthingPair::Side side, QDate day, const QStringList& steps)
    {
        // Each side gets its own folder under the shared temporary directory.
        const QString computer = m_dir.filePath(side == SyncthingPair::A ? QStringLiteral("computer-a")
                                                                         : QStringLiteral("computer-b"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Pointing the three XDG variables at folders made here keeps each run's configuration,
        // data and runtime files apart from the other side's and from the user's own.
        for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
            const QString path = computer + u'/' + QLatin1StringView(folder);
            QVERIFY(QDir().mkpath(path));
            env.insert(QLatin1StringView(folder), path);
        }
        // The offscreen platform lets the program start with no display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess peer;
        peer.setProcessEnvironment(env);
        // Standard error goes into the same output, so a failing run's message below shows
        // everything it printed.
        peer.setProcessChannelMode(QProcess::MergedChannels);
        // Arguments are the side's synced folder, the day as yyyy-MM-dd, then the steps; an empty
        // list runs the program with no steps.
        peer.start(QStringLiteral(SYNCPEER),
                   QStringList{m_pair->folder(side), day.toString(Qt::ISODate)} + steps);
        // A run still going after sixty seconds fails here.
        QVERIFY(peer.waitForFinished(60000));
        const QByteArray said = peer.readAll();
        // Only a normal exit with code 0 passes; otherwise the exit code and the whole output go
        // into the failure message.
        QVERIFY2(peer.exitStatus() == QProcess::NormalExit && peer.exitCode() == 0,
                 qPrintable(QStringLiteral("exit %1: %2").arg(peer.exitCode()).arg(QString::fromUtf8(said))));
    }

    // Keeps the names ConflictCopies::householdCopy accepts with HouseholdFiles::isDataFile as its
    // test; unlike contents(), hidden files are searched too.
    static QStringList copiesIn(const QString& folder)
    {
        QStringList out;
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            if (ConflictCopies::householdCopy(name, HouseholdFiles::isDataFile))
                out << name;
        return out;
    }

private slots:
    // One pair serves every test in this class, so each test starts with the files the earlier
    // ones left; the tests run in declaration order and depend on that order.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_pair = std::make_unique<SyncthingPair>(m_dir.path());
        // If this fails, initTestCase fails and QtTest skips every test function.
        QVERIFY2(m_pair->start(), qPrintable(m_pair->lastError()));
    }

    void carries_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QByteArray>("bytes");
        // Rows run in order: the first creates a.txt on A, the second overwrites it from B, so it
        // reaches A as a change to a file it already holds.
        QTest::newRow("new file A to B")
            << int(SyncthingPair::A) << int(SyncthingPair::B) << QByteArray("2026-01-03\t152\t\n");
        QTest::newRow("changed B to A") << int(SyncthingPair::B) << int(SyncthingPair::A)
                                        << QByteArray("2026-01-03\t151.5\tafter a run\n");
    }
    void carries()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QByteArray, bytes);
        // The side is stored as an int in the data and cast back to SyncthingPair::Side here.
        write(m_pair->folder(SyncthingPair::Side(from)) + QStringLiteral("/a.txt"), bytes);
        QVERIFY2(m_pair->waitInSync(), qPrintable(m_pair->lastError()));
        // The target folder must hold exactly this one file, which holds only because no earlier
        // test wrote anything.
        QCOMPARE(contents(m_pair->folder(SyncthingPair::Side(to))),
                 (QMap<QString, QByteArray>{{QStringLiteral("a.txt"), bytes}}));
    }

    // Both sides change a file while paused; after they meet again each
    // folder holds the same files: the file and `copies` conflict copies,
    // together every version written. The same bytes written on both sides
    // make no copy.
    void conflict_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inA");
        QTest::addColumn<QByteArray>("inB");
        QTest::addColumn<int>("copies");
        QTest::newRow("different") << "a.txt" << QByteArray("A's version\n")
                                   << QByteArray("B's other version\n") << 1;
        QTest::newRow("identical") << "b.txt" << QByteArray("the same on both\n")
                                   << QByteArray("the same on both\n") << 0;
    }
    void conflict()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, inA);
        QFETCH(QByteArray, inB);
        QFETCH(int, copies);
        // The part before the first dot, "a" for "a.txt", picks out the file and its conflict
        // copies below.
        const QString stem = name.section(u'.', 0, 0);
        // Both sides first agree on a common version, so the writes below are two changes to one
        // file rather than two new files.
        write(m_pair->folderA() + u'/' + name, "before\n");
        QVERIFY2(m_pair->waitInSync(), qPrintable(m_pair->lastError()));
        // A copy's stamp drops the fraction of a second, so it can read up to a second earlier
        // than the moment it was made; starting a second back keeps it in range.
        const QDateTime started = QDateTime::currentDateTime().addSecs(-1);

        // While paused, each write below stays on its own side.
        QVERIFY2(m_pair->pause(), qPrintable(m_pair->lastError()));
        write(m_pair->folderA() + u'/' + name, inA);
        write(m_pair->folderB() + u'/' + name, inB);
        // The writes are scanned while still paused, before the sides meet again.
        QVERIFY2(m_pair->scan(), qPrintable(m_pair->lastError()));
        QVERIFY2(m_pair->resume(), qPrintable(m_pair->lastError()));
        QVERIFY2(m_pair->waitInSync(), qPrintable(m_pair->lastError()));

        const QMap<QString, QByteArray> inFolderA = contents(m_pair->folderA());
        // After the sync both folders must hold the same names with the same bytes.
        QCOMPARE(contents(m_pair->folderB()), inFolderA);
        QStringList copyNames;
        QSet<QByteArray> versions;
        // Names starting with the stem and a dot are the file and its copies: all but the file
        // itself count as copies, and the bytes of all go into versions.
        for (auto it = inFolderA.begin(); it != inFolderA.end(); ++it) {
            if (it.key() != name && it.key().startsWith(stem + u'.'))
                copyNames << it.key();
            if (it.key().startsWith(stem + u'.'))
                versions << it.value();
        }
        QCOMPARE(copyNames.size(), copies);
        // A set drops duplicates, so in the identical row {inA, inB} has one member; in both rows
        // the shared "before" must be gone.
        QCOMPARE(versions, (QSet<QByteArray>{inA, inB}));

        // Only the first seven characters of each device ID, as the copy names carry them.
        const QStringList devices{m_pair->deviceId(SyncthingPair::A).left(7),
                                  m_pair->deviceId(SyncthingPair::B).left(7)};
        // Groups: the name before the first dot, date and time as eight and six digits, a
        // seven-character device part, and the extension; for a.txt, groups 1 and 4 are "a" and
        // ".txt".
        static const QRegularExpression form(
            QStringLiteral(R"(^(\w+)\.sync-conflict-(\d{8}-\d{6})-(\w{7})(\.\w+)$)"));
        for (const QString& copy : copyNames) {
            const QRegularExpressionMatch m = form.match(copy);
            QVERIFY2(m.hasMatch(), qPrintable(copy));
            QCOMPARE(m.captured(1) + m.captured(4), name);
            QVERIFY2(devices.contains(m.captured(3)), qPrintable(copy));
            // Parsed with no time zone, so in local time, the same as started and
            // currentDateTime().
            const QDateTime made = QDateTime::fromString(m.captured(2), QStringLiteral("yyyyMMdd-HHmmss"));
            QVERIFY2(made >= started && made <= QDateTime::currentDateTime(), qPrintable(copy));
            // The program reads the name as Syncthing writes it.
            const auto read = ConflictCopies::read(copy);
            QVERIFY(read);
            QCOMPARE(read->tool, ConflictCopies::Tool::Syncthing);
            QCOMPARE(read->original, name);
            QCOMPARE(read->who, m.captured(3));
        }
    }

    // Two computers of one household, each running the program on its side
    // of the pair, add readings and a member while apart. Once they meet
    // again the sync tool leaves conflict copies; the next start on each
    // computer merges them, and both end with the same household: every
    // reading and member once, in date order, and no copy left.
    void household()
    {
        const QString accounts = QStringLiteral("tarnwell-accounts.txt");
        const QString bobLog = LogFile::fileName(QStringLiteral("Bob Lee"));
        const QString annLog = LogFile::fileName(QStringLiteral("Ann Lee"));
        write(m_pair->folderA() + u'/' + accounts,
              "Ann\tLee\tF\t5\t4\t1970-03-09\tFalse\t130\t90807\n"
              "Bob\tLee\tM\t5\t11\t1985-01-01\tFalse\t180\t90807\n");
        // A first reading is written on A and carried over, so both sides start from the same
        // accounts file and log.
        runPeer(SyncthingPair::A, QDate(2026, 12, 1), {"add", "Bob Lee", "180"});
        QVERIFY2(m_pair->waitInSync(), qPrintable(m_pair->lastError()));

        QVERIFY2(m_pair->pause(), qPrintable(m_pair->lastError()));
        // Each side changes the same files while paused, on different days, so each holds a
        // version the other lacks.
        runPeer(SyncthingPair::A, QDate(2026, 12, 10), {"add", "Bob Lee", "179", "member", "Cy", "Day"});
        runPeer(SyncthingPair::B, QDate(2026, 12, 11),
                {"add", "Bob Lee", "178", "add", "Ann Lee", "131", "member", "Di", "Fox"});
        QVERIFY2(m_pair->scan(), qPrintable(m_pair->lastError()));
        QVERIFY2(m_pair->resume(), qPrintable(m_pair->lastError()));
        QVERIFY2(m_pair->waitInSync(), qPrintable(m_pair->lastError()));
        // The merge below proves something only if the sync tool did leave a copy in A's folder.
        QVERIFY2(!copiesIn(m_pair->folderA()).isEmpty(), "the sync tool left no conflict copy to merge");

        // A run with no steps on each side, each followed by a sync, so B's run starts from what
        // A's run left.
        runPeer(SyncthingPair::A, QDate(2026, 12, 12), {});
        QVERIFY2(m_pair->waitInSync(), qPrintable(m_pair->lastError()));
        runPeer(SyncthingPair::B, QDate(2026, 12, 12), {});
        QVERIFY2(m_pair->waitInSync(), qPrintable(m_pair->lastError()));

        for (const QString& folder : {m_pair->folderA(), m_pair->folderB()}) {
            QCOMPARE(copiesIn(folder), QStringList());
            QStringList members;
            // Names are sorted, since only which members exist is checked.
            for (const MemberRecord& m : AccountsFile::parse(PrefsFolder::readFile(folder + u'/' + accounts)))
                members << m.name();
            members.sort();
            QCOMPARE(members, (QStringList{"Ann Lee", "Bob Lee", "Cy Day", "Di Fox"}));
            QStringList weights;
            for (const LogRow& row : LogFile::parse(PrefsFolder::readFile(folder + u'/' + bobLog)))
                weights << row.cell(LogRow::Weight);
            QCOMPARE(weights, (QStringList{"180", "179", "178"})); // in date order
            // The other member's log holds only the one reading added on B.
            QCOMPARE(LogFile::parse(PrefsFolder::readFile(folder + u'/' + annLog)).size(), 1);
        }
        // Beyond the files checked above, the two folders must match file for file.
        QCOMPARE(contents(m_pair->folderA()), contents(m_pair->folderB()));
    }

    // Stops the pair, so it must stay the last test.
    void stops()
    {
        // Exactly two processes are expected, one per side.
        const QList<qint64> pids = m_pair->pids();
        QCOMPARE(pids.size(), 2);
        m_pair->stop();
        for (qint64 pid : pids) {
            // errno is cleared first so a value left from an earlier call can't satisfy the check.
            errno = 0;
            // Signal 0 only probes: kill() returns -1 with ESRCH when no process has that ID, so
            // each must be gone once stop() returns.
            QCOMPARE(::kill(pid_t(pid), 0), -1);
            QCOMPARE(errno, ESRCH);
        }
    }

    // Releases the pair even when stops() did not run or failed before calling stop().
    void cleanupTestCase() { m_pair.reset(); }
};

TARNWELL_TEST_MAIN(TestSyncPair)
#include "tst_syncpair.moc"
