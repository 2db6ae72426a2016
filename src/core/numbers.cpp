/*
 * Reads numbers from text with a dot as decimal mark whatever the locale, and clamps doubles into
 * integer ranges so no input gives an undefined conversion.
 */
#include "core/numbers.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace core {

// Takes an optional sign, digits, then a dot and digits, stopping at anything else: "12.5kg" gives
// 12.5, "-.5" gives -0.5, "abc" or "." give 0.
double leadingNumber(QStringView text)
{
    // Read with std::from_chars, which always takes a dot for the decimal
    // mark: strtod would follow LC_NUMERIC, which Qt takes from the desktop.
    std::string ascii;
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    if (negative)
        ascii += '-'; // from_chars takes a minus sign but no plus
    int digits = 0;
    // Decides an out-of-range result: four hundred nines give DBL_MAX, "0." and four hundred zeros
    // then a 1 give 0.
    bool wholeAboveZero = false;
    while (i < n && text[i] >= u'0' && text[i] <= u'9') {
        wholeAboveZero = wholeAboveZero || text[i] != u'0';
        ascii += char(text[i++].unicode());
        ++digits;
    }
    if (i < n && text[i] == u'.') {
        ascii += '.';
        ++i;
        while (i < n && text[i] >= u'0' && text[i] <= u'9') {
            ascii += char(text[i++].unicode());
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    double value = 0.0;
    const std::from_chars_result read =
        std::from_chars(ascii.data(), ascii.data() + ascii.size(), value, std::chars_format::fixed);
    if (read.ec == std::errc::result_out_of_range) {
        // Too large for a double, or so small it is zero.
        const double size = wholeAboveZero ? DBL_MAX : 0.0;
        return negative ? -size : size;
    }
    if (std::isinf(value))
        return value > 0 ? DBL_MAX : -DBL_MAX;
    return value;
}

// Casting a NaN or out-of-range double to an integer is undefined, so those are caught first.
qint32 truncToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (value <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return qint32(value);
}

qint64 roundHalfAway(double value)
{
    if (std::isnan(value))
        return 0;
    // Just under the qint64 maximum, so the rounded value always fits.
    constexpr double limit = 9.0e18;
    if (value >= limit)
        return qint64(limit);
    if (value <= -limit)
        return -qint64(limit);
    return qint64(std::round(value));
}

double heightInches(QStringView feet, QStringView inches)
{
    return leadingNumber(feet) * 12 + leadingNumber(inches);
}

qint32 monthsOld(QStringView birthday, int year, int month)
{
    const double birthYear = leadingNumber(birthday.left(4));
    // Month from characters 5 and 6; a shorter birthday gives month 0.
    const double birthMonth = leadingNumber(birthday.size() > 5 ? birthday.mid(5, 2) : QStringView());
    const qint64 birth = truncToInt32(birthYear * 12 + birthMonth);
    const qint64 now = qint64(year) * 12 + month;
    // "2019-07-12" in year 2024, month 3: 24291 - 24235 = 56, done in 64 bits so it cannot
    // overflow before the clamp.
    const qint64 months = now - birth;
    if (months > std::numeric_limits<qint32>::max())
        return std::numeric_limits<qint32>::max();
    if (months < std::numeric_limits<qint32>::min())
        return std::numeric_limits<qint32>::min();
    return qint32(months);
}

} // namespace core
