/*
 * Tests the weight chart window, its reports as PDF or print, and its CSV export and import,
 * against a sixty-day log written fresh before each test. init() makes a new preferences folder
 * and dialog recorder, fixes the clock at the day of the last reading, makes a member current and
 * opens the window returned by memberData(). Dialogs are answered ahead of time: file names are
 * queued in RecordingDialogs and modal dialogs are handled through onNextModal. Results come from
 * the chart's accessors, its accessible text, or the text pdftotext and pdfinfo pull from written
 * PDFs. Expected numbers and dates are formatted in the default locale, so the checks hold on any
 * desktop locale.
 */
#include "accounts/ui/accounts.h"
#include "gui/printing.h"
#include "core/clock.h"
#include "log/chartmath.h"
#include "log/ui/chartwindow.h"
#include "log/ui/report.h"
#include "log/reportcontent.h"
#include "log/logfile.h"
#include "log/ui/window1.h"
#include "support/faults.h"
#include "app/app.h"
#include "support/testsupport.h"
#include "tables/ui/weighttablewindow.h"

#include <QAccessible>
#include <QChart>
#include <QCategoryAxis>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTableView>

using testing::onNextModal;
using testing::PrefsFolder;
using testing::press;
using testing::RecordingDialogs;

namespace {

// Sixty days of readings from 2026-10-15, falling half a pound a day.
QByteArray sixtyDays()
{
    // Day i weighs 200 - i/2 with integer division, so the weight drops a pound every second day:
    // days 0 and 1 weigh 200, day 59 weighs 171. Days 0, 10, ..., 50 carry a note named by their
    // index; other lines still end with the tab before an empty comment.
    QByteArray log;
    for (int i = 0; i < 60; ++i)
        log += QDate(2026, 10, 15).addDays(i).toString(Qt::ISODate).toUtf8() + '\t' +
               QByteArray::number(200 - i / 2) + '\t' + (i % 10 == 0 ? "note " + QByteArray::number(i) : "") +
               '\n';
    return log;
}

QString pdfText(const QString& pdf, int page = 0)
{
    QProcess p;
    // Layout mode keeps columns apart; with a page number, -f and -l both name it so only that
    // page comes out, and "-" sends the text to standard output.
    QStringList args{QStringLiteral("-layout")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    p.start(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-"));
    // A missing tool or a run past thirty seconds leaves the text empty, so every check on it
    // fails.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Numbers and dates as the desktop's locale shows them ("72,6" and
// "Donnerstag, 15. Oktober 2026" on a German one).
QString tenths(double value)
{
    return QLocale().toString(value, 'f', 1);
}
QString longDate(int y, int m, int d)
{
    return QLocale().toString(QDate(y, m, d), QLocale::LongFormat);
}

} // namespace

class TestChart : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<PrefsFolder> prefs;
    std::unique_ptr<RecordingDialogs> dialogs;
    Window1* w = nullptr;

    ChartWindow* openChart()
    {
        // The window counts only if it exists and is visible, so a click that opened nothing gives
        // nullptr.
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Chart")), Qt::LeftButton);
        ChartWindow* chart = ChartWindow::existing();
        return chart && chart->isVisible() ? chart : nullptr;
    }
    // The report's options, answered when they come up: the range at
    // `range` in the list (0: the whole log), every reading or not; or
    // cancelled.
    void answerReportOptions(int range, bool all = false, bool cancel = false)
    {
        // Handles the next modal dialog: records its object name, and sets the range list and
        // checkbox only if that dialog has them.
        onNextModal([this, range, all, cancel](QDialog* d) {
            optionsSeen << d->objectName();
            if (auto* combo = d->findChild<QComboBox*>(QStringLiteral("ReportRange")))
                combo->setCurrentIndex(range);
            if (auto* box = d->findChild<QCheckBox*>(QStringLiteral("PrintAllReadings")))
                box->setChecked(all);
            cancel ? d->reject() : d->accept();
        });
    }
    // Object names of the options dialogs answered; a test clears it before counting them.
    QStringList optionsSeen;

    // The log as stored on disk, to tell whether an import changed the file.
    QString logFile() { return QString::fromUtf8(prefs->read(LogFile::fileName(QStringLiteral("Bob Lee")))); }

private slots:
    void init()
    {
        // Each test gets a new preferences folder and dialog recorder.
        prefs = std::make_unique<PrefsFolder>();
        dialogs = std::make_unique<RecordingDialogs>();
        // The clock stands at 9:30 on day 59, the last reading's day, with the short date and time
        // strings the report pages show.
        core::Clock::setFixed(QDateTime(QDate(2026, 12, 13), QTime(9, 30)), QStringLiteral("12/13/26"),
                              QStringLiteral("9:30 AM"));
        prefs->write(LogFile::fileName(QStringLiteral("Bob Lee")), sixtyDays());
        // A goal of 160, below every one of the sixty readings; the member is made current before
        // the window is taken and opened.
        testing::Member bob;
        bob.goal = QStringLiteral("160");
        bob.makeCurrent();
        w = testing::app()->memberData();
        w->openMember();
    }
    void cleanup()
    {
        testing::deleteWindows();
        Printing::setRunner({});
        dialogs.reset();
        prefs.reset();
    }

    void opensAndFollowsTheLog()
    {
        ChartWindow* chart = openChart();
        QVERIFY(chart);
        QCOMPARE(chart->windowTitle(), QStringLiteral("Weight Chart"));
        QCOMPARE(chart->pointsDrawn(), 60);
        QVERIFY2(chart->projectionText().startsWith(QStringLiteral("Goal reached around")),
                 qPrintable(chart->projectionText()));

        // 150 where the trend is near 175: doubtful, a ring apart, marked in
        // the log, and the trend and the projection take no notice of it.
        const QString projection = chart->projectionText();
        // The trend at the sixtieth reading, checked again once the doubtful one is added.
        const double trend = chart->trendOn(chart->readings().last());
        const auto add = [&](const char* weight) {
            w->weightField()->setText(QLatin1StringView(weight));
            w->AddData_Action();
        };
        // The chart's readings grow at once, while the log model's mark is polled with QTRY_VERIFY
        // below.
        add("150");
        QCOMPARE(chart->readings().size(), 61);
        QVERIFY(chart->readings().last().doubtful);
        // The doubtful reading isn't drawn, so still 60 points.
        QCOMPARE(chart->pointsDrawn(), 60);
        QCOMPARE(chart->trendOn(chart->readings().at(59)), trend);
        QCOMPARE(chart->projectionText(), projection);
        // Row 60 is the new reading; row 59, the day before, stays unmarked.
        QTRY_VERIFY(w->log()->index(60, LogRow::Weight).data(LogModel::DoubtfulRole).toBool());
        QVERIFY(!w->log()->index(59, LogRow::Weight).data(LogModel::DoubtfulRole).toBool());
        QVERIFY(w->log()->index(60, LogRow::Weight).data(Qt::ToolTipRole).toString().startsWith(u"Doubtful"));
        // Noon UTC on the clock's day at 150 lands on the doubtful reading.
        chart->showReading(QPointF(QDateTime(QDate(2026, 12, 13), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch(), 150));
        QVERIFY2(chart->readingText().endsWith(u"doubtful, far from the trend"), qPrintable(chart->readingText()));
        // Two more near it confirm it: a real loss, taken into the trend.
        add("151");
        add("150");
        // All three new readings are drawn now, 60 + 3 = 63, and the first of them loses its mark.
        QCOMPARE(chart->pointsDrawn(), 63);
        QTRY_VERIFY(!w->log()->index(60, LogRow::Weight).data(LogModel::DoubtfulRole).toBool());

        QTest::mouseClick(chart->findChild<QPushButton*>(QStringLiteral("Range4Weeks")), Qt::LeftButton);
        // Four weeks holds fewer than 40 of the 63 readings; All brings every one back.
        QVERIFY(chart->pointsDrawn() < 40);
        QTest::mouseClick(chart->findChild<QPushButton*>(QStringLiteral("RangeAll")), Qt::LeftButton);
        QCOMPARE(chart->pointsDrawn(), 63);

        // Deleting a row, or editing one, redraws it too.
        w->log()->setData(w->log()->index(62, 1), QStringLiteral("abc"));
        // "abc" in the weight column of the last row makes it unreadable, and the chart drops it:
        // 63 readings become 62.
        QCOMPARE(chart->readings().size(), 62);

        // The date in the desktop's own form, not as the cell has it.
        chart->showReading(
            QPointF(QDateTime(QDate(2026, 10, 15), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch(), 200));
        // Weight and note joined by em dashes after the locale's long date.
        QCOMPARE(chart->readingText(), QLocale().toString(QDate(2026, 10, 15), QLocale::LongFormat) +
                                           QStringLiteral(" \u2014 200 lb \u2014 note 0"));

        // Ctrl+G brings the same window back; closing the log closes it.
        w->Chart_Action();
        QCOMPARE(ChartWindow::existing(), chart);
        w->close();
        // Either the window is gone or it is hidden; both pass.
        QVERIFY(!ChartWindow::existing() || !ChartWindow::existing()->isVisible());
    }

    void readableAxes()
    {
        // Four weeks of the falling log (184 to 171 lb): the axis fits them on a
        // round step; the goal (160) is an arrow at the bottom edge, not a
        // stretched axis; the time ticks are whole days or Mondays, evenly spaced.
        ChartWindow* chart = openChart();
        // The axis must cover the four weeks' readings yet stay within 165..195, so the goal of
        // 160 never widens it.
        QTest::mouseClick(chart->findChild<QPushButton*>(QStringLiteral("Range4Weeks")), Qt::LeftButton);
        QCategoryAxis* y = chart->weightAxis();
        QVERIFY2(y->min() >= 165 && y->max() <= 195, qPrintable(QStringLiteral("%1..%2").arg(y->min()).arg(y->max())));
        QVERIFY(y->min() <= 171 && y->max() >= 184);
        // Labels read back as numbers in the default locale, in axis order.
        const auto steps = [y] {
            QList<double> values;
            for (const QString& label : y->categoriesLabels())
                values << QLocale().toDouble(label);
            return values;
        };
        const QList<double> lb = steps();
        QVERIFY(lb.size() >= 3);
        // The step comes from the first two labels, and every label must be a whole multiple of
        // it.
        const double step = lb[1] - lb[0];
        QVERIFY2(QList<double>({1, 2, 5, 10}).contains(step), qPrintable(y->categoriesLabels().join(u',')));
        for (double value : lb)
            QCOMPARE(std::fmod(value, step), 0.0);
        QVERIFY2(chart->edgeLabels().contains(QStringLiteral("Goal 160 lb")), qPrintable(chart->edgeLabels().join(u',')));

        // In kilograms the same readings get round kilogram steps and the goal
        // its kilogram value.
        chart->setWeightUnit(Units::Weight::Kilograms);
        const QList<double> kg = steps();
        QVERIFY(kg.size() >= 3);
        const double kgStep = kg[1] - kg[0];
        QVERIFY2(QList<double>({0.5, 1, 2, 5}).contains(kgStep), qPrintable(y->categoriesLabels().join(u',')));
        // The top label may stop less than one step below the highest reading in kilograms.
        QVERIFY(kg.first() <= 171 * Units::kilogramsPerPound && kg.last() >= 184 * Units::kilogramsPerPound - kgStep);
        // 160 lb is about 72.57 kg, shown to one decimal as 72.6.
        QVERIFY2(chart->edgeLabels().contains(QStringLiteral("Goal %1 kg").arg(tenths(72.6))),
                 qPrintable(chart->edgeLabels().join(u',')));
        QCOMPARE(y->titleText(), QStringLiteral("kg"));
        // In stones, whole pounds or stones, 4 to 8 of them.
        chart->setWeightUnit(Units::Weight::Stones);
        // In stones only the count of labels is bounded, 4 to 8.
        QVERIFY2(y->categoriesLabels().size() >= 4 && y->categoriesLabels().size() <= 8,
                 qPrintable(y->categoriesLabels().join(u',')));
        QVERIFY2(y->min() >= 160 && y->max() <= 200, qPrintable(y->categoriesLabels().join(u',')));
        // Back to pounds for the time axis checks.
        chart->setWeightUnit(Units::Weight::Pounds);

        for (ChartWindow::Range range : {ChartWindow::FourWeeks, ChartWindow::All}) {
            chart->setRange(range);
            QList<QDate> ticks;
            // Tick labels carry day and month only; a year is appended to parse them, which works
            // because every reading of this log falls in one year.
            for (const QString& label : chart->timeLabels())
                ticks << QLocale().toDate(label + QStringLiteral(" 2026"),
                                          ChartMath::dayMonthFormat(QLocale()) + QStringLiteral(" yyyy"));
            QVERIFY2(ticks.size() >= 3, qPrintable(chart->timeLabels().join(u',')));
            const qint64 gap = ticks[0].daysTo(ticks[1]);
            // Ticks one or two days apart, or one or two weeks apart; the gap must hold across all
            // ticks, and week gaps must land on Mondays.
            QVERIFY(gap == 1 || gap == 2 || gap == 7 || gap == 14);
            for (qsizetype i = 1; i < ticks.size(); ++i) {
                QCOMPARE(ticks[i - 1].daysTo(ticks[i]), gap);
                QVERIFY(gap <= 2 || ticks[i].dayOfWeek() == Qt::Monday);
            }
        }

        // A goal within the readings is a line across, no arrow.
        chart->setLog(w->log(), QStringLiteral("Bob Lee"), 180, std::nullopt);
        // With a goal of 180, inside the readings, no edge label remains.
        QCOMPARE(chart->edgeLabels(), QStringList());
    }

    // The ideal weight is rounded once, as it is shown: 159.9 lb is 160 lb
    // and 72.5 kg, as Member Data shows it, never the 72.6 kg of 160 lb.
    void idealWeightRoundedOnlyToShow()
    {
        ChartWindow* chart = openChart();
        chart->setRange(ChartWindow::FourWeeks);
        // 159.9 lb shows as 160 lb; in kilograms 159.9 × 0.4536 ≈ 72.53, shown as 72.5, whereas
        // converting the shown 160 would give 72.57 and 72.6.
        chart->setIdealWeight(159.9);
        QVERIFY2(chart->edgeLabels().contains(QStringLiteral("Ideal weight 160 lb")),
                 qPrintable(chart->edgeLabels().join(u',')));
        chart->setWeightUnit(Units::Weight::Kilograms);
        QVERIFY2(chart->edgeLabels().contains(QStringLiteral("Ideal weight %1 kg").arg(tenths(72.5))),
                 qPrintable(chart->edgeLabels().join(u',')));
    }

    void readableWithoutSeeing()
    {
        // A screen reader gets the chart as text, and the arrow keys step
        // through the readings, each said with its date, weight and comment.
        ChartWindow* chart = openChart();
        // The chart view is found by object name; its accessible interface gives the text a screen
        // reader reads.
        QWidget* view = chart->findChild<QWidget*>(QStringLiteral("Chart"));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(view);
        QVERIFY(a);
        const QString description = a->text(QAccessible::Description);
        // Each expected sentence is looked for on its own, so their order isn't checked; the trend
        // of -3.5 is half a pound a day times seven.
        for (const QString& part :
             {QStringLiteral("Weight chart of Bob Lee: 60 readings shown, from %1 to %2.")
                  .arg(longDate(2026, 10, 15), longDate(2026, 12, 13)),
              QStringLiteral("First reading: %1 \u2014 200 lb \u2014 note 0.").arg(longDate(2026, 10, 15)),
              QStringLiteral("Last reading: %1 \u2014 171 lb.").arg(longDate(2026, 12, 13)),
              QStringLiteral("Trend: %1 lb a week.").arg(tenths(-3.5)), chart->projectionText(),
              // each part a sentence, the projection too
              QStringLiteral(". Left and Right step through the readings")})
            QVERIFY2(description.contains(part), qPrintable(description));

        view->setFocus();
        // Home selects the first reading; the accessible name then matches readingText() with a
        // prefix.
        QTest::keyClick(view, Qt::Key_Home);
        QCOMPARE(a->text(QAccessible::Name),
                 QStringLiteral("Weight chart: %1 \u2014 200 lb \u2014 note 0").arg(longDate(2026, 10, 15)));
        QCOMPARE(chart->readingText(), QStringLiteral("%1 \u2014 200 lb \u2014 note 0").arg(longDate(2026, 10, 15)));
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Weight chart: %1 \u2014 200 lb").arg(longDate(2026, 10, 16)));
        QTest::keyClick(view, Qt::Key_End);
        // After End, Right leaves the selection on the last reading; Left then moves back one day.
        QTest::keyClick(view, Qt::Key_Right); // stays on the last
        QCOMPARE(chart->readingText(), QStringLiteral("%1 \u2014 171 lb").arg(longDate(2026, 12, 13)));
        QTest::keyClick(view, Qt::Key_Left);
        QCOMPARE(chart->readingText(), QStringLiteral("%1 \u2014 171 lb").arg(longDate(2026, 12, 12)));

        // In four weeks the description tells that range only.
        chart->setRange(ChartWindow::FourWeeks);
        // Four weeks back from the clock's day, counting both ends, is 29 daily readings.
        QVERIFY2(a->text(QAccessible::Description)
                     .contains(QStringLiteral("29 readings shown, from %1").arg(longDate(2026, 11, 15))),
                 qPrintable(a->text(QAccessible::Description)));
    }

    void remembersWhereItWas()
    {
        ChartWindow* chart = openChart();
        // Only the size is compared after reopening; the position isn't checked.
        chart->setGeometry(140, 120, 900, 640);
        const QRect placed = chart->geometry();
        chart->close();
        // Deleting the window makes openChart() build a new one, which must come back at the
        // stored size.
        delete chart;
        chart = openChart();
        QCOMPARE(chart->geometry().size(), placed.size());
        QVERIFY(prefs->exists(QStringLiteral("tarnwell-windows.ini")));
    }

    void reportInAPdf()
    {
        // A comment longer than its column wraps within its row; a word longer
        // than the column is broken, not cut; so is a weight cell with words.
        QStringList words;
        for (int i = 1; i <= 40; ++i)
            words << QStringLiteral("word%1").arg(i);
        // Column 2 is the comment and column 1 the weight: row 30 gets forty words, row 40 one
        // 300-letter word, row 45 a weight followed by words.
        QVERIFY(w->log()->setData(w->log()->index(30, 2), words.join(u' ')));
        const QString longWord = QStringLiteral("abcdefghij").repeated(30);
        QVERIFY(w->log()->setData(w->log()->index(40, 2), longWord));
        QVERIFY(w->log()->setData(w->log()->index(45, 1), QStringLiteral("180 after a big breakfast")));
        // A typing error far from the trend is listed, marked, and counted apart.
        QVERIFY(w->log()->setData(w->log()->index(50, 1), QStringLiteral("90")));
        ChartWindow* chart = openChart();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        dialogs->fileNames = {pdf};
        optionsSeen.clear();
        answerReportOptions(0);
        chart->saveReportAsPdf();
        // The options dialog came up exactly once.
        QCOMPARE(optionsSeen, QStringList{QStringLiteral("ReportOptions")});
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("Weight report for Bob Lee")), qPrintable(text.left(500)));
        QVERIFY(text.contains(QStringLiteral("Range: Whole log, from %1 to %2")
                                  .arg(longDate(2026, 10, 15), longDate(2026, 12, 13))));
        for (const char* label : {"First", "Last", "Lowest", "Highest", "Change", "Weekly rate", "Projection", "Age",
                                  "Sex", "Height", "Goal", "Ideal weight", "Monthly summary"})
            QVERIFY2(text.contains(QLatin1StringView(label)), label);
        QVERIFY(text.contains(QStringLiteral("Goal reached around")));
        QVERIFY(text.contains(QStringLiteral("5 ft 11 in")));
        QVERIFY(text.contains(QStringLiteral("Weight (lb)")));
        // 5 ft 11 in and the last reading, 171 lb: 703 * 171 / 71² = 23.8.
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("BMI +%1 ").arg(QRegularExpression::escape(tenths(23.8))))),
                 qPrintable(text.left(2000)));
        QVERIFY(text.contains(tenths(200) + QStringLiteral(" lb on ") + longDate(2026, 10, 15)));
        // Every reading by its full date, each once.
        for (int i = 0; i < 60; ++i) {
            const QDate d = QDate(2026, 10, 15).addDays(i);
            // Each reading's date in long form must appear at least once.
            QVERIFY2(text.count(longDate(d.year(), d.month(), d.day())) >= 1, qPrintable(QString::number(i)));
        }
        QVERIFY(text.contains(QStringLiteral("note 50")));
        // Word boundaries keep word1 from matching inside word10 to word19, so each word must
        // appear whole.
        for (const QString& word : words)
            QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(word))), qPrintable(word));
        // With all whitespace removed, text wrapped or broken across lines reads as one piece
        // again.
        const QString joined = QString(text).remove(QRegularExpression(QStringLiteral("\\s")));
        QVERIFY(joined.contains(longWord));
        QVERIFY(joined.contains(QStringLiteral("180afterabigbreakfast")));
        QVERIFY(joined.contains(QStringLiteral("90(doubtful)")));
        QVERIFY(text.contains(QStringLiteral("60 readings; 1 doubtful, left out of the figures")));
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        info.waitForFinished();
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Title: +Weight report for Bob Lee: Whole log\n"))));
        // pdftotext ends each page with a form feed, so their count is the page count; each page
        // is then extracted alone.
        const int pages = int(text.count(u'\f'));
        QVERIFY(pages >= 2);
        for (int p = 1; p <= pages; ++p) {
            const QString page = pdfText(pdf, p);
            QVERIFY2(page.contains(QStringLiteral("page %1").arg(p)), qPrintable(page.right(300)));
            // The footer uses the fixed clock's strings from init().
            QVERIFY(page.contains(QStringLiteral("9:30 AM, 12/13/26")));
        }

        // The last four weeks: the header, statistics and readings cover
        // those alone, and the window keeps its own range.
        chart->setFocus();
        // Home moves the window's own selection to the first reading; it must still be there after
        // the report.
        QTest::keyClick(chart->findChild<QWidget*>(QStringLiteral("Chart")), Qt::Key_Home);
        dialogs->fileNames = {pdf};
        // Index 1 in the range list is the last four weeks.
        answerReportOptions(1);
        chart->saveReportAsPdf();
        const QString weeks = pdfText(pdf);
        QVERIFY2(weeks.contains(QStringLiteral("Range: Last 4 weeks, from %1 to %2")
                                    .arg(longDate(2026, 11, 15), longDate(2026, 12, 13))),
                 qPrintable(weeks.left(800)));
        QVERIFY(!weeks.contains(longDate(2026, 10, 15)));
        QVERIFY(weeks.contains(QStringLiteral("29 readings")));
        QCOMPARE(chart->pointsDrawn(), 59); // all but the doubtful one
        // The narrower report leaves the window's range and its selected reading as they were.
        QVERIFY(chart->readingText().contains(longDate(2026, 10, 15)));

        // Cancelled options: no file dialog, nothing written.
        QFile::remove(pdf);
        // The queued name stays unused because cancelled options never reach the file dialog; it
        // is cleared afterwards so nothing stays queued.
        dialogs->fileNames = {pdf};
        answerReportOptions(0, false, true);
        chart->saveReportAsPdf();
        QCOMPARE(dialogs->fileNames.size(), 1);
        dialogs->fileNames.clear();
        QVERIFY(!QFileInfo::exists(pdf));

        // A folder that cannot be written: told, with the reason, nothing left.
        testing::setMode(dir.path(), 0555);
        const QString blocked = dir.filePath(QStringLiteral("blocked.pdf"));
        dialogs->fileNames = {blocked};
        answerReportOptions(0);
        {
            // ObeyPermissions applies only within this block, around the one save into the 0555
            // folder.
            testing::ObeyPermissions obey;
            chart->saveReportAsPdf();
        }
        // Write permission is restored before the checks, so the temporary folder can still be
        // removed.
        testing::setMode(dir.path(), 0755);
        QCOMPARE(dialogs->errors.size(), 1);
        QVERIFY(dialogs->errors.first().contains(QDir::toNativeSeparators(blocked)));
        QVERIFY2(dialogs->errors.first().contains(QStringLiteral("Permission denied")), qPrintable(dialogs->errors.first()));
        // A report is written once: nothing will try again.
        QVERIFY2(!dialogs->errors.first().contains(QStringLiteral("again")), qPrintable(dialogs->errors.first()));
        QVERIFY(!QFileInfo::exists(blocked));

        // A report cancelled on its progress stops drawing.
        Report report;
        report.rows = w->log()->rows();
        report.readings = chart->readings();
        report.selection = ReportContent::select(report.readings, ReportContent::Span::Whole, QDate(2026, 12, 13), true);
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("cancelled.pdf")));
        QList<qsizetype> told;
        // The callback answers false at its first call, with 0 done, so draw() stops and returns
        // false; told shows it was called once.
        QVERIFY(!report.draw(&printer, QString(), [&](qsizetype done, qsizetype) {
            told << done;
            return false;
        }));
        QCOMPARE(told, QList<qsizetype>{0});

        // The print dialog, cancelled, prints nothing; cancelled options do
        // not come to it.
        bool asked = false;
        // The runner stands in for the print dialog: it records that it was called and returns
        // false, as a cancelled dialog would.
        Printing::setRunner([&](QWidget*, const Printing::Draw&) { return !(asked = true); });
        answerReportOptions(0, false, true);
        chart->printReport();
        QVERIFY(!asked);
        answerReportOptions(0);
        chart->printReport();
        QVERIFY(asked);
    }

    // First, last and the change follow the dates, not the rows' order.
    void reportByDate()
    {
        // Rows out of date order: the earliest date comes last.
        w->log()->setRows({LogRow(QStringLiteral("2026-12-01"), QStringLiteral("180"), QString()),
                           LogRow(QStringLiteral("2026-12-05"), QStringLiteral("178"), QString()),
                           LogRow(QStringLiteral("2026-11-01"), QStringLiteral("190"), QString())});
        ChartWindow* chart = openChart();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        dialogs->fileNames = {pdf};
        answerReportOptions(0);
        chart->saveReportAsPdf();
        const QString text = pdfText(pdf);
        // Matches the label, any run of spaces, then the value escaped for the regex; the date
        // part is left out when the date is invalid.
        const auto figure = [&](const char* label, double pounds, QDate date) {
            const QString value = tenths(pounds) + QStringLiteral(" lb") +
                                  (date.isValid() ? QStringLiteral(" on ") + longDate(date.year(), date.month(), date.day())
                                                  : QString());
            return text.contains(QRegularExpression(QStringLiteral("%1 +%2").arg(QLatin1StringView(label),
                                                                                  QRegularExpression::escape(value))));
        };
        QVERIFY2(figure("First", 190, QDate(2026, 11, 1)), qPrintable(text));
        QVERIFY(figure("Last", 178, QDate(2026, 12, 5)));
        QVERIFY(figure("Lowest", 178, QDate(2026, 12, 5)));
        QVERIFY(figure("Highest", 190, QDate(2026, 11, 1)));
        // The change is last minus first by date: 178 - 190 = -12.
        QVERIFY(figure("Change", -12, QDate()));
        // The readings by date.
        const qsizetype nov = text.indexOf(longDate(2026, 11, 1), text.indexOf(QStringLiteral("Comment")));
        // Searching from the "Comment" header skips the statistics, so this finds the date in the
        // readings table.
        QVERIFY(nov > 0);
        QVERIFY(nov < text.indexOf(longDate(2026, 12, 1), nov));
    }

    // Ten thousand daily readings, about 27 years: a few pages by default;
    // with every reading asked for, each row once.
    void reportOfALongLog_data()
    {
        QTest::addColumn<bool>("all");
        QTest::newRow("the last twelve months") << false;
        QTest::newRow("every reading") << true;
    }
    void reportOfALongLog()
    {
        QFETCH(bool, all);
        Report report;
        const QDate first(2000, 1, 1);
        // Weights cycle through 180, 180.5, ..., 183 as i % 7 runs 0 to 6; each row's comment r<i>
        // names its index.
        for (int i = 0; i < 10000; ++i)
            report.rows << LogRow(first.addDays(i).toString(Qt::ISODate), QString::number(180 + (i % 7) / 2.0),
                                  QStringLiteral("r%1").arg(i));
        // Today is the day after the last reading, 10000 days after the first.
        const QDate today = first.addDays(10000);
        report.readings = ChartMath::readings(report.rows, QLocale(QLocale::English), today);
        report.selection = ReportContent::select(report.readings, ReportContent::Span::Whole, today, all);
        QTemporaryDir dir;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("long.pdf")));
        QVERIFY(report.draw(&printer, QString()));
        const QString text = pdfText(printer.outputFileName());
        const int pages = int(text.count(u'\f'));
        // The total is accepted in the default locale's form or in English.
        QVERIFY2(text.contains(QLocale().toString(10000) + QStringLiteral(" readings")) ||
                     text.contains(QStringLiteral("10,000 readings")),
                 qPrintable(text.left(1000)));
        QSet<QString> listed;
        qsizetype count = 0;
        // Each rN found is counted; a set the same size as the count shows no reading is listed
        // twice.
        for (auto it = QRegularExpression(QStringLiteral("\\br(\\d+)\\b")).globalMatch(text); it.hasNext(); ++count)
            listed << it.next().captured(1);
        QCOMPARE(listed.size(), count);
        if (all) {
            QCOMPARE(count, 10000);
        } else {
            // Twelve months of daily readings is 365 to 367 rows, allowing for a leap day and
            // whether both ends are included.
            QVERIFY(count >= 365 && count <= 367);
            QVERIFY2(pages <= 15, qPrintable(QString::number(pages)));
        }
    }

    void csvExportAndImport()
    {
        ChartWindow* chart = openChart();
        QTemporaryDir dir;
        const QString exported = dir.filePath(QStringLiteral("bob.csv"));
        dialogs->fileNames = {exported};
        QTest::mouseClick(chart->findChild<QPushButton*>(QStringLiteral("ExportCsv")), Qt::LeftButton);
        QFile f(exported);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray csv = f.readAll();
        // Comma-separated with CRLF line ends, header first; 61 line ends are the header and the
        // sixty readings.
        QVERIFY(csv.startsWith("date,weight_lb,comment\r\n2026-10-15,200,note 0\r\n"));
        QCOMPARE(csv.count('\n'), 61);

        const QString before = logFile();
        const QString incoming = dir.filePath(QStringLiteral("in.csv"));
        QFile in(incoming);
        QVERIFY(in.open(QIODevice::WriteOnly));
        in.write("Date;Weight_lb;Comment\n2026-12-13;149,5;\"a; b\"\n2026-12-12;x;bad\n2026-12-13;149.5;again\n"
                 "2026-10-15;200;there already\n");
        in.close();

        // The preview shows each reading: its line, its value in the file, the
        // weight it stores, its day and what becomes of it; in another unit,
        // every weight and every verdict follows. Cancelled: nothing added.
        QStringList counts, statuses, inFile, statusesInKilograms;
        QString rejected, unitText;
        dialogs->fileNames = {incoming};
        // The preview is read while open: column 0 is the file's line, 1 the value as written, 4
        // what becomes of the reading.
        onNextModal([&](QDialog* d) {
            const auto* rows = d->findChild<QTableView*>(QStringLiteral("PreviewRows"));
            const auto column = [&](int c) {
                QStringList out;
                for (int r = 0; r < rows->model()->rowCount(); ++r)
                    out << rows->model()->index(r, c).data().toString();
                return out;
            };
            counts << d->findChild<QLabel*>(QStringLiteral("PreviewCounts"))->text();
            statuses = column(4);
            inFile = column(0) + column(1);
            rejected = d->findChild<QPlainTextEdit*>(QStringLiteral("PreviewRejected"))->toPlainText();
            auto* unit = d->findChild<QComboBox*>(QStringLiteral("ImportUnit"));
            unitText = unit->currentText() + u' ' + d->findChild<QLabel*>(QStringLiteral("UnitBasis"))->text();
            unit->setFocus();
            // Down in the unit list selects kilograms; statuses and counts are read again after
            // it.
            QTest::keyClick(unit, Qt::Key_Down); // kilograms
            statusesInKilograms = column(4);
            counts << d->findChild<QLabel*>(QStringLiteral("PreviewCounts"))->text() +
                          d->findChild<QPushButton*>(QStringLiteral("AddRows"))->text();
            press(d, "Cancel");
        });
        QTest::mouseClick(chart->findChild<QPushButton*>(QStringLiteral("ImportCsv")), Qt::LeftButton);
        QCOMPARE(unitText, QStringLiteral("pounds (the file says so)"));
        QCOMPARE(inFile, (QStringList{"2", "4", "5", "149,5 lb", "149.5 lb", "200 lb"}));
        QCOMPARE(statuses, (QStringList{"New", "Repeated in the file", "In the log already"}));
        QCOMPARE(statusesInKilograms, (QStringList{"New", "Repeated in the file", "New"}));
        QVERIFY2(counts[0].startsWith(QStringLiteral("1 reading will be added")), qPrintable(counts[0]));
        QVERIFY2(counts[1].contains(QStringLiteral("Add 2 Readings")), qPrintable(counts[1]));
        QVERIFY(rejected.contains(QStringLiteral("line 3: the weight cannot be read")));
        // Cancel leaves both the file on disk and the model unchanged.
        QCOMPARE(logFile(), before);
        QCOMPARE(w->log()->rowCount(), 60);

        // Confirmed: in its place by date (after the last row, of the same day), existing rows untouched.
        dialogs->fileNames = {incoming};
        // Accepted with no unit change: one reading is added, 60 + 1 = 61 rows.
        onNextModal([&](QDialog* d) { press(d, "AddRows"); });
        QTest::mouseClick(chart->findChild<QPushButton*>(QStringLiteral("ImportCsv")), Qt::LeftButton);
        QCOMPARE(w->log()->rowCount(), 61);
        // The file's old content stays unchanged at its start.
        QVERIFY(logFile().startsWith(before));
        // The decimal comma is read as 149.5, and the quoted comment keeps its semicolon.
        QCOMPARE(w->log()->row(60).cell(LogRow::Weight), u"149.5");
        QCOMPARE(w->log()->row(60).cell(LogRow::Comment), u"a; b");
        QCOMPARE(chart->readings().size(), 61);
    }
};

TARNWELL_TEST_MAIN(TestChart)
#include "tst_chart.moc"
