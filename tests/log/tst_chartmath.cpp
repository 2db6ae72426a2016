/*
 * Checks the chart arithmetic, date parsing and CSV export and import of the weight log with Qt
 * Test. Most checks come in pairs: a `*_data` slot builds rows of inputs and expected results, and
 * the slot of the same name fetches each row, runs the `ChartMath`, `LogDate`, `Csv` or
 * `ImportPlan` calls and compares. Every call gets the same US English locale and the same fixed
 * day as today, so parsing, guessed days, ranges and projections come out the same on any machine
 * and on any date. The `log` and `day` helpers turn literal date and weight pairs into `LogRow`
 * lists and calendar dates into chart day numbers.
 */
#include "log/chartmath.h"
#include "log/logdate.h"
#include "log/csv.h"
#include "log/importplan.h"
#include "support/testsupport.h"

namespace {
// Month first, so a cell such as "12-13-26" reads as December 13 and not as a thirteenth month.
const QLocale us(QLocale::English, QLocale::UnitedStates);
// Two-digit years, the days guessed for undated readings, chart ranges and projections are all
// measured from this day, not from the clock.
const QDate today(2026, 12, 13);

// Each pair becomes a `LogRow` of date cell, weight cell and an empty comment; the literals are
// plain ASCII, read as Latin-1.
QList<LogRow> log(const QList<std::pair<const char*, const char*>>& rows)
{
    QList<LogRow> out;
    for (const auto& [date, weight] : rows)
        out.append(LogRow(QString::fromLatin1(date), QString::fromLatin1(weight), QString()));
    return out;
}
// Gives the chart's day number for a date as a double, the type that `Reading::day` is compared
// against below.
double day(int y, int m, int d)
{
    return ChartMath::dayOf(QDate(y, m, d));
}
} // namespace

// Each private slot is run by Qt Test as a test; a slot ending in `_data` feeds one row at a time
// to the slot of the same name.
class TestChartMath : public QObject {
    Q_OBJECT
private slots:
    void dates_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QDate>("date");
        // Dashes stand where the locale's short format has slashes, and the year has two digits.
        QTest::newRow("short date, two slashes turned") << "12-13-26" << QDate(2026, 12, 13);
        QTest::newRow("single digits") << "1-2-27" << QDate(2027, 1, 2);
        // Two-digit years land in either century: 76 gives 1976 while 26 and 27 give 2026 and
        // 2027, with today in December 2026.
        QTest::newRow("last century") << "7-4-76" << QDate(1976, 7, 4);
        // Valid only because 00 reads as 2000, a leap year.
        QTest::newRow("a leap day of a two-digit year") << "2-29-00" << QDate(2000, 2, 29);
        QTest::newRow("as the locale writes it") << "12/13/26" << QDate(2026, 12, 13);
        QTest::newRow("ISO") << "2026-12-13" << QDate(2026, 12, 13);
        QTest::newRow("free text") << "yesterday" << QDate();
        // February 31 gives no date at all rather than rolling over into March.
        QTest::newRow("impossible day") << "2-31-26" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void dates()
    {
        QFETCH(QString, cell);
        QFETCH(QDate, date);
        // `parse` returns an optional; `value_or(QDate())` turns "no date" into an invalid date,
        // so failing rows compare equal to `QDate()`.
        const auto parsed = LogDate::parse(cell, us, today);
        QCOMPARE(parsed.value_or(QDate()), date);
    }

