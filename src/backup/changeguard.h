#pragma once

#include "core/datafile.h"

#include <QDate>
#include <QString>
#include <functional>

// Takes the snapshots changes need: before the first change of the run and
// of each day, before every change that removes or replaces data, and for
// whatever version of a file would otherwise be lost (another program's
// change written over, or a change that could not be saved).
class ChangeGuard {
public:
    // Asked when a snapshot could not be made: what the snapshot was for
    // ("before deleting member Ann Lee"), and why it failed. True: go on
    // without it. Without an answer the change goes on.
    std::function<bool(const QString& purpose, const QString& error)> askToGoOn;

    enum class Keep { Mine, Theirs };
    // Asked when another program changed a file since Tarnwell read it:
    // which version to keep. Without an answer Tarnwell's is kept.
    std::function<Keep(const QString& path)> askWhichVersion;

    // Before an ordinary change; true when it may go on.
    bool beforeChange();
    // Before a change that removes or replaces data, described by `purpose`.
    bool beforeLoss(const QString& purpose);

    // Writes `text` through `file`. When another program changed the file
    // meanwhile, the user chooses: keep Tarnwell's version (the other is
    // kept in a snapshot) or take the file's (Tarnwell's is kept in a
    // snapshot and `reload` reads the file's into memory).
    core::FileResult save(core::DataFile& file, const QString& path, const QByteArray& text,
                          const std::function<void()>& reload);
    // A version that is about to be dropped, kept in a snapshot first; why
    // the snapshot could not be made, else nothing.
    QString setAside(const QString& path, const QByteArray& bytes, const QString& reason);

private:
    bool snapshot(const QString& purpose);

    QDate m_covered; // the day this run last made (or went without) a snapshot
};
