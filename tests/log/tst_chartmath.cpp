#include "log/chartmath.h"
#include "log/csv.h"
#include "support/testsupport.h"

namespace {
const QLocale us(QLocale::English, QLocale::UnitedStates);
const QDate today(2026, 12, 13);

QList<LogRow> log(const QList<std::pair<const char*, const char*>>& rows)
{
    QList<LogRow> out;
    for (const auto& [date, weight] : rows)
        out.append(LogRow(QString::fromLatin1(date), QString::fromLatin1(weight), QString()));
    return out;
}
double day(int y, int m, int d)
{
    return ChartMath::dayOf(QDate(y, m, d));
}
} // namespace

class TestChartMath : public QObject {
    Q_OBJECT
private slots:
    void dates_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QDate>("date");
        QTest::newRow("short date, two slashes turned") << "12-13-26" << QDate(2026, 12, 13);
        QTest::newRow("single digits") << "1-2-27" << QDate(2027, 1, 2);
        QTest::newRow("last century") << "7-4-76" << QDate(1976, 7, 4);
        QTest::newRow("as the locale writes it") << "12/13/26" << QDate(2026, 12, 13);
        QTest::newRow("ISO") << "2026-12-13" << QDate(2026, 12, 13);
        QTest::newRow("free text") << "yesterday" << QDate();
        QTest::newRow("impossible day") << "2-31-26" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void dates()
    {
        QFETCH(QString, cell);
        QFETCH(QDate, date);
        const auto parsed = ChartMath::parseDate(cell, us, today);
        QCOMPARE(parsed.value_or(QDate()), date);
    }

    void readingsAndTrend_data()
    {
        QTest::addColumn<QList<LogRow>>("rows");
        QTest::addColumn<QList<double>>("days");
        QTest::addColumn<QList<double>>("trend");
        QTest::newRow("smoothed 0.1 at a time")
            << log({{"12-1-26", "150"}, {"12-2-26", "160"}, {"12-3-26", "140"}})
            << QList<double>{day(2026, 12, 1), day(2026, 12, 2), day(2026, 12, 3)}
            << QList<double>{150, 151, 149.9};
        QTest::newRow("zeros skipped")
            << log({{"12-1-26", "150"}, {"12-2-26", "abc"}, {"12-3-26", "160"}})
            << QList<double>{day(2026, 12, 1), day(2026, 12, 3)} << QList<double>{150, 151};
        QTest::newRow("undated between neighbours")
            << log({{"12-1-26", "150"}, {"x", "150"}, {"y", "150"}, {"12-4-26", "150"}})
            << QList<double>{day(2026, 12, 1), day(2026, 12, 2), day(2026, 12, 3), day(2026, 12, 4)}
            << QList<double>{150, 150, 150, 150};
        QTest::newRow("undated first and last")
            << log({{"x", "150"}, {"12-4-26", "150"}, {"y", "150"}})
            << QList<double>{day(2026, 12, 3), day(2026, 12, 4), day(2026, 12, 5)}
            << QList<double>{150, 150, 150};
        QTest::newRow("single reading")
            << log({{"12-1-26", "150"}}) << QList<double>{day(2026, 12, 1)} << QList<double>{150};
    }
    void readingsAndTrend()
    {
        QFETCH(QList<LogRow>, rows);
        QFETCH(QList<double>, days);
        QFETCH(QList<double>, trend);
        const QList<ChartMath::Reading> r = ChartMath::readings(rows, us, today);
        QCOMPARE(r.size(), days.size());
        for (qsizetype i = 0; i < r.size(); ++i) {
            QCOMPARE(r[i].day, days[i]);
            QVERIFY(qAbs(r[i].trend - trend[i]) < 1e-9);
        }
    }

    void projection_data()
    {
        QTest::addColumn<QList<LogRow>>("rows");
        QTest::addColumn<double>("goal");
        QTest::addColumn<QString>("text");
        // Trend 100, 101, 101.9, 102.71 on four days: 0.903 lb a day.
        const QList<LogRow> rising =
            log({{"12-1-26", "100"}, {"12-2-26", "110"}, {"12-3-26", "110"}, {"12-4-26", "110"}});
        QTest::newRow("toward the goal")
            << rising << 110.0 << "Goal reached around Sunday, December 13, 2026 at 6.3 lb/week";
        QTest::newRow("away from the goal")
            << rising << 90.0 << "The trend is not moving toward the goal (6.3 lb/week).";
        QTest::newRow("no goal") << rising << 0.0 << "No weight goal is set.";
        QTest::newRow("three readings")
            << rising.first(3) << 110.0 << "Too few readings in the last 14 days for a projection.";
        QTest::newRow("steady")
            << log({{"12-1-26", "150"}, {"12-2-26", "150"}, {"12-3-26", "150"}, {"12-4-26", "150"}}) << 140.0
            << "The trend is steady; no goal date can be projected.";
        QTest::newRow("only the last 14 days count")
            << log({{"10-1-26", "100"},
                    {"10-2-26", "100"},
                    {"12-1-26", "100"},
                    {"12-2-26", "100"},
                    {"12-3-26", "100"}})
            << 90.0 << "Too few readings in the last 14 days for a projection.";
        QTest::newRow("at the goal") << rising << 102.9 << "The trend is at the goal.";
    }
    void projection()
    {
        QFETCH(QList<LogRow>, rows);
        QFETCH(double, goal);
        QFETCH(QString, text);
        const auto readings = ChartMath::readings(rows, us, today);
        QCOMPARE(ChartMath::describe(ChartMath::project(readings, goal), us), text);
    }

