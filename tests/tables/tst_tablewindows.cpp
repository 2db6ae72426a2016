/*
 * Drives the adult and youth weight table windows the way a user does, then checks what they show
 * and what they save. Before each test, init creates a fresh preferences folder and dialog
 * recorder and pins the clock. cleanup tears things down in reverse order: windows, then the App,
 * then the recorder and the folder. The highlight cases write one member record, start the App and
 * set a starting selection and scroll. They then trigger the show action and check which row is
 * selected and where the view has scrolled. The other tests edit a cell, press the window's
 * buttons or check the layout and the saved file.
 */
#include "accounts/ui/accounts.h"
#include "app/app.h"
#include "core/clock.h"
#include "log/ui/window1.h"
#include "support/testsupport.h"
#include "tables/weighttable.h"
#include "tables/ui/weighttablewindow.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

using testing::PrefsFolder;
using testing::RecordingDialogs;

class TestTableWindows : public QObject {
    Q_OBJECT
private:
    // Each of these is rebuilt in init and released in cleanup, so no test sees another test's
    // files, dialogs or App.
    std::unique_ptr<PrefsFolder> prefs;
    std::unique_ptr<RecordingDialogs> dialogs;
    // init leaves this null. Only tests that need a started App create one, and cleanup resets it
    // after the windows are deleted.
    std::unique_ptr<App> app;

    // Gives the row of the first selected row in the view, or -1 when nothing is selected. The
    // test data uses -1 to mean no highlight.
    int selected(WeightTableWindow* w)
    {
        const QModelIndexList rows = w->tableView()->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }
    QScrollBar* scroll(WeightTableWindow* w) { return w->tableView()->verticalScrollBar(); }

private slots:
    void init()
    {
        prefs = std::make_unique<PrefsFolder>();
        dialogs = std::make_unique<RecordingDialogs>();
        // The clock is fixed so that the youth cases' birthdays always give the same ages in
        // months.
        core::Clock::setFixed(QDateTime(QDate(2026, 12, 13), QTime(9, 30)));
    }
    void cleanup()
    {
        // Teardown mirrors setup in reverse: windows first, then the App, then the dialog recorder
        // and the preferences folder.
        testing::deleteWindows();
        app.reset();
        dialogs.reset();
        prefs.reset();
    }

