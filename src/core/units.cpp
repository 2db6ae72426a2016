/*
 * Converts weights and heights between what is stored (pounds, or feet and inches, with a dot for
 * the decimal mark) and what is shown or typed in a chosen unit. Reading goes through readDecimal,
 * and readStones for stones, then readWeight gives pounds; weightProblem explains a refusal, and
 * storedWeight and editedWeightCell turn typed text into a cell. Showing goes the other way:
 * showWeight and its variants convert pounds and round through roundToTenth, using a locale copy
 * without group separators. Choice maps units to the short names they are kept under.
 */
#include "core/units.h"

#include "core/numbers.h"

#include <QRegularExpression>
#include <cmath>

namespace Units {

// An exact, case-sensitive match; any other name, the empty one included, gives nullopt.
std::optional<Weight> Choice::weightNamed(QStringView name)
{
    if (name == u"lb")
        return Weight::Pounds;
    if (name == u"kg")
        return Weight::Kilograms;
    if (name == u"st")
        return Weight::Stones;
    return std::nullopt;
}

std::optional<Height> Choice::heightNamed(QStringView name)
{
    if (name == u"ftin")
        return Height::FeetInches;
    if (name == u"cm")
        return Height::Centimetres;
    return std::nullopt;
}

// Pounds, and any value outside the enum, fall through to "lb", so every name given back is one
// weightNamed reads.
QString Choice::nameOf(Weight weight)
{
    switch (weight) {
    case Weight::Kilograms:
        return QStringLiteral("kg");
    case Weight::Stones:
        return QStringLiteral("st");
    case Weight::Pounds:
        break;
    }
    return QStringLiteral("lb");
}

// Any height other than Centimetres is named "ftin".
QString Choice::nameOf(Height height)
{
    return height == Height::Centimetres ? QStringLiteral("cm") : QStringLiteral("ftin");
}

// Halves go away from zero, and NaN or infinity give 0. For 0.15, scaled is 1.4999999999999998,
// whole 1, fraction within the allowance of 0.5, so the result is (1 + 1) / 10 = 0.2; -0.25 gives
// (-2 - 1) / 10 = -0.3. The allowance grows with the size of the value.
double roundToTenth(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double scaled = value * 10;
    const double whole = std::trunc(scaled);
    const double fraction = std::abs(scaled - whole);
    // 0.15 * 10 is 1.4999999999999998 in binary: still a half.
    if (std::abs(fraction - 0.5) < 1e-9 * std::max(1.0, std::abs(scaled)))
        return (whole + (scaled < 0 ? -1 : 1)) / 10;
    return std::round(scaled) / 10;
}

QString Texts::weightCaption(Weight unit)
{
    switch (unit) {
    case Weight::Kilograms:
        return tr("Weight (kg)");
    case Weight::Stones:
        return tr("Weight (st lb)");
    case Weight::Pounds:
        break;
    }
    return tr("Weight (lbs)");
}

// Stones also give "lb": the unit of the pounds after the stones.
QString Texts::weightUnit(Weight unit)
{
    return unit == Weight::Kilograms ? tr("kg") : tr("lb");
}

namespace {

// A copy of `locale` that writes no group separators, so a value reads back through readDecimal.
QLocale plain(const QLocale& locale)
{
    QLocale l = locale;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

// To a tenth, without a trailing ".0".
QString tenths(double value, const QLocale& locale)
{
    const double v = roundToTenth(value);
    // 70.04 rounds to 70 and shows "70"; 70.06 rounds to 70.1 and shows "70.1".
    return plain(locale).toString(v, 'f', v == std::trunc(v) ? 0 : 1);
}

QString withoutUnitWord(QStringView typed, const QRegularExpression& unit)
{
    // Trims, removes the unit word the expression matches, then trims the space left before it: "
    // 70 kg" becomes "70".
    return typed.toString().trimmed().remove(unit).trimmed();
}

} // namespace

// Pounds show whole (wholePounds) or to a tenth without ".0"; kilograms always show one decimal.
// Stones return early: their unit words are part of the format, not appended.
QString showWeight(double pounds, Weight unit, const QLocale& locale, bool withUnit, bool wholePounds)
{
    const QLocale l = plain(locale);
    QString text;
    switch (unit) {
    case Weight::Pounds:
        text = wholePounds ? l.toString(core::roundHalfAway(pounds)) : tenths(pounds, locale);
        break;
    case Weight::Kilograms:
        text = l.toString(roundToTenth(pounds * kilogramsPerPound), 'f', 1);
        break;
    case Weight::Stones: {
        // Rounded first, then split: 139.97 lb is 10 st 0, never 9 st 14.
        const double total = wholePounds ? double(core::roundHalfAway(pounds)) : roundToTenth(pounds);
        const double size = std::abs(total);
        // The tiny allowance keeps a total lying just below a whole number of stones in binary
        // from losing that stone.
        const double stones = std::floor(size / poundsPerStone + 1e-12);
        const double rest = roundToTenth(size - stones * poundsPerStone);
        // The split works on the magnitude, so a negative weight gets a single minus before the
        // stones.
        text = (total < 0 ? QStringLiteral("-") : QString()) +
               (withUnit ? Texts::tr("%1 st %2 lb") : Texts::tr("%1 st %2"))
                   .arg(l.toString(qint64(stones)), tenths(rest, locale));
        return text;
    }
    }
    return withUnit ? text + u' ' + Texts::weightUnit(unit) : text;
}

// A cell that does not begin with a number (a note) is shown untouched; otherwise its leading
// number is taken as pounds and converted.
QString showWeightCell(QStringView stored, Weight unit, const QLocale& locale)
{
    static const QRegularExpression startsWithNumber(QStringLiteral("^[+-]?(\\d|\\.\\d)"));
    if (unit == Weight::Pounds)
        return showDecimalCell(stored, locale);
    if (!startsWithNumber.match(stored).hasMatch())
        return stored.toString();
    return showWeight(core::leadingNumber(stored), unit, locale);
}

QString showDecimalCell(QStringView stored, const QLocale& locale)
{
    // Only a whole cell that is a plain decimal such as "70.5" or ".5" gets the locale's mark;
    // "70.5kg" or "70" stays as stored.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?\\d*\\.\\d+$"));
    QString text = stored.toString();
    if (locale.decimalPoint() != u"." && decimal.match(text).hasMatch())
        text.replace(u'.', locale.decimalPoint());
    return text;
}

// Only text readDecimal accepts is rewritten, trimmed and with both the locale's mark and any
// comma made a dot; other text comes back exactly as typed.
QString storedDecimal(const QString& typed, const QLocale& locale)
{
    if (readDecimal(typed, locale))
        return typed.trimmed().replace(locale.decimalPoint(), QStringLiteral(".")).replace(u',', u'.');
    return typed;
}

// Unlike showWeight, a whole value keeps its ".0"; stones go to showWeight with the unit words.
QString showTenths(double pounds, Weight unit, const QLocale& locale)
{
    if (unit == Weight::Stones)
        return showWeight(pounds, unit, locale, true);
    const double value = unit == Weight::Kilograms ? pounds * kilogramsPerPound : pounds;
    return plain(locale).toString(roundToTenth(value), 'f', 1) + u' ' + Texts::weightUnit(unit);
}

// A rate under Stones is shown in pounds.
QString showRate(double poundsPerWeek, Weight unit, const QLocale& locale)
{
    return showTenths(poundsPerWeek, unit == Weight::Stones ? Weight::Pounds : unit, locale);
}

std::optional<double> readDecimal(QStringView typed, const QLocale& locale)
{
    // Either mark is taken whatever the language: a comma typed under
    // English or a dot under German is still a decimal mark.
    QString text = typed.toString().trimmed();
    // A locale mark that is neither dot nor comma is turned into a dot first; then every comma is
    // one, so "70,5" reads as 70.5 and "1,234.5" becomes "1.234.5", which the pattern refuses.
    if (locale.decimalPoint() != u"." && locale.decimalPoint() != u",")
        text.replace(locale.decimalPoint(), QStringLiteral("."));
    text.replace(u',', u'.');
    // Accepts "5", "5.", ".5" with an optional sign; spaces inside, exponents and grouping are
    // refused.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

namespace {

// A typed stone weight: "10 st 5", "10st 5lb", "10 5", "10" or "10.5"
// (ten and a half stone). `poundsTooMany` when the pounds after the stones
// are 14 or more.
struct StoneReading {
    std::optional<double> pounds;
    bool poundsTooMany = false;
};

StoneReading readStones(QStringView typed, const QLocale& locale)
{
    static const QRegularExpression stonesOnly(
        QStringLiteral("^\\s*(\\d+(?:[.,]\\d+)?|[.,]\\d+)\\s*(?:st|stones?)?\\.?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression withPounds(
        QStringLiteral("^\\s*(\\d+)(?:\\s*(?:st|stones?)\\.?\\s*|\\s+)(\\d+(?:[.,]\\d+)?|[.,]\\d+)\\s*(?:lbs?|pounds?)?\\.?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    // A lone number, with or without a stone word, is stones: "10.5" is ten and a half times
    // poundsPerStone.
    if (const QRegularExpressionMatch m = stonesOnly.match(typed); m.hasMatch()) {
        const std::optional<double> stones = readDecimal(m.captured(1), locale);
        return {stones ? std::optional<double>(*stones * poundsPerStone) : std::nullopt};
    }
    // Whole stones, then pounds, parted by a stone word or by spaces alone, as in "10 5".
    const QRegularExpressionMatch m = withPounds.match(typed);
    if (!m.hasMatch())
        return {};
    const std::optional<double> pounds = readDecimal(m.captured(2), locale);
    if (!pounds)
        return {};
    // Pounds of a whole stone or more are flagged, so weightProblem can say why instead of "not a
    // weight".
    if (*pounds >= poundsPerStone)
        return {std::nullopt, true};
    // Group 1 holds digits only, so it needs no decimal mark handling.
    return {m.captured(1).toDouble() * poundsPerStone + *pounds};
}

} // namespace

// The result is always in pounds, whatever unit it was typed in.
std::optional<double> readWeight(QStringView typed, Weight unit, const QLocale& locale)
{
    switch (unit) {
    case Weight::Pounds: {
        static const QRegularExpression word(QStringLiteral("(lbs?|pounds?)\\.?$"), QRegularExpression::CaseInsensitiveOption);
        return readDecimal(withoutUnitWord(typed, word), locale);
    }
    case Weight::Kilograms: {
        static const QRegularExpression word(QStringLiteral("(kgs?|kilos?|kilograms?)\\.?$"),
                                             QRegularExpression::CaseInsensitiveOption);
        const auto kg = readDecimal(withoutUnitWord(typed, word), locale);
        return kg ? std::optional<double>(*kg / kilogramsPerPound) : std::nullopt;
    }
    case Weight::Stones:
        return readStones(typed, locale).pounds;
    }
    return std::nullopt;
}

// Empty text is no problem; unreadable text under Pounds is kept as typed. The small allowance
// above heaviestPounds lets a weight at the limit, converted back from another unit, pass.
std::optional<QString> weightProblem(QStringView typed, Weight unit, const QLocale& locale)
{
    if (typed.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<double> pounds = readWeight(typed, unit, locale);
    if (!pounds) {
        switch (unit) {
        case Weight::Pounds:
            return std::nullopt; // kept as typed, as a pounds cell always was
        case Weight::Kilograms:
            return Texts::tr("\"%1\" is not a weight in kilograms.  Type it as, for example, 70.5 or 70,5.")
                .arg(typed.trimmed());
        case Weight::Stones:
            if (readStones(typed, locale).poundsTooMany)
                return Texts::tr("The pounds after the stones must be below 14: 14 lb is another stone.");
            return Texts::tr("\"%1\" is not a weight in stones.  Type it as, for example, 10 st 5 or 10 5 "
                             "(10 stones 5 pounds), or 10.5 for ten and a half stones.")
                .arg(typed.trimmed());
        }
    }
    if (*pounds > heaviestPounds + 1e-9)
        return Texts::tr("A weight must not be more than %1.")
            .arg(showWeight(heaviestPounds, unit, locale, true, true));
    return std::nullopt;
}

// Uses `locale` as given, group separators included; stones show whole pounds without unit words.
QString showAxisWeight(double pounds, Weight unit, const QLocale& locale, bool tenths)
{
    if (unit == Weight::Stones)
        return showWeight(pounds, unit, locale, false, true);
    return locale.toString(unit == Weight::Kilograms ? pounds * kilogramsPerPound : pounds, 'f', tenths ? 1 : 0);
}

// Locale-free and always one decimal, so every stored cell has a dot as its decimal mark.
QString poundsCell(double pounds)
{
    return QString::number(roundToTenth(pounds), 'f', 1);
}

QString storedWeight(const QString& typed, Weight unit, const QLocale& locale)
{
    if (unit == Weight::Pounds)
        return storedDecimal(typed, locale); // as typed, with a dot for the decimal mark
    const std::optional<double> pounds = readWeight(typed, unit, locale);
    return pounds ? poundsCell(*pounds) : typed;
}

// Text left as it was shown returns nullopt, so the stored pounds keep their own precision instead
// of being rewritten from the rounded display.
std::optional<QString> editedWeightCell(QStringView stored, const QString& typed, Weight unit, const QLocale& locale)
{
    if (unit != Weight::Pounds && typed == showWeightCell(stored, unit, locale))
        return std::nullopt;
    return storedWeight(typed, unit, locale);
}

// Whole centimetres, halves away from zero.
QString showCentimetres(double inches, const QLocale& locale)
{
    return plain(locale).toString(core::roundHalfAway(inches * centimetresPerInch));
}

// Empty text gives empty feet and inches; unreadable, negative or absurdly large values give
// nullopt.
std::optional<FeetInches> feetInchesFrom(QStringView centimetres, const QLocale& locale)
{
    if (centimetres.trimmed().isEmpty())
        return FeetInches{};
    const std::optional<double> cm = readDecimal(centimetres, locale);
    if (!cm || *cm < 0 || *cm > 1e6)
        return std::nullopt;
    // Rounded to a tenth before the split, so the inches left over never show as 12.
    const double inches = roundToTenth(*cm / centimetresPerInch);
    double feet = std::floor(inches / 12 + 1e-12);
    double rest = roundToTenth(inches - feet * 12);
    // The feet field holds one digit: a taller figure goes all in inches.
    if (feet > 9) {
        feet = 0;
        rest = inches;
    }
    // A dot for the mark and no trailing ".0", independent of the locale: 5 gives "5", 10.5 gives
    // "10.5".
    const auto text = [](double v) { return QString::number(v, 'f', v == std::trunc(v) ? 0 : 1); };
    return FeetInches{text(feet), text(rest)};
}

} // namespace Units
