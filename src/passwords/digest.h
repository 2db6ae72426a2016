#pragma once

#include <QString>
#include <QtGlobal>

namespace Passwords {

// 11*c1 + 17*c2 + 37*c3 + 61*c4 + 91*c5 over the character codes of the
// lower-cased entry; positions past its end count 0. Stored account files
// hold this number, so the formula never changes.
qint32 digest(const QString& entry);

// The PW column of a member without a password.
inline QString noPasswordMarker()
{
    return QStringLiteral("90807");
}

// The PW column for a password typed in the member form: the digest of the
// lower-cased password in decimal, or the marker when it is empty.
QString passwordCell(const QString& password);

} // namespace Passwords