    void readingsAndTrend_data()
    {
        QTest::addColumn<QList<LogRow>>("rows");
        QTest::addColumn<QList<double>>("days");
        QTest::addColumn<QList<double>>("trend");
        // Day 1: 150; day 2: 150 + 0.1 * (160 - 150) = 151; day 3: 151 + 0.1 * (140 - 151) = 149.9.
        QTest::newRow("10% a day")
            << log({{"12-1-26", "150"}, {"12-2-26", "160"}, {"12-3-26", "140"}})
            << QList<double>{day(2026, 12, 1), day(2026, 12, 2), day(2026, 12, 3)}
            << QList<double>{150, 151, 149.9};
        // Day 3 has no reading: 155 between them. 150, 150.5, 151.45.
        QTest::newRow("a day without a reading")
            << log({{"12-1-26", "150"}, {"12-3-26", "160"}}) << QList<double>{day(2026, 12, 1), day(2026, 12, 3)}
            << QList<double>{150, 151.45};
        // Two readings on one day count as their mean: 150, then 150 + 0.1 * (155 - 150).
        QTest::newRow("two readings a day")
            << log({{"12-1-26", "150"}, {"12-2-26", "150"}, {"12-2-26", "160"}})
            << QList<double>{day(2026, 12, 1), day(2026, 12, 2), day(2026, 12, 2)}
            << QList<double>{150, 150.5, 150.5};
        // "abc" is no number and 1600 is out of range, so both rows are dropped, leaving the same
        // readings and trend as the day-without-a-reading row.
        QTest::newRow("zero and absurd weights play no part")
            << log({{"12-1-26", "150"}, {"12-2-26", "abc"}, {"12-2-26", "1600"}, {"12-3-26", "160"}})
            << QList<double>{day(2026, 12, 1), day(2026, 12, 3)} << QList<double>{150, 151.45};
        // The undated rows "x" and "y" get days between their dated neighbours, Dec 2 and Dec 3,
        // and the steady 150 keeps the trend flat.
        QTest::newRow("undated between neighbours")
            << log({{"12-1-26", "150"}, {"x", "150"}, {"y", "150"}, {"12-4-26", "150"}})
            << QList<double>{day(2026, 12, 1), day(2026, 12, 2), day(2026, 12, 3), day(2026, 12, 4)}
            << QList<double>{150, 150, 150, 150};
        // With one reading the trend is that reading.
        QTest::newRow("single reading")
            << log({{"12-1-26", "150"}}) << QList<double>{day(2026, 12, 1)} << QList<double>{150};
        // Dates written in another locale's form: nothing is dated, the readings end today, not in 1970.
        QTest::newRow("none dated")
            << log({{"1 Dec 2026", "150"}, {"2 Dec 2026", "150"}})
            << QList<double>{day(2026, 12, 12), day(2026, 12, 13)} << QList<double>{150, 150};
    }
    void readingsAndTrend()
    {
        QFETCH(QList<LogRow>, rows);
        QFETCH(QList<double>, days);
        QFETCH(QList<double>, trend);
        // Readings come back in date order; the trend is then looked up by each reading's whole
        // day number, so two readings on one day share one trend value.
        const QList<ChartMath::Reading> r = ChartMath::readings(rows, us, today);
        const ChartMath::DailyTrend daily = ChartMath::dailyTrend(r);
        QCOMPARE(r.size(), days.size());
        for (qsizetype i = 0; i < r.size(); ++i) {
            QCOMPARE(r[i].day, days[i]);
            QCOMPARE(daily.at(qint64(r[i].day)), trend[i]);
        }
    }

