#pragma once

#include <QStringView>
#include <QtGlobal>

namespace core {

// The number a text starts with: optional sign, digits, optional decimal
// fraction. A text that does not begin with a number reads as 0. The result
// is always finite.
double leadingNumber(QStringView text);

// A real number turned into a 32-bit integer: the fraction is dropped
// (toward zero); values beyond the 32-bit range saturate, NaN gives 0.
qint32 truncToInt32(double value);

// Nearest whole number, halves away from zero (2.5 -> 3, -2.5 -> -3).
qint64 roundHalfAway(double value);

// A member's height in inches from the account's feet and inches texts
// (the inches may carry a fraction, or hold the whole height).
double heightInches(QStringView feet, QStringView inches);

// Whole calendar months from a birthday "YYYY-MM-DD" to the given year and
// month; the day of the month plays no part.
qint32 monthsOld(QStringView birthday, int year, int month);

} // namespace core
