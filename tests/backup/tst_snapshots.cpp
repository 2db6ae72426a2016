// Every mistake can be undone: snapshots before changes, kept by a fixed
// schedule, restored byte for byte; readings moved between members.
#include "accounts/ui/accounts.h"
#include "household/household.h"
#include "app/app.h"
#include "backup/snapshots.h"
#include "core/clock.h"
#include "log/logfile.h"
#include "log/ui/window1.h"
#include "support/faults.h"
#include "support/testsupport.h"
#include "tables/ui/weighttablewindow.h"
#include "tables/weighttable.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardItemModel>
#include <QTableView>
#include <QThread>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testing;

namespace {
const QString accounts = QStringLiteral("tarnwell-accounts.txt");
const QByteArray annLine = "Ann\tLee\tF\t5\t4\t1970-03-09\tFalse\t130\t6396\n"; // password "abc"
const QByteArray bobLine = "Bob\tLee\tM\t5\t11\t1985-01-01\tFalse\t180\t90807\n";
const QByteArray cyLine = "Cy\tLee\tM\t5\t9\t2001-06-30\tFalse\t160\t90807\n";
const QString annLog = LogFile::fileName(QStringLiteral("Ann Lee"));
const QString bobLog = LogFile::fileName(QStringLiteral("Bob Lee"));
const QString cyLog = LogFile::fileName(QStringLiteral("Cy Lee"));

QMap<QString, QByteArray> filesIn(const QString& folder)
{
    QMap<QString, QByteArray> out;
    const QDir dir(folder);
    for (const QString& f : dir.entryList(QDir::Files | QDir::Hidden))
        if (f != u"reason.txt")
            out[f] = PrefsFolder::readFile(dir.filePath(f));
    return out;
}

// Every file under a folder and its subfolders, by relative path.
QMap<QString, QByteArray> treeOf(const QString& folder)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out[QDir(folder).relativeFilePath(path)] = PrefsFolder::readFile(path);
    }
    return out;
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(content) == content.size());
}

// The last change of a file, a folder or a link itself.
void setModified(const QString& path, const QDateTime& when)
{
    const qint64 ms = when.toMSecsSinceEpoch();
    const timespec times[2] = {{time_t(ms / 1000), 0}, {time_t(ms / 1000), 0}};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

ino_t inodeOf(const QString& path)
{
    struct stat s = {};
    ::lstat(QFile::encodeName(path).constData(), &s);
    return s.st_ino;
}

bool isThere(const QString& path)
{
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

// The files of a folder opened while it is alive (a stat opens nothing).
class OpenedFiles {
public:
    explicit OpenedFiles(const QString& folder)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN);
    }
    ~OpenedFiles() { ::close(m_fd); }
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;
    QStringList names() const
    {
        QStringList out;
        alignas(inotify_event) char buffer[8192];
        for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && !out.contains(QFile::decodeName(event->name)))
                    out << QFile::decodeName(event->name);
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        return out;
    }

private:
    int m_fd = -1;
};

// Files written a moment ago are read by the next snapshot whatever their
// stat: a change within the same tick of the clock would not show in it.
void letFilesAge()
{
    QThread::msleep(60);
}
} // namespace

class TestSnapshots : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<PrefsFolder> prefs;
    std::unique_ptr<RecordingDialogs> dialogs;
    std::unique_ptr<App> app;

    void start()
    {
        prefs->write(accounts, annLine + bobLine);
        prefs->write(annLog, "12-01-26\t131\tfirst\n12-05-26\t130\t\n12-09-26\t129\tlast\n");
        prefs->write(bobLog, "12-02-26\t180\t\n12-08-26\t178\tbob's\n");
        prefs->write(WeightTables::fileName(TableKind::Adult),
                     WeightTables::format(WeightTables::defaults(TableKind::Adult)).replace("157.5", "160 lbs"));
        app->start();
    }
    QMap<QString, QByteArray> live() { return filesIn(prefs->path()); }
    Snapshots::Snapshot newest()
    {
        const QList<Snapshots::Snapshot> all = Snapshots::list();
        return all.isEmpty() ? Snapshots::Snapshot() : all.first();
    }
    Accounts* members() { return Accounts::existing(); }
    void click(QWidget* w, const char* name)
    {
        QTest::mouseClick(w->findChild<QPushButton*>(QLatin1StringView(name)), Qt::LeftButton);
    }
    Window1* openBob()
    {
        members()->selectRow(1);
        click(members(), "SelectMember");
        return Window1::existing();
    }

