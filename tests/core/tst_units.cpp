// Conversions between the files' pounds, feet and inches and the units a
// member sees and types: exact factors, rounding only for display, and no
// drift when a value goes back and forth.
#include "accounts/memberunits.h"
#include "core/textfile.h"
#include "core/units.h"
#include "support/testsupport.h"

using Units::Height;
using Units::Weight;

namespace {
// Used by refused and noDrift. heights picks germany only for rows whose text has a comma.
const QLocale us(QLocale::English, QLocale::UnitedStates);
const QLocale germany(QLocale::German, QLocale::Germany);
} // namespace

// Units are passed through the data tables as int and cast back with Weight(unit), because the
// columns are declared int.
class TestUnits : public QObject {
    Q_OBJECT
private slots:
    // The rows expect half-away rounding to one decimal: 2.25 gives 2.3, -2.25 gives -2.3, and NaN
    // gives 0.0 rather than NaN.
    void tenths_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        QTest::newRow("half up") << 2.25 << 2.3;
        QTest::newRow("half away below zero") << -2.25 << -2.3;
        QTest::newRow("a binary hair below the half") << 0.15 << 0.2; // 0.15 * 10 = 1.4999999999999998
        QTest::newRow("below the half") << 68.0388555 << 68.0;
        QTest::newRow("not a number") << qQNaN() << 0.0;
    }
    void tenths()
    {
        QFETCH(double, value);
        QFETCH(double, rounded);
        QCOMPARE(Units::roundToTenth(value), rounded);
    }

    // A stored pound cell as each unit shows it.
    void showing_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("shown");
        const int lb = int(Weight::Pounds), kg = int(Weight::Kilograms), st = int(Weight::Stones);
        // In pounds the cell's own text is shown, trailing words and all. Only the decimal mark
        // follows the locale.
        QTest::newRow("pounds as stored") << "150" << lb << "en_US" << "150";
        QTest::newRow("pounds keep their text") << "150 lbs" << lb << "en_US" << "150 lbs";
        QTest::newRow("pounds, German decimal mark") << "150.5" << lb << "de_DE" << "150,5";
        // 150 x 0.45359237 = 68.0388555
        QTest::newRow("kilograms to a tenth") << "150" << kg << "en_US" << "68.0";
        QTest::newRow("kilograms, German") << "150" << kg << "de_DE" << "68,0";
        // 154.3 x 0.45359237 = 69.989... : what was typed as 70 kg shows as 70.0 again
        QTest::newRow("kilograms typed come back") << "154.3" << kg << "en_US" << "70.0";
        // Only the leading 150 is converted, and the trailing "lbs" is dropped from the kilogram
        // view.
        QTest::newRow("text after the number") << "150 lbs" << kg << "en_US" << "68.0";
        // With no number at the start, the cell is shown as it is rather than as 0.
        QTest::newRow("no number at the start") << "about 150" << kg << "en_US" << "about 150";
        QTest::newRow("empty") << "" << kg << "en_US" << "";
        // 150 lb is 10 × 14 = 140 plus 10 lb left over.
        QTest::newRow("stones") << "150" << st << "en_US" << "10 st 10";
        // 143.5 − 140 leaves 3.5 lb, and that fraction is kept.
        QTest::newRow("stones with a fraction") << "143.5" << st << "en_US" << "10 st 3.5";
        // 63.49 kg is stored as 140.0 lb (139.97): 10 st 0, never 9 st 14
        QTest::newRow("stones never 14 lb") << "139.97" << st << "en_US" << "10 st 0";
        // 139.94 − 126 = 13.94, which rounds to 13.9 and stays below 14, so it is not carried into
        // a tenth stone.
        QTest::newRow("just under a stone") << "139.94" << st << "en_US" << "9 st 13.9";
        QTest::newRow("stones, German") << "143.5" << st << "de_DE" << "10 st 3,5";
    }
    void showing()
    {
        QFETCH(QString, stored);
        QFETCH(int, unit);
        QFETCH(QString, locale);
        QFETCH(QString, shown);
        QCOMPARE(Units::showWeightCell(stored, Weight(unit), QLocale(locale)), shown);
    }

    // What is typed, as it is stored in the file (pounds).
    void typing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("stored");
        const int lb = int(Weight::Pounds), kg = int(Weight::Kilograms), st = int(Weight::Stones);
        // Pounds are stored exactly as typed, words included.
        QTest::newRow("pounds as typed") << "150 lbs" << lb << "en_US" << "150 lbs";
        QTest::newRow("pounds, German comma") << "150,5" << lb << "de_DE" << "150.5";
        // 70 / 0.45359237 = 154.32358
        QTest::newRow("kilograms") << "70" << kg << "en_US" << "154.3";
        // 70.5 / 0.45359237 = 155.426, stored to a tenth as 155.4.
        QTest::newRow("kilograms, German comma") << "70,5" << kg << "de_DE" << "155.4";
        QTest::newRow("kilograms, dot in German") << "70.5" << kg << "de_DE" << "155.4";
        QTest::newRow("kilograms with the unit") << "70 kg" << kg << "en_US" << "154.3";
        // 63.49 / 0.45359237 = 139.9714
        QTest::newRow("63.49 kg") << "63.49" << kg << "en_US" << "140.0";
        // Text that does not read as kilograms is stored unchanged rather than as 0.
        QTest::newRow("kilograms, not a number") << "seventy" << kg << "en_US" << "seventy";
        // 10 × 14 + 3.5 = 143.5. A whole result such as 143 is still written with one decimal.
        QTest::newRow("stones and pounds") << "10 st 3.5" << st << "en_US" << "143.5";
        QTest::newRow("stones, short") << "10st3" << st << "en_US" << "143.0";
        QTest::newRow("stones, two numbers") << "10 3" << st << "en_US" << "143.0";
        QTest::newRow("stones alone") << "11" << st << "en_US" << "154.0";
        // A rest of 14 lb or more is not converted, so the typed text is kept.
        QTest::newRow("14 lb is not a rest") << "10 st 14" << st << "en_US" << "10 st 14";
        // Either decimal mark, whatever the language.
        QTest::newRow("pounds, comma in English") << "150,5" << lb << "en_US" << "150.5";
        QTest::newRow("kilograms, comma in English") << "70,5" << kg << "en_US" << "155.4";
        QTest::newRow("kilograms, comma in French") << "70,5" << kg << "fr_FR" << "155.4";
        // A fraction of a stone counts as pounds: 10.5 × 14 = 147.
        QTest::newRow("stones and a half") << "10.5" << st << "en_US" << "147.0";
        QTest::newRow("stones and a half, comma") << "10,5" << st << "de_DE" << "147.0";
        // The unit words "st" and "lb" are allowed in any spacing and can be followed by a dot.
        QTest::newRow("stones, both units") << "10st 5lb" << st << "en_US" << "145.0";
        QTest::newRow("stones, words and dots") << "10 st. 5 lb." << st << "en_US" << "145.0";
        QTest::newRow("stones, rest with a comma") << "10 3,5" << st << "en_US" << "143.5";
        QTest::newRow("stones, unit word alone") << "11 st" << st << "en_US" << "154.0";
    }
    void typing()
    {
        QFETCH(QString, typed);
        QFETCH(int, unit);
        QFETCH(QString, locale);
        QFETCH(QString, stored);
        QCOMPARE(Units::storedWeight(typed, Weight(unit), QLocale(locale)), stored);
    }

    // What is refused when typed, and why; a weight that reads is taken.
    void refused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("unit");
        // An empty string in this column means the weight is taken.
        QTest::addColumn<QString>("problem"); // a part of the message; empty: taken
        const int lb = int(Weight::Pounds), kg = int(Weight::Kilograms), st = int(Weight::Stones);
        // An empty entry is taken, so clearing a cell raises no message.
        QTest::newRow("nothing") << "" << kg << "";
        QTest::newRow("kilograms") << "70,5" << kg << "";
        QTest::newRow("kilograms, words") << "seventy" << kg << "not a weight in kilograms";
        QTest::newRow("pounds, words kept") << "about 150" << lb << "";
        // The rest after stones must be below 14, while 13.9 is still taken.
        QTest::newRow("14 lb after stones") << "11 st 14" << st << "below 14";
        QTest::newRow("13.9 lb after stones") << "11 st 13.9" << st << "";
        QTest::newRow("stones, two marks") << "10.5.5" << st << "not a weight in stones";
        QTest::newRow("stones, a word") << "ten" << st << "not a weight in stones";
        // 999 lb in every unit: 453.13 kg, 71 st 5 lb.
        QTest::newRow("999 lb") << "999" << lb << "";
        // The limit is 999 lb, and each unit's bound is that weight converted.
        QTest::newRow("1000 lb") << "1000" << lb << "999 lb";
        QTest::newRow("453.1 kg") << "453.1" << kg << "";
        // 453.2 kg / 0.45359237 = 999.14 lb, over the limit. 453.1 kg comes to 998.91 lb.
        QTest::newRow("453.2 kg") << "453.2" << kg << "453.1 kg";
        QTest::newRow("999999 kg") << "999999" << kg << "453.1 kg";
        QTest::newRow("71 st 5") << "71 st 5" << st << "";
        // 71 × 14 + 5 = 999 lb exactly. Adding another half pound passes the limit.
        QTest::newRow("71 st 5.5") << "71 st 5.5" << st << "71 st 5 lb";
    }
    void refused()
    {
        QFETCH(QString, typed);
        QFETCH(int, unit);
        QFETCH(QString, problem);
        const std::optional<QString> message = Units::weightProblem(typed, Weight(unit), us);
        // On failure the test prints the unexpected message, or "taken" when a refusal was
        // expected and none came.
        if (problem.isEmpty())
            QVERIFY2(!message, qPrintable(message.value_or(QString())));
        else
            QVERIFY2(message && message->contains(problem), qPrintable(message.value_or(QStringLiteral("taken"))));
    }

    // Every tenth of a kilogram typed comes back as typed: 0.1 lb is less
    // than half a tenth of a kilogram.
    void noDrift()
    {
        // Goes from 30.0 to 300.0 kg in tenths, stored as pounds and shown again. For example 30.0
        // kg becomes 66.1 lb, and 66.1 × 0.45359237 = 29.98 rounds back to 30.0.
        for (int tenth = 300; tenth <= 3000; ++tenth) {
            const QString typed = us.toString(tenth / 10.0, 'f', 1);
            const QString stored = Units::storedWeight(typed, Weight::Kilograms, us);
            QCOMPARE(Units::showWeightCell(stored, Weight::Kilograms, us), typed);
        }
        // Goes through whole centimetres from 50 to 250. For example 180 cm becomes 5 ft 10.9 in,
        // and 70.9 × 2.54 = 180.09 shows as 180.
        for (int cm = 50; cm <= 250; ++cm) {
            const auto fi = Units::feetInchesFrom(QString::number(cm), us);
            QVERIFY(fi);
            // Feet and inches come back as strings, so they are added up again into total inches
            // before the check.
            const double inches = fi->feet.toDouble() * 12 + fi->inches.toDouble();
            QCOMPARE(Units::showCentimetres(inches, us), QString::number(cm));
        }
    }

    void heights_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("feet");
        QTest::addColumn<QString>("inches");
        // 180 / 2.54 = 70.866: 5 ft 10.9 in
        QTest::newRow("180 cm") << "180" << "5" << "10.9";
        // 182.88 cm is exactly 72 in, which is 6 ft 0.
        QTest::newRow("whole feet") << "182.88" << "6" << "0";
        // 182.8 / 2.54 = 71.969: 72.0 inches, so 6 ft 0, not 5 ft 12.0
        QTest::newRow("carried into the feet") << "182.8" << "6" << "0";
        // 152.4 cm is exactly 60 in, read with the German comma.
        QTest::newRow("German comma") << "152,4" << "5" << "0";
        QTest::newRow("empty for a youth") << "" << "" << "";
    }
    void heights()
    {
        QFETCH(QString, typed);
        QFETCH(QString, feet);
        QFETCH(QString, inches);
        const auto fi = Units::feetInchesFrom(typed, germany.decimalPoint() == u',' && typed.contains(u',') ? germany : us);
        QVERIFY(fi);
        QCOMPARE(fi->feet, feet);
        QCOMPARE(fi->inches, inches);
        // Text with no number gives an empty optional rather than zero feet.
        QVERIFY(!Units::feetInchesFrom(u"tall", us));
        QCOMPARE(Units::showCentimetres(71, us), QStringLiteral("180")); // 180.34
    }

    // The choice of each member outlives the run; any name is a safe key.
    void choicesKept()
    {
        testing::PrefsFolder prefs;
        // The name holds a slash, a dot-dot, a backslash, brackets, an equals sign and a percent
        // sign. These characters mean something in paths and key syntax, so the test shows they
        // pass through as part of the name.
        const QString odd = QStringLiteral("Ann/..\\Lee [x]=%");
        {
            // The first MemberUnits is destroyed at the end of this block. What `again` reads
            // afterwards therefore had to be kept outside the object.
            MemberUnits units;
            // A member never set gets a default-constructed Choice.
            QCOMPARE(units.of(odd), Units::Choice());
            QVERIFY(units.set(odd, {Weight::Kilograms, Height::Centimetres}));
            QVERIFY(units.set(QStringLiteral("Bob Lee"), {Weight::Stones, Height::FeetInches}));
        }
        MemberUnits again;
        QCOMPARE(again.of(odd), (Units::Choice{Weight::Kilograms, Height::Centimetres}));
        QCOMPARE(again.of(QStringLiteral("Bob Lee")).weight, Weight::Stones);
        QCOMPARE(again.of(QStringLiteral("Cy Lee")), Units::Choice());
        // Expected to be Stones, the weight set for Bob Lee, not the Kilograms set for the odd
        // name.
        QCOMPARE(again.forNewMember().weight, Weight::Stones);
        again.forget(odd);
        // A fresh MemberUnits built after forget no longer finds the odd name, so forgetting also
        // outlives the object.
        QCOMPARE(MemberUnits().of(odd), Units::Choice());
    }
};

TARNWELL_TEST_MAIN(TestUnits)
#include "tst_units.moc"
