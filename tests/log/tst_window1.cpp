/*
 * Drives the member data window through its widgets: typing into the weight and comment fields,
 * pressing buttons and keys, and clicking table rows. It then checks the log file written to a
 * temporary preferences folder, the indicators and gauges, and the messages the dialog recorder
 * caught. `init` gives each test a fresh folder, recorder and `App`, and a clock fixed on one day
 * so new rows carry a known date. `cleanup` tears them down again. Helpers look widgets up by
 * object name, so the tests depend on those names staying as they are.
 */
#include "accounts/ui/accounts.h"
#include "core/clock.h"
#include "log/logfile.h"
#include "log/openmember.h"
#include "log/chartmath.h"
#include "log/ui/chartwindow.h"
#include "log/ui/window1.h"
#include "app/app.h"
#include "household/household.h"
#include "support/testsupport.h"
#include "tables/ui/weighttablewindow.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "gui/shapes.h"

using testing::PrefsFolder;
using testing::RecordingDialogs;

using testing::Member;

namespace {
// The default-constructed member that most tests open. Its name also picks the log file that
// `logFile` reads by default.
const Member bob;
} // namespace

// Each private slot is run by the test framework between `init` and `cleanup`, so no test sees
// another's files, windows or recorded dialogs.
class TestWindow1 : public QObject {
    Q_OBJECT
private:
    // Temporary folder that holds the log and accounts files for one test; `read`, `write`,
    // `exists` and `file` all work inside it.
    std::unique_ptr<PrefsFolder> prefs;
    // Collects the text of every message shown in `shown`, and takes the answers to questions from
    // `answers` in order.
    std::unique_ptr<RecordingDialogs> dialogs;
    std::unique_ptr<App> app;
    // The window last opened; it is not owned here and is cleared in `cleanup` after the windows
    // are deleted.
    Window1* w = nullptr;

    // Makes the member current, takes the app's member data window and loads the member into it.
    // Calling it again in the same test reuses that window for another member.
    Window1* open(const Member& m)
    {
        m.makeCurrent();
        w = testing::app()->memberData();
        w->openMember();
        return w;
    }
    // Finds a descendant of the window by object name. The helpers below use its result directly,
    // so each name they pass must exist in the window.
    template <class T> T* child(const char* name) { return w->findChild<T*>(QLatin1StringView(name)); }
    QString label(const char* name) { return child<QLabel>(name)->text(); }
    int slider(const char* name) { return child<QSlider>(name)->value(); }
    QColor fill(const char* name) { return child<ui::FilledRect>(name)->fill(); }
    // The weight is typed key by key so the field's input filter sees each keystroke, while the
    // comment is set whole; the click on `AddData` then adds the reading.
    void add(const QString& weight, const QString& comment = {})
    {
        QTest::keyClicks(child<QLineEdit>("Weight"), weight);
        child<QLineEdit>("Comment")->setText(comment);
        QTest::mouseClick(child<QPushButton>("AddData"), Qt::LeftButton);
    }
    // Clicks the centre of the row's first cell in the viewport, which is a real mouse selection;
    // the tests use it to start a review of that row.
    void clickRow(int row)
    {
        QTableView* list = w->listBox();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
    }
    // Raw bytes of a member's log file, so line endings and separators are compared exactly.
    QByteArray logFile(const QString& name = bob.name) { return prefs->read(LogFile::fileName(name)); }

private slots:
    void init()
    {
        prefs = std::make_unique<PrefsFolder>();
        dialogs = std::make_unique<RecordingDialogs>();
        app = std::make_unique<App>();
        // Every reading added without a later change of clock is dated from this text, which the
        // log writes as `12-13-26`.
        core::Clock::setFixed(QDateTime(QDate(2026, 12, 13), QTime(9, 30)), QStringLiteral("12/13/26"));
    }
    // Windows are deleted before the `App` is reset so that no window outlives it, and `w` is
    // cleared so the next test cannot reach a deleted window.
    void cleanup()
    {
        testing::deleteWindows();
        app.reset();
        w = nullptr;
        dialogs.reset();
        prefs.reset();
    }

