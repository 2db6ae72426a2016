/*
 * Tests the accounts file's parsing and formatting and the Members window built on it. parse is
 * checked against tab-separated lines of nine fields, format against parse for a byte-exact round
 * trip, and the window and MemberListModel against files placed in a temporary preferences folder.
 * Each window test writes the file before asking testing::app() for the window, and deletes the
 * window at the end. The dialog recorder's errors list shows whether an error was reported.
 */
#include "accounts/ui/accounts.h"
#include "accounts/accountsfile.h"
#include "accounts/memberlist.h"
#include "log/logfile.h"
#include "accounts/memberlistmodel.h"
#include "support/testsupport.h"

#include <QAbstractItemModelTester>

#include <QDir>
#include <QFile>
#include <QTableView>

using testing::PrefsFolder;
using testing::RecordingDialogs;

namespace {
// Fields in order: first and last name, sex, feet, inches, birthday, youth flag, goal and password
// cell. Per the five-field row, 90807 is what a member without a password holds.
const QByteArray ann = "Ann\tLee\tF\t5\t4.5\t1970-03-09\tFalse\t130\t90807\n";
const QByteArray bob = "Bob\tLee\tM\t6\t0\t1968-11-30\tFalse\t180\t1234\n";
const QByteArray cy = "Cy\tLee\tM\t4\t2\t2015-06-01\tTrue\t70\t90807\n";

// Turning each record into a plain list of strings lets QCOMPARE compare whole results at once.
QStringList cells(const MemberRecord& r)
{
    return r.toList();
}
} // namespace

