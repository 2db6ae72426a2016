#include "backup/changeguard.h"

#include "backup/snapshots.h"
#include "core/clock.h"

#include <QCoreApplication>

bool ChangeGuard::beforeChange()
{
    if (m_covered == core::Clock::today())
        return true;
    return snapshot(QCoreApplication::translate("Snapshots", "before the first change of the day"));
}

bool ChangeGuard::beforeLoss(const QString& purpose)
{
    return snapshot(purpose);
}

bool ChangeGuard::snapshot(const QString& purpose)
{
    const QDateTime now = core::Clock::now();
    const Snapshots::Taken taken = Snapshots::take(purpose, now);
    if (!taken.error.isEmpty() && askToGoOn && !askToGoOn(purpose, taken.error))
        return false;
    m_covered = now.date();
    return true;
}
