#pragma once

#include <QDate>
#include <QString>
#include <functional>

// Takes the snapshots changes need: before the first change of the run and
// of each day, and before every change that removes or replaces data.
class ChangeGuard {
public:
    // Asked when a snapshot could not be made: what the snapshot was for
    // ("before deleting member Ann Lee"), and why it failed. True: go on
    // without it. Without an answer the change goes on.
    std::function<bool(const QString& purpose, const QString& error)> askToGoOn;

    // Before an ordinary change; true when it may go on.
    bool beforeChange();
    // Before a change that removes or replaces data, described by `purpose`.
    bool beforeLoss(const QString& purpose);

private:
    bool snapshot(const QString& purpose);

    QDate m_covered; // the day this run last made (or went without) a snapshot
};