class TestAccountsFile : public QObject {
    Q_OBJECT
private slots:
    void load_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<QStringList>>("expected");
        const QStringList annCells = {"Ann", "Lee", "F", "5", "4.5", "1970-03-09", "False", "130", "90807"};
        const QStringList bobCells = {"Bob", "Lee", "M", "6", "0", "1968-11-30", "False", "180", "1234"};
        const QStringList cyCells = {"Cy", "Lee", "M", "4", "2", "2015-06-01", "True", "70", "90807"};
        QTest::newRow("three members") << (ann + bob + cy) << QList<QStringList>{annCells, bobCells, cyCells};
        // A blank line between members yields no record and shifts nothing.
        QTest::newRow("empty line in the middle loses nothing")
            << (ann + bob + "\n" + cy) << QList<QStringList>{annCells, bobCells, cyCells};
        // With CR LF line ends, no CR may stay at the end of the last field.
        QTest::newRow("crlf") << QByteArray(ann + bob).replace("\n", "\r\n")
                              << QList<QStringList>{annCells, bobCells};
        // A final line without a line end is still read.
        QTest::newRow("no line end at the end") << ann.chopped(1) << QList<QStringList>{annCells};
        // A short line is padded with empty cells and gets the no-password marker in its password
        // cell.
        QTest::newRow("five fields") << QByteArray("Dee\tLee\tF\t5\t2\n")
                                     << QList<QStringList>{{"Dee", "Lee", "F", "5", "2", "", "", "", "90807"}}; // no password
        // Fields past the ninth are left out of toList; roundTripIsExact shows they are still kept
        // for writing.
        QTest::newRow("eleven fields")
            << QByteArray(ann.chopped(1) + "\textra\tmore\n") << QList<QStringList>{annCells};
        QTest::newRow("empty file") << QByteArray() << QList<QStringList>{};
        // The bytes are read as UTF-8, so each two-byte sequence becomes one accented letter.
        QTest::newRow("utf-8 names")
            << QByteArray("Zo\xc3\xab\tM\xc3\xbcller\tF\t5\t5\t1990-01-01\tFalse\t120\t90807\n")
            << QList<QStringList>{{QString::fromUtf8("Zo\u00eb"), QString::fromUtf8("M\u00fcller"), "F", "5",
                                   "5", "1990-01-01", "False", "120", "90807"}};
    }
    void load()
    {
        QFETCH(QByteArray, content);
        QFETCH(QList<QStringList>, expected);
        QList<QStringList> got;
        for (const MemberRecord& m : AccountsFile::parse(content))
            got << cells(m);
        QCOMPARE(got, expected);
    }

    void missingFileLoadsNothingAndCreatesNothing()
    {
        PrefsFolder prefs;
        RecordingDialogs dialogs;
        Accounts* w = testing::app()->members();
        QCOMPARE(w->members()->rowCount(), 0);
        QCOMPARE(w->selectedRow(), -1);
        // Opening the window without a file must not create one.
        QVERIFY(!prefs.exists(AccountsFile::fileName()));
        QVERIFY(dialogs.errors.isEmpty());
        delete w;
    }

    void roundTripIsExact()
    {
        // Fields another program added after the ninth stay as they were.
        const QByteArray content = ann + bob.chopped(1) + "\tshoe size\t42\t\n" + cy;
        // The extra fields, including a trailing empty one, must come back byte for byte.
        QCOMPARE(AccountsFile::format(AccountsFile::parse(content)), content);
    }

    // A stray Windows-1252 line leaves the others' names as they are, so a
    // member with an accented name still finds the log.
    void namesReadInTheirLinesEncoding()
    {
        PrefsFolder prefs;
        // The first line's accented name is in UTF-8, the second's is one byte that is not valid
        // UTF-8; each line is decoded on its own.
        prefs.write(AccountsFile::fileName(), "Jos\xC3\xA9\tLee\tM\t5\t9\t1970-01-01\tFalse\t160\t90807\n"
                                              "Ren\xE9\tLee\tF\t5\t4\t1972-02-02\tFalse\t130\t90807\n");
        const QString jose = QStringLiteral("Jos\u00E9 Lee");
        prefs.write(LogFile::fileName(jose), "12-01-26\t160\t\n");
        MemberList list;
        QCOMPARE(list.load().status, core::FileRead::Read);
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.members()[0].name(), jose);
        QCOMPARE(list.members()[1].name(), QStringLiteral("Ren\u00E9 Lee"));
        // The log was written under the decoded name, so finding it proves the first line's name
        // was not changed by its neighbour.
        QVERIFY(QFile::exists(LogFile::path(list.members()[0].name())));
    }

    // The Members window lists the file's members and writes them back.
    void windowListsAndSaves()
    {
        PrefsFolder prefs;
        RecordingDialogs dialogs;
        prefs.write(AccountsFile::fileName(), ann + "\n" + bob);
        Accounts* w = testing::app()->members();
        QCOMPARE(w->members()->rowCount(), 2);
        QCOMPARE(w->selectedRow(), 0);
        QCOMPARE(w->listBox()->model()->index(1, 0).data().toString(), QStringLiteral("Bob"));
        // Birthday, youth, goal and password are not in the list at all.
        QCOMPARE(w->listBox()->model()->columnCount(), int(MemberRecord::Birthday));

        // Deleting the last members leaves an existing, empty file.
        w->members()->remove(1);
        w->members()->remove(0);
        // Saving with no members must still write the file, left empty, rather than leave the old
        // one or remove it.
        QVERIFY(w->savePlist());
        QVERIFY(prefs.exists(AccountsFile::fileName()));
        QCOMPARE(prefs.read(AccountsFile::fileName()), QByteArray());
        QVERIFY(dialogs.errors.isEmpty());
        delete w;
    }

    void failedSaveKeepsMembersAndTellsTheUser_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("folder of the file's name") << "directory";
        QTest::newRow("preferences folder cannot exist") << "parent is a file";
    }
    void failedSaveKeepsMembersAndTellsTheUser()
    {
        QFETCH(QString, obstacle);
        PrefsFolder prefs;
        RecordingDialogs dialogs;
        prefs.write(AccountsFile::fileName(), ann + bob);
        Accounts* w = testing::app()->members();
        QCOMPARE(w->members()->rowCount(), 2);

        QString blockedFile;
        if (obstacle == QLatin1String("directory")) {
            QFile::remove(prefs.file(AccountsFile::fileName()));
            // A folder of the file's name makes the write fail while the preferences folder itself
            // is fine.
            QVERIFY(QDir(prefs.path()).mkdir(AccountsFile::fileName()));
            blockedFile = prefs.file(AccountsFile::fileName());
        } else {
            prefs.write(QStringLiteral("plain"), "x");
            const QString impossible = prefs.file(QStringLiteral("plain/config"));
            // The test expects the save to aim under XDG_CONFIG_HOME, which here lies beneath a
            // plain file, so the folder cannot be made.
            qputenv("XDG_CONFIG_HOME", impossible.toUtf8());
            blockedFile = QDir(impossible).filePath(AccountsFile::fileName());
        }

        w->members()->remove(1);
        // A failed save returns false, reports one error naming the file in native separators, and
        // keeps the removal in the model.
        QVERIFY(!w->savePlist());
        QCOMPARE(dialogs.errors.size(), 1);
        QVERIFY2(dialogs.errors.first().contains(QDir::toNativeSeparators(blockedFile)),
                 qPrintable(dialogs.errors.first()));
        QCOMPARE(w->members()->rowCount(), 1);
        QCOMPARE(w->members()->member(0)[MemberRecord::First], QStringLiteral("Ann"));
        // Checked only for the directory case, since the other case leaves its "plain" file in the
        // folder.
        if (obstacle == QLatin1String("directory")) // no temporary file left behind
            QCOMPARE(QDir(prefs.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        delete w;
    }

    void modelKeepsQtsRules()
    {
        MemberListModel model;
        // The tester checks the model's signals and indexes on each change that follows: reset,
        // append, cell change, removal and reset to empty.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setMembers(AccountsFile::parse(ann + bob));
        // member(0) is changed here as a local copy before it is appended. After remove(0) the
        // appended row moves from 2 to 1, which is where the goal of 99 is looked for.
        MemberRecord cy = model.member(0);
        cy[MemberRecord::First] = QStringLiteral("Cy");
        model.append(cy);
        model.setCell(2, MemberRecord::Wt, QStringLiteral("99"));
        model.remove(0);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.data(model.index(1, MemberRecord::Wt)).toString(), QStringLiteral("99"));
        model.setMembers({});
    }
};

TARNWELL_TEST_MAIN(TestAccountsFile)
#include "tst_accountsfile.moc"
