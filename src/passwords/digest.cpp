/*
 * Turns a password into the decimal number kept in the account files' PW column.
 */
#include "passwords/digest.h"

#include <QList>

namespace Passwords {

qint32 digest(const QString& entry)
{
    static const int weights[5] = {11, 17, 37, 61, 91};
    const QList<uint> codes = entry.toLower().toUcs4();
    qint32 sum = 0;
    // Only the first five code points count, e.g. "ab" gives 11*97 + 17*98 = 2733.
    for (int k = 0; k < 5 && k < codes.size(); ++k)
        sum += weights[k] * qint32(codes[k]);
    return sum;
}

QString passwordCell(const QString& password)
{
    return password.isEmpty() ? noPasswordMarker() : QString::number(digest(password));
}

} // namespace Passwords
