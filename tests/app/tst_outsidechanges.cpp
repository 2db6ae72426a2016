// Another program's changes and changes that could not be saved: whatever
// the moment of the next save, no version of a file is lost silently.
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
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <cstdio>
#include <unistd.h>

using namespace testing;

namespace {
const QString accounts = QStringLiteral("tarnwell-accounts.txt");
const QString bobLog = LogFile::fileName(QStringLiteral("Bob Lee"));
const QString adultTable = WeightTables::fileName(TableKind::Adult);
const QByteArray annLine = "Ann\tLee\tF\t5\t4\t1970-03-09\tFalse\t130\t90807\n";
const QByteArray bobLine = "Bob\tLee\tM\t5\t11\t1985-01-01\tFalse\t180\t90807\n";
const QByteArray bobReadings = "12-02-26\t180\t\n";
} // namespace

class TestOutsideChanges : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<PrefsFolder> prefs;
    std::unique_ptr<RecordingDialogs> dialogs;
    std::unique_ptr<App> app;

    // Every version of `file` that can still be had: the file and its copies in snapshots.
    QList<QByteArray> versions(const QString& file)
    {
        QList<QByteArray> out{prefs->read(file)};
        for (const Snapshots::Snapshot& s : Snapshots::list())
            out << PrefsFolder::readFile(QDir(s.path).filePath(file));
        return out;
    }
    void click(QWidget* w, const char* name)
    {
        QTest::mouseClick(w->findChild<QPushButton*>(QLatin1StringView(name)), Qt::LeftButton);
    }
    Window1* openBob()
    {
        Accounts::existing()->selectRow(1);
        click(Accounts::existing(), "SelectMember");
        return Window1::existing();
    }
    // Bob's log open with a reading saved (the day's first change, and its
    // snapshot) and one the full disk kept from being saved.
    Window1* openBobWithUnsavedReading()
    {
        Window1* w = openBob();
        w->weightField()->setText(QStringLiteral("178"));
        w->AddData_Action();
        FileSizeLimit full(8);
        w->weightField()->setText(QStringLiteral("177"));
        w->AddData_Action();
        return w;
    }

