/*
 * Tests the core number helpers: reading the leading number of a cell, cutting or rounding a
 * double to a whole number, and counting months of age. Each `_data` slot fills a table whose
 * columns the slot of the same name fetches row by row with QFETCH. GermanNumbers switches the C
 * library's LC_NUMERIC for one test and puts it back when it goes out of scope. The tests that use
 * it show that stored numbers, which keep a dot, still read back whole when the C library's
 * decimal mark is a comma.
 */
#include "core/numbers.h"
#include "log/csv.h"
#include "log/importplan.h"
#include "support/testsupport.h"

#include <cfloat>
#include <clocale>
#include <cmath>
#include <string>

namespace {

// Switches the C library's numbers to German for as long as it lives, as on a
// desktop with LC_NUMERIC=de_DE.UTF-8: strtod, printf and friends then read
// and write "128,5".
class GermanNumbers {
public:
    // Passing nullptr to setlocale only asks for the current name and changes nothing. The name is
    // copied into a std::string because a later setlocale call may overwrite the buffer that
    // setlocale returns.
    GermanNumbers()
        : m_before(std::setlocale(LC_NUMERIC, nullptr))
    {
        // A null result means the locale is not installed, and the C library's locale is left as
        // it was. m_active then stays false, and the tests that need it skip.
        m_active = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }
    // Puts back the saved name whether or not the switch worked.
    ~GermanNumbers() { std::setlocale(LC_NUMERIC, m_before.c_str()); }
    bool active() const { return m_active; }

private:
    // The LC_NUMERIC name in force before the switch.
    std::string m_before;
    // True only once de_DE.UTF-8 has really been set.
    bool m_active = false;
};

} // namespace