    // Rows added at the end extend the readings worked out before them, and
    // their trend and weeks, exactly as working them all out again would,
    // where they follow them by date; otherwise the readings are left as
    // they were.
    void extendingByAddedRows_data()
    {
        QTest::addColumn<QList<LogRow>>("before");
        QTest::addColumn<QList<LogRow>>("added");
        QTest::addColumn<bool>("extended");
        // Forty rows from Oct 1: the offset `i + i / 5` skips a day after each five, so the last
        // lands on Nov 16; weights wobble by `(i * 7) % 5` on a fall of 0.1 a row, written to one
        // decimal.
        QList<LogRow> longer;
        for (int i = 0; i < 40; ++i)
            longer << LogRow(QDate(2026, 10, 1).addDays(i + i / 5).toString(QStringLiteral("M-d-yy")),
                             QString::number(180 + (i * 7) % 5 - i * 0.1, 'f', 1), QString());
        // Three readings that stay near 180, after which Dec 4 is the next day.
        const QList<LogRow> steady = log({{"12-1-26", "180"}, {"12-2-26", "180"}, {"12-3-26", "181"}});
        QTest::newRow("the next day") << steady << log({{"12-4-26", "180.5"}}) << true;
        QTest::newRow("the same day") << steady << log({{"12-3-26", "179"}}) << true;
        // Dec 14 falls weeks after the last row of `longer`, Nov 16, so a new week mean has to
        // start.
        QTest::newRow("days later, in a new week") << longer << log({{"12-14-26", "176.2"}}) << true;
        // A weight far from the trend that still follows by date extends the readings, marked
        // doubtful as a full rework would mark it.
        QTest::newRow("a typo") << longer << log({{"11-20-26", "17.6"}}) << true;
        // The two readings at 150 and 151 sit far from `longer`'s trend near 176, so the added 150
        // may confirm them, while 176 in the next row does not.
        QTest::newRow("confirming the two before it")
            << longer + log({{"11-20-26", "150"}, {"11-21-26", "151"}}) << log({{"11-22-26", "150"}}) << true;
        QTest::newRow("not confirming them")
            << longer + log({{"11-20-26", "150"}, {"11-21-26", "151"}}) << log({{"11-22-26", "176"}}) << true;
        QTest::newRow("after a doubtful first reading")
            << log({{"12-1-26", "18"}, {"12-2-26", "180"}}) << log({{"12-3-26", "181"}}) << true;
        QTest::newRow("several, one of them no weight")
            << steady << log({{"12-4-26", "180"}, {"12-5-26", "abc"}, {"12-5-26", "182"}}) << true;
        QTest::newRow("no reading") << steady << log({{"12-4-26", "abc"}}) << true;
        QTest::newRow("to a log without readings") << log({{"12-1-26", "0"}}) << log({{"12-4-26", "180"}}) << true;
        // Only dates count here: the 2020 row sits last in row order, but Dec 2 2026 still follows
        // the latest date, Dec 1 2026.
        QTest::newRow("after the log's years wrapped")
            << log({{"12-1-26", "180"}, {"1-1-20", "181"}}) << log({{"12-2-26", "180"}}) << true;
        // Nov 30 comes before the last reading's day, so the readings are left as they were.
        QTest::newRow("an earlier day") << steady << log({{"11-30-26", "180"}}) << false;
        QTest::newRow("undated") << steady << log({{"today", "180"}}) << false;
        QTest::newRow("after an undated reading")
            << steady + log({{"x", "180"}}) << log({{"12-6-26", "180"}}) << false;
        // One out-of-order row among the added rows refuses the whole extension, even though the
        // first row alone would fit.
        QTest::newRow("in order, then not") << steady << log({{"12-4-26", "180"}, {"12-2-26", "180"}}) << false;
    }
    void extendingByAddedRows()
    {
        QFETCH(QList<LogRow>, before);
        QFETCH(QList<LogRow>, added);
        QFETCH(bool, extended);
        // `readings` fills `check`, and `extend` takes it by reference; the same object is passed
        // again in the second `extend` below.
        ChartMath::DoubtfulCheck check;
        const QList<ChartMath::Reading> kept = ChartMath::readings(before, us, today, &check);
        QList<ChartMath::Reading> got = kept;
        ChartMath::DailyTrend daily = ChartMath::dailyTrend(got);
        QList<ChartMath::WeekMean> weeks = ChartMath::weeklyMeans(got);
        // `extend` gets the whole log and the index of its first added row; a value in the result
        // means it extended `got`, and that value is handed to `extendDailyTrend` and
        // `extendWeeklyMeans`.
        const std::optional<qsizetype> changed = ChartMath::extend(got, check, before + added, before.size(), us, today);
        QCOMPARE(bool(changed), extended);
        // A refused extension must leave `got` exactly as `kept`; an accepted one must match a
        // full rework of every row.
        const QList<ChartMath::Reading> want = extended ? ChartMath::readings(before + added, us, today) : kept;
        QCOMPARE(got.size(), want.size());
        for (qsizetype i = 0; i < got.size(); ++i) {
            QCOMPARE(got[i].row, want[i].row);
            QCOMPARE(got[i].day, want[i].day);
            QCOMPARE(got[i].dated, want[i].dated);
            QCOMPARE(got[i].doubtful, want[i].doubtful);
            // `QVERIFY` with `==` rather than `QCOMPARE`, because `QCOMPARE` on doubles compares
            // fuzzily and this test wants identical bits.
            QVERIFY(got[i].weight() == want[i].weight());
        }
        if (!changed)
            return;
        // To the last bit, as if worked out in full.
        ChartMath::extendDailyTrend(daily, got, *changed);
        const ChartMath::DailyTrend wantDaily = ChartMath::dailyTrend(want);
        QCOMPARE(daily.firstDay, wantDaily.firstDay);
        // Compared with `==` for the same reason: every daily value must be bit-for-bit what
        // `dailyTrend` gives on the full readings.
        QVERIFY(daily.values == wantDaily.values);
        ChartMath::extendWeeklyMeans(weeks, got, *changed);
        const QList<ChartMath::WeekMean> wantWeeks = ChartMath::weeklyMeans(want);
        QCOMPARE(weeks.size(), wantWeeks.size());
        for (qsizetype i = 0; i < weeks.size(); ++i) {
            QCOMPARE(weeks[i].monday, wantWeeks[i].monday);
            QCOMPARE(weeks[i].count, wantWeeks[i].count);
            QVERIFY(weeks[i].mean == wantWeeks[i].mean);
        }
        // And it goes on from there for the next one.
        const QList<LogRow> next = log({{"12-20-26", "176"}});
        // The first new row now sits after both `before` and `added`, and the same `check` is
        // reused, so state carried from the first extension is exercised.
        const auto more = ChartMath::extend(got, check, before + added + next, before.size() + added.size(), us, today);
        QVERIFY(more);
        ChartMath::extendDailyTrend(daily, got, *more);
        QVERIFY(daily.values == ChartMath::dailyTrend(ChartMath::readings(before + added + next, us, today)).values);
    }

    // A reading keeps its weight as the number read, to the last bit, for
    // weights written with up to six decimals.
    void readingWeightsAsRead()
    {
        // 1500 is still taken as a weight, and 0.9999996, under a pound, is not.
        const QList<const char*> weights = {"1", "150.2", "150.25", "99.999", "1234.567891", "1500", "0.9999996"};
        QList<std::pair<const char*, const char*>> rows;
        for (const char* w : weights)
            rows.append(std::pair("12-1-26", w));
        const QList<ChartMath::Reading> r = ChartMath::readings(log(rows), us, today);
        QCOMPARE(r.size(), weights.size() - 1); // the last, under a pound, is no reading
        for (qsizetype i = 0; i < r.size(); ++i)
            QVERIFY2(r[i].weight() == QByteArray(weights[i]).toDouble(), weights[i]);
    }

