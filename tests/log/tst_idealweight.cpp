/*
 * Data-driven tests of the ideal-weight lookups, covering adult weight by sex column and height,
 * youth weight by sex column and age in months, the youth age limits and the gauge value. Each
 * lookup test builds a WeightTableModel of the matching kind and calls resetToDefaults before
 * reading it, so every expected number comes from the default tables. Heights reach the adult
 * lookup through core::heightInches and sexes through WeightTables::weightColumn, so those
 * conversions are exercised on every row as well.
 */
#include "core/numbers.h"
#include "log/idealweight.h"
#include "support/testsupport.h"
#include "tables/weighttable.h"

class TestIdealWeight : public QObject {
    Q_OBJECT
private slots:
    void adult_data()
    {
        QTest::addColumn<QString>("sex");
        QTest::addColumn<QString>("feet");
        QTest::addColumn<QString>("inches");
        QTest::addColumn<bool>("found");
        QTest::addColumn<double>("ideal");
        QTest::newRow("man 5 ft 11") << "M"
                                     << "5"
                                     << "11" << true << 157.5;
        QTest::newRow("woman 5 ft 11.5") << "F"
                                         << "5"
                                         << "11.5" << true << 159.75;
        QTest::newRow("all in inches") << "F"
                                       << "0"
                                       << "71.5" << true << 159.75;
        // 4 ft is 48 inches, the lowest height that still finds a value. The "below the table" row
        // at 47.9 inches is the first that misses.
        QTest::newRow("shortest woman") << "F"
                                        << "4"
                                        << "0" << true << 72.0;
        QTest::newRow("shortest man") << "M"
                                      << "4"
                                      << "0" << true << 71.0;
        // 7 ft 11 is 95 inches, the highest height that still finds a value. 8 ft, which is 96
        // inches, misses.
        QTest::newRow("tallest") << "M"
                                 << "7"
                                 << "11" << true << 282.0;
        // The expected 71.0 equals the men's value at 4 ft. weightColumn must therefore send an
        // unrecognised sex string to the men's column.
        QTest::newRow("any other sex reads the men's column") << "x"
                                                              << "4"
                                                              << "0" << true << 71.0;
        QTest::newRow("below the table") << "M"
                                         << "3"
                                         << "11.9" << false << 0.0;
        QTest::newRow("above the table") << "M"
                                         << "8"
                                         << "0" << false << 0.0;
        // Empty feet and inches give no usable height, so the lookup finds nothing.
        QTest::newRow("empty height") << "M"
                                      << ""
                                      << "" << false << 0.0;
    }
    void adult()
    {
        QFETCH(QString, sex);
        QFETCH(QString, feet);
        QFETCH(QString, inches);
        QFETCH(bool, found);
        QFETCH(double, ideal);
        WeightTableModel table(TableKind::Adult);
        table.resetToDefaults();
        const auto got =
            IdealWeight::adult(table, WeightTables::weightColumn(sex), core::heightInches(feet, inches));
        // adult returns an optional. The value is dereferenced only when a result is expected,
        // because dereferencing an empty optional is undefined.
        QCOMPARE(got.has_value(), found);
        if (found)
            QCOMPARE(*got, ideal);
    }

    void youth_data()
    {
        QTest::addColumn<QString>("sex");
        QTest::addColumn<int>("months");
        QTest::addColumn<double>("ideal");
        QTest::newRow("boy 30 months, between rows") << "M" << 30 << 30.0;
        QTest::newRow("girl exactly 36 months") << "F" << 36 << 31.0;
        QTest::newRow("girl 24 months, first row") << "F" << 24 << 27.0;
        QTest::newRow("boy 240 months, last row") << "M" << 240 << 156.0;
        // 73 + 9 * 5 / 12.0 is 76.75, five twelfths of a 9-unit rise added to 73.
        QTest::newRow("girl 125 months") << "F" << 125 << 73 + 9 * 5 / 12.0;
        // youth returns a plain double, and 0.0 stands for no answer both here and past the last
        // row.
        QTest::newRow("no member yet") << "" << 0 << 0.0;
        // 250 months lies beyond the last row, which is 240 months.
        QTest::newRow("beyond the table") << "M" << 250 << 0.0;
    }
    void youth()
    {
        QFETCH(QString, sex);
        QFETCH(int, months);
        QFETCH(double, ideal);
        WeightTableModel table(TableKind::Youth);
        table.resetToDefaults();
        QCOMPARE(IdealWeight::youth(table, WeightTables::weightColumn(sex), months), ideal);
    }

    void youthAgeRange()
    {
        // 0 counts as in range. The valid span is 24 to 240 months inclusive, and 1–23 and 241
        // fall outside it.
        QVERIFY(!IdealWeight::youthAgeOutOfRange(0));
        QVERIFY(IdealWeight::youthAgeOutOfRange(1));
        QVERIFY(IdealWeight::youthAgeOutOfRange(23));
        QVERIFY(!IdealWeight::youthAgeOutOfRange(24));
        QVERIFY(!IdealWeight::youthAgeOutOfRange(240));
        QVERIFY(IdealWeight::youthAgeOutOfRange(241));
        QVERIFY(IdealWeight::countsAsYouth(QStringLiteral("True")));
        // A null string counts as youth, the same as "True".
        QVERIFY(IdealWeight::countsAsYouth(QString()));
        QVERIFY(!IdealWeight::countsAsYouth(QStringLiteral("False")));
    }

    void gauge_data()
    {
        QTest::addColumn<double>("reading");
        QTest::addColumn<double>("reference");
        QTest::addColumn<int>("value");
        QTest::newRow("equal to ideal") << 158.0 << 158.0 << 50;
        // The expected values fit reading / reference * 50 with the fraction dropped. 165 / 150 *
        // 50 = 55, and 400 / 150 * 50 = 133.3, which becomes 133.
        QTest::newRow("goal 150, reading 165") << 165.0 << 150.0 << 55;
        QTest::newRow("twice the goal") << 300.0 << 150.0 << 100;
        QTest::newRow("more than twice") << 400.0 << 150.0 << 133;
        QTest::newRow("fraction dropped") << 151.0 << 150.0 << 50;
        // A zero reading or a zero reference gives 0 rather than a division result.
        QTest::newRow("no reading") << 0.0 << 150.0 << 0;
        QTest::newRow("reference 0") << 150.0 << 0.0 << 0;
    }
    void gauge()
    {
        QFETCH(double, reading);
        QFETCH(double, reference);
        QFETCH(int, value);
        QCOMPARE(IdealWeight::gaugeValue(reading, reference), value);
    }
};

TARNWELL_TEST_MAIN(TestIdealWeight)
#include "tst_idealweight.moc"
