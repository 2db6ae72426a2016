#include "log/logmerge.h"

#include <QSet>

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

Merged mergeNew(const QList<LogRow>& log, const QList<LogRow>& incoming, const DateOf& dateOf)
{
    const auto key = [&](const LogRow& row) {
        const std::optional<QDate> d = dateOf(row);
        return (d ? QString::number(d->toJulianDay()) : row.cell(LogRow::Date).toString()) + u'\t' +
               QString::number(row.weight(), 'g', 12);
    };
    QSet<QString> there;
    for (const LogRow& row : log)
        there.insert(key(row));
    Merged merged;
    QList<LogRow> fresh;
    for (const LogRow& row : incoming) {
        const QString k = key(row);
        if (there.contains(k)) {
            ++merged.duplicates;
            continue;
        }
        there.insert(k);
        fresh.append(row);
    }
    merged.added = int(fresh.size());
    merged.rows = inDateOrder(log, fresh, dateOf);
    return merged;
}

} // namespace LogMerge
