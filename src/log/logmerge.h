#pragma once

#include "log/logmodel.h"

#include <QDate>
#include <functional>
#include <optional>

namespace LogMerge {

using DateOf = std::function<std::optional<QDate>(const LogRow&)>;

// `incoming` put into `log` in date order: each row after the last row dated
// on or before it; a row whose date does not read goes at the end. Rows of
// one date keep their order, the rows already there first, so a log in date
// order stays in date order. The incoming rows are sorted once and merged in
// one pass, so a newest-first file costs no more than an oldest-first one.
QList<LogRow> inDateOrder(const QList<LogRow>& log, const QList<LogRow>& incoming, const DateOf& dateOf);

// Two versions of one log that two computers saved while apart (a sync
// tool's conflict copy beside the file), put back together.
//
// Rows have no identity of their own, so versions are matched in two steps:
//  1. By exact line: the k-th row with a given line in one version is the
//     k-th row with that line in the other, so a reading written twice in
//     one version stays twice.
//  2. A row of the older version left unmatched, and a row of the newer one
//     left unmatched, with the same date (or, when the date does not read,
//     right after the same matched row) are one row changed: the k-th such
//     older row pairs with the k-th such newer one. A reading is edited in
//     place, keeping its date, far more often than it is removed and a
//     different reading of the same day typed; and the two read the same in
//     a merge either way, but only as a change can an edit on one side meet
//     an edit of the same row on the other and be shown as a conflict.
// A row whose date was changed is therefore a row removed and one added.
enum class Side { Mine, Theirs, Both };

struct Change {
    LogRow before;
    LogRow after;
    Side side; // Both: the same change on both sides
};

struct Removal {
    LogRow row;
    Side side; // who removed it
};

// A row changed differently on both sides, or changed on one and removed
// on the other: every changed version is kept, and the user decides.
struct Conflict {
    LogRow base;
    std::optional<LogRow> mine;   // none: removed on my side
    std::optional<LogRow> theirs; // none: removed on their side
    // Where the kept versions are in the merged rows; -1 for a removed one.
    qsizetype mineAt = -1;
    qsizetype theirsAt = -1;
};

// What comes from where, for telling the user.
struct Report {
    QList<LogRow> addedFromMine;
    QList<LogRow> addedFromTheirs;
    QList<Removal> removed;
    QList<Change> changed;
    QList<Conflict> conflicts;
};

struct Merged {
    QList<LogRow> rows;
    // For each row: Both when both versions have it as it is, else the
    // version it comes from.
    QList<Side> from;
    Report report;
};

// `base` is the version both started from, when it is known (a snapshot
// from before they parted). With it, a row added on either side is kept, a
// row removed on one side and untouched on the other goes, a row changed on
// one side takes the change, and rows changed on both sides make a
// conflict. Without it, the merge is the union of both versions: a line
// that one version has k times and the other j times is there max(k, j)
// times.
//
// The rows come in date order, as inDateOrder keeps it: rows of one date
// keep the order each version gives them, a row only their version has
// comes after the row before it there and after the rows of its day only
// mine has, and a row whose date does not read stays right after the row
// before it. Every row keeps its line exactly as it was.
Merged merge(const std::optional<QList<LogRow>>& base, const QList<LogRow>& mine, const QList<LogRow>& theirs,
             const DateOf& dateOf);

} // namespace LogMerge
