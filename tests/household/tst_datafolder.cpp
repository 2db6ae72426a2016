// The household kept in a folder of the user's choosing, which a sync tool
// may share with other computers: moving it there, taking over or merging
// with the household already there, and the conflict copies the tool leaves.
#include "accounts/accountsfile.h"
#include "accounts/ui/accounts.h"
#include "app/app.h"
#include "backup/snapshots.h"
#include "core/clock.h"
#include "core/textfile.h"
#include "household/household.h"
#include "log/logfile.h"
#include "log/logmodel.h"
#include "log/openmember.h"
#include "support/testsupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace testing;

namespace {
const QString accounts = QStringLiteral("tarnwell-accounts.txt");
const QString bobLog = LogFile::fileName(QStringLiteral("Bob Lee"));
const QByteArray annLine = "Ann\tLee\tF\t5\t4\t1970-03-09\tFalse\t130\t90807\n";
const QByteArray bobLine = "Bob\tLee\tM\t5\t11\t1985-01-01\tFalse\t180\t90807\n";
const QByteArray cyLine = "Cy\tDay\tM\t6\t0\t1990-01-01\tFalse\t170\t90807\n";

QByteArray read(const QString& folder, const QString& name)
{
    return PrefsFolder::readFile(QDir(folder).filePath(name));
}
void write(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QFile f(QDir(folder).filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
QStringList names()
{
    QStringList out;
    for (const MemberRecord& m : Household::get().members()->members())
        out << m.name();
    out.sort();
    return out;
}
} // namespace

class TestDataFolder : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<PrefsFolder> prefs;
    std::unique_ptr<RecordingDialogs> dialogs;
    std::unique_ptr<App> app;
    std::unique_ptr<QTemporaryDir> synced;

    void startIn(const QString& folder)
    {
        QVERIFY(core::setDataFolder(folder));
        app = std::make_unique<App>();
        app->start();
    }
    void dataFolderItem() { app->action(QStringLiteral("FileDataFolder"))->trigger(); }

private slots:
    void init()
    {
        prefs = std::make_unique<PrefsFolder>();
        dialogs = std::make_unique<RecordingDialogs>();
        synced = std::make_unique<QTemporaryDir>();
        core::Clock::setFixed(QDateTime(QDate(2026, 12, 13), QTime(9, 30)), QStringLiteral("12/13/26"));
    }
    void cleanup()
    {
        deleteWindows();
        app.reset();
        dialogs.reset();
        synced.reset();
        prefs.reset();
    }

    // Another computer's readings and member, left as conflict copies while
    // nobody could be asked, are merged at start and the user is told after.
    void conflictCopiesMergedAtStart()
    {
        const QString folder = synced->path();
        write(folder, accounts, annLine + bobLine);
        write(folder, accounts.chopped(4) + ".sync-conflict-20261212-181500-ABCDEF2.txt", annLine + bobLine + cyLine);
        write(folder, bobLog, "2026-12-01\t180\t\n2026-12-05\t178\tmine\n");
        const QString copy = bobLog.chopped(4) + ".sync-conflict-20261212-181500-ABCDEF2.txt";
        write(folder, copy, "2026-12-01\t180\t\n2026-12-03\t179\ttheirs\n");
        write(folder, QStringLiteral(".syncthing.") + bobLog + QStringLiteral(".tmp"), "half a file");
        QDir(folder).mkdir(QStringLiteral(".stfolder"));
        startIn(folder);

        QCOMPARE(names(), (QStringList{"Ann Lee", "Bob Lee", "Cy Day"}));
        QCOMPARE(read(folder, bobLog), QByteArray("2026-12-01\t180\t\n2026-12-03\t179\ttheirs\n2026-12-05\t178\tmine\n"));
        QVERIFY(!QFile::exists(QDir(folder).filePath(copy)));
        QCOMPARE(dialogs->shown.size(), 1);
        QVERIFY2(dialogs->shown[0].contains(u"Tarnwell merged its changes") &&
                     dialogs->shown[0].contains(u"Cy Day") && dialogs->shown[0].contains(u"ABCDEF2"),
                 qPrintable(dialogs->shown[0]));
        // The copy's version is in a snapshot, named for where it came from;
        // the sync tool's temporary file is in none.
        bool kept = false;
        for (const Snapshots::Snapshot& s : Snapshots::list()) {
            kept |= s.reason.contains(u"ABCDEF2") && read(s.path, bobLog) == "2026-12-01\t180\t\n2026-12-03\t179\ttheirs\n";
            QVERIFY(!QDir(s.path).entryList(QDir::Hidden | QDir::AllEntries).join(u' ').contains(u"syncthing"));
        }
        QVERIFY(kept);
        QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral(".syncthing.") + bobLog + QStringLiteral(".tmp"))));
    }

    // A copy arriving while the user is there: shown first; declined, it
    // stays and is not asked about again in this run.
    void conflictCopyArrivingIsAsked_data()
    {
        QTest::addColumn<bool>("merge");
        QTest::addRow("merged") << true;
        QTest::addRow("declined") << false;
    }
    void conflictCopyArrivingIsAsked()
    {
        QFETCH(bool, merge);
        const QString folder = synced->path();
        write(folder, accounts, annLine + bobLine);
        startIn(folder);
        const QString copy = QStringLiteral("tarnwell-accounts (conflicted copy 2026-12-12 181500).txt");
        dialogs->answers = {merge};
        write(folder, copy, annLine + cyLine + bobLine);
        QTRY_COMPARE(dialogs->shown.size(), 1);
        QVERIFY2(dialogs->shown[0].contains(u"Members from another computer on") && dialogs->shown[0].contains(u"Cy Day"),
                 qPrintable(dialogs->shown[0]));
        QTRY_COMPARE(QFile::exists(QDir(folder).filePath(copy)), !merge);
        QCOMPARE(names().contains(u"Cy Day"_qs), merge);
        write(folder, QStringLiteral("unrelated.txt"), "x");
        QTest::qWait(600);
        QCOMPARE(dialogs->shown.size(), 1);
    }

    // With a base known since the folder was chosen: the open log shows the
    // merge, a reading deleted on the other computer goes, and a member
    // changed on both asks which version stays.
    void arrivingWithBase()
    {
        const QString folder = synced->path();
        const QByteArray base = "2026-12-01\t180\t\n2026-12-02\t181\ttypo\n";
        prefs->write(accounts, annLine + bobLine);
        prefs->write(bobLog, base);
        app = std::make_unique<App>();
        app->start();
        dialogs->choices = {0};
        dialogs->fileNames = {folder};
        dialogs->answers = {true};
        dataFolderItem();
        QCOMPARE(core::dataFolder(), folder);

        app->openMember(Household::get().members()->members()[1]);
        // Here: a reading added and Bob's goal changed; there: the typo
        // deleted, a reading added and Bob's password set.
        Household::get().openMember()->addReading(LogRow(QStringLiteral("2026-12-05"), QStringLiteral("178"), {}));
        const QByteArray bobGoal = "Bob\tLee\tM\t5\t11\t1985-01-01\tFalse\t175\t90807\n";
        QVERIFY(Household::get().members()->replace(Household::get().members()->members()[1],
                                                    AccountsFile::parse(bobGoal)[0]));
        const QByteArray bobPassword = "Bob\tLee\tM\t5\t11\t1985-01-01\tFalse\t180\t6396\n";
        dialogs->answers = {true};
        dialogs->choices = {1};
        write(folder, QStringLiteral("tarnwell-accounts_conflict-20261212-181500.txt"), annLine + bobPassword);
        write(folder, bobLog.chopped(4) + "_conflict-20261212-181500.txt", "2026-12-01\t180\t\n2026-12-03\t179\t\n");
        QTRY_VERIFY(!QFile::exists(QDir(folder).filePath(bobLog.chopped(4) + "_conflict-20261212-181500.txt")));
        QVERIFY(!QFile::exists(QDir(folder).filePath(QStringLiteral("tarnwell-accounts_conflict-20261212-181500.txt"))));
        QVERIFY2(dialogs->shown.join(u'\n').contains(u"Bob Lee's account was changed on this computer and on another one"),
                 qPrintable(dialogs->shown.join(u'\n')));
        const QByteArray merged = "2026-12-01\t180\t\n2026-12-03\t179\t\n2026-12-05\t178\t\n";
        QCOMPARE(read(folder, bobLog), merged);
        QCOMPARE(read(folder, accounts), annLine + bobPassword);
        QTRY_COMPARE(Household::get().openMember()->log()->rowCount(), 3);
        // The version not kept is in a snapshot.
        bool kept = false;
        for (const Snapshots::Snapshot& s : Snapshots::list())
            kept |= read(s.path, accounts) == annLine + bobGoal;
        QVERIFY(kept);
    }

    // The chosen folder is gone (a drive not connected): the user is told.
    void folderMissing()
    {
        startIn(QDir(synced->path()).filePath(QStringLiteral("unplugged")));
        QCOMPARE(dialogs->errors.size(), 1);
        QVERIFY(dialogs->errors[0].contains(u"cannot be found now"));
    }

    // Another computer's change without a conflict shows as it arrives.
    void changeArrivingIsShown()
    {
        const QString folder = synced->path();
        write(folder, accounts, annLine + bobLine);
        startIn(folder);
        write(folder, QStringLiteral(".syncthing.tarnwell-accounts.txt.tmp"), annLine + bobLine + cyLine);
        QCOMPARE(std::rename(QFile::encodeName(QDir(folder).filePath(QStringLiteral(".syncthing.tarnwell-accounts.txt.tmp"))).constData(),
                             QFile::encodeName(QDir(folder).filePath(accounts)).constData()),
                 0);
        QTRY_VERIFY(names().contains(u"Cy Day"_qs));
        QVERIFY(dialogs->shown.isEmpty());
    }

    // File > Data Folder...: into an empty folder the files move whole; into
    // one with a household, this one is used or merged in.
    void choosingAFolder_data()
    {
        QTest::addColumn<int>("choice"); // -1: empty folder; 0: use; 1: merge
        QTest::addColumn<QStringList>("members");
        QTest::addRow("empty folder: moved") << -1 << QStringList{"Ann Lee", "Bob Lee"};
        QTest::addRow("a household there: used") << 0 << QStringList{"Cy Day"};
        QTest::addRow("a household there: merged") << 1 << QStringList{"Ann Lee", "Bob Lee", "Cy Day"};
    }
    void choosingAFolder()
    {
        QFETCH(int, choice);
        QFETCH(QStringList, members);
        prefs->write(accounts, annLine + bobLine);
        const QByteArray bobReadings = "12-01-26\t180\t\n";
        prefs->write(bobLog, bobReadings);
        const QString to = QDir(synced->path()).filePath(QStringLiteral("Sync"));
        QDir().mkpath(to);
        if (choice >= 0)
            write(to, accounts, cyLine);
        app = std::make_unique<App>();
        app->start();

        dialogs->choices = {0, choice < 0 ? 0 : choice};
        dialogs->fileNames = {to};
        dialogs->answers = {true};
        dataFolderItem();
        QVERIFY2(dialogs->shown[0].contains(QDir::toNativeSeparators(prefs->path())), qPrintable(dialogs->shown[0]));
        QCOMPARE(core::dataFolder(), to);
        QCOMPARE(names(), members);
        if (choice != 0) {
            QCOMPARE(read(to, bobLog), bobReadings); // every byte
            QVERIFY(!prefs->exists(bobLog));
            QVERIFY(!prefs->exists(accounts));
        } else {
            QCOMPARE(prefs->read(bobLog), bobReadings); // stays where it was
        }
        // Kept for this computer: the next run reads the same folder.
        deleteWindows();
        app.reset();
        Household::reset();
        app = std::make_unique<App>();
        app->start();
        QCOMPARE(names(), members);
        QVERIFY(!Snapshots::list().isEmpty());
    }
};

TARNWELL_TEST_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
