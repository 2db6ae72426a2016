#pragma once

#include <QDateTime>
#include <QString>

namespace core {

// The one source of "now" and of the system's short date and time texts.
// Tests fix it; the program reads the system clock and locale.
class Clock {
public:
    static QDateTime now();
    static QDate today() { return now().date(); }
    static QString shortDate();
    static QString shortTime();

    // For tests: a fixed moment, and optionally fixed short texts (when
    // empty, they are formatted from the fixed moment with the system locale).
    static void setFixed(const QDateTime& moment, const QString& shortDate = {},
                         const QString& shortTime = {});
    static void reset();
};

} // namespace core