private slots:
    void init()
    {
        prefs = std::make_unique<PrefsFolder>();
        dialogs = std::make_unique<RecordingDialogs>();
        app = std::make_unique<App>();
        core::Clock::setFixed(QDateTime(QDate(2026, 12, 13), QTime(9, 30)), QStringLiteral("12/13/26"));
        prefs->write(accounts, annLine + bobLine);
        prefs->write(bobLog, bobReadings);
        prefs->write(adultTable, WeightTables::format(WeightTables::defaults(TableKind::Adult)));
        prefs->write(WeightTables::fileName(TableKind::Youth), WeightTables::format(WeightTables::defaults(TableKind::Youth)));
        app->start();
    }
    void cleanup()
    {
        deleteWindows();
        app.reset();
        dialogs.reset();
        prefs.reset();
    }

    void outsideChanges_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("moment");
        QTest::addColumn<int>("keep"); // 0: Tarnwell's version, 1: the file's; -1: no question expected
        for (const char* file : {"accounts", "log", "table"}) {
            QTest::addRow("%s, next change, keep Tarnwell's", file) << file << "change" << 0;
            QTest::addRow("%s, next change, take the file's", file) << file << "change" << 1;
            QTest::addRow("%s, closing without a change", file) << file << "close" << -1;
        }
        QTest::addRow("accounts, a password check") << "accounts" << "password" << -1;
    }
    void outsideChanges()
    {
        QFETCH(QString, file);
        QFETCH(QString, moment);
        QFETCH(int, keep);
        const QString name = file == u"accounts" ? accounts : file == u"log" ? bobLog : adultTable;
        Window1* memberData = file == u"log" ? openBob() : nullptr;
        if (file == u"table")
            app->action(QStringLiteral("WeightTableShowTableforAdults"))->trigger();

        // Another program adds to the file meanwhile.
        const QByteArray theirs = prefs->read(name) + (file == u"accounts" ? QByteArray("Cy\tDay\tM\t6\t0\t1990-01-01\tFalse\t170\t90807\n")
                                                        : file == u"log"   ? QByteArray("12-03-26\t179\tfrom the scale\n")
                                                                            : QByteArray("8' 0\"\t96\t290.0\t290.0\n"));
        prefs->write(name, theirs);
        dialogs->choices = {keep < 0 ? 0 : keep};

        if (moment == u"change") {
            if (file == u"accounts") {
                Accounts* w = Accounts::existing();
                w->selectRow(0);
                click(w, "Edit");
                w->findChild<QLineEdit*>(QStringLiteral("MyGoal"))->setText(QStringLiteral("125"));
                click(w, "NewMember");
            } else if (file == u"log") {
                memberData->weightField()->setText(QStringLiteral("178"));
                memberData->AddData_Action();
            } else {
                WeightTableModel* t = WeightTable1::existing()->table();
                t->setData(t->index(0, 2), QStringLiteral("73.0"));
            }
        } else if (moment == u"close") {
            if (memberData)
                memberData->close();
            app->quit();
        } else {
            prefs->write(accounts, theirs.left(annLine.size()) + bobLine.left(bobLine.size() - 6) + "6396\n" +
                                       theirs.mid(annLine.size() + bobLine.size()));
            // Bob now has the password "abc": the check reads, it writes nothing.
            onNextModal([](QDialog* d) { typeAndPress(d, QStringLiteral("abc"), "OK"); });
            Accounts::existing()->selectRow(1);
        }

        if (keep < 0) {
            QVERIFY2(dialogs->shown.filter(QStringLiteral("Another program")).isEmpty(), qPrintable(dialogs->shown.join(u'\n')));
            if (moment != u"password")
                QCOMPARE(prefs->read(name), theirs); // nothing was written over it
            return;
        }
        QCOMPARE(dialogs->shown.filter(QStringLiteral("Another program changed")).size(), 1);
        QVERIFY(dialogs->shown.last().contains(name));
        // Both versions are still there: one in the file, the other in a snapshot.
        const QList<QByteArray> kept = versions(name);
        QVERIFY(kept.contains(theirs));
        QVERIFY(std::any_of(kept.begin(), kept.end(), [&](const QByteArray& v) { return v != theirs && !v.isEmpty(); }));
        if (keep == 0)
            QVERIFY(prefs->read(name) != theirs);
        else
            QCOMPARE(prefs->read(name), theirs);
        if (keep == 1 && file == u"accounts")
            QCOMPARE(Accounts::existing()->members()->rowCount(), 3); // the file's version is what shows
    }

    // Another program adds a reading to the open log (a sync tool bringing it
    // from another computer): it shows at once, the selection and the review
    // staying where they are; a log holding an unsaved change keeps it, and
    // its next save asks which version to keep.
    void readingsFromAnotherProgramShow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("appended in place") << QStringLiteral("append");
        QTest::newRow("replaced by a rename") << QStringLiteral("rename");
        QTest::newRow("linked, replaced by a rename in the link's folder") << QStringLiteral("link");
        QTest::newRow("unsaved change held") << QStringLiteral("unsaved");
    }
    void readingsFromAnotherProgramShow()
    {
        QFETCH(QString, how);
        // The log may be a link into a sync folder, where the sync tool writes.
        QTemporaryDir sync;
        QString file = prefs->file(bobLog);
        if (how == u"link") {
            file = sync.filePath(QStringLiteral("bob.txt"));
            QVERIFY(QFile::rename(prefs->file(bobLog), file));
            QVERIFY(QFile::link(file, prefs->file(bobLog)));
        }
        Window1* w = how == u"unsaved" ? openBobWithUnsavedReading() : openBob();
        if (how == u"unsaved")
            QVERIFY(Household::get().openMember()->hasUnsaved());
        auto* list = w->findChild<QTableView*>(QStringLiteral("ListBox1"));
        list->selectRow(0);
        Household::get().openMember()->setReviewing(true);
        const QByteArray theirs = bobReadings + "12-12-26\t179\tfrom the laptop\n";
        if (how == u"append") {
            QFile f(file);
            QVERIFY(f.open(QIODevice::Append));
            f.write("12-12-26\t179\tfrom the laptop\n");
        } else {
            QFile f(file + QStringLiteral(".tmp"));
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(theirs) == theirs.size());
            f.close();
            QVERIFY(::rename(qPrintable(file + QStringLiteral(".tmp")), qPrintable(file)) == 0);
        }
        if (how == u"unsaved") {
            QTest::qWait(400);
            QCOMPARE(w->log()->rowCount(), 3);
            QCOMPARE(w->log()->row(2).cell(LogRow::Weight), u"177");
            return;
        }
        QTRY_COMPARE(w->log()->rowCount(), 2);
        QCOMPARE(w->log()->row(1).cell(LogRow::Comment), u"from the laptop");
        QCOMPARE(list->selectionModel()->selectedRows().value(0).row(), 0);
        QVERIFY(Household::get().openMember()->isReviewing());
        // The next reading goes after it, and nothing is asked.
        w->weightField()->setText(QStringLiteral("178"));
        w->AddData_Action();
        QCOMPARE(prefs->read(bobLog), theirs + "12-13-26\t178\t\n");
        QVERIFY(dialogs->shown.isEmpty());
        QCOMPARE(QFileInfo(prefs->file(bobLog)).isSymLink(), how == u"link");
    }

    // A reading that could not be saved: closing Member Data asks; Cancel
    // keeps the window, Discard keeps the reading in a snapshot first, and
    // Try Again saves it once the disk has room.
    void unsavedReadingOnClose_data()
    {
        QTest::addColumn<int>("answer"); // Try Again, Discard, Cancel
        QTest::newRow("try again") << 0;
        QTest::newRow("discard") << 1;
        QTest::newRow("cancel") << 2;
    }
    void unsavedReadingOnClose()
    {
        QFETCH(int, answer);
        Window1* w = openBobWithUnsavedReading();
        QCOMPARE(dialogs->errors.size(), 1);
        QVERIFY2(dialogs->errors.first().contains(QString::fromLocal8Bit(std::strerror(EFBIG))),
                 qPrintable(dialogs->errors.first()));
        dialogs->choices = {answer};
        w->close();
        QVERIFY(dialogs->shown.last().startsWith(QStringLiteral("The last change to the log of Bob Lee could not be saved.")));
        const QByteArray withReading = bobReadings + "12-13-26\t178\t\n12-13-26\t177\t\n";
        if (answer == 2) {
            QVERIFY(Window1::existing() && Window1::existing()->isVisible());
            QCOMPARE(w->log()->rowCount(), 3);
            return;
        }
        QTRY_VERIFY(!Window1::existing() || !Window1::existing()->isVisible());
        if (answer == 0)
            QCOMPARE(prefs->read(bobLog), withReading);
        else
            QVERIFY(versions(bobLog).contains(withReading) && prefs->read(bobLog) == bobReadings + "12-13-26\t178\t\n");
    }

    // The session ends or the program is told to end (SIGTERM) with a
    // reading that could not be saved: asked like a quit when someone can
    // answer; otherwise nothing is asked and the reading is kept in a snapshot.
    void unsavedReadingAtSessionEnd_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("SIGTERM") << QStringLiteral("SIGTERM");
        QTest::newRow("session ends, nobody to ask") << QStringLiteral("unattended");
        QTest::newRow("session ends, user asked") << QStringLiteral("asked");
    }
    void unsavedReadingAtSessionEnd()
    {
        QFETCH(QString, end);
        Window1* w = openBobWithUnsavedReading();
        const qsizetype asked = dialogs->shown.size();
        const QByteArray withReading = bobReadings + "12-13-26\t178\t\n12-13-26\t177\t\n";
        if (end == u"asked") {
            dialogs->choices = {2}; // Cancel: the session waits
            QVERIFY(!app->endSession(true));
            QVERIFY(dialogs->shown.last().startsWith(QStringLiteral("The last change to the log of Bob Lee could not be saved.")));
            QVERIFY(w->isVisible());
            return;
        }
        if (end == u"SIGTERM")
            ::kill(::getpid(), SIGTERM);
        else
            QVERIFY(app->endSession(false));
        QTRY_VERIFY(!Window1::existing() || !Window1::existing()->isVisible());
        QTRY_VERIFY(!Accounts::existing() || !Accounts::existing()->isVisible());
        QCOMPARE(dialogs->shown.size(), asked);
        QVERIFY(versions(bobLog).contains(withReading));
    }

    // A new member that could not be saved: quitting asks instead of losing
    // it, whether the run ends from the program or through the Members
    // window's close box, as the window manager closes it.
    void unsavedMemberOnQuit_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("quit") << false;
        QTest::newRow("close box") << true;
    }
    void unsavedMemberOnQuit()
    {
        QFETCH(bool, closeBox);
        const auto quit = [&] {
            if (!closeBox)
                return app->quit();
            Accounts::existing()->close();
            QTest::qWait(50); // the run ends after the close box's own event
            return !Accounts::existing() || !Accounts::existing()->isVisible();
        };
        Accounts* w = Accounts::existing();
        setMode(prefs->path(), 0555);
        {
            ObeyPermissions obey;
            click(w, "NewMember");
            for (const auto& [field, text] : {std::pair{"FirstName", "cy"}, {"LastName", "day"}, {"Sex", "M"},
                                              {"Feet", "6"}, {"Inch", "0"}, {"BDay", "1990-01-01"}, {"MyGoal", "170"}})
                w->findChild<QLineEdit*>(QLatin1StringView(field))->setText(QLatin1StringView(text));
            click(w, "NewMember");
            QVERIFY2(dialogs->errors.size() == 1 &&
                         dialogs->errors.first().contains(QString::fromLocal8Bit(std::strerror(EACCES))),
                     qPrintable(dialogs->errors.join(u'\n')));
            dialogs->choices = {2}; // Cancel: stay
            QVERIFY(!quit());
        }
        setMode(prefs->path(), 0755);
        QVERIFY(Accounts::existing()->isVisible());
        QVERIFY(dialogs->shown.last().startsWith(QStringLiteral("A change to the members could not be saved.")));
        dialogs->choices = {0}; // Try Again, now that the folder can be written
        QVERIFY(quit());
        QVERIFY(prefs->read(accounts).endsWith("Cy\tDay\tM\t6\t0\t1990-01-01\tFalse\t170\t90807\n"));
    }
};

TARNWELL_TEST_MAIN(TestOutsideChanges)
#include "tst_outsidechanges.moc"
