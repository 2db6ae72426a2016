/*
 * Checks the figures a report is built from. These are per-month counts, mean, lowest, highest and
 * change, a body mass index from pounds and inches, which readings a span covers and lists, and an
 * age in months split into years and months. Readings come from the local helpers `at` and
 * `daily`, whose day numbers come from ChartMath::dayOf. Each data function's rows reach the slot
 * of the same name through QFETCH.
 */
#include "log/reportcontent.h"

#include "support/testsupport.h"

using ChartMath::Reading;
using ReportContent::Month;
using ReportContent::Span;

namespace {
// Gives the day number a reading carries for a calendar date, so test rows can be written as
// dates.
double day(int y, int m, int d)
{
    return ChartMath::dayOf(QDate(y, m, d));
}
// A dated reading; `doubtful` ones play no part in the figures.
Reading at(double day, double weight, bool doubtful = false)
{
    Reading r;
    r.day = day;
    r.dated = true;
    r.setWeight(weight);
    r.doubtful = doubtful;
    return r;
}
// A reading a day from `first` for `days` days.
QList<Reading> daily(QDate first, int days)
{
    QList<Reading> readings;
    // Every reading weighs 150, so the selection counts depend only on the days. From 2025-01-01,
    // 730 days end on 2026-12-31, because both years have 365 days.
    for (int i = 0; i < days; ++i)
        readings << at(ChartMath::dayOf(first.addDays(i)), 150);
    return readings;
}
} // namespace

// Lets QTest keep lists of readings and months in data columns.
Q_DECLARE_METATYPE(QList<Reading>)
Q_DECLARE_METATYPE(QList<Month>)

class TestReportContent : public QObject {
    Q_OBJECT
private slots:
    void monthly_data()
    {
        QTest::addColumn<QList<Reading>>("readings");
        QTest::addColumn<QList<Month>>("months");
        QTest::newRow("none") << QList<Reading>() << QList<Month>();
        // A Month is written as year, month, count, doubtful, mean, lowest, highest, change, the
        // order the comparison below reads them in. Here the mean is (190 + 180 + 185) / 3 = 185.
        QTest::newRow("one month: mean, lowest, highest, no change")
            << QList<Reading>{at(day(2026, 11, 1), 190), at(day(2026, 11, 15), 180), at(day(2026, 11, 30), 185)}
            << QList<Month>{{2026, 11, 3, 0, 185, 180, 190, std::nullopt}};
        // The change is the mean's since the month before; a month without
        // readings between them is left out.
        QTest::newRow("change across a missing month")
            << QList<Reading>{at(day(2026, 9, 30), 190), at(day(2026, 11, 1), 184), at(day(2026, 11, 2), 182)}
            << QList<Month>{{2026, 9, 1, 0, 190, 190, 190, std::nullopt}, {2026, 11, 2, 0, 183, 182, 184, -7.0}};
        // A doubtful reading is counted but takes no part in the figures.
        QTest::newRow("doubtful left out of the figures")
            << QList<Reading>{at(day(2026, 12, 1), 180), at(day(2026, 12, 2), 18, true), at(day(2026, 12, 3), 178)}
            << QList<Month>{{2026, 12, 3, 1, 179, 178, 180, std::nullopt}};
        // December's change of -4 is 176 less October's 180. It passes over November, whose only
        // reading is doubtful. November's zero figures go unchecked, because the slot compares
        // figures only when some reading is not doubtful.
        QTest::newRow("a month of doubtful readings only has no figures, nor does the next one's change lean on it")
            << QList<Reading>{at(day(2026, 10, 5), 180), at(day(2026, 11, 5), 18, true), at(day(2026, 12, 5), 176)}
            << QList<Month>{{2026, 10, 1, 0, 180, 180, 180, std::nullopt},
                            {2026, 11, 1, 1, 0, 0, 0, std::nullopt},
                            {2026, 12, 1, 0, 176, 176, 176, -4.0}};
        // December's 170 and January's 171 give a change of 1 across the change of year.
        QTest::newRow("year boundary")
            << QList<Reading>{at(day(2026, 12, 31), 170), at(day(2027, 1, 1), 171)}
            << QList<Month>{{2026, 12, 1, 0, 170, 170, 170, std::nullopt}, {2027, 1, 1, 0, 171, 171, 171, 1.0}};
    }
    void monthly()
    {
        QFETCH(QList<Reading>, readings);
        QFETCH(QList<Month>, months);
        const QList<Month> got = ReportContent::monthly(readings);
        QCOMPARE(got.size(), months.size());
        for (qsizetype i = 0; i < got.size(); ++i) {
            const Month &g = got[i], &m = months[i];
            QCOMPARE(QDate(g.year, g.month, 1), QDate(m.year, m.month, 1));
            QCOMPARE(g.count, m.count);
            QCOMPARE(g.doubtful, m.doubtful);
            // A month whose readings are all doubtful has no figures to compare, so they are
            // skipped.
            if (g.count > g.doubtful) {
                QCOMPARE(g.mean, m.mean);
                QCOMPARE(g.lowest, m.lowest);
                QCOMPARE(g.highest, m.highest);
            }
            // The change must be present exactly when expected before its value is compared.
            QCOMPARE(g.change.has_value(), m.change.has_value());
            if (m.change)
                QCOMPARE(*g.change, *m.change);
        }
    }

