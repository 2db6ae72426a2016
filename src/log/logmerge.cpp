#include "log/logmerge.h"

#include "core/positionqueues.h"

#include <QHash>

#include <algorithm>
#include <limits>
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

namespace {

constexpr qint64 undatedDay = std::numeric_limits<qint64>::max();

QList<qint64> daysOf(const QList<LogRow>& rows, const DateOf& dateOf)
{
    QList<qint64> days;
    days.reserve(rows.size());
    for (const LogRow& row : rows) {
        const std::optional<QDate> d = dateOf(row);
        days.append(d && d->isValid() ? d->toJulianDay() : undatedDay);
    }
    return days;
}

template<typename Key>
using Queues = core::PositionQueues<Key>;

// How the rows of one version match the rows of the version it came from
// (see the rule in the header).
struct Match {
    QList<qsizetype> ofBase; // for each older row: its row in the version, -1 when it went
    QList<bool> changed;     // for each older row: matched as a changed row
    QList<qsizetype> ofSide; // for each row of the version: its older row, -1 when added
};

Match match(const QList<LogRow>& base, const QList<qint64>& baseDays, const QList<LogRow>& side,
            const QList<qint64>& sideDays)
{
    Match m;
    m.ofBase.fill(-1, base.size());
    m.changed.fill(false, base.size());
    m.ofSide.fill(-1, side.size());

    Queues<QByteArrayView> byLine;
    for (qsizetype i = 0; i < side.size(); ++i)
        byLine.add(side[i].bytes(), i);
    for (qsizetype b = 0; b < base.size(); ++b)
        if (const qsizetype i = byLine.take(base[b].bytes()); i >= 0) {
            m.ofBase[b] = i;
            m.ofSide[i] = b;
        }

    // A row's place for pairing: its day; for a row whose date does not
    // read, the older row matched last before it.
    using Place = std::pair<qint64, qsizetype>;
    Queues<Place> unmatched;
    qsizetype lastMatched = -1;
    for (qsizetype i = 0; i < side.size(); ++i) {
        if (m.ofSide[i] >= 0)
            lastMatched = m.ofSide[i];
        else
            unmatched.add({sideDays[i], sideDays[i] == undatedDay ? lastMatched : -1}, i);
    }
    lastMatched = -1;
    for (qsizetype b = 0; b < base.size(); ++b) {
        if (m.ofBase[b] >= 0) {
            lastMatched = b;
            continue;
        }
        const qsizetype i = unmatched.take({baseDays[b], baseDays[b] == undatedDay ? lastMatched : -1});
        if (i >= 0) {
            m.ofBase[b] = i;
            m.ofSide[i] = b;
            m.changed[b] = true;
        }
    }
    return m;
}

struct Item {
    LogRow row;
    Side from;
    qsizetype conflict = -1;
    bool added = false;
    qsizetype at = -1; // in my version, for a row I added
};

} // namespace

