#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <optional>

// Weights and heights in the units a member chose. The files always keep
// pounds and feet and inches; everything here is for showing and typing.
// Rounding happens only for display, halves away from zero.
namespace Units {

enum class Weight { Pounds, Kilograms, Stones };
enum class Height { FeetInches, Centimetres };

struct Choice {
    Weight weight = Weight::Pounds;
    Height height = Height::FeetInches;
    bool operator==(const Choice&) const = default;
    // The settings' words for a choice ("lb", "kg", "st"; "ftin", "cm").
    static std::optional<Weight> weightNamed(QStringView name);
    static std::optional<Height> heightNamed(QStringView name);
    static QString nameOf(Weight weight);
    static QString nameOf(Height height);
};

constexpr double kilogramsPerPound = 0.45359237;
constexpr double poundsPerStone = 14;
constexpr double centimetresPerInch = 2.54;

// A number to one decimal, halves away from zero (2.25 -> 2.3). A value a
// hair below a half because of binary fractions counts as the half.
double roundToTenth(double value);

class Texts {
    Q_DECLARE_TR_FUNCTIONS(Units)
public:
    // "Weight (lbs)", "Weight (kg)", "Weight (st lb)": the log's column.
    static QString weightCaption(Weight unit);
    // The short unit after a number: "lb", "kg" (stones carry their own).
    static QString weightUnit(Weight unit);
};

// A weight in pounds as the unit shows it: pounds as whole numbers when
// `wholePounds`, else to a tenth without a trailing ".0"; kilograms to a
// tenth; stones and pounds as "10 st 3" or "10 st 3.5" (never 14 lb). With
// `withUnit` a pound or kilogram figure is followed by its unit.
QString showWeight(double pounds, Weight unit, const QLocale& locale, bool withUnit = false, bool wholePounds = false);

// A log's weight cell as shown: in pounds exactly as stored, but for the
// locale's decimal mark; in another unit its leading number converted. A
// cell that does not begin with a number is shown as stored.
QString showWeightCell(QStringView stored, Weight unit, const QLocale& locale);

// A stored number cell as shown: as stored, but a plain decimal takes the
// locale's decimal mark ("4.5" is "4,5" in German).
QString showDecimalCell(QStringView stored, const QLocale& locale);
// What is typed as a stored cell: a plain decimal, its decimal mark a comma
// or a dot, is stored with a dot; anything else is stored as typed.
QString storedDecimal(const QString& typed, const QLocale& locale);

// A weight to a tenth with its unit, the ".0" kept ("180.0 lb", "81.6 kg"),
// as statistics show it; stones as showWeight gives them.
QString showTenths(double pounds, Weight unit, const QLocale& locale);

// A rate of change per week ("-1.2 lb", "-0.5 kg"); stone users count the
// change in pounds.
QString showRate(double poundsPerWeek, Weight unit, const QLocale& locale);

// What the user typed, in the unit, as a number of pounds; nothing when it
// is not a number in that unit. Either decimal mark is taken, a comma or a
// dot, whatever the locale; a unit word after the number is allowed.
// Stones: "10 st 3.5", "10st 3lb", "10 3.5", "10", or "10.5" for ten and a
// half stones; the pounds after the stones must be below 14.
std::optional<double> readWeight(QStringView typed, Weight unit, const QLocale& locale);

// The heaviest weight taken, in pounds, whatever the unit it is typed in:
// what the three digits of the pounds field hold.
constexpr double heaviestPounds = 999;

// Why a typed weight is not taken in the unit: not a weight in it, pounds
// after the stones of 14 or more, or heavier than heaviestPounds. Nothing
// when it is taken, when nothing is typed, or when pounds are not a number
// (a pounds cell keeps such text as typed).
std::optional<QString> weightProblem(QStringView typed, Weight unit, const QLocale& locale);

// The text a typed weight is stored as: pounds as typed (a decimal comma
// becomes a dot); kilograms and stones converted to pounds with one decimal.
// Text that is not a number is stored as typed.
QString storedWeight(const QString& typed, Weight unit, const QLocale& locale);

// What an edit of a stored weight cell leaves in it: nothing when the text
// is left as the cell is shown in another unit (the cell stays byte for
// byte), else the typed text as stored.
std::optional<QString> editedWeightCell(QStringView stored, const QString& typed, Weight unit, const QLocale& locale);

// A weight axis's label: whole numbers of the unit, or tenths; stones as
// showWeight gives them.
QString showAxisWeight(double pounds, Weight unit, const QLocale& locale, bool tenths);

// Pounds with one decimal, as a stored cell.
QString poundsCell(double pounds);

// A height in inches shown in centimetres, whole.
QString showCentimetres(double inches, const QLocale& locale);

// Typed centimetres as the account's feet and inches cells: inches with at
// most one decimal (182.8 cm is 6 ft 0 in, not 5 ft 12 in). Empty when
// nothing is typed; nothing when it is not a number.
struct FeetInches {
    QString feet, inches;
};
std::optional<FeetInches> feetInchesFrom(QStringView centimetres, const QLocale& locale);

// A decimal number typed with a comma or a dot for its decimal mark, or the
// locale's own; nothing when the text is not just a number (spaces around
// it allowed).
std::optional<double> readDecimal(QStringView typed, const QLocale& locale);

} // namespace Units