    void bmi_data()
    {
        QTest::addColumn<double>("pounds");
        QTest::addColumn<double>("inches");
        QTest::addColumn<double>("bmi"); // 0: none
        // Matches 703 × 180 / 71² = 126540 / 5041 ≈ 25.10. The second row gives 703 × 120 / 64² ≈
        // 20.60.
        QTest::newRow("5 ft 11, 180 lb") << 180.0 << 71.0 << 25.1;
        QTest::newRow("5 ft 4, 120 lb") << 120.0 << 64.0 << 20.6;
        QTest::newRow("no height") << 180.0 << 0.0 << 0.0;
        QTest::newRow("no weight") << 0.0 << 71.0 << 0.0;
    }
    void bmi()
    {
        QFETCH(double, pounds);
        QFETCH(double, inches);
        QFETCH(double, bmi);
        const std::optional<double> got = ReportContent::bmi(pounds, inches);
        // A zero height or weight must give no value. Any other value is compared after rounding
        // to one decimal.
        QCOMPARE(got.has_value(), bmi > 0);
        if (got)
            QCOMPARE(std::round(*got * 10) / 10, bmi);
    }

    void selection_data()
    {
        QTest::addColumn<QList<Reading>>("readings");
        QTest::addColumn<int>("span");
        QTest::addColumn<bool>("listAll");
        QTest::addColumn<int>("inRange");
        QTest::addColumn<int>("firstListed"); // index of the first reading listed
        QTest::addColumn<bool>("shortened");
        const QList<Reading> twoYears = daily(QDate(2025, 1, 1), 730); // to 2026-12-31
        // Index 364 is 2025-12-31, so the listed readings run from there to 2026-12-31, 366 of
        // them. With listAll the list starts at index 0 and the log is not shortened.
        QTest::newRow("whole log of two years: the last twelve months listed")
            << twoYears << int(Span::Whole) << false << 730 << 364 << true;
        QTest::newRow("whole log of two years, every reading asked for")
            << twoYears << int(Span::Whole) << true << 730 << 0 << false;
        QTest::newRow("last year: all listed") << twoYears << int(Span::OneYear) << false << 366 << 364 << false;
        // The four weeks ending 2026-12-31 take indexes 701 to 729, which is 729 − 28, 29 readings
        // with both ends counted.
        QTest::newRow("last 4 weeks") << twoYears << int(Span::FourWeeks) << false << 29 << 701 << false;
        QTest::newRow("a short log") << daily(QDate(2026, 10, 1), 10) << int(Span::Whole) << false << 10 << 0 << false;
        QTest::newRow("empty") << QList<Reading>() << int(Span::Whole) << false << 0 << 0 << false;
    }
    void selection()
    {
        QFETCH(QList<Reading>, readings);
        QFETCH(int, span);
        QFETCH(bool, listAll);
        QFETCH(int, inRange);
        QFETCH(int, firstListed);
        QFETCH(bool, shortened);
        // The span ends on 2026-12-31, the day of the last daily reading.
        const auto s = ReportContent::select(readings, Span(span), QDate(2026, 12, 31), listAll);
        QCOMPARE(s.range.size(), inRange);
        QCOMPARE(s.shortened, shortened);
        // Listed readings run from firstListed to the last index, so their count is the rest of
        // the log. An empty range lists nothing.
        QCOMPARE(s.listed.size(), inRange == 0 ? 0 : readings.size() - firstListed);
        if (!s.listed.isEmpty()) {
            QCOMPARE(s.listed.first(), firstListed);
            QCOMPARE(s.listed.last(), int(readings.size()) - 1);
        }
    }

    void age_data()
    {
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("years");
        QTest::addColumn<int>("rest");
        // 500 months is 41 years (492 months) and 8 months left over.
        QTest::newRow("adult") << 500 << 41 << 8;
        QTest::newRow("whole years") << 120 << 10 << 0;
        QTest::newRow("unknown") << 0 << 0 << 0;
    }
    void age()
    {
        QFETCH(int, months);
        QFETCH(int, years);
        QFETCH(int, rest);
        const ReportContent::Age a = ReportContent::age(months);
        QCOMPARE(a.years, years);
        QCOMPARE(a.months, rest);
    }
};

TARNWELL_TEST_MAIN(TestReportContent)
#include "tst_reportcontent.moc"
