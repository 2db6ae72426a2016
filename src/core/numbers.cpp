#include "core/numbers.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace core {

double leadingNumber(QStringView text)
{
    std::string ascii;
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ascii += char(text[i++].unicode());
    int digits = 0;
    while (i < n && text[i] >= u'0' && text[i] <= u'9') {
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
    const double value = std::strtod(ascii.c_str(), nullptr);
    if (std::isinf(value))
        return value > 0 ? DBL_MAX : -DBL_MAX;
    return value;
}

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
    const double birthMonth = leadingNumber(birthday.size() > 5 ? birthday.mid(5, 2) : QStringView());
    const qint64 birth = truncToInt32(birthYear * 12 + birthMonth);
    const qint64 now = qint64(year) * 12 + month;
    const qint64 months = now - birth;
    if (months > std::numeric_limits<qint32>::max())
        return std::numeric_limits<qint32>::max();
    if (months < std::numeric_limits<qint32>::min())
        return std::numeric_limits<qint32>::min();
    return qint32(months);
}

} // namespace core
