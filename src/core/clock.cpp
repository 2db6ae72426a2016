/*
 * Keeps one process-wide fixed clock in a function-local static. While it is active, now() gives
 * the fixed moment, and the short texts give the fixed strings when set, else format the fixed
 * moment with the system locale.
 */
#include "core/clock.h"

#include <QLocale>

namespace core {

namespace {
struct FixedClock {
    bool active = false;
    QDateTime moment;
    QString shortDate;
    QString shortTime;
};

FixedClock& fixed()
{
    static FixedClock clock;
    return clock;
}
} // namespace

QDateTime Clock::now()
{
    return fixed().active ? fixed().moment : QDateTime::currentDateTime();
}

QString Clock::shortDate()
{
    if (fixed().active && !fixed().shortDate.isEmpty())
        return fixed().shortDate;
    return QLocale::system().toString(now().date(), QLocale::ShortFormat);
}

QString Clock::shortTime()
{
    if (fixed().active && !fixed().shortTime.isEmpty())
        return fixed().shortTime;
    return QLocale::system().toString(now().time(), QLocale::ShortFormat);
}

void Clock::setFixed(const QDateTime& moment, const QString& shortDate, const QString& shortTime)
{
    // The whole state is replaced, so short texts from an earlier call do not carry over.
    fixed() = FixedClock{true, moment, shortDate, shortTime};
}

void Clock::reset()
{
    fixed() = FixedClock{};
}

} // namespace core