    void highlight_data()
    {
        QTest::addColumn<QString>("member"); // Ft, In, Birthday, Youth of the selected row; empty: none
        QTest::addColumn<bool>("formYouth");
        QTest::addColumn<bool>("adultTable");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("scrollTop"); // -1: as it was
        // 5 ft 11.5 in is 71.5 in, and the adult rows run from 48 in at row 0, so the 71-inch row,
        // 23, is selected. A top of 11 puts row 23 thirteenth in the view.
        QTest::newRow("71.5 in") << "5\t11.5\t1980-01-01\tFalse" << false << true << 23 << 11;
        QTest::newRow("0 ft 71.5 in") << "0\t71.5\t1980-01-01\tFalse" << false << true << 23 << 11;
        // 54 in is row 6 (48 + 6). A scrollTop of -1 expects the scroll position to stay as it
        // was.
        QTest::newRow("54 in") << "4\t6\t1980-01-01\tFalse" << false << true << 6 << -1;
        // 95 in is the last row, 47. The wanted top is 35 (47 - 12), capped at the scroll bar's
        // maximum when checked.
        QTest::newRow("95 in") << "7\t11\t1980-01-01\tFalse" << false << true << 47 << 35;
        // Heights of 96 and 47 in fall outside the 48 to 95 in rows, so no row is expected to be
        // selected.
        QTest::newRow("96 in") << "8\t0\t1980-01-01\tFalse" << false << true << -1 << 35;
        QTest::newRow("47 in") << "3\t11\t1980-01-01\tFalse" << false << true << -1 << 35;
        QTest::newRow("no height") << "\t\t1980-01-01\tFalse" << false << true << -1 << -1;
        QTest::newRow("form's Youth box set") << "5\t11\t1980-01-01\tFalse" << true << true << -1 << -1;
        QTest::newRow("no member selected") << "" << false << true << -1 << -1;
        // The youth table picks its row by age against the fixed clock, not by height. Its rows
        // start at 2 years, so 10 years 5 months falls on the 10-year row, 8.
        QTest::newRow("youth 10 years 5 months") << "4\t6\t2016-07-20\tTrue" << false << false << 8 << -1;
        // 240 months is 20 years, the last youth row, 18.
        QTest::newRow("youth exactly 240 months") << "5\t6\t2006-12-31\tTrue" << false << false << 18 << -1;
        // 30 months is 2 years 6 months, which is row 0, the 2-year row.
        QTest::newRow("youth 30 months") << "3\t0\t2024-06-01\tTrue" << false << false << 0 << -1;
        // When the record's Youth field is False, the youth table is expected to select nothing.
        QTest::newRow("Youth False") << "4\t6\t2016-07-20\tFalse" << false << false << -1 << -1;
    }
    void highlight()
    {
        QFETCH(QString, member);
        QFETCH(bool, formYouth);
        QFETCH(bool, adultTable);
        QFETCH(int, row);
        QFETCH(int, scrollTop);
        // An empty member means no accounts file is written, so the App starts with no one to
        // highlight.
        if (!member.isEmpty())
            prefs->write(QStringLiteral("tarnwell-accounts.txt"),
                         ("Ann\tLee\tF\t" + member + "\t130\t90807\n").toUtf8());
        app = std::make_unique<App>();
        app->start();
        Accounts* members = Accounts::existing();
        // This sets the Youth checkbox on the members form, which is separate from the record's
        // Youth field. With it checked, the adult table expects no selection even for a valid
        // height.
        members->findChild<QCheckBox*>(QStringLiteral("Youth"))->setChecked(formYouth);
        WeightTableWindow* table = adultTable ? static_cast<WeightTableWindow*>(testing::app()->adultTable())
                                              : static_cast<WeightTableWindow*>(testing::app()->youthTable());
        table->show();
        // Row 2 is selected and the view scrolled in advance. This lets each case show whether the
        // action clears the old selection and whether it moves the scroll bar.
        table->tableView()->selectRow(2);
        // The youth view starts at the top; the adult view starts three rows down.
        scroll(table)->setValue(adultTable ? 3 : 0);
        const int before = scroll(table)->value();

        app->action(adultTable ? QStringLiteral("WeightTableShowTableforAdults")
                               : QStringLiteral("WeightTableShowTableforYouths"))
            ->trigger();
        QVERIFY(table->isVisible());
        QCOMPARE(table->pos(), adultTable ? QPoint(50, 70) : QPoint(50, 90));
        QCOMPARE(selected(table), row);
        // A negative scrollTop means the position read before the action. Otherwise the wanted top
        // is capped at the maximum, because the view cannot scroll past its last page.
        const int expectedScroll = scrollTop < 0 ? before : qMin(scrollTop, scroll(table)->maximum());
        QCOMPARE(scroll(table)->value(), expectedScroll);
        if (scrollTop == 11) // the member's row is the 13th visible one
            QCOMPARE(table->tableView()->rowAt(0), 11);
    }