    void statistics()
    {
        const auto s = ChartMath::statistics(
            ChartMath::readings(log({{"12-3-26", "150"}, {"x", "155.5"}, {"12-1-26", "149"}}), us, today));
        QCOMPARE(s.first, 150.0);
        QCOMPARE(s.last, 149.0);
        QCOMPARE(s.lowest, 149.0);
        QCOMPARE(s.highest, 155.5);
        QCOMPARE(s.change, -1.0);
        QCOMPARE(s.from, QDate(2026, 12, 1));
        QCOMPARE(s.to, QDate(2026, 12, 3));
        QCOMPARE(s.count, 3);
    }

    void csvRoundTrip()
    {
        const QList<LogRow> rows = {
            LogRow(QStringLiteral("12-1-26"), QStringLiteral("150"), QStringLiteral("ran, then ate")),
            LogRow(QStringLiteral("someday"), QStringLiteral("149.5 lbs"), QStringLiteral("said \"hi\"")),
            LogRow(QStringLiteral("12-3-26"), QStringLiteral("148"), QString())};
        const QByteArray csv = Csv::exportLog(rows, us, today);
        QCOMPARE(csv, QByteArray("date,weight_lb,comment\r\n"
                                 "2026-12-01,150,\"ran, then ate\"\r\n"
                                 "someday,149.5 lbs,\"said \"\"hi\"\"\"\r\n"
                                 "2026-12-03,148,\r\n"));
        const Csv::Import back = Csv::importLog(csv, us);
        QVERIFY(back.error.isEmpty());
        QVERIFY(back.rejected.isEmpty());
        QCOMPARE(back.rows, rows);
        QCOMPARE(Csv::exportLog(back.rows, us, today), csv);
    }

    void csvImport_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("lines");    // the rows added, as log lines
        QTest::addColumn<QStringList>("rejected"); // "line: reason"
        QTest::newRow("line break in a comment")
            << QByteArray("date,weight_lb,comment\r\n2026-12-01,150,\"two\nlines\"\r\n")
            << QStringList{"12-1-26\t150\ttwo lines"} << QStringList{};
        QTest::newRow("semicolons, decimal commas, header case")
            << QByteArray("Date;Weight_LB;COMMENT\n2026-12-01;150,5;ok\n")
            << QStringList{"12-1-26\t150.5\tok"} << QStringList{};
        QTest::newRow("columns in another order, no comment column")
            << QByteArray("weight_lb,date\n151,12-2-26\n") << QStringList{"12-2-26\t151\t"} << QStringList{};
        QTest::newRow("malformed rows") << QByteArray("date,weight_lb,comment\n2026-12-01,150,good\n2026-12-"
                                                      "02,abc,x\n2026-12-03,151\n,152,no date\n")
                                        << QStringList{"12-1-26\t150\tgood"}
                                        << QStringList{"3: the weight is not a number above 0",
                                                       "4: 2 fields instead of 3", "5: there is no date"};
    }
    void csvImport()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, rejected);
        const Csv::Import in = Csv::importLog(csv, us);
        QVERIFY(in.error.isEmpty());
        QStringList got, reasons;
        for (const LogRow& r : in.rows)
            got << r.line();
        for (const Csv::Rejected& r : in.rejected)
            reasons << QString::number(r.line) + QStringLiteral(": ") + r.reason;
        QCOMPARE(got, lines);
        QCOMPARE(reasons, rejected);
    }

    void csvWithoutHeader()
    {
        QVERIFY(!Csv::importLog("2026-12-01,150,x\n", us).error.isEmpty());
        QVERIFY(!Csv::importLog("", us).error.isEmpty());
    }
};

TARNWELL_TEST_MAIN(TestChartMath)
#include "tst_chartmath.moc"
