#include "log/logmerge.h"

namespace LogMerge {

QList<LogRow> inDateOrder(QList<LogRow> log, const QList<LogRow>& incoming, const DateOf& dateOf)
{
    // Days of the rows, -1 where the date does not read.
    QList<qint64> days;
    days.reserve(log.size() + incoming.size());
    for (const LogRow& row : std::as_const(log)) {
        const std::optional<QDate> d = dateOf(row);
        days.append(d ? d->toJulianDay() : -1);
    }
    for (const LogRow& row : incoming) {
        const std::optional<QDate> d = dateOf(row);
        qsizetype at = log.size();
        if (d) {
            const qint64 day = d->toJulianDay();
            // After the last dated row on or before it; before every later one.
            qsizetype firstLater = -1;
            at = -1;
            for (qsizetype i = log.size() - 1; i >= 0; --i) {
                if (days[i] < 0)
                    continue;
                if (days[i] <= day) {
                    at = i + 1;
                    break;
                }
                firstLater = i;
            }
            if (at < 0)
                at = firstLater >= 0 ? firstLater : log.size();
        }
        log.insert(at, row);
        days.insert(at, d ? d->toJulianDay() : -1);
    }
    return log;
}

} // namespace LogMerge
