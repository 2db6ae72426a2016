#include "log/logmerge.h"

#include <algorithm>
#include <numeric>

namespace LogMerge {

QList<LogRow> inDateOrder(const QList<LogRow>& log, const QList<LogRow>& incoming, const DateOf& dateOf)
{
    if (incoming.isEmpty())
        return log;
    constexpr qint64 undated = std::numeric_limits<qint64>::max();
    const auto dayOf = [&](const LogRow& row) {
        const std::optional<QDate> d = dateOf(row);
        return d ? d->toJulianDay() : undated;
    };

    // For each day the log has, the last row dated on or before it: the
    // log's dated rows by day, with the running greatest position.
    struct Dated {
        qint64 day;
        qsizetype last; // the greatest position of a row dated on or before `day`
    };
    QList<Dated> dated;
    dated.reserve(log.size());
    qsizetype firstDated = -1;
    for (qsizetype i = 0; i < log.size(); ++i)
        if (const qint64 day = dayOf(log[i]); day != undated) {
            dated.append({day, i});
            if (firstDated < 0)
                firstDated = i;
        }
    std::sort(dated.begin(), dated.end(), [](const Dated& a, const Dated& b) { return a.day < b.day; });
    for (qsizetype i = 1; i < dated.size(); ++i)
        dated[i].last = std::max(dated[i].last, dated[i - 1].last);

    // Where each incoming row goes: the position in `log` it comes before.
    // That only grows with the day, so the rows sorted by day (stable, so
    // rows of one day keep the file's order) are placed in one pass.
    QList<std::pair<qint64, qsizetype>> order; // (day, index in incoming)
    order.reserve(incoming.size());
    for (qsizetype i = 0; i < incoming.size(); ++i)
        order.append({dayOf(incoming[i]), i});
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto placeOf = [&](qint64 day) -> qsizetype {
        if (day == undated)
            return log.size();
        const auto after = std::upper_bound(dated.cbegin(), dated.cend(), day,
                                            [](qint64 d, const Dated& x) { return d < x.day; });
        if (after != dated.cbegin())
            return std::prev(after)->last + 1;
        // Before every dated row: before the first of them.
        return firstDated >= 0 ? firstDated : log.size();
    };

    QList<LogRow> out;
    out.reserve(log.size() + incoming.size());
    qsizetype next = 0;
    for (const auto& [day, index] : order) {
        const qsizetype place = placeOf(day);
        while (next < place)
            out.append(log[next++]);
        out.append(incoming[index]);
    }
    while (next < log.size())
        out.append(log[next++]);
    return out;
}

} // namespace LogMerge