    void addingAReadingWritesItsLine()
    {
        open(bob);
        add(QStringLiteral("150"), QStringLiteral("walked\tfar"));
        // The tab typed in the comment is written as a space, because a tab separates the fields
        // of a log line. After the add, both fields are empty.
        QCOMPARE(logFile(), QByteArray("12-13-26\t150\twalked far\n"));
        QCOMPARE(child<QLineEdit>("Weight")->text(), QString());
        QCOMPARE(child<QLineEdit>("Comment")->text(), QString());

        // Nothing, or only zeros: nothing happens, the comment stays.
        for (const char* weight : {"", "000"}) {
            // Each pass types into an empty weight field. `000` is refused just like an empty
            // entry, so no row is added and the comment is not cleared.
            QTest::keyClicks(child<QLineEdit>("Weight"), QLatin1StringView(weight));
            child<QLineEdit>("Comment")->setText(QStringLiteral("kept"));
            QTest::mouseClick(child<QPushButton>("AddData"), Qt::LeftButton);
            QCOMPARE(w->log()->rowCount(), 1);
            QCOMPARE(child<QLineEdit>("Comment")->text(), QStringLiteral("kept"));
            // Cleared so the next pass, and the three-digit check after the loop, start from an
            // empty field.
            child<QLineEdit>("Weight")->clear();
        }
        // The weight field takes three digits at most.
        QTest::keyClicks(child<QLineEdit>("Weight"), QStringLiteral("1a2345"));
        // From `1a2345` the letter is refused and the digits after the third are dropped, which
        // leaves `123`.
        QCOMPARE(child<QLineEdit>("Weight")->text(), QStringLiteral("123"));

        // A date without slashes is kept as it is; Return adds the reading.
        core::Clock::setFixed(QDateTime(QDate(2026, 12, 14), QTime(9, 30)), QStringLiteral("2026.12.14"));
        // An empty comment makes the new line end in an empty third field: `2026.12.14\t123\t`.
        child<QLineEdit>("Comment")->clear();
        QTest::keyClick(child<QLineEdit>("Weight"), Qt::Key_Return);
        QCOMPARE(logFile(), QByteArray("12-13-26\t150\twalked far\n2026.12.14\t123\t\n"));
    }

    void loadingKeepsEveryLine()
    {
        prefs->write(LogFile::fileName(bob.name), "only a date\n1-2-26\t150\n\n1-3-26\t151\tnote\textra\r\n");
        open(bob);
        // Four lines hold three rows: the blank line is not a row, while the line holding only a
        // date is kept with empty weight and comment.
        QCOMPARE(w->log()->rowCount(), 3);
        QCOMPARE(w->log()->row(0).cell(LogRow::Date), u"only a date");
        QCOMPARE(w->log()->row(0).cell(LogRow::Weight), u"");
        QCOMPARE(w->log()->row(2).cell(LogRow::Comment), u"note");
        add(QStringLiteral("152"));
        // Saving rewrites every row with at least three fields. The fourth field `extra` is kept,
        // and the CRLF ending becomes a plain LF.
        QCOMPARE(logFile(),
                 QByteArray("only a date\t\t\n1-2-26\t150\t\n1-3-26\t151\tnote\textra\n12-13-26\t152\t\n"));

        // Another member without a log starts from an empty table.
        open({"Ann Lee", "F", "5", "4", "False", "130", 600});
        // Opening another member in the same window replaces the table, and the name label, with
        // that member's.
        QCOMPARE(w->log()->rowCount(), 0);
        QCOMPARE(label("Name"), QStringLiteral("Ann Lee"));
    }