Merged merge(const std::optional<QList<LogRow>>& base, const QList<LogRow>& mine, const QList<LogRow>& theirs,
             const DateOf& dateOf)
{
    const QList<LogRow> none;
    const QList<LogRow>& older = base ? *base : none;
    const QList<qint64> olderDays = daysOf(older, dateOf);
    const QList<qint64> myDays = daysOf(mine, dateOf);
    const QList<qint64> theirDays = daysOf(theirs, dateOf);
    const Match my = match(older, olderDays, mine, myDays);
    const Match their = match(older, olderDays, theirs, theirDays);

    Report report;
    // My version with their changes: every row in my order.
    QList<Item> items;
    items.reserve(mine.size() + theirs.size());
    QList<qsizetype> theirPlace(theirs.size(), -1); // the item each of their rows became
    Queues<QByteArrayView> myAdded;                 // items I added, by line
    for (qsizetype i = 0; i < mine.size(); ++i) {
        const qsizetype b = my.ofSide[i];
        if (b < 0) {
            myAdded.add(mine[i].bytes(), items.size());
            items.append({mine[i], Side::Mine, -1, true, i});
            continue;
        }
        const qsizetype t = their.ofBase[b];
        const bool theyChanged = t >= 0 && their.changed[b];
        if (!my.changed[b]) {
            if (t < 0) {
                report.removed.append({older[b], Side::Theirs});
                continue;
            }
            theirPlace[t] = items.size();
            if (theyChanged) {
                items.append({theirs[t], Side::Theirs});
                report.changed.append({older[b], theirs[t], Side::Theirs});
            } else {
                items.append({mine[i], Side::Both});
            }
            continue;
        }
        if (t < 0) {
            items.append({mine[i], Side::Mine, report.conflicts.size()});
            report.conflicts.append({older[b], mine[i], std::nullopt});
            continue;
        }
        if (!theyChanged || mine[i] == theirs[t]) {
            theirPlace[t] = items.size();
            items.append({mine[i], theyChanged ? Side::Both : Side::Mine});
            report.changed.append({older[b], mine[i], theyChanged ? Side::Both : Side::Mine});
            continue;
        }
        items.append({mine[i], Side::Mine, report.conflicts.size()});
        theirPlace[t] = items.size();
        items.append({theirs[t], Side::Theirs, report.conflicts.size()});
        report.conflicts.append({older[b], mine[i], theirs[t]});
    }
    // Rows I removed.
    QHash<qsizetype, qsizetype> conflictOfTheirs; // their changed row whose older row I removed
    for (qsizetype b = 0; b < older.size(); ++b) {
        if (my.ofBase[b] >= 0)
            continue;
        const qsizetype t = their.ofBase[b];
        if (t >= 0 && their.changed[b]) {
            conflictOfTheirs.insert(t, report.conflicts.size());
            report.conflicts.append({older[b], std::nullopt, theirs[t]});
        } else {
            report.removed.append({older[b], t < 0 ? Side::Both : Side::Mine});
        }
    }

    // Their other rows, each after the row before it in their version.
    QList<QList<Item>> after(items.size() + 1); // [0]: before all items; [k + 1]: after items[k]
    qsizetype slot = 0;
    for (qsizetype j = 0; j < theirs.size(); ++j) {
        if (theirPlace[j] >= 0) {
            slot = theirPlace[j] + 1;
        } else if (const auto c = conflictOfTheirs.constFind(j); c != conflictOfTheirs.cend()) {
            after[slot].append({theirs[j], Side::Theirs, *c});
        } else if (their.ofSide[j] >= 0) {
            // Kept as it was on their side, removed on mine: it goes.
        } else if (const qsizetype k = myAdded.take(theirs[j].bytes()); k >= 0) {
            // Added on both sides.
            items[k].from = Side::Both;
            slot = k + 1;
        } else {
            // After the rows of that day I alone added, as inDateOrder puts
            // rows after those of their day already there.
            if (const qint64 day = theirDays[j]; day != undatedDay)
                while (slot < items.size() && items[slot].added && items[slot].from == Side::Mine &&
                       myDays[items[slot].at] <= day)
                    ++slot;
            after[slot].append({theirs[j], Side::Theirs, -1, true});
        }
    }
    QList<Item> all;
    all.reserve(items.size() + theirs.size());
    for (qsizetype k = 0; k <= items.size(); ++k) {
        all.append(after[k]);
        if (k < items.size())
            all.append(std::move(items[k]));
    }

    // Into date order: each row whose date does not read goes with the
    // dated row before it; rows before any dated row stay first.
    QList<std::pair<qint64, qsizetype>> order; // (day, index in all)
    order.reserve(all.size());
    qint64 day = std::numeric_limits<qint64>::min();
    for (qsizetype k = 0; k < all.size(); ++k) {
        const std::optional<QDate> d = dateOf(all[k].row);
        if (d && d->isValid())
            day = d->toJulianDay();
        order.append({day, k});
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    Merged out;
    out.rows.reserve(all.size());
    out.from.reserve(all.size());
    for (const auto& [d, k] : order) {
        const Item& item = all[k];
        const qsizetype at = out.rows.size();
        out.rows.append(item.row);
        out.from.append(item.from);
        if (item.conflict >= 0)
            (item.from == Side::Mine ? report.conflicts[item.conflict].mineAt
                                     : report.conflicts[item.conflict].theirsAt) = at;
        if (item.added && item.from == Side::Mine)
            report.addedFromMine.append(item.row);
        else if (item.added && item.from == Side::Theirs)
            report.addedFromTheirs.append(item.row);
    }
    out.report = std::move(report);
    return out;
}

} // namespace LogMerge