// Each private slot is a Qt Test case, and TARNWELL_TEST_MAIN runs them.
class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    // Reading stops at the first character that cannot continue a plain decimal number, and no
    // number at the start gives 0. For example "128,5" gives 128, "1.2.3" gives 1.2, "1e3" gives
    // 1, and a leading space or letter gives 0.
    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("whole") << "150" << 150.0;
        QTest::newRow("fraction") << "71.5" << 71.5;
        QTest::newRow("plus") << "+12" << 12.0;
        QTest::newRow("minus") << "-3.25" << -3.25;
        QTest::newRow("minus quarter") << "-2.25" << -2.25;
        QTest::newRow("inexact fraction") << "63.4" << 63.4;
        QTest::newRow("trailing text") << "150 lbs" << 150.0;
        QTest::newRow("fraction, trailing text") << "144.5 lb" << 144.5;
        QTest::newRow("comma is no decimal mark") << "128,5" << 128.0;
        QTest::newRow("kept as typed") << "72.0" << 72.0;
        QTest::newRow("two points") << "1.2.3" << 1.2;
        QTest::newRow("point first") << ".5" << 0.5;
        QTest::newRow("point last") << "5." << 5.0;
        QTest::newRow("letter first") << "abc150" << 0.0;
        QTest::newRow("space first") << " 150" << 0.0;
        QTest::newRow("sign only") << "-" << 0.0;
        QTest::newRow("point only") << "." << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("no exponent") << "1e3" << 1.0;
        QTest::newRow("leading zeros") << "007" << 7.0;
        QTest::newRow("arabic digits") << QString::fromUtf8("\u0661\u0662") << 0.0;
        // Four hundred nines overflow a double, and the rows expect the value held at ±DBL_MAX
        // rather than infinity. The last row underflows to 0.
        QTest::newRow("too large") << QString(400, u'9') << DBL_MAX;
        QTest::newRow("too large, negative") << u'-' + QString(400, u'9') << -DBL_MAX;
        QTest::newRow("too small") << QStringLiteral("0.") + QString(400, u'0') + u'1' << 0.0;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(core::leadingNumber(text), value);
    }

    // Stored numbers always have a dot, whatever the desktop's numbers are.
    void leadingNumberUnderGermanNumbers_data() { leadingNumber_data(); }
    void leadingNumberUnderGermanNumbers()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        const GermanNumbers german;
        if (!german.active())
            QSKIP("The de_DE.UTF-8 locale is not installed (scripts/install-deps.sh generates it).");
        // Checks that the comma really is the C library's decimal mark now, so a pass does not
        // just mean the dot locale was still in force.
        QCOMPARE(std::localeconv()->decimal_point, ",");
        QCOMPARE(core::leadingNumber(text), value);
    }

    // Stored weights read back whole under a decimal comma: the kilogram
    // export keeps the fraction, and an import is a duplicate only of the
    // same weight.
    void storedWeightsUnderGermanNumbers()
    {
        const GermanNumbers german;
        if (!german.active())
            QSKIP("The de_DE.UTF-8 locale is not installed (scripts/install-deps.sh generates it).");
        QCOMPARE(std::localeconv()->decimal_point, ",");
        const QLocale germany(QLocale::German, QLocale::Germany);
        const QDate today(2026, 12, 13);
        const QList<LogRow> log = {LogRow(QStringLiteral("12-1-26"), QStringLiteral("139.8"), QString()),
                                   LogRow(QStringLiteral("12-2-26"), QStringLiteral("150.5"), QString())};

        const QList<Csv::Record> exported = Csv::parse(
            QString::fromUtf8(Csv::exportLog(log, germany, today, Units::Weight::Kilograms)), u',');
        // One header record and one record for each of the two log rows.
        QCOMPARE(exported.size(), 3);
        // 139.8 × 0.45359237 = 63.412 kg, so 63.4. A comma-locale read of "139.8" as 139 would
        // give 63.0 instead.
        QCOMPARE(exported[1].fields.value(1), QStringLiteral("63.4"));
        // 150.5 × 0.45359237 = 68.266 kg, so 68.3.
        QCOMPARE(exported[2].fields.value(1), QStringLiteral("68.3"));

        // Dates every existing row on the import's day, so only the weight can tell the two rows
        // apart.
        const LogMerge::DateOf sameDay = [](const LogRow&) {
            return std::optional<QDate>(QDate(2026, 12, 2));
        };
        // The import holds 150.0 lb against a stored 150.5. Read as 150 under a decimal comma, the
        // stored weight would make the row look like a duplicate, and the New count would drop to
        // 0.
        const ImportPlan plan(Csv::importLog("date,weight_lb\n2026-12-02,150.0\n", germany, today), {log[1]},
                              sameDay, Units::Weight::Pounds);
        QCOMPARE(plan.count(ImportPlan::Status::New), 1);
    }

    // truncToInt32 cuts toward zero and holds the result at the int32 bounds, with NaN giving 0.
    // roundHalfAway sends halves away from zero, so -2.5 gives -3, and its 64-bit result keeps
    // 3.0e9 exact.
    void wholeNumbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint32>("truncated");
        QTest::addColumn<qint64>("rounded");
        QTest::newRow("half up") << 157.5 << 157 << qint64(158);
        QTest::newRow("below half") << 159.49 << 159 << qint64(159);
        QTest::newRow("negative half") << -2.5 << -2 << qint64(-3);
        QTest::newRow("negative") << -2.4 << -2 << qint64(-2);
        QTest::newRow("zero") << 0.0 << 0 << qint64(0);
        QTest::newRow("above int32") << 3.0e9 << std::numeric_limits<qint32>::max() << qint64(3000000000);
        QTest::newRow("below int32") << -3.0e9 << std::numeric_limits<qint32>::min() << qint64(-3000000000);
        QTest::newRow("nan") << std::nan("") << 0 << qint64(0);
    }
    void wholeNumbers()
    {
        QFETCH(double, value);
        QFETCH(qint32, truncated);
        QFETCH(qint64, rounded);
        QCOMPARE(core::truncToInt32(value), truncated);
        QCOMPARE(core::roundHalfAway(value), rounded);
    }

    // The rows count whole months from the birthday's year and month, and the day plays no part.
    // From 2009-01-15 to 2011-01 is 24 although the birthday is a day off. An empty birthday
    // counts from year 0, month 0, so it gives 2026·12+12. "2000" counts from month 0 of 2000, so
    // it gives 26·12+12. 2027-01 against 2026-12 gives -1.
    void monthsOld_data()
    {
        QTest::addColumn<QString>("birthday");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<qint32>("months");
        QTest::newRow("last day of month, next day") << "2010-12-31" << 2011 << 1 << 1;
        QTest::newRow("day before second birthday") << "2009-01-15" << 2011 << 1 << 24;
        QTest::newRow("same month") << "2026-12-13" << 2026 << 12 << 0;
        QTest::newRow("twenty years") << "2006-12-01" << 2026 << 12 << 240;
        QTest::newRow("future") << "2027-01-01" << 2026 << 12 << -1;
        QTest::newRow("empty") << "" << 2026 << 12 << 2026 * 12 + 12;
        QTest::newRow("short") << "2000" << 2026 << 12 << 26 * 12 + 12;
    }
    void monthsOld()
    {
        QFETCH(QString, birthday);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(qint32, months);
        QCOMPARE(core::monthsOld(birthday, year, month), months);
    }
};

TARNWELL_TEST_MAIN(TestNumbers)
#include "tst_numbers.moc"