    // The rate and the projection worked out by hand. The rate is the
    // least-squares slope through each day's weight over the last 28 days
    // that hold readings; the projection starts from the daily trend T.
    // Within a stretch where the weight moves s lb a day, T(n) = w(n) + e(n),
    // e(n) = -9 s + 0.9^n (e0 + 9 s).
    void handWorkedProjections_data()
    {
        QTest::addColumn<QList<LogRow>>("rows");
        QTest::addColumn<double>("goal");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("text");
        // Writes a reading on each of `days` consecutive days; ten decimals keep the rounding of
        // the written text far below the 1e-6 tolerance on the rate.
        const auto ramp = [](QDate from, int days, double start, double perDay) {
            QList<LogRow> rows;
            for (int i = 0; i < days; ++i)
                rows << LogRow(from.addDays(i).toString(QStringLiteral("M-d-yy")),
                               QString::number(start + perDay * i, 'f', 10), QString());
            return rows;
        };
        // Daily, losing 1 lb a day from 200 (Dec 1) to 190 (Dec 11): -7 lb/week.
        // T(10) = 190 + 9 (1 - 0.9^10) = 195.861894039; to 180: 15.86 days, 16 after Dec 11.
        QTest::newRow("daily, losing") << ramp(QDate(2026, 12, 1), 11, 200, -1) << 180.0 << -7.0
                                       << "Goal reached around Sunday, December 27, 2026 at -7.0 lb/week";
        // A new log at exactly 2 lb a week for 11 days reads as 2 lb a week,
        // not as the lagging trend's -0.83. T(10) = 197.142857 + (18/7)(1 - 0.9^10)
        // = 198.817683; to 190: 30.86 days, 31 after Dec 11.
        QTest::newRow("new log, 2 lb a week") << ramp(QDate(2026, 12, 1), 11, 200, -2.0 / 7) << 190.0 << -2.0
                                              << "Goal reached around Monday, January 11, 2027 at -2.0 lb/week";
        // Weekly: 200, 198, 196, 194 on Nov 1, 8, 15, 22: -2 lb/week. The days between
        // lie on the line: T(21) = 194 + (18/7)(1 - 0.9^21) = 196.290065457;
        // to 190: 22.02 days, 23 after Nov 22.
        const QList<LogRow> weekly =
            log({{"11-1-26", "200"}, {"11-8-26", "198"}, {"11-15-26", "196"}, {"11-22-26", "194"}});
        QTest::newRow("weekly, losing") << weekly << 190.0 << -2.0
                                        << "Goal reached around Tuesday, December 15, 2026 at -2.0 lb/week";
        // Irregular, gaining: 150, 151, 151.5, 153 on days 0, 2, 5, 12 (Dec 1 on):
        // slope 19.375 / 82.75 = 0.234138973 lb/day, 1.638972810 lb/week.
        // T(Dec 13) = 151.501310551 (worked out day by day); to 160: 36.3 days, 37 after Dec 13.
        const QList<LogRow> irregular =
            log({{"12-1-26", "150"}, {"12-3-26", "151"}, {"12-6-26", "151.5"}, {"12-13-26", "153"}});
        QTest::newRow("irregular, gaining toward a higher goal")
            << irregular << 160.0 << 1.638972810 << "Goal reached around Tuesday, January 19, 2027 at 1.6 lb/week";
        // Same readings and rate, but the goal lies below while the weight rises, so no date is
        // given.
        QTest::newRow("irregular, gaining away from the goal")
            << irregular << 140.0 << 1.638972810 << "The trend is not moving toward the goal (1.6 lb/week).";
        // A goal of 0 counts as no goal set.
        QTest::newRow("no goal") << weekly << 0.0 << -2.0 << "No weight goal is set.";
        // Three equal weights give a rate of 0, and a steady trend gives no date.
        QTest::newRow("steady") << log({{"12-1-26", "150"}, {"12-6-26", "150"}, {"12-11-26", "150"}}) << 140.0
                                << 0.0 << "The trend is steady; no goal date can be projected.";
        // Against a trend of about 196.29 worked out above, a goal of 196 is reported as at the
        // goal, not as a date.
        QTest::newRow("at the goal") << weekly << 196.0 << -2.0 << "The trend is at the goal.";
        // After a gap of months only the readings since count: steady, not a loss.
        QTest::newRow("a gap of months")
            << ramp(QDate(2026, 6, 1), 28, 190, -0.2) + log({{"12-1-26", "150"}, {"12-6-26", "150"}, {"12-12-26", "150"}})
            << 140.0 << 0.0 << "The trend is steady; no goal date can be projected.";
        // -0.07 lb/week toward a goal 50 lb away: about 96 years.
        QTest::newRow("more than two years away")
            << log({{"12-1-26", "200"}, {"12-6-26", "199.95"}, {"12-11-26", "199.9"}}) << 150.0 << -0.07
            << "Goal reached in more than two years at this rate (-0.1 lb/week).";
        // A rate is still worked out from the old readings, 0.3 lb a day or 2.1 a week, but the
        // last reading, Nov 28 2024, is too long before today for a projection.
        QTest::newRow("a log left two years ago")
            << ramp(QDate(2024, 11, 1), 28, 200, -0.3) << 190.0 << -2.1
            << "No projection: the last reading was on Thursday, November 28, 2024.";
        // Dec 1 to Dec 10 spans nine days, one short of ten, so there is no rate, which NaN marks
        // here.
        QTest::newRow("three readings across nine days only")
            << log({{"12-1-26", "150"}, {"12-5-26", "149"}, {"12-10-26", "148"}}) << 140.0 << qQNaN()
            << "Too few readings for a projection: it needs three across at least ten days of the last four weeks.";
        // Dates such as "1 Nov 2026" are not read in the US locale, so all fourteen readings get
        // guessed days.
        QList<LogRow> undated;
        for (int i = 0; i < 14; ++i)
            undated << LogRow(QStringLiteral("%1 Nov 2026").arg(i + 1), QString::number(200 - i), QString());
        QTest::newRow("guessed days do not count")
            << undated << 140.0 << qQNaN()
            << "Too few readings for a projection: it needs three across at least ten days of the last four weeks.";
        // Of the four readings only Dec 1 and Dec 12 fall in the last four weeks, two too few
        // however far apart.
        QTest::newRow("older readings do not count")
            << log({{"10-1-26", "160"}, {"10-20-26", "158"}, {"12-1-26", "150"}, {"12-12-26", "149"}}) << 140.0
            << qQNaN()
            << "Too few readings for a projection: it needs three across at least ten days of the last four weeks.";
    }
    void handWorkedProjections()
    {
        QFETCH(QList<LogRow>, rows);
        QFETCH(double, goal);
        QFETCH(double, rate);
        QFETCH(QString, text);
        const auto readings = ChartMath::readings(rows, us, today);
        const std::optional<double> got = ChartMath::weeklyRate(readings);
        // An expected rate of NaN means `weeklyRate` must return none; any other rate must come
        // back within 1e-6, and a failure prints the value it got.
        QCOMPARE(bool(got), !qIsNaN(rate));
        if (got)
            QVERIFY2(qAbs(*got - rate) < 1e-6, qPrintable(QString::number(*got, 'f', 9)));
        // The projection starts from the full daily trend and today; `describe` words it in the
        // locale, with its date and rate.
        QCOMPARE(ChartMath::describe(ChartMath::project(readings, ChartMath::dailyTrend(readings), goal, today), us),
                 text);
    }