private slots:
    void init()
    {
        prefs = std::make_unique<PrefsFolder>();
        dialogs = std::make_unique<RecordingDialogs>();
        app = std::make_unique<App>();
        core::Clock::setFixed(QDateTime(QDate(2026, 12, 13), QTime(9, 30)), QStringLiteral("12/13/26"));
    }
    void cleanup()
    {
        deleteWindows();
        app.reset();
        dialogs.reset();
        prefs.reset();
    }

    // Each action that removes or replaces data first keeps every file as it
    // was, byte for byte, with a reason saying why.
    void destructiveActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("reason");
        QTest::newRow("delete a member") << "delete member" << "before deleting member Bob Lee";
        QTest::newRow("Delete Row") << "delete row" << "before deleting the reading 12-08-26 178 of Bob Lee";
        QTest::newRow("Use Default Table") << "defaults" << "before putting back the default adult table";
        QTest::newRow("CSV import") << "import" << "before importing 2 readings from bob.csv";
        QTest::newRow("restore") << "restore" << "before restoring the snapshot of 2026-12-13 09:30:00";
    }
    void destructiveActions()
    {
        QFETCH(QString, action);
        QFETCH(QString, reason);
        start();
        if (action == u"restore") {
            QVERIFY(Snapshots::take(QStringLiteral("by hand"), core::Clock::now()).error.isEmpty());
            prefs->write(bobLog, "12-02-26\t180\t\n");
        }
        const QMap<QString, QByteArray> before = live();
        if (action == u"delete member") {
            members()->selectRow(1);
            dialogs->answers = {true};
            click(members(), "DeleteRow");
        } else if (action == u"delete row") {
            Window1* w = openBob();
            w->listBox()->selectRow(1);
            dialogs->answers = {true};
            click(w, "DeleteRow");
        } else if (action == u"defaults") {
            app->action(QStringLiteral("WeightTableShowTableforAdults"))->trigger();
            click(WeightTable1::existing(), "UseDefaultTable");
        } else if (action == u"import") {
            openBob()->appendReadings({LogRow(QStringLiteral("12-10-26"), QStringLiteral("177"), {}),
                                       LogRow(QStringLiteral("12-11-26"), QStringLiteral("176"), {})},
                                      QStringLiteral("bob.csv"));
        } else {
            onNextModal([this](QDialog* d) {
                d->findChild<QTableView*>(QStringLiteral("Snapshots"))->selectRow(0);
                dialogs->answers = {true};
                press(d, "Restore");
            });
            app->action(QStringLiteral("FileRestoreSnapshot"))->trigger();
        }
        const Snapshots::Snapshot made = newest();
        QCOMPARE(made.reason, reason);
        QCOMPARE(filesIn(made.path), before);
        if (action == u"restore")
            QCOMPARE(prefs->read(bobLog), QByteArray("12-02-26\t180\t\n12-08-26\t178\tbob's\n"));
    }

    // Hard links cost nothing and are safe: every save replaces its file, so
    // a snapshot keeps its bytes when the live file is written again.
    void snapshotsKeepTheirBytes()
    {
        start();
        const Snapshots::Taken first = Snapshots::take(QStringLiteral("one"), core::Clock::now());
        const Snapshots::Taken second = Snapshots::take(QStringLiteral("two"), core::Clock::now());
        QVERIFY(first.error.isEmpty() && second.error.isEmpty());
        const auto inode = [](const QString& path) {
            struct stat s = {};
            ::stat(QFile::encodeName(path).constData(), &s);
            return s.st_ino;
        };
        QCOMPARE(inode(QDir(first.path).filePath(bobLog)), inode(QDir(second.path).filePath(bobLog)));
        QVERIFY(inode(QDir(first.path).filePath(bobLog)) != inode(prefs->file(bobLog)));

        const QMap<QString, QByteArray> kept = filesIn(first.path);
        Window1* w = openBob();
        w->weightField()->setText(QStringLiteral("177"));
        w->AddData_Action();
        QVERIFY(prefs->read(bobLog).endsWith("12-13-26\t177\t\n"));
        QCOMPARE(filesIn(first.path), kept);
        QCOMPARE(filesIn(second.path), kept);
    }

    // The first change of a run (and of each day) is preceded by a snapshot;
    // the next changes of the day are not.
    void firstChangeOfTheDay()
    {
        start();
        Window1* w = openBob();
        for (const char* weight : {"177", "176"}) {
            w->weightField()->setText(QLatin1StringView(weight));
            w->AddData_Action();
        }
        QCOMPARE(Snapshots::list().size(), 1);
        QCOMPARE(newest().reason, QStringLiteral("before the first change of the day"));
        QCOMPARE(PrefsFolder::readFile(QDir(newest().path).filePath(bobLog)),
                 QByteArray("12-02-26\t180\t\n12-08-26\t178\tbob's\n"));
        core::Clock::setFixed(QDateTime(QDate(2026, 12, 14), QTime(7, 0)), QStringLiteral("12/14/26"));
        w->weightField()->setText(QStringLiteral("175"));
        w->AddData_Action();
        QCOMPARE(Snapshots::list().size(), 2);
    }

    // Without a place for snapshots, a Delete asks; told not to go on, it
    // changes nothing.
    void noSnapshotNoDelete()
    {
        start();
        setMode(prefs->dataPath(), 0555);
        const QMap<QString, QByteArray> before = live();
        members()->selectRow(1);
        dialogs->answers = {true, false}; // remove Bob: yes; without a snapshot: no
        {
            ObeyPermissions obey;
            click(members(), "DeleteRow");
        }
        setMode(prefs->dataPath(), 0755);
        QCOMPARE(dialogs->shown.size(), 2);
        QVERIFY2(dialogs->shown.last().startsWith(QStringLiteral(
                     "Tarnwell could not keep a snapshot of your data before deleting member Bob Lee.")),
                 qPrintable(dialogs->shown.last()));
        QVERIFY(dialogs->shown.last().endsWith(QStringLiteral("Do you want to go on without it?")));
        QCOMPARE(live(), before);
        QCOMPARE(members()->members()->rowCount(), 2);
        QVERIFY(Snapshots::list().isEmpty());
    }

    // A member deleted and a bad import, each undone: every byte back.
    void restoreBringsEveryByteBack_data()
    {
        QTest::addColumn<QString>("mistake");
        QTest::newRow("member deleted") << "delete";
        QTest::newRow("bad import") << "import";
    }
    void restoreBringsEveryByteBack()
    {
        QFETCH(QString, mistake);
        start();
        const QMap<QString, QByteArray> before = live();
        if (mistake == u"delete") {
            members()->selectRow(0);
            dialogs->answers = {true};
            onNextModal([](QDialog* d) { typeAndPress(d, QStringLiteral("abc"), "OK"); });
            click(members(), "DeleteRow");
            QVERIFY(!prefs->exists(annLog));
        } else {
            openBob()->appendReadings({LogRow(QStringLiteral("1-1-70"), QStringLiteral("999"), {})},
                                      QStringLiteral("bad.csv"));
        }
        QVERIFY(live() != before);
        QString change;
        onNextModal([&](QDialog* d) {
            d->findChild<QTableView*>(QStringLiteral("Snapshots"))->selectRow(0);
            change = d->findChild<QPlainTextEdit*>(QStringLiteral("Change"))->toPlainText();
            dialogs->answers = {true};
            press(d, "Restore");
        });
        app->action(QStringLiteral("FileRestoreSnapshot"))->trigger();
        QCOMPARE(change, mistake == u"delete" ? QStringLiteral("Ann Lee comes back.")
                                              : QStringLiteral("Bob Lee: 3 readings now, 2 after restoring."));
        QCOMPARE(live(), before);
        QVERIFY(!QFileInfo::exists(Snapshots::restoreJournal()));
        // The open log closed without being saved over the restored one.
        QVERIFY(!Window1::existing() || !Window1::existing()->isVisible());
        QCOMPARE(members()->members()->rowCount(), 2);
        QVERIFY(members()->isVisible());
    }

    // A log linked into a sync folder: snapshots keep what it leads to, and a
    // restore writes there, the link staying a link.
    void linkedLogIsKeptAndRestoredThroughTheLink()
    {
        start();
        QTemporaryDir sync;
        const QString target = sync.filePath(QStringLiteral("bob.txt"));
        const QByteArray before = prefs->read(bobLog);
        QVERIFY(QFile::rename(prefs->file(bobLog), target));
        QVERIFY(QFile::link(target, prefs->file(bobLog)));
        const Snapshots::Taken taken = Snapshots::take(QStringLiteral("by hand"), core::Clock::now());
        QVERIFY2(taken.error.isEmpty(), qPrintable(taken.error));
        QCOMPARE(PrefsFolder::readFile(QDir(taken.path).filePath(bobLog)), before);
        writeFile(target, "12-02-26\t180\t\n");
        QCOMPARE(Snapshots::restore(newest()), QString());
        QVERIFY(QFileInfo(prefs->file(bobLog)).isSymLink());
        QCOMPARE(PrefsFolder::readFile(target), before);
    }

    // A change of the open log that could not be saved is asked about before
    // a restore would drop it: Cancel keeps it and restores nothing.
    void restoreAsksAboutAnUnsavedLog()
    {
        start();
        QVERIFY(Snapshots::take(QStringLiteral("by hand"), core::Clock::now()).error.isEmpty());
        Window1* w = openBob();
        const QByteArray before = prefs->read(bobLog);
        setMode(prefs->file(bobLog), 0444);
        {
            ObeyPermissions obey;
            w->weightField()->setText(QStringLiteral("177"));
            w->AddData_Action();
        }
        setMode(prefs->file(bobLog), 0644);
        QVERIFY(Household::get().openMember()->hasUnsaved());
        dialogs->choices = {2}; // Cancel
        onNextModal([this](QDialog* d) {
            d->findChild<QTableView*>(QStringLiteral("Snapshots"))->selectRow(0);
            dialogs->answers = {true};
            press(d, "Restore");
        });
        app->action(QStringLiteral("FileRestoreSnapshot"))->trigger();
        QVERIFY2(dialogs->shown.last().startsWith(QStringLiteral("The last change to the log of Bob Lee could not be saved.")),
                 qPrintable(dialogs->shown.join(u'\n')));
        QVERIFY(Household::get().openMember()->hasUnsaved());
        QVERIFY(Window1::existing() && Window1::existing()->isVisible());
        QCOMPARE(prefs->read(bobLog), before);
    }

    // Restoring what would change a protected member's data asks that
    // member's password first; Cancel restores nothing.
    void restoreAsksAProtectedMembersPassword()
    {
        start();
        QVERIFY(Snapshots::take(QStringLiteral("by hand"), core::Clock::now()).error.isEmpty());
        const QByteArray then = prefs->read(annLog), later = then + "12-12-26\t128\t\n";
        prefs->write(annLog, later);
        for (const bool give : {false, true}) {
            onNextModal([this](QDialog* d) {
                d->findChild<QTableView*>(QStringLiteral("Snapshots"))->selectRow(0);
                dialogs->answers = {true};
                press(d, "Restore");
            });
            onNextModal([give](QDialog* d) {
                QCOMPARE(d->objectName(), QStringLiteral("VerifyPassword"));
                if (give)
                    typeAndPress(d, QStringLiteral("abc"), "OK");
                else
                    press(d, "Cancel");
            });
            app->action(QStringLiteral("FileRestoreSnapshot"))->trigger();
            QCOMPARE(prefs->read(annLog), give ? then : later);
        }
    }

    // The preview tells what restoring changes in the accounts besides the
    // members and their readings: a password set, changed or removed (never
    // the password's cell itself) and a goal, as stored.
    void previewTellsAccountChanges_data()
    {
        QTest::addColumn<QByteArray>("bobThen"); // in the snapshot
        QTest::addColumn<QByteArray>("bobNow");
        QTest::addColumn<QString>("told");
        const QByteArray plain = bobLine; // no password, goal 180
        const QByteArray protectedBob = QByteArray(bobLine).replace("90807", "6396");
        const QByteArray otherPassword = QByteArray(bobLine).replace("90807", "7006");
        QTest::newRow("password removed") << plain << protectedBob << "Bob Lee: the password is removed.";
        QTest::newRow("password set") << protectedBob << plain << "Bob Lee: a password is set.";
        QTest::newRow("password changed") << protectedBob << otherPassword << "Bob Lee: the password changes.";
        QTest::newRow("empty password cell, no password")
            << plain << QByteArray(bobLine).replace("90807", "")
            << "The members and their readings are the same as now; the weight tables and the rest of the data "
               "are put back as they were.";
        QTest::newRow("goal changed") << plain << QByteArray(bobLine).replace("\t180\t", "\t175.5\t")
                                      << "Bob Lee: goal 175.5 now, 180 after restoring.";
        QTest::newRow("goal emptied") << plain << QByteArray(bobLine).replace("\t180\t", "\t\t")
                                      << "Bob Lee: goal none now, 180 after restoring.";
    }
    void previewTellsAccountChanges()
    {
        QFETCH(QByteArray, bobThen);
        QFETCH(QByteArray, bobNow);
        QFETCH(QString, told);
        prefs->write(accounts, annLine + bobThen);
        prefs->write(bobLog, "12-02-26\t180\t\n");
        QVERIFY(Snapshots::take(QStringLiteral("by hand"), core::Clock::now()).error.isEmpty());
        prefs->write(accounts, annLine + bobNow);
        app->start();
        QString change;
        onNextModal([&](QDialog* d) {
            d->findChild<QTableView*>(QStringLiteral("Snapshots"))->selectRow(0);
            change = d->findChild<QPlainTextEdit*>(QStringLiteral("Change"))->toPlainText();
            press(d, "Close");
        });
        app->action(QStringLiteral("FileRestoreSnapshot"))->trigger();
        QCOMPARE(change, told);
        QCOMPARE(prefs->read(accounts), annLine + bobNow);
    }

    // A snapshot writes down its members and their readings when it is made,
    // and is listed with those without a log being read. One made before
    // they were written down (or whose record does not add up) has its logs
    // read instead, and restores as any other.
    void listedMembers_data()
    {
        QTest::addColumn<QByteArray>("about"); // its reason.txt; empty: as made
        QTest::addColumn<int>("annListed");
        QTest::newRow("as made") << QByteArray() << 3;
        QTest::newRow("a reason only") << QByteArray("by hand\n") << 1;
        QTest::newRow("a reason and its order") << QByteArray("by hand\nmade 1\n") << 1;
        QTest::newRow("a record that does not add up")
            << QByteArray("by hand\nmade 1\nmembers 3\nreadings 3\tAnn Lee\nreadings 2\tBob Lee\n") << 1;
    }
    void listedMembers()
    {
        QFETCH(QByteArray, about);
        QFETCH(int, annListed);
        prefs->write(accounts, annLine + bobLine);
        prefs->write(annLog, "12-01-26\t131\t\n12-05-26\t130\t\n12-09-26\t129\t\n");
        prefs->write(bobLog, "12-02-26\t180\t\n12-08-26\t178\t\n");
        const Snapshots::Taken taken = Snapshots::take(QStringLiteral("by hand"), core::Clock::now());
        QVERIFY2(taken.error.isEmpty(), qPrintable(taken.error));
        // Ann's log in the snapshot, shortened behind its back: only reading
        // it tells.
        const QDir in(taken.path);
        QVERIFY(QFile::remove(in.filePath(annLog)));
        writeFile(in.filePath(annLog), "12-01-26\t131\t\n");
        if (!about.isEmpty()) {
            QVERIFY(QFile::remove(in.filePath(QStringLiteral("reason.txt"))));
            writeFile(in.filePath(QStringLiteral("reason.txt")), about);
        }
        const Snapshots::Snapshot listed = newest();
        QCOMPARE(listed.reason, QStringLiteral("by hand"));
        QCOMPARE(listed.members(), (QList<Snapshots::Member>{{QStringLiteral("Ann Lee"), annListed},
                                                             {QStringLiteral("Bob Lee"), 2}}));
        const QString error = Snapshots::restore(listed);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(live(), filesIn(taken.path));
    }

    // A file the newest snapshot read, unchanged since as its stat tells, is
    // linked to that snapshot's copy without being opened; the members are
    // counted from the copies.
    void unchangedFileIsLinkedUnread()
    {
        prefs->write(accounts, annLine + bobLine);
        prefs->write(annLog, "12-01-26\t131\t\n12-05-26\t130\t\n12-09-26\t129\t\n");
        prefs->write(bobLog, "12-02-26\t180\t\n12-08-26\t178\t\n");
        letFilesAge();
        const Snapshots::Taken first = Snapshots::take(QStringLiteral("one"), core::Clock::now());
        QVERIFY2(first.error.isEmpty(), qPrintable(first.error));
        const QByteArray annNow = "12-01-26\t131\t\n12-05-26\t130\t\n12-09-26\t129\t\n12-13-26\t128\t\n";
        prefs->write(annLog, annNow);
        letFilesAge();
        const QList<Snapshots::Member> members = {{QStringLiteral("Ann Lee"), 4},
                                                  {QStringLiteral("Bob Lee"), 2}};
        QString previous = first.path;
        for (const QStringList& changed : {QStringList{annLog}, QStringList{}}) {
            const OpenedFiles opened(prefs->path());
            const Snapshots::Taken taken = Snapshots::take(QStringLiteral("next"), core::Clock::now());
            QVERIFY2(taken.error.isEmpty(), qPrintable(taken.error));
            QCOMPARE(opened.names(), changed);
            for (const QString& file : {accounts, bobLog})
                QCOMPARE(inodeOf(QDir(taken.path).filePath(file)), inodeOf(QDir(previous).filePath(file)));
            QCOMPARE(filesIn(taken.path), live());
            QCOMPARE(newest().path, taken.path);
            QCOMPARE(newest().recorded, members);
            previous = taken.path;
        }
    }

    // A change the size and mtime do not show, or a copy that is no longer
    // what was read, and bytes that are not on disk: the new snapshot
    // holds the file's present bytes.
    void changeHiddenFromTheStat_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("rewritten in place, mtime set back") << "rewritten";
        QTest::newRow("replaced by a file of the same size and mtime") << "replaced";
        QTest::newRow("its link led to a file of the same size and mtime") << "relinked";
        QTest::newRow("moved away, rewritten and moved back, mtime set back") << "moved back";
        QTest::newRow("the newest snapshot's copy replaced") << "copy replaced";
        QTest::newRow("other bytes handed in its place") << "handed";
    }
    void changeHiddenFromTheStat()
    {
        QFETCH(QString, change);
        QTemporaryDir sync;
        const QByteArray before = "12-02-26\t180\t\n12-08-26\t178\t\n",
                         other = "12-02-26\t180\t\n12-08-26\t177\t\n";
        prefs->write(accounts, annLine + bobLine);
        const QString bob =
            change == u"relinked" ? sync.filePath(QStringLiteral("bob.txt")) : prefs->file(bobLog);
        writeFile(bob, before);
        if (bob != prefs->file(bobLog))
            QVERIFY(QFile::link(bob, prefs->file(bobLog)));
        letFilesAge();
        const Snapshots::Taken first = Snapshots::take(QStringLiteral("one"), core::Clock::now());
        QVERIFY2(first.error.isEmpty(), qPrintable(first.error));
        // The file's stat is recorded: unchanged, it would be linked unread.
        QVERIFY(PrefsFolder::readFile(QDir(first.path).filePath(QStringLiteral("reason.txt")))
                    .contains("\t" + bobLog.toUtf8() + '\n'));
        struct stat was = {};
        QCOMPARE(::stat(QFile::encodeName(bob).constData(), &was), 0);
        const timespec times[2] = {was.st_atim, was.st_mtim};
        const auto move = [](const QString& from, const QString& to) {
            QCOMPARE(::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()), 0);
        };
        const auto setTimesBack = [&](const QString& path) {
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        };
        QByteArray expected = other;
        QHash<QString, QByteArray> replacing;
        if (change == u"rewritten" || change == u"moved back") {
            const QString aside = change == u"moved back" ? prefs->file(QStringLiteral("aside")) : bob;
            if (aside != bob)
                move(bob, aside);
            QFile file(aside);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QCOMPARE(file.write(other), other.size());
            file.close();
            setTimesBack(aside);
            if (aside != bob)
                move(aside, bob);
            QCOMPARE(inodeOf(bob), was.st_ino);
        } else if (change == u"replaced" || change == u"relinked") {
            const QString next = change == u"replaced" ? prefs->file(QStringLiteral("bob.new"))
                                                       : sync.filePath(QStringLiteral("other.txt"));
            writeFile(next, other);
            setTimesBack(next);
            if (change == u"replaced") {
                move(next, bob);
            } else {
                QVERIFY(QFile::remove(prefs->file(bobLog)));
                QVERIFY(QFile::link(next, prefs->file(bobLog)));
            }
        } else if (change == u"copy replaced") {
            expected = before;
            const QString copy = QDir(first.path).filePath(bobLog);
            QVERIFY(QFile::remove(copy));
            writeFile(copy, other);
        } else {
            replacing.insert(bobLog, other);
        }
        const Snapshots::Taken taken = Snapshots::take(QStringLiteral("two"), core::Clock::now(), replacing);
        QVERIFY2(taken.error.isEmpty(), qPrintable(taken.error));
        QCOMPARE(PrefsFolder::readFile(QDir(taken.path).filePath(bobLog)), expected);
        QCOMPARE(newest().recorded->last(), (Snapshots::Member{QStringLiteral("Bob Lee"), 2}));
    }

    // A restore that a run stopped in the middle of is finished at the next
    // start from its journal, and the user is told once. Without its
    // snapshot, the files stay as they were found. Only the household's data
    // files are touched, whatever the journal names.
    void unfinishedRestore_data()
    {
        QTest::addColumn<QString>("named"); // the snapshot the journal names; empty: the real one
        QTest::addColumn<QByteArray>("more"); // further lines of the journal
        QTest::addColumn<bool>("finished");
        const QByteArray syncthing = ".tarnwell-Ann Lee.sync-conflict-20261201-101010-ABCDEF.txt";
        QTest::newRow("finished") << QString() << QByteArray() << true;
        QTest::newRow("snapshot gone") << "2020-01-01T00-00-00" << QByteArray() << false;
        QTest::newRow("a folder beside the snapshots") << "../2020-01-01T00-00-00" << QByteArray() << false;
        QTest::newRow("names not the household's")
            << QString()
            << "replace evil.sh\nremove notes.txt\nremove " + syncthing + "\nreplace ../" + accounts.toUtf8() + "\n"
            << true;
    }
    void unfinishedRestore()
    {
        QFETCH(QString, named);
        QFETCH(QByteArray, more);
        QFETCH(bool, finished);
        // A conflict copy of a tool whose copies are not merged: the restore
        // leaves it alone.
        const QString syncthing = QStringLiteral(".tarnwell-Ann Lee (SFConflict ann@example.com 2026-12-01-10-10-10).txt");
        prefs->write(accounts, annLine + bobLine);
        prefs->write(annLog, "12-01-26\t131\t\n");
        prefs->write(bobLog, "12-02-26\t180\t\n");
        const Snapshots::Taken taken = Snapshots::take(QStringLiteral("by hand"), core::Clock::now());
        QVERIFY2(taken.error.isEmpty(), qPrintable(taken.error));
        writeFile(QDir(taken.path).filePath(QStringLiteral("evil.sh")), "#!/bin/sh\n");
        // A folder with the snapshot's files, beside the snapshots but not among them.
        const QString beside = QDir(Snapshots::folder()).filePath(QStringLiteral("../2020-01-01T00-00-00"));
        QVERIFY(QDir().mkpath(beside));
        for (const QString& f : {accounts, annLog, bobLog})
            writeFile(QDir(beside).filePath(f), PrefsFolder::readFile(QDir(taken.path).filePath(f)));

        // Since then both logs changed and a member came, and the run that
        // restored the snapshot stopped once Ann's log was back.
        prefs->write(accounts, annLine + bobLine + cyLine);
        prefs->write(bobLog, "12-02-26\t180\t\n12-12-26\t179\t\n");
        prefs->write(cyLog, "12-12-26\t160\t\n");
        prefs->write(QStringLiteral("notes.txt"), "mine\n");
        prefs->write(syncthing, "from the laptop\n");
        QByteArray journal = "restore " + (named.isEmpty() ? QFileInfo(taken.path).fileName() : named).toUtf8() + '\n';
        for (const QString& f : {accounts, annLog, bobLog})
            journal += "replace " + f.toUtf8() + '\n';
        journal += "remove " + cyLog.toUtf8() + '\n' + more;
        writeFile(Snapshots::restoreJournal(), journal);
        const QMap<QString, QByteArray> before = live();

        app->start();
        if (finished) {
            QMap<QString, QByteArray> expected = filesIn(taken.path);
            expected.remove(QStringLiteral("evil.sh"));
            expected[QStringLiteral("notes.txt")] = "mine\n";
            expected[syncthing] = "from the laptop\n";
            QCOMPARE(live(), expected);
            const QString when = QLocale().toString(core::Clock::now(), QLocale::ShortFormat);
            QCOMPARE(dialogs->shown, QStringList{QStringLiteral("Tarnwell stopped while it was restoring the "
                                                                "snapshot of %1.  The restore has now been finished.")
                                                     .arg(when)});
            QCOMPARE(members()->members()->rowCount(), 2);
        } else {
            QCOMPARE(live(), before);
            QCOMPARE(dialogs->errors.size(), 1);
            const QString told = dialogs->errors[0];
            QVERIFY2(told.startsWith(QStringLiteral("Tarnwell stopped while it was restoring ")) &&
                         told.contains(QStringLiteral("could not be finished.\n\nThe snapshot is no longer there.")),
                     qPrintable(told));
            QCOMPARE(members()->members()->rowCount(), 3);
        }
        QVERIFY(!QFileInfo::exists(Snapshots::restoreJournal()));
        QCOMPARE(Snapshots::finishRestore().outcome, Snapshots::Finishing::NoneUnfinished);
    }

    // A restore killed at any moment leaves, once the next start has
    // finished it, the files of one snapshot or of the other: never a mix.
    void killedWhileRestoring()
    {
        const auto makeLog = [](int rows, int weight) {
            QByteArray log;
            for (int i = 0; i < rows; ++i)
                log += QStringLiteral("12-%1-26\t%2\t\n").arg(i % 28 + 1).arg(weight + i % 20).toUtf8();
            return log;
        };
        prefs->write(accounts, annLine + bobLine);
        prefs->write(annLog, makeLog(20000, 120));
        prefs->write(bobLog, makeLog(20000, 170));
        const Snapshots::Taken a = Snapshots::take(QStringLiteral("a"), core::Clock::now().addSecs(-60));
        prefs->write(accounts, annLine + QByteArray(bobLine).replace("\t180\t", "\t175\t") + cyLine);
        prefs->write(annLog, makeLog(20001, 121));
        prefs->write(bobLog, makeLog(20001, 171));
        prefs->write(cyLog, makeLog(20001, 150));
        const Snapshots::Taken b = Snapshots::take(QStringLiteral("b"), core::Clock::now());
        QVERIFY(a.error.isEmpty() && b.error.isEmpty());
        const QMap<QString, QByteArray> filesA = filesIn(a.path), filesB = filesIn(b.path);

        // How long one restore takes here: a sanitizer build or a busy machine is many times slower.
        const auto startRestorer = [&](QProcess& restorer) {
            restorer.start(QCoreApplication::applicationDirPath() + QStringLiteral("/restorecrash"),
                           {a.path, b.path});
            return restorer.waitForReadyRead(10000) && restorer.readLine().startsWith("ready");
        };
        const auto killAndFinish = [&](QProcess& restorer) {
            restorer.kill(); // SIGKILL
            if (!restorer.waitForFinished(10000) || restorer.exitStatus() != QProcess::CrashExit)
                return false;
            // As the next start does.
            Snapshots::removeLeftovers(QDateTime::currentDateTime().addSecs(1));
            return true;
        };
        qint64 perRestore = 0; // microseconds
        {
            QProcess restorer;
            QVERIFY(startRestorer(restorer));
            QElapsedTimer timer;
            timer.start();
            int restored = 0;
            while (restored < 4 && restorer.waitForReadyRead(30000))
                while (restorer.canReadLine())
                    restored += restorer.readLine().startsWith("restored");
            QCOMPARE(restored >= 4, true);
            perRestore = timer.nsecsElapsed() / 1000 / restored;
            QVERIFY(killAndFinish(restorer));
            QVERIFY(Snapshots::finishRestore().outcome != Snapshots::Finishing::NotFinished);
        }

        QRandomGenerator random(20261213);
        int kills = 0, sawA = 0, sawB = 0, journaled = 0;
        // The kill falls anywhere in the first two restores (the first snapshot's, then the second's)
        // or just after them.
        const qint64 window = std::max<qint64>(2000, perRestore * 5 / 2);
        // At least 100 kills, and more until one has landed in the middle of a restore, while there
        // is time left before the test's own time limit.
        QElapsedTimer running;
        running.start();
        for (int k = 0; k < 100 || ((journaled == 0 || sawA == 0 || sawB == 0) && k < 400 &&
                                    running.elapsed() < 150000);
             ++k) {
            ++kills;
            QProcess restorer;
            QVERIFY(startRestorer(restorer));
            QThread::usleep(random.bounded(window));
            QVERIFY(killAndFinish(restorer));
            if (QFileInfo::exists(Snapshots::restoreJournal()))
                ++journaled;
            QVERIFY(Snapshots::finishRestore().outcome != Snapshots::Finishing::NotFinished);
            const QMap<QString, QByteArray> after = live();
            QVERIFY2(after == filesA || after == filesB, qPrintable(QStringLiteral("kill %1").arg(k)));
            (after == filesA ? sawA : sawB)++;
        }
        qInfo("%d kills within %lld us (a restore takes %lld us): %d left the first snapshot's files, "
              "%d the second's, %d landed in a restore",
              kills, window, perRestore, sawA, sawB, journaled);
        QVERIFY(sawA > 0 && sawB > 0);
        QVERIFY(journaled > 0);
    }

    void pruning()
    {
        // Every six hours for two years and a half, pruned at a fixed moment.
        const QDateTime now(QDate(2026, 12, 13), QTime(12, 0), Qt::UTC);
        QList<QDateTime> times;
        for (QDateTime t = now.addMonths(-30); t <= now; t = t.addSecs(6 * 3600))
            times << t;
        const QList<QDateTime> gone = Snapshots::pruned(times, now);
        const QSet<qint64> goneMs = [&] {
            QSet<qint64> out;
            for (const QDateTime& t : gone)
                out << t.toMSecsSinceEpoch();
            return out;
        }();
        QList<QDateTime> kept;
        for (const QDateTime& t : times)
            if (!goneMs.contains(t.toMSecsSinceEpoch()))
                kept << t;
        // What must stay, worked out another way: walking from the newest
        // back, a snapshot stays when it is the first seen of its week (or
        // month) in its band.
        const auto band = [&](const QDateTime& t) {
            return t >= now.addDays(-14) ? 0 : t >= now.addMonths(-3) ? 1 : t >= now.addYears(-2) ? 2 : 3;
        };
        QList<QDateTime> expected;
        QSet<qint64> seen;
        for (auto it = times.crbegin(); it != times.crend(); ++it) {
            const QDate d = it->date();
            const int b = band(*it);
            const qint64 bucket = b == 1 ? d.addDays(1 - d.dayOfWeek()).toJulianDay() : -(d.year() * 12 + d.month());
            if (b == 0 || (b < 3 && !seen.contains(bucket)))
                expected.prepend(*it);
            if (b > 0)
                seen << bucket;
        }
        QCOMPARE(kept, expected);
        const auto inBand = [&](int b) { return std::count_if(kept.begin(), kept.end(), [&](const QDateTime& t) { return band(t) == b; }); };
        QCOMPARE(inBand(0), 14 * 4 + 1);     // every one of the last 14 days
        QVERIFY(inBand(1) >= 10 && inBand(1) <= 12); // a week each
        QVERIFY(inBand(2) >= 20 && inBand(2) <= 22); // a month each
        QCOMPARE(inBand(3), 0);
    }

    // Readings filed under the wrong member go over in date order and each
    // is then in exactly one log.
    void movingReadings()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // dates as "12-01-26"
        start();
        // Ann's log as an older program left it: Windows-1252, a field of its own.
        prefs->write(annLog, "12-01-26\t131\tcaf\xe9\tkept\n12-05-26\t130\t\n12-09-26\t129\tlast\n");
        members()->selectRow(1);
        click(members(), "SelectMember");
        Window1* w = Window1::existing();
        w->listBox()->selectRow(1);
        onNextModal([](QDialog* d) {
            auto* rows = qobject_cast<QStandardItemModel*>(d->findChild<QListView*>(QStringLiteral("Readings"))->model());
            QCOMPARE(rows->item(1)->checkState(), Qt::Checked); // the selected row
            rows->item(0)->setCheckState(Qt::Checked);
            QCOMPARE(d->findChild<QComboBox*>(QStringLiteral("Target"))->currentText(), QStringLiteral("Ann Lee"));
            press(d, "Move");
        });
        onNextModal([](QDialog* d) { typeAndPress(d, QStringLiteral("abc"), "OK"); }); // Ann's password
        app->action(QStringLiteral("FileMoveReadings"))->trigger();
        QCOMPARE(prefs->read(bobLog), QByteArray());
        QCOMPARE(prefs->read(annLog), QByteArray("12-01-26\t131\tcaf\xe9\tkept\n12-02-26\t180\t\n12-05-26\t130\t\n"
                                                 "12-08-26\t178\tbob's\n12-09-26\t129\tlast\n"));
        QCOMPARE(w->log()->rowCount(), 0);
        QCOMPARE(prefs->read(accounts), annLine + bobLine); // the members stay as they are
        QCOMPARE(newest().reason, QStringLiteral("before moving 2 readings from Bob Lee to Ann Lee"));
        QLocale::setDefault(QLocale::c());
    }

    // The readings to move read as the log shows them, decimal mark included.
    void movingShowsWeightsAsTheLogDoes()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        start();
        prefs->write(bobLog, "2026-12-02\t147.5\t\n");
        members()->selectRow(1);
        click(members(), "SelectMember");
        QString shown, logShows = Window1::existing()->log()->index(0, LogRow::Weight).data().toString();
        onNextModal([&](QDialog* d) {
            auto* rows = qobject_cast<QStandardItemModel*>(d->findChild<QListView*>(QStringLiteral("Readings"))->model());
            shown = rows->item(0)->text();
            press(d, "Cancel");
        });
        app->action(QStringLiteral("FileMoveReadings"))->trigger();
        QLocale::setDefault(QLocale::c());
        QCOMPARE(logShows, QStringLiteral("147,5"));
        QVERIFY2(shown.contains(QStringLiteral("147,5")), qPrintable(shown));
    }

    // Whatever lies among the snapshots, only real snapshot folders are
    // listed, pruned and restored from. No link is followed, so what a link
    // leads to keeps every byte; names that are not the household's never
    // reach the preferences folder; a sync tool's conflict copies stay.
    void plantedEntries_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("snapshot"); // a real one: listed, restored from, then pruned
        QTest::addColumn<bool>("restores");
        QTest::newRow("link to a folder") << "folder link" << false << false;
        QTest::newRow("link to a file") << "file link" << false << false;
        QTest::newRow("file with a snapshot's name") << "file" << false << false;
        QTest::newRow("old snapshot with foreign files") << "foreign files" << true << true;
        QTest::newRow("old snapshot with a linked log") << "linked log" << true << false;
    }
    void plantedEntries()
    {
        QFETCH(QString, entry);
        QFETCH(bool, snapshot);
        QFETCH(bool, restores);
        const QString syncthing =
            QStringLiteral(".tarnwell-Ann Lee.sync-conflict-20261201-101010-ABCDEF.txt");
        const QString dropbox = QStringLiteral(".tarnwell-Ann Lee (conflicted copy 2026-12-01 101010).txt");
        prefs->write(accounts, annLine + bobLine);
        prefs->write(annLog, "12-09-26\t129\t\n");
        prefs->write(bobLog, "12-08-26\t178\t\n");
        prefs->write(syncthing, "12-10-26\t128\tfrom the laptop\n");
        prefs->write(dropbox, "12-11-26\t127\tfrom the desktop\n");

        QTemporaryDir victim;
        const QString victimFile = victim.filePath(QStringLiteral("notes.txt"));
        writeFile(victimFile, "12-01-26\t1\t\n");
        QVERIFY(QDir(victim.path()).mkdir(QStringLiteral("sub")));
        writeFile(victim.filePath(QStringLiteral("sub/deep.txt")), "deep\n");
        const QMap<QString, QByteArray> victimBytes = treeOf(victim.path());

        QVERIFY(QDir().mkpath(Snapshots::folder()));
        const QString planted = QDir(Snapshots::folder()).filePath(QStringLiteral("2020-01-01T00-00-00"));
        const QDir in(planted);
        if (entry == u"folder link") {
            QVERIFY(QFile::link(victim.path(), planted));
        } else if (entry == u"file link") {
            QVERIFY(QFile::link(victimFile, planted));
        } else if (entry == u"file") {
            writeFile(planted, "not a snapshot\n");
        } else {
            QVERIFY(QDir().mkpath(planted));
            writeFile(in.filePath(QStringLiteral("reason.txt")), "by hand\n");
            writeFile(in.filePath(accounts), entry == u"linked log" ? annLine + bobLine : annLine);
            writeFile(in.filePath(annLog), "12-01-26\t131\tthen\n");
            writeFile(in.filePath(QStringLiteral("evil.sh")), "#!/bin/sh\n");
            writeFile(in.filePath(QStringLiteral("tarnwell.lock")), "1\n");
            writeFile(in.filePath(syncthing), "stale\n");
            QVERIFY(QFile::link(victim.path(), in.filePath(QStringLiteral("sub"))));
            if (entry == u"linked log")
                QVERIFY(QFile::link(victimFile, in.filePath(bobLog)));
        }
        const QMap<QString, QByteArray> before = live();

        const QList<Snapshots::Snapshot> all = Snapshots::list();
        QCOMPARE(all.size(), snapshot ? 1 : 0);
        if (snapshot) {
            QCOMPARE(all[0].path, planted);
            // Counted without reading through the link.
            QList<Snapshots::Member> members = {{QStringLiteral("Ann Lee"), 1}};
            if (entry == u"linked log")
                members.append({QStringLiteral("Bob Lee"), 0});
            QCOMPARE(all[0].members(), members);
            const QString error = Snapshots::restore(all[0]);
            if (restores) {
                QVERIFY2(error.isEmpty(), qPrintable(error));
                QMap<QString, QByteArray> expected = before;
                expected[accounts] = annLine;
                expected[annLog] = "12-01-26\t131\tthen\n";
                expected.remove(bobLog);
                QCOMPARE(live(), expected);
            } else {
                QVERIFY2(error.startsWith(bobLog + QStringLiteral(": ")), qPrintable(error));
                QCOMPARE(live(), before);
            }
        }

        // The next snapshot prunes: the real old one goes, anything else stays.
        const Snapshots::Taken taken = Snapshots::take(QStringLiteral("now"), core::Clock::now());
        QVERIFY2(taken.error.isEmpty(), qPrintable(taken.error));
        QCOMPARE(isThere(planted), !snapshot);
        if (entry.endsWith(u"link"))
            QVERIFY(QFileInfo(planted).isSymLink());
        QCOMPARE(Snapshots::list().size(), 1);
        // It holds copies of the household's regular files only.
        QMap<QString, QByteArray> held = live();
        held.remove(syncthing);
        held.remove(dropbox);
        QCOMPARE(filesIn(taken.path), held);
        for (const QString& f : held.keys())
            QVERIFY(!QFileInfo(QDir(taken.path).filePath(f)).isSymLink());
        QCOMPARE(treeOf(victim.path()), victimBytes);
    }

    // A snapshot made while the clock was ahead neither stands in for the
    // one made last (files that did not change since are hard links to that
    // one's) nor stays for ever: it is pruned with those of its real week.
    void clockAhead()
    {
        const auto at = [](int year, int month, int day) {
            return QDateTime(QDate(year, month, day), QTime(9, 30));
        };
        prefs->write(accounts, annLine + bobLine);
        prefs->write(bobLog, "12-02-26\t180\t\n");
        QVERIFY(Snapshots::take(QStringLiteral("ahead"), at(2027, 6, 1)).error.isEmpty());
        prefs->write(bobLog, "12-02-26\t180\t\n12-12-26\t179\t\n");
        const Snapshots::Taken first = Snapshots::take(QStringLiteral("first"), at(2026, 12, 13));
        const Snapshots::Taken second = Snapshots::take(QStringLiteral("second"), at(2026, 12, 14));
        QVERIFY(first.error.isEmpty() && second.error.isEmpty());
        const auto reasons = [] {
            QStringList out;
            for (const Snapshots::Snapshot& s : Snapshots::list())
                out << s.reason;
            return out;
        };
        QCOMPARE(reasons(), QStringList({"second", "first", "ahead"}));
        QCOMPARE(inodeOf(QDir(second.path).filePath(bobLog)), inodeOf(QDir(first.path).filePath(bobLog)));

        QVERIFY(Snapshots::take(QStringLiteral("later"), at(2027, 1, 20)).error.isEmpty());
        QCOMPARE(reasons(), QStringList({"later", "second", "first"}));
    }

    // At start, what dead runs left goes: the temporary files of the saves
    // they were making and the snapshots they were making. What a live run
    // writes, what is not ours and what a link leads to stays.
    void leftovers_data()
    {
        QTest::addColumn<bool>("inSnapshots"); // else in the preferences folder
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("old"); // last changed before the run started
        QTest::addColumn<bool>("removed");
        const QString logTemp = QStringLiteral(".tarnwell-Ann Lee.txt.a1B2c3");
        const QString making = QStringLiteral(".2026-12-01T10-00-00.incomplete");
        QTest::newRow("a log's temporary") << false << logTemp << "file" << true << true;
        QTest::newRow("the accounts file's") << false << "tarnwell-accounts.txt.Zz9Yy8"
                                             << "file" << true << true;
        QTest::newRow("the units file's") << false << "tarnwell-units.ini.QwErTy"
                                          << "file" << true << true;
        QTest::newRow("written since the start") << false << logTemp << "file" << false << false;
        QTest::newRow("a save under way") << false << logTemp << "locked" << true << false;
        QTest::newRow("a link") << false << logTemp << "link" << true << false;
        QTest::newRow("a folder") << false << logTemp << "folder" << true << false;
        QTest::newRow("another program's") << false << "notes.txt.a1B2c3"
                                           << "file" << true << false;
        QTest::newRow("a conflict copy's")
            << false << ".tarnwell-Ann Lee (conflicted copy 2026-12-01 101010).txt.a1B2c3"
            << "file" << true << false;
        QTest::newRow("five characters") << false << "tarnwell-accounts.txt.a1B2c"
                                         << "file" << true << false;
        QTest::newRow("a snapshot being made") << true << making << "folder" << true << true;
        QTest::newRow("made by a live run") << true << making << "locked" << true << false;
        QTest::newRow("made since the start") << true << making << "folder" << false << false;
        QTest::newRow("a link to a folder") << true << making << "link" << true << false;
        QTest::newRow("a finished snapshot") << true << "2026-12-01T10-00-00"
                                             << "folder" << true << false;
    }
    void leftovers()
    {
        QFETCH(bool, inSnapshots);
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, old);
        QFETCH(bool, removed);
        QTemporaryDir victim;
        writeFile(victim.filePath(QStringLiteral("notes.txt")), "keep\n");
        const QString folder = inSnapshots ? Snapshots::folder() : prefs->path();
        QVERIFY(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(name);
        const QDateTime started = QDateTime::currentDateTime().addSecs(-60);

        int lock = -1;
        if (kind == u"link") {
            QVERIFY(QFile::link(inSnapshots ? victim.path() : victim.filePath(QStringLiteral("notes.txt")),
                                path));
        } else if (inSnapshots || kind == u"folder") {
            QVERIFY(QDir().mkpath(path));
            writeFile(QDir(path).filePath(annLog), "12-01-26\t131\t\n");
            QVERIFY(QFile::link(victim.path(), QDir(path).filePath(QStringLiteral("elsewhere"))));
            if (kind == u"locked")
                lock = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
        } else {
            writeFile(path, "half a log");
            if (kind == u"locked")
                lock = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        }
        if (kind == u"locked")
            QCOMPARE(::flock(lock, LOCK_EX), 0);
        if (old)
            setModified(path, started.addSecs(-3600));

        const QStringList gone = Snapshots::removeLeftovers(started);
        if (lock >= 0)
            ::close(lock);
        QCOMPARE(gone, removed ? QStringList{path} : QStringList());
        QCOMPARE(isThere(path), !removed);
        QCOMPARE(treeOf(victim.path()), (QMap<QString, QByteArray>{{QStringLiteral("notes.txt"), "keep\n"}}));
    }
};

TARNWELL_TEST_MAIN(TestSnapshots)
#include "tst_snapshots.moc"