    void layoutOfTheWindows()
    {
        auto* adult = testing::app()->adultTable();
        auto* youth = testing::app()->youthTable();
        QCOMPARE(adult->windowTitle(), QStringLiteral("Height/Weight Table"));
        QCOMPARE(adult->size(), QSize(440, 494));
        QCOMPARE(youth->windowTitle(), QStringLiteral("Age/Weight Table"));
        QCOMPARE(youth->size(), QSize(372, 402));
        // The adult window has no close button in its title bar; its own Close button is used
        // instead.
        QVERIFY(!(adult->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(adult->tableView()->geometry(), QRect(18, 35, 402, 402));
        QStringList captions;
        for (const char* name : {"StaticText1", "StaticText2", "StaticText3", "StaticText4"})
            captions << youth->findChild<QLabel*>(QLatin1StringView(name))->text();
        QCOMPARE(captions, (QStringList{"Years", "Months", "Girls lb", "Boys lb"}));
        // Column 1 holds the inch key and must be read-only, while column 2 holds a weight that
        // can be edited.
        const QModelIndex key = adult->table()->index(0, 1), weight = adult->table()->index(0, 2);
        QVERIFY(!(adult->table()->flags(key) & Qt::ItemIsEditable));
        QVERIFY(adult->table()->flags(weight) & Qt::ItemIsEditable);
        QCOMPARE(adult->table()->data(key, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    }

    // An edited weight is saved at once and reaches the open member.
    void editingAWeightReachesTheOpenMember()
    {
        testing::Member bob;
        bob.inches = QStringLiteral("10");
        prefs->write(QStringLiteral(".tarnwell-Bob Lee.txt"), "1-1-26\t160\t\n");
        bob.makeCurrent();
        Window1* data = testing::app()->memberData();
        data->openMember();
        auto* ideal = data->findChild<QLabel*>(QStringLiteral("GoodGoal"));
        // Both weight columns of the 70-inch row default to 153.0, so the label reads 153 before
        // the edit.
        QCOMPARE(ideal->text(), QStringLiteral("153"));

        WeightTable1* table = testing::app()->adultTable();
        table->show();
        QTableView* view = table->tableView();
        // Row 22 is 48 + 22 = 70 inches, and column 3 is its second weight column.
        const QModelIndex men70 = table->table()->index(22, 3);
        QCOMPARE(table->table()->rows()[22][1], QStringLiteral("70"));
        view->edit(men70);
        auto* editor = view->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        // Text with units is accepted as typed. The file keeps "160 lbs" while the member's label
        // shows 160.
        QTest::keyClicks(editor, QStringLiteral("160 lbs"));
        QTest::keyClick(editor, Qt::Key_Return);
        // The label is polled until it changes, rather than read right after Return.
        QTRY_COMPARE(ideal->text(), QStringLiteral("160"));
        QCOMPARE(data->findChild<QSlider*>(QStringLiteral("Slider2"))->value(), 50);
        const QList<QByteArray> lines = prefs->read(QStringLiteral("tarnwell-table1.txt")).split('\n');
        QCOMPARE(lines[22], QByteArray("5' 10\"\t70\t153.0\t160 lbs"));
        // 48 lines, each ending in a newline, split into 49 parts with an empty last one.
        QCOMPARE(lines.size(), 49);
        QVERIFY(table->isVisible());
    }

    void useDefaultTableIsSavedLater()
    {
        const QByteArray edited = "4' 0\"\t48\t1\t2\n";
        // A one-row file makes the reset to the 19 default youth rows visible.
        prefs->write(QStringLiteral("tarnwell-table2.txt"), edited);
        app = std::make_unique<App>();
        app->start();
        WeightTable2* youth = testing::app()->youthTable();
        QCOMPARE(youth->table()->rowCount(), 1);
        QTest::mouseClick(youth->findChild<QPushButton*>(QStringLiteral("UseDefaultTable")), Qt::LeftButton);
        QCOMPARE(youth->table()->rowCount(), 19);
        QVERIFY(youth->isVisible());
        // The button changes only the model; the file on disk stays as it was until the App quits.
        QCOMPARE(prefs->read(QStringLiteral("tarnwell-table2.txt")), edited);
        app->quit();
        QCOMPARE(prefs->read(QStringLiteral("tarnwell-table2.txt")),
                 WeightTables::format(WeightTables::defaults(TableKind::Youth)));
    }

    void closeWindowSavesAndReturnsToMembers()
    {
        app = std::make_unique<App>();
        app->start();
        WeightTable1* adult = testing::app()->adultTable();
        app->action(QStringLiteral("WeightTableShowTableforAdults"))->trigger();
        adult->tableView()->selectRow(4);
        // The members window is hidden first, so the test can see the Close button bring it back.
        Accounts::existing()->hide();
        QTest::mouseClick(adult->findChild<QPushButton*>(QStringLiteral("CloseWindow")), Qt::LeftButton);
        QVERIFY(!adult->isVisible());
        // Closing is also expected to clear the table's selection.
        QCOMPARE(selected(adult), -1);
        QVERIFY(Accounts::existing()->isVisible());
        // Closing saves the table, and an untouched table saves as the default adult table.
        QCOMPARE(prefs->read(QStringLiteral("tarnwell-table1.txt")),
                 WeightTables::format(WeightTables::defaults(TableKind::Adult)));
        QCOMPARE(testing::app()->adultTable(), adult); // hidden, not closed
    }
};

TARNWELL_TEST_MAIN(TestTableWindows)
#include "tst_tablewindows.moc"