    // A reading far from the trend is doubtful and plays no part in it,
    // until the next two readings come near it.
    void doubtfulReadings_data()
    {
        QTest::addColumn<QList<LogRow>>("rows");
        QTest::addColumn<QList<bool>>("doubtful");
        QTest::addColumn<double>("trend"); // on the last reading's day
        // The 18.0 lies far from 180, so it is skipped and the trend stays at 180 through Dec 4.
        QTest::newRow("a typo") << log({{"12-1-26", "180"}, {"12-2-26", "180"}, {"12-3-26", "18.0"}, {"12-4-26", "180"}})
                                << QList<bool>{false, false, true, false} << 180.0;
        // Nothing follows the 150 yet, so it stays doubtful and the trend stays 180.
        QTest::newRow("the last reading, not yet confirmed")
            << log({{"12-1-26", "180"}, {"12-2-26", "180"}, {"12-3-26", "180"}, {"12-4-26", "150"}})
            << QList<bool>{false, false, false, true} << 180.0;
        // Once confirmed, all three count: 180 + 0.1 * (150 - 180) = 177, then 174.4, then 174.4 +
        // 0.1 * (150 - 174.4) = 171.96.
        QTest::newRow("confirmed by the next two")
            << log({{"12-1-26", "180"}, {"12-2-26", "180"}, {"12-3-26", "150"}, {"12-4-26", "151"}, {"12-5-26", "150"}})
            << QList<bool>{false, false, false, false, false} << 171.96;
        // The trend then starts at 180, not 18, and moves to 180 + 0.1 * (181 - 180) = 180.1.
        QTest::newRow("a mistyped first reading")
            << log({{"12-1-26", "18"}, {"12-2-26", "180"}, {"12-3-26", "181"}}) << QList<bool>{true, false, false}
            << 180.1;
        // Readings are listed by date, so the doubtful 1080 of Dec 4 comes last although its row
        // is third.
        QTest::newRow("by date, not by row")
            << log({{"12-3-26", "180"}, {"12-1-26", "180"}, {"12-4-26", "1080"}, {"12-2-26", "180"}})
            << QList<bool>{false, false, false, true} << 180.0;
        // 163 is within a tenth of 180, that is 18 lb, so it counts: 180 + 0.1 * (163 - 180) =
        // 178.3.
        QTest::newRow("within a tenth of the trend") << log({{"12-1-26", "180"}, {"12-2-26", "180"}, {"12-3-26", "163"}})
                                                     << QList<bool>{false, false, false} << 178.3;
    }
    void doubtfulReadings()
    {
        QFETCH(QList<LogRow>, rows);
        QFETCH(QList<bool>, doubtful);
        QFETCH(double, trend);
        const QList<ChartMath::Reading> r = ChartMath::readings(rows, us, today);
        QList<bool> got;
        for (const ChartMath::Reading& reading : r)
            got << reading.doubtful;
        QCOMPARE(got, doubtful);
        QCOMPARE(ChartMath::dailyTrend(r).at(qint64(r.last().day)), trend);
        const ChartMath::Statistics s = ChartMath::statistics(r);
        QCOMPARE(s.doubtful, int(doubtful.count(true)));
        QVERIFY(s.lowest >= 150);
    }

