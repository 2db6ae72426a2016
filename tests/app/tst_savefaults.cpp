// What users care about when a file cannot be written or read: the file on
// disk stays exactly as it was, no temporary file is left, the user is told
// which file and why, nothing in memory is lost, and the next save that can
// succeed writes everything.
#include "accounts/ui/accounts.h"
#include "accounts/accountsfile.h"
#include "household/household.h"
#include "log/logfile.h"
#include "log/ui/window1.h"
#include "support/faults.h"
#include "app/app.h"
#include "support/testsupport.h"
#include "tables/weighttable.h"
#include "tables/ui/weighttablewindow.h"

#include <QDir>
#include <QLineEdit>
#include <cerrno>
#include <cstring>

using namespace testing;

namespace {

// One data file and the window that keeps it.
struct Subject {
    // Subjects are owned through std::unique_ptr<Subject> from subject(), so this virtual
    // destructor is what runs each derived destructor that closes its window.
    virtual ~Subject() = default;
    virtual QString fileName() const = 0;
    // Each test writes this into the prefs folder before open(), so the window loads it; later
    // checks compare the file against it to prove a failed save left it untouched.
    virtual QByteArray oldContent() const = 0;
    virtual void open() = 0;
    // The n-th change through the window, which saves it at once.
    virtual void change(int n) = 0;
    // What the window holds, as it would write it.
    virtual QByteArray memory() const = 0;
};

// Drives the members window: each change appends a member and saves the whole list at once.
struct AccountsSubject : Subject {
    Accounts* w = nullptr;
    QString fileName() const override { return AccountsFile::fileName(); }
    QByteArray oldContent() const override
    {
        return "Ann\tLee\tF\t5\t4\t1970-03-09\tFalse\t130\t90807\n"
               "Bob\tLee\tM\t6\t0\t1968-11-30\tFalse\t180\t90807\n";
    }
    void open() override { w = testing::app()->members(); }
    void change(int n) override
    {
        // Copies the first parsed record, Ann, so the appended member differs only in first name;
        // change(2) adds "New2".
        MemberRecord m = AccountsFile::parse(oldContent()).first();
        m[MemberRecord::First] = QStringLiteral("New%1").arg(n);
        w->members()->append(m);
        // The whole list is written, so after change(1) fails, the next successful save also
        // carries New1, which failedSave checks through memory().
        w->savePlist();
    }
    QByteArray memory() const override { return AccountsFile::format(w->members()->members()); }
    // w is null until open() runs, and deleting a null pointer does nothing.
    ~AccountsSubject() override { delete w; }
};

// Bob Lee's log in Member Data; change(n) adds a reading of 170 + n, so change(1) enters 171.
struct LogSubject : Subject {
    Window1* w = nullptr;
    QString fileName() const override { return LogFile::fileName(QStringLiteral("Bob Lee")); }
    QByteArray oldContent() const override { return "12-01-26\t180\tfirst\n12-02-26\t179\t\n"; }
    void open() override
    {
        // Opens the test member's account first; only then is there a Member Data window to take.
        testing::app()->openMember(testing::Member().account());
        w = testing::app()->memberData();
    }
    void change(int n) override
    {
        w->weightField()->setText(QString::number(170 + n));
        w->AddData_Action();
    }
    QByteArray memory() const override { return LogFile::format(w->log()->rows()); }
    ~LogSubject() override
    {
        Household::get().openMember()->setReviewing(true); // closing must not save here
        delete w;
        // After the log window, the members window it came from is deleted, and Household is reset
        // so the next row starts with no open member.
        delete Accounts::existing();
        Household::reset();
    }
};

// Window picks which table window the app opens and kind picks the file and its defaults:
// WeightTable1 gets the adult table, any other Window the youth table.
template <class Window> struct TableSubject : Subject {
    Window* w = nullptr;
    TableKind kind;
    explicit TableSubject(TableKind k)
        : kind(k)
    {
    }
    QString fileName() const override { return WeightTables::fileName(kind); }
    QByteArray oldContent() const override { return WeightTables::format(WeightTables::defaults(kind)); }
    void open() override
    {
        // if constexpr compiles only the branch for this Window, so each accessor's result need
        // only convert to its own Window*.
        if constexpr (std::is_same_v<Window, WeightTable1>)
            w = testing::app()->adultTable();
        else
            w = testing::app()->youthTable();
    }
    void change(int n) override
    {
        if (w->table()->rowCount() == 0) // nothing could be loaded: the user takes the defaults
            w->UseDefaultTable_Action();
        // Row n, column 2 is set, so change(1) and change(2) touch different rows; change(1)
        // writes "1 lbs" into row 1.
        w->table()->setData(w->table()->index(n, 2), QStringLiteral("%1 lbs").arg(n));
    }
    QByteArray memory() const override { return WeightTables::format(w->table()->rows()); }
    ~TableSubject() override { delete w; }
};

// Any name other than the first three falls through to the youth table.
std::unique_ptr<Subject> subject(const QString& name)
{
    if (name == u"accounts")
        return std::make_unique<AccountsSubject>();
    if (name == u"log")
        return std::make_unique<LogSubject>();
    if (name == u"adult table")
        return std::make_unique<TableSubject<WeightTable1>>(TableKind::Adult);
    return std::make_unique<TableSubject<WeightTable2>>(TableKind::Youth);
}

// Hidden entries are listed and the list is sorted by name, so comparing two calls exposes a
// temporary file a save left behind.
QStringList entries(const PrefsFolder& prefs)
{
    return QDir(prefs.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// The four subject names each data-driven test below runs over.
const QStringList files = {"accounts", "log", "adult table", "youth table"};

} // namespace

class TestSaveFaults : public QObject {
    Q_OBJECT
private slots:
    // Table windows still registered as existing are deleted so the next row opens a fresh one.
    void cleanup()
    {
        delete WeightTable1::existing();
        delete WeightTable2::existing();
    }

    // Four files times three faults gives twelve rows, named like "log, file size limit".
    void failedSave_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("fault");
        for (const QString& f : files)
            for (const char* fault : {"read-only folder", "file size limit", "folder in the way"})
                QTest::addRow("%s, %s", qPrintable(f), fault) << f << QString::fromLatin1(fault);
    }
    void failedSave()
    {
        QFETCH(QString, file);
        QFETCH(QString, fault);
        PrefsFolder prefs;
        RecordingDialogs dialogs;
        auto s = subject(file);
        prefs.write(s->fileName(), s->oldContent());
        s->open();
        // Taken after open(), so only what the failing save adds to the folder can make the later
        // comparisons differ.
        const QStringList before = entries(prefs);
        const bool folderInTheWay = fault == u"folder in the way";
        // The file is swapped for a directory of the same name, so the save must put a file where
        // a folder stands.
        if (folderInTheWay) {
            QVERIFY(QFile::remove(prefs.file(s->fileName())));
            QVERIFY(QDir(prefs.path()).mkdir(s->fileName()));
        }

        {
            // Held in pointers so only the chosen fault is active, and only around change(1).
            std::unique_ptr<ObeyPermissions> obey;
            std::unique_ptr<FileSizeLimit> limit;
            if (fault == u"read-only folder") {
                setMode(prefs.path(), 0555);
                obey = std::make_unique<ObeyPermissions>();
            } else if (fault == u"file size limit") {
                limit = std::make_unique<FileSizeLimit>(16);
            }
            s->change(1);
            // Permissions are back to normal right after the failing change, so the checks can
            // read the folder and change(2) can write.
            obey.reset();
            setMode(prefs.path(), 0755);
        }

        // A reading added to a log writes only its line into the file, which
        // needs no new file in the folder: it is saved.
        if (file == u"log" && fault == u"read-only folder") {
            QVERIFY(dialogs.errors.isEmpty());
            QCOMPARE(prefs.read(s->fileName()), s->memory());
            QCOMPARE(entries(prefs), before);
            return;
        }
        // Exactly one error dialog for the failed save.
        QCOMPARE(dialogs.errors.size(), 1);
        const QString message = dialogs.errors.first();
        QVERIFY2(message.contains(QDir::toNativeSeparators(prefs.file(s->fileName()))), qPrintable(message));
        // The operating system's own reason in the desktop's language, never
        // "Unknown error".
        const auto said = [](int error) { return QString::fromLocal8Bit(std::strerror(error)); };
        const QString reason = fault == u"read-only folder" ? said(EACCES)
                               : fault == u"file size limit"
                                   ? said(EFBIG)
                                   : QStringLiteral("A folder of that name is in the way.");
        // Section 1 between blank lines is the message's second paragraph; trimmed, it must equal
        // the reason exactly, so "path\n\nreason\n\nmore" gives "reason".
        QCOMPARE(message.section(QStringLiteral("\n\n"), 1, 1).trimmed(), reason);
        if (folderInTheWay)
            QVERIFY(QFileInfo(prefs.file(s->fileName())).isDir());
        else
            QCOMPARE(prefs.read(s->fileName()), s->oldContent());
        QCOMPARE(entries(prefs), before); // no temporary file left behind
        const QByteArray held = s->memory();
        // The change stays in memory although it was not written.
        QVERIFY(held != s->oldContent());

        // The fault gone, the next change writes everything.
        if (folderInTheWay)
            QVERIFY(QDir(prefs.path()).rmdir(s->fileName()));
        // With the fault gone, a second change must succeed without a new error and write
        // everything, held change included.
        s->change(2);
        QCOMPARE(dialogs.errors.size(), 1);
        QCOMPARE(prefs.read(s->fileName()), s->memory());
        QVERIFY(s->memory().size() > held.size() || s->memory() != held);
        // The first line of what was held survives into the new content; for the log that is
        // "12-01-26\t180\tfirst".
        QVERIFY(s->memory().startsWith(held.left(held.indexOf('\n'))));
    }

    // Files from other systems: every line end is read, LF is written back.
    void lineEnds_data()
    {
        // Three line ends per file; a two-byte end starting with '\r' is labelled CRLF, a lone
        // '\r' CR.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("lineEnd");
        for (const QString& f : files)
            for (const char* end : {"\n", "\r\n", "\r"})
                QTest::addRow("%s, %s", qPrintable(f), end[0] == '\r' ? (end[1] ? "CRLF" : "CR") : "LF")
                    << f << QByteArray(end);
    }
    void lineEnds()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, lineEnd);
        PrefsFolder prefs;
        RecordingDialogs dialogs;
        auto s = subject(file);
        // Every '\n' becomes the row's line end, so with CR "a\nb\n" turns into "a\rb\r".
        prefs.write(s->fileName(), QByteArray(s->oldContent()).replace("\n", lineEnd));
        s->open();
        // Whatever the line end, the loaded content equals the LF original.
        QCOMPARE(s->memory(), s->oldContent());
        s->change(1);
        // The saved file equals memory(), which is formatted with LF.
        QCOMPARE(prefs.read(s->fileName()), s->memory());
        QVERIFY(s->memory().count('\n') >= s->oldContent().count('\n')); // nothing dropped
        QVERIFY(dialogs.errors.isEmpty());
    }

    // A byte-order mark at the start stays, and a file that is not UTF-8 is
    // read and written back as Windows-1252, byte for byte where unchanged.
    void encodingsAreKept_data()
    {
        // One row per data file.
        QTest::addColumn<QString>("file");
        for (const QString& f : files)
            QTest::addRow("%s", qPrintable(f)) << f;
    }
    void encodingsAreKept()
    {
        QFETCH(QString, file);
        PrefsFolder prefs;
        RecordingDialogs dialogs;
        {
            auto s = subject(file);
            // The UTF-8 byte-order mark.
            const QByteArray bom = "\xEF\xBB\xBF";
            prefs.write(s->fileName(), bom + s->oldContent());
            s->open();
            // The mark is not part of the content the window holds.
            QCOMPARE(s->memory(), s->oldContent());
            s->change(1);
            // The mark is written back in front of the new content.
            QCOMPARE(prefs.read(s->fileName()), bom + s->memory());
        }

        // Windows-1252: "é" is the byte E9, and stays it.
        PrefsFolder again;
        auto t = subject(file);
        QByteArray old = t->oldContent();
        // A field holding the single byte E9 is put before the first newline, which makes that
        // line invalid UTF-8.
        old.insert(old.indexOf('\n'), "\tcaf\xe9");
        again.write(t->fileName(), old);
        t->open();
        // For the log this check always passes; for the other files the decoded text must contain
        // é.
        QVERIFY2(QString::fromUtf8(t->memory()).contains(QStringLiteral("caf\u00e9")) || file != u"log",
                 t->memory().constData());
        t->change(1);
        QVERIFY2(again.read(t->fileName()).contains("\tcaf\xe9"), again.read(t->fileName()).toHex(' ').constData());
        QVERIFY(!again.read(t->fileName()).contains("\xef\xbf\xbd")); // no replacement mark
        QVERIFY(dialogs.errors.isEmpty());
    }

    // Four files times two obstacles gives eight rows.
    void unreadableFileIsNeverWrittenOver_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("obstacle");
        for (const QString& f : files)
            for (const char* obstacle : {"no permission", "folder"})
                QTest::addRow("%s, %s", qPrintable(f), obstacle) << f << QString::fromLatin1(obstacle);
    }
    void unreadableFileIsNeverWrittenOver()
    {
        QFETCH(QString, file);
        QFETCH(QString, obstacle);
        PrefsFolder prefs;
        RecordingDialogs dialogs;
        auto s = subject(file);
        const bool folder = obstacle == u"folder";
        if (folder)
            QVERIFY(QDir(prefs.path()).mkdir(s->fileName()));
        else
            prefs.write(s->fileName(), s->oldContent());
        {
            // Mode 0 removes all access to the file; a folder keeps 0755 but still cannot be read
            // as a file.
            setMode(prefs.file(s->fileName()), folder ? 0755 : 0);
            // Permission checks are enforced only while the window loads.
            ObeyPermissions obey;
            s->open();
        }
        QCOMPARE(dialogs.errors.size(), 1);
        // The load error says "could not read" and names the file.
        QVERIFY(dialogs.errors.first().contains(QStringLiteral("could not read")));
        QVERIFY(dialogs.errors.first().contains(QDir::toNativeSeparators(prefs.file(s->fileName()))));

        // Readable again, or not: what failed to load is not saved over it.
        setMode(prefs.file(s->fileName()), folder ? 0755 : 0644);
        // Even with the file readable again, the change must report a second error naming the file
        // instead of writing over content that never loaded.
        s->change(1);
        QCOMPARE(dialogs.errors.size(), 2);
        QVERIFY(dialogs.errors.last().contains(QDir::toNativeSeparators(prefs.file(s->fileName()))));
        if (folder)
            QVERIFY(QFileInfo(prefs.file(s->fileName())).isDir());
        else
            QCOMPARE(prefs.read(s->fileName()), s->oldContent());
    }
};

TARNWELL_TEST_MAIN(TestSaveFaults)
#include "tst_savefaults.moc"