    void editingACellSavesItAsTyped()
    {
        // Two readings going from 150 to 148, so the trend label starts at Down.
        prefs->write(LogFile::fileName(bob.name), "1-2-26\t150\t\n1-3-26\t148\t\n");
        open(bob);
        QCOMPARE(label("Label1"), QStringLiteral("Down"));
        QTableView* list = w->listBox();
        clickRow(1);
        const QModelIndex weight = w->log()->index(1, LogRow::Weight);
        QVERIFY(list->isVisible());
        list->setCurrentIndex(weight);
        // The edit is started in code on the weight cell of the second row; the editor is the line
        // edit the view places in its viewport.
        list->edit(weight);
        auto* editor = list->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("abc 9"));
        QTest::keyClick(editor, Qt::Key_Return);
        // Polls until the file matches, because the save follows the editor's commit rather than
        // the key press itself. The text is stored exactly as typed, letters and space included.
        QTRY_COMPARE(logFile(), QByteArray("1-2-26\t150\t\n1-3-26\tabc 9\t\n"));
        // Although a row was clicked to reach the cell, after the edit is committed the member is
        // not left reviewing a row.
        QVERIFY(!Household::get().openMember()->isReviewing());
        list->clearSelection();
        QCOMPARE(label("Label1"), QStringLiteral("Down")); // "abc 9" reads as 0
    }

    // A log keeps the date form its rows are written in, whoever's desktop
    // opens it: US days on a Spanish desktop stay in December, and a new row
    // is written as they are.
    void datesInTheLogsOwnForm()
    {
        struct DefaultLocale {
            QLocale before;
            // Puts the default locale back when the test leaves, even when a failed check returns
            // from the function early.
            ~DefaultLocale() { QLocale::setDefault(before); }
        } restore;
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        // The clock's date text is in Spanish day-first form, yet the new row at the end is still
        // written `12-13-26` in the log's own form.
        core::Clock::setFixed(QDateTime(QDate(2026, 12, 13), QTime(9, 30)), QStringLiteral("13/12/26"));
        QByteArray log;
        // Days 1 to 12 would all read as valid dates if the day and month were swapped, so only
        // reading them month-first keeps every one of them in December.
        for (int day = 1; day <= 12; ++day)
            log += "12-" + QByteArray::number(day) + "-26\t150\t\n";
        prefs->write(LogFile::fileName(bob.name), log);
        open(bob);
        const OpenMember* member = Household::get().openMember();
        // `dateOf` reads a row's date month-first, as the log is written, rather than by the
        // desktop's locale.
        QCOMPARE(member->dateOf(w->log()->row(0)), std::optional<QDate>(QDate(2026, 12, 1)));
        QCOMPARE(member->dateOf(w->log()->row(11)), std::optional<QDate>(QDate(2026, 12, 12)));
        add(QStringLiteral("151"));
        QCOMPARE(logFile(), log + "12-13-26\t151\t\n");
        // The chart reads them so too: thirteen December days.
        w->Chart_Action();
        const QList<ChartMath::Reading> readings = ChartWindow::existing()->readings();
        // Twelve loaded rows plus the one just added.
        QCOMPARE(readings.size(), 13);
        for (const ChartMath::Reading& r : readings)
            QVERIFY(r.dated && ChartMath::dateOfDay(r.day).month() == 12);
    }

    void deletingRows()
    {
        prefs->write(LogFile::fileName(bob.name), "1-2-26\t150\t\n");
        open(bob);

        // Nothing selected: the question is asked, OK changes and saves nothing.
        w->listBox()->clearSelection();
        // The file is removed so that any save would create it again; the check below proves that
        // nothing was written.
        QFile::remove(prefs->file(LogFile::fileName(bob.name)));
        dialogs->answers = {true};
        QTest::mouseClick(child<QPushButton>("DeleteRow"), Qt::LeftButton);
        QCOMPARE(dialogs->shown,
                 QStringList{QStringLiteral("Are you sure that you want to delete that row?")});
        QCOMPARE(w->log()->rowCount(), 1);
        QVERIFY(!prefs->exists(LogFile::fileName(bob.name)));
        // Put back so the next steps start from the same one-row file.
        prefs->write(LogFile::fileName(bob.name), "1-2-26\t150\t\n"); // back as it was

        // Cancel keeps the row.
        clickRow(0);
        // The recorder answers the next question with Cancel.
        dialogs->answers = {false};
        QTest::mouseClick(child<QPushButton>("DeleteRow"), Qt::LeftButton);
        QCOMPARE(w->log()->rowCount(), 1);

        // The only row deleted: an existing, empty file.
        dialogs->answers = {true};
        QTest::mouseClick(child<QPushButton>("DeleteRow"), Qt::LeftButton);
        QCOMPARE(w->log()->rowCount(), 0);
        // Deleting the last row leaves the file in place with no lines, rather than removing it.
        QVERIFY(prefs->exists(LogFile::fileName(bob.name)));
        QCOMPARE(logFile(), QByteArray());
        // A delete ends the review that the row click started.
        QVERIFY(!Household::get().openMember()->isReviewing());
    }

    void deleteKeyDeletesTheSelectedRow()
    {
        prefs->write(LogFile::fileName(bob.name), "1-2-26\t150\t\n1-3-26\t148\t\n");
        open(bob);
        // Waits until the window is active so that key clicks reach the focused table.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTableView* list = w->listBox();
        const QStringList question{QStringLiteral("Are you sure that you want to delete that row?")};

        // No row selected: nothing is asked.
        list->setFocus();
        list->clearSelection();
        // With no selection the Delete key asks nothing, whereas the `DeleteRow` button asks even
        // then.
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(dialogs->shown, QStringList());

        // While a cell is edited the key is the editor's.
        clickRow(0);
        const QModelIndex comment = w->log()->index(0, LogRow::Comment);
        list->setCurrentIndex(comment);
        list->edit(comment);
        auto* editor = list->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        // The key goes to the cell editor and is not taken as a row delete.
        QTest::keyClick(editor, Qt::Key_Delete);
        QCOMPARE(dialogs->shown, QStringList());
        QTest::keyClick(editor, Qt::Key_Escape);

        // The question of "Delete Row": Cancel keeps the row, OK deletes it.
        list->setFocus();
        list->selectRow(0);
        dialogs->answers = {false};
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(dialogs->shown, question);
        QCOMPARE(w->log()->rowCount(), 2);
        dialogs->answers = {true};
        QTest::keyClick(list, Qt::Key_Delete);
        // One question is recorded for each key press: the cancelled one and the confirmed one.
        QCOMPARE(dialogs->shown, question + question);
        // Only the first row is gone from the file.
        QCOMPARE(logFile(), QByteArray("1-3-26\t148\t\n"));
    }

    void closingBringsTheMembersWindowBack()
    {
        // An accounts file with one member line, so the members window has a row to select when it
        // comes back.
        prefs->write(QStringLiteral("tarnwell-accounts.txt"),
                     "Bob\tLee\tM\t5\t11\t1985-01-01\tFalse\t150\t90807\n");
        // A log for an empty member name; closing the window removes it.
        prefs->write(LogFile::fileName(QString()), "stray\n");
        prefs->write(LogFile::fileName(bob.name), "1-2-26\t150\t\n1-3-26\t148\t\n");
        open(bob);
        add(QStringLiteral("149"));
        clickRow(0); // a review: the file is not rewritten from here on
        QVERIFY(Household::get().openMember()->isReviewing());
        // Written after the review began, to show that closing does not overwrite the file with
        // the window's rows.
        prefs->write(LogFile::fileName(bob.name), "changed elsewhere\n");
        w->close();
        QCOMPARE(logFile(), QByteArray("changed elsewhere\n"));
        // After closing, no member is open.
        QVERIFY(Household::get().openMember()->name().isEmpty());
        QVERIFY(!prefs->exists(LogFile::fileName(QString())));
        QVERIFY(!Window1::existing());
        Accounts* members = Accounts::existing();
        QVERIFY(members && members->isVisible());
        // The members window comes back at this height with its only row selected.
        QCOMPARE(members->y(), 70);
        QCOMPARE(members->selectedRow(), 0);
    }

    // Readings go in, the indicators and gauges follow; a clicked row is
    // reviewed until the selection is cleared.
    void indicatorsFollowTheLog()
    {
        // The fills that the trend boxes take in this test.
        const QColor grey(163, 163, 163), green(31, 255, 0), yellow(255, 255, 0), red(255, 0, 0);
        open(bob);
        // Before any reading the trend box is grey and the trend label is empty.
        QCOMPARE(fill("LastRowTrend"), grey);
        QCOMPARE(label("Label1"), QString());
        QCOMPARE(label("GoodGoal"), QStringLiteral("158"));
        QCOMPARE(label("MyGoal"), QStringLiteral("150"));
        QCOMPARE(slider("Slider1"), 0);
        // For this adult member these lines and texts are shown; the out-of-range youth test
        // checks that some of them are hidden.
        for (const char* name :
             {"Line1", "Line2", "Line3", "StaticText8", "StaticText9", "StaticText10", "StaticText11"})
            QVERIFY2(child<QWidget>(name)->isVisible(), name);

        add(QStringLiteral("165"));
        // The first reading already moves both gauges.
        QCOMPARE(slider("Slider1"), 55);
        QCOMPARE(slider("Slider2"), 52);
        add(QStringLiteral("158"));
        // 165 then 158 gives Down with a green fill; a second 158 gives Stable with yellow.
        QCOMPARE(fill("LastRowTrend"), green);
        QCOMPARE(label("Label1"), QStringLiteral("Down"));
        QCOMPARE(slider("Slider2"), 50);
        add(QStringLiteral("158"));
        QCOMPARE(fill("LastRowTrend"), yellow);
        QCOMPARE(label("Label1"), QStringLiteral("Stable"));
        for (int i = 0; i < 4; ++i)
            add(QStringLiteral("150"));
        // After seven rows (165, 158, 158 and four of 150) the seven-row box is still grey; adding
        // an eighth, much heavier row turns it red.
        QCOMPARE(fill("SevenRowTrend"), grey); // seven rows
        add(QStringLiteral("400"));
        QCOMPARE(fill("SevenRowTrend"), red);
        QCOMPARE(label("Label2"), QStringLiteral("Up"));
        QCOMPARE(label("Label3"), QString());
        QCOMPARE(slider("Slider1"), 100); // 133 shown at the gauge's end

        // Clicking the first row reviews it. Both trend boxes go grey, since that row has none
        // before it, and the gauge returns to the 55 it showed after that first reading.
        clickRow(0);
        QCOMPARE(w->selectedRow(), 0);
        QVERIFY(Household::get().openMember()->isReviewing());
        QCOMPARE(fill("LastRowTrend"), grey);
        QCOMPARE(fill("SevenRowTrend"), grey);
        QCOMPARE(slider("Slider1"), 55);

        // A click below the rows clears the selection: back to the last row.
        QTest::mouseClick(w->listBox()->viewport(), Qt::LeftButton, {},
                          QPoint(10, w->listBox()->viewport()->height() - 3));
        // The click lands three pixels above the viewport's bottom edge, below the eight rows,
        // which leaves no selected row.
        QCOMPARE(w->selectedRow(), -1);
        QCOMPARE(fill("SevenRowTrend"), red);
        QCOMPARE(slider("Slider1"), 100);
        // Neither the review nor its end shows a message.
        QVERIFY(dialogs->shown.isEmpty());
    }

    void youthOutOfRange()
    {
        prefs->write(LogFile::fileName(QStringLiteral("Cy Lee")), "1-2-26\t90\t\n1-3-26\t92\t\n");
        // Opened as a youth with 241 in the last field. The message records once that the member
        // is outside the 2 to 240 months it names.
        open({"Cy Lee", "M", "", "", "True", "100", 241});
        for (const char* name : {"Line1", "StaticText8", "StaticText11"})
            QVERIFY2(!child<QWidget>(name)->isVisible(), name);
        const QString adultMessage = QStringLiteral(
            "Member is not considered a youth (2 to 240 months old).  Please edit member's account "
            "to be adult (uncheck the Youth checkbox).");
        QCOMPARE(dialogs->shown, QStringList{adultMessage});
        // A direct update of the indicators does not show the message again, and neither does the
        // add below.
        w->updateIndicators();
        add(QStringLiteral("93"));
        QCOMPARE(dialogs->shown, QStringList{adultMessage}); // once per loaded member
        QCOMPARE(label("Label1"), QStringLiteral("Up"));     // the trends are still updated

        // Clicking a row while the age is out of range shows a second message instead of starting
        // a review.
        clickRow(0);
        QCOMPARE(dialogs->shown.last(), QStringLiteral("Age must be between 2 and 20 years."));
        QCOMPARE(w->selectedRow(), -1); // the click was consumed
        // The adult message and the age message, no more.
        QCOMPARE(dialogs->shown.size(), 2);
    }

    // A review ends with Escape in the table, and a click the age message
    // consumed leaves the boxes on the last row.
    void reviewEndsOnTheLastRow()
    {
        const QColor red(255, 0, 0), grey(163, 163, 163);
        prefs->write(LogFile::fileName(QStringLiteral("Cy Lee")), "1-1-26\t100\t\n1-2-26\t101\t\n1-3-26\t102\t\n");
        // The same out-of-range youth, now with three rising readings.
        open({"Cy Lee", "M", "", "", "True", "100", 241});
        QCOMPARE(label("Label1"), QStringLiteral("Up"));
        clickRow(0);
        QCOMPARE(dialogs->shown.last(), QStringLiteral("Age must be between 2 and 20 years."));
        QCOMPARE(w->selectedRow(), -1);
        // The click was consumed by the age message, so the boxes still show the last row: Up,
        // with a red fill.
        QCOMPARE(fill("LastRowTrend"), red);
        QCOMPARE(label("Label1"), QStringLiteral("Up"));

        // The same window switches to the default member, for whom a click does start a review.
        open(bob);
        add(QStringLiteral("150"));
        add(QStringLiteral("149"));
        clickRow(0);
        QCOMPARE(fill("LastRowTrend"), grey);
        // Escape in the table clears the selection, and the label again shows the last row's trend
        // of 150 to 149.
        QTest::keyClick(w->listBox(), Qt::Key_Escape);
        QCOMPARE(w->selectedRow(), -1);
        QCOMPARE(label("Label1"), QStringLiteral("Down"));
    }

    void longNamesShowWhole()
    {
        const QString name = QStringLiteral("Wwwwwwwwwwwwwwww Mmmmmmmmmmmmmmmm"); // 33 characters
        open({name, "M", "5", "11", "False", "150", 500});
        auto* shown = child<QLabel>("Name");
        QCOMPARE(shown->text(), name);
        // The label is widened to fit the whole name in its font.
        QVERIFY(shown->width() >= shown->fontMetrics().horizontalAdvance(name));
        // The label's centre is within one pixel of x 400, since halving its width drops odd
        // pixels; it also stays inside the 800-pixel width.
        QVERIFY(qAbs(shown->x() + shown->width() / 2 - 400) <= 1); // centred on the window
        QVERIFY(shown->x() >= 0 && shown->geometry().right() < 800);
        open(bob); // a short name: the layout's place
        // The same label widget goes back to its fixed place and size for a short name.
        QCOMPARE(shown->geometry(), QRect(300, 20, 200, 20));
    }

    void youthInRange()
    {
        open({"Cy Lee", "M", "", "", "True", "0", 30});
        // A youth in range gets no adult message, and its goal label shows 30.
        QCOMPARE(label("GoodGoal"), QStringLiteral("30"));
        add(QStringLiteral("30"));
        QCOMPARE(slider("Slider2"), 50);
        QCOMPARE(slider("Slider1"), 0); // goal 0
        // The weight table window exists but is not shown.
        QVERIFY(WeightTable2::existing() && !WeightTable2::existing()->isVisible());
        QVERIFY(dialogs->shown.isEmpty());
    }
};

TARNWELL_TEST_MAIN(TestWindow1)
#include "tst_window1.moc"