    void roundSteps_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("step");
        // 181.2 to 185.8 widens to whole pounds, 181 to 186, with a step of 1.
        QTest::newRow("a few pounds") << 181.2 << 185.8 << 181.0 << 186.0 << 1.0;
        QTest::newRow("twenty pounds") << 150.0 << 193.0 << 150.0 << 200.0 << 10.0;
        QTest::newRow("a dozen pounds") << 176.3 << 188.9 << 175.0 << 190.0 << 5.0;
        QTest::newRow("a pound and a bit") << 180.1 << 181.4 << 180.0 << 181.5 << 0.5;
        // 95 steps of 0.02 come out a hair above 1.9: the axis still starts at the reading.
        QTest::newRow("a step that rounds past the low end") << 1.9 << 2.0 << 1.9 << 2.0 << 0.02;
    }
    void roundSteps()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, step);
        // The step must match exactly, the ends within 1e-9, since steps such as 0.02 are not
        // exact in binary.
        const ChartMath::Scale s = ChartMath::roundScale(low, high);
        QCOMPARE(s.step, step);
        QVERIFY(qAbs(s.low - from) < 1e-9 && qAbs(s.high - to) < 1e-9);
        // Every reading on the axis, to the last bit, in every unit.
        QVERIFY2(s.low <= low && s.high >= high, qPrintable(QString::number(s.low, 'g', 17)));
        // `weightScale` takes pounds in every unit and returns ends compared against the same
        // pound values, so its ends too must enclose the readings.
        for (const Units::Weight unit :
             {Units::Weight::Pounds, Units::Weight::Kilograms, Units::Weight::Stones}) {
            const ChartMath::WeightScale w = ChartMath::weightScale(low, high, unit);
            QVERIFY2(w.low <= low && w.high >= high, qPrintable(QString::number(w.low, 'g', 17)));
        }
    }

    // In stones: whole pounds or stones, 4 to 8 ticks over the readings.
    void stonesSteps_data()
    {
        // Steps are given in pounds: 7 is one stone and 70 is ten.
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("step");
        QTest::newRow("145 to 150 lb") << 144.0 << 151.0 << 1.0;
        QTest::newRow("a pound") << 150.2 << 150.6 << 1.0;
        QTest::newRow("ten pounds") << 170.0 << 184.0 << 2.0;
        QTest::newRow("a stone and a bit") << 168.6 << 185.4 << 7.0;
        QTest::newRow("three stone") << 160.0 << 200.0 << 7.0;
        QTest::newRow("a lifetime") << 100.0 << 300.0 << 70.0;
    }
    void stonesSteps()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, step);
        const ChartMath::WeightScale w = ChartMath::weightScale(low, high, Units::Weight::Stones);
        QCOMPARE(w.step, step);
        QVERIFY2(w.ticks.size() >= 4 && w.ticks.size() <= 8, qPrintable(QString::number(w.ticks.size())));
        QVERIFY(w.low <= low && w.high >= high);
        // Every tick must fall on a whole multiple of the step, with no remainder at all.
        for (double t : w.ticks)
            QCOMPARE(std::fmod(t, step), 0.0);
    }

    void ticksOnWholeDaysWeeksMonths()
    {
        using T = ChartMath::TimeTicks;
        const qint64 dec1 = qint64(day(2026, 12, 1));
        // Over seven days, Dec 1 to Dec 7, there is a tick on each day, both ends included.
        const T days = ChartMath::timeTicks(dec1, dec1 + 6);
        QCOMPARE(days.unit, T::Days);
        QCOMPARE(days.days.size(), 7);
        // Over four weeks the ticks go by week, each on a Monday, `dayOfWeek` 1.
        const T weeks = ChartMath::timeTicks(dec1, dec1 + 27);
        QCOMPARE(weeks.unit, T::Weeks);
        for (qint64 d : weeks.days)
            QCOMPARE(ChartMath::dateOfDay(double(d)).dayOfWeek(), 1);
        // Jan 15 to Dec 20 gives month ticks on the first of a month, and only six of them because
        // every other month is skipped.
        const T months = ChartMath::timeTicks(qint64(day(2026, 1, 15)), qint64(day(2026, 12, 20)));
        QCOMPARE(months.unit, T::Months);
        for (qint64 d : months.days)
            QCOMPARE(ChartMath::dateOfDay(double(d)).day(), 1);
        QCOMPARE(months.days.size(), 6); // every other month: each label has its room
    }

    void dayMonthInTheLocalesOrder_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown");
        QTest::newRow("en_US") << "en_US" << "Oct 5";
        QTest::newRow("de_DE") << "de_DE" << "5. Okt.";
        QTest::newRow("fr_FR") << "fr_FR" << "5 oct.";
        QTest::newRow("es_ES") << "es_ES" << "5 oct";
    }
    void dayMonthInTheLocalesOrder()
    {
        QFETCH(QString, locale);
        QFETCH(QString, shown);
        const QLocale l(locale);
        // `dayMonthFormat` yields a pattern that `QLocale::toString` fills in, with day and month
        // in the locale's order and its own abbreviations.
        QCOMPARE(l.toString(QDate(2026, 10, 5), ChartMath::dayMonthFormat(l)), shown);
    }

    void weeklyMeans()
    {
        // Mon Nov 30 - Sun Dec 6: 150, 152 -> 151; Dec 7: 149.
        const auto means = ChartMath::weeklyMeans(
            ChartMath::readings(log({{"11-30-26", "150"}, {"12-6-26", "152"}, {"12-7-26", "149"}}), us, today));
        // Nov 30 2026 is a Monday, so Nov 30 and Dec 6 share one week and Dec 7 opens the next.
        QCOMPARE(means.size(), 2);
        QCOMPARE(ChartMath::dateOfDay(double(means[0].monday)), QDate(2026, 11, 30));
        QCOMPARE(means[0].mean, 151.0);
        QCOMPARE(means[1].mean, 149.0);
        // Three of 1.9 add up to a sum whose third is a hair below 1.9.
        const auto same = ChartMath::weeklyMeans(ChartMath::readings(
            log({{"12-1-26", "1.9"}, {"12-2-26", "1.9"}, {"12-3-26", "1.9"}}), us, today));
        QCOMPARE(same.size(), 1);
        // Compared exactly: the mean must come back as 1.9 itself, not the sum divided by three.
        QVERIFY2(same[0].mean == 1.9, qPrintable(QString::number(same[0].mean, 'g', 17)));
    }

    void absurdDaysHaveNoDate()
    {
        // NaN, infinity and day numbers far beyond any calendar give an invalid date rather than a
        // wrapped or clamped one.
        for (double d : {qQNaN(), qInf(), 4.98e20, -1e300})
            QVERIFY(!ChartMath::dateOfDay(d).isValid());
    }

    // By date, whatever the rows' order; an undated reading between its neighbours.
    void statistics()
    {
        // Rows are out of date order, so first and last go by date: 190 on Nov 1 and 178 on Dec 5,
        // a change of 178 - 190 = -12.
        auto s = ChartMath::statistics(
            ChartMath::readings(log({{"12-1-26", "180"}, {"12-5-26", "178"}, {"11-1-26", "190"}}), us, today));
        QCOMPARE(s.first, 190.0);
        QCOMPARE(s.firstDate, QDate(2026, 11, 1));
        QCOMPARE(s.last, 178.0);
        QCOMPARE(s.lastDate, QDate(2026, 12, 5));
        QCOMPARE(s.change, -12.0);
        QCOMPARE(s.lowestDate, QDate(2026, 12, 5));
        QCOMPARE(s.highestDate, QDate(2026, 11, 1));

        // The undated 155.5 gets a day between its dated neighbours and is the highest, yet it has
        // no date to show.
        s = ChartMath::statistics(
            ChartMath::readings(log({{"12-3-26", "150"}, {"x", "155.5"}, {"12-1-26", "149"}}), us, today));
        QCOMPARE(s.first, 149.0);
        QCOMPARE(s.last, 150.0);
        QCOMPARE(s.highest, 155.5);
        QCOMPARE(s.highestDate, QDate());
        QCOMPARE(s.change, 1.0);
        // `from` and `to` span the dated readings only, while `count` includes the undated one.
        QCOMPARE(s.from, QDate(2026, 12, 1));
        QCOMPARE(s.to, QDate(2026, 12, 3));
        QCOMPARE(s.count, 3);
    }

    void csvRoundTrip()
    {
        const QList<LogRow> rows = {
            LogRow(QStringLiteral("12-1-26"), QStringLiteral("150"), QStringLiteral("ran, then ate")),
            LogRow(QStringLiteral("12-2-26"), QStringLiteral("149.5"), QStringLiteral("said \"hi\"")),
            LogRow(QStringLiteral("12-3-26"), QStringLiteral("148"), QStringLiteral("=1+1 @home")),
            // A comment that already looks guarded keeps its own mark.
            LogRow(QStringLiteral("12-4-26"), QStringLiteral("147"), QStringLiteral("'=1+1"))};
        // Dates go out in ISO form and lines end in CRLF; a comma or quote in a comment puts it in
        // quotes with each inner quote doubled.
        const QByteArray csv = Csv::exportLog(rows, us, today);
        QCOMPARE(csv, QByteArray("date,weight_lb,comment\r\n"
                                 "2026-12-01,150,\"ran, then ate\"\r\n"
                                 "2026-12-02,149.5,\"said \"\"hi\"\"\"\r\n"
                                 "2026-12-03,148,'=1+1 @home\r\n" // never run as a formula
                                 "2026-12-04,147,''=1+1\r\n"));
        const Csv::Import back = Csv::importLog(csv, us, today);
        QVERIFY(back.error.isEmpty());
        QVERIFY(back.rejected.isEmpty());
        QCOMPARE(back.format, QStringLiteral("Tarnwell"));
        const QList<LogRow> backRows =
            ImportPlan(back, {}, [](const LogRow&) { return std::optional<QDate>(); }, Units::Weight::Pounds).newRows();
        QCOMPARE(backRows, rows);
        // Exporting the imported rows must reproduce the same bytes.
        QCOMPARE(Csv::exportLog(backRows, us, today), csv);
    }


    // What a range of the chart shows: its readings by day, thinned out for
    // long logs, and the trend sampled over it.
    void ranges_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QList<int>>("shown");
        // Rows out of date order: the range follows the dates.
        QTest::newRow("four weeks") << 28 << QList<int>{3, 1, 2};
        // A year reaches back past Jun 1 2026, adding row 0 first; Jan 1 2025, row 4, stays out.
        QTest::newRow("a year") << 365 << QList<int>{0, 3, 1, 2};
        // A range of 0 days means the whole log, so the earliest row, 4, leads.
        QTest::newRow("all") << 0 << QList<int>{4, 0, 3, 1, 2};
    }
    void ranges()
    {
        QFETCH(int, days);
        QFETCH(QList<int>, shown);
        const QList<ChartMath::Reading> readings =
            ChartMath::readings(log({{"6-1-26", "160"}, {"12-1-26", "150"}, {"12-10-26", "149"}, {"11-20-26", "152"},
                                     {"1-1-25", "170"}}),
                                us, today);
        QList<int> rows;
        // `rangeStart` gives the range's first day and `firstFrom` the index of the first reading
        // from then on; readings are in date order, so every reading after it is in the range.
        for (int i = ChartMath::firstFrom(readings, ChartMath::rangeStart(readings, days, today));
             i < readings.size(); ++i)
            rows << readings[i].row;
        QCOMPARE(rows, shown);
    }

    void thinningKeepsEachStretchsExtremes()
    {
        QList<ChartMath::Reading> readings;
        for (int i = 0; i < 10; ++i) {
            ChartMath::Reading r;
            r.day = i;
            r.row = i;
            r.dated = true;
            // Weights fall 0.1 a day, with 5 lb added on every third day: 155, 149.9, 149.8,
            // 154.7, 149.6, 149.5, 154.4, 149.3, 149.2, 154.1.
            r.setWeight(150.0 + (i % 3 == 0 ? 5 : 0) - i * 0.1);
            readings.append(r);
        }
        QList<int> all;
        for (int i = 0; i < 10; ++i)
            all << i;
        // `thinned` takes the index to start from and the most points to draw, and gives the
        // indexes drawn.
        QCOMPARE(ChartMath::thinned(readings, 0, 20), all); // few enough: every reading
        // At most 4 points, two a stretch: stretches of five, the highest and the lowest of each, in order.
        QCOMPARE(ChartMath::thinned(readings, 0, 4), (QList<int>{0, 4, 6, 8}));
        // Starting at index 10, past the last reading, yields no points.
        QCOMPARE(ChartMath::thinned(readings, 10, 4), QList<int>());
        // A doubtful reading is never drawn among them.
        readings[3].doubtful = true;
        QVERIFY(!ChartMath::thinned(readings, 0, 20).contains(3));
        // From index 2 every reading is drawn but the doubtful index 3.
        QCOMPARE(ChartMath::thinned(readings, 2, 20), (QList<int>{2, 4, 5, 6, 7, 8, 9}));
    }

    void trendPointsEndOnTheLastDay_data()
    {
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("most");
        QTest::addColumn<int>("points");
        QTest::newRow("a point a day") << 10 << 100 << 10;
        QTest::newRow("every third day, the last among them") << 10 << 4 << 4;
        QTest::newRow("every third day, plus the last") << 11 << 4 << 5;
        QTest::newRow("one day") << 1 << 100 << 1;
    }
    void trendPointsEndOnTheLastDay()
    {
        QFETCH(int, span);
        QFETCH(int, most);
        QFETCH(int, points);
        // A trend starting on day 100 and falling 1 a day from 150.
        ChartMath::DailyTrend daily;
        daily.firstDay = 100;
        for (int d = 0; d < span; ++d)
            daily.values << 150 - d;
        // Asking from day 90, before the trend, starts at its first day, 100.
        const auto sampled = ChartMath::trendPoints(daily, 90, most); // before the trend: from its first day
        QCOMPARE(sampled.size(), points);
        QCOMPARE(sampled.first(), (std::pair<qint64, double>{100, 150}));
        // Over 10 days, 4 points go every third day and hit day 109, the last; over 11 days, days
        // 100, 103, 106 and 109 miss day 110, so it is added, making 5.
        QCOMPARE(sampled.last(), (std::pair<qint64, double>{daily.lastDay(), 150.0 - (span - 1)}));
        QVERIFY(ChartMath::trendPoints({}, 0, most).isEmpty());
    }
};

// Expands to the test program's entry for this class; the `.moc` include below builds the
// meta-object code that `Q_OBJECT` and the slots need.
TARNWELL_TEST_MAIN(TestChartMath)
#include "tst_chartmath.moc"
