#pragma once

#include "accounts/accountsmerge.h"
#include "core/conflictcopies.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The copies a sync tool leaves beside a household file that two computers
// changed while apart, and their merging into the file.
namespace SyncConflicts {

struct Found {
    QString copyName; // the copy's file name in the data folder
    ConflictCopies::Copy copy;
};
// The conflict copies of household files in `folder`, by name.
QList<Found> find(const QString& folder);

enum class Kind { Log, Accounts, Table, Units };

// One copy and the file it belongs to, made one.
struct Merge {
    Found found; // none for two folders merged
    QString who; // where theirs comes from
    Kind kind = Kind::Log;
    QString member; // whose log, for a log
    QByteArray mine;   // the file as it is here (empty when it is gone)
    QByteArray theirs; // the copy
    QByteArray merged; // what the file becomes, questions answered with mine
    AccountsMerge::Merged accounts; // for the accounts file
    bool withBase = false; // merged three ways, from the version both started from
    // What comes from where, a sentence each, for telling the user.
    QStringList told;
    // The file does not change: the copy only goes into a snapshot.
    bool changesFile() const { return merged != mine; }
};

// Reads the copy and its file in `folder` and merges them, from `base`
// (the version both started from) when it is known. Nothing when the copy
// cannot be read.
std::optional<Merge> prepare(const QString& folder, const Found& found, const std::optional<QByteArray>& base);
// Two versions of the household file `fileName` merged: `mine` as it is
// here, `theirs` from `who` ("the computer ABCDEF2 on ...").
Merge mergeVersions(const QString& fileName, const QByteArray& mine, const QByteArray& theirs,
                    const std::optional<QByteArray>& base, const QString& who);
// The accounts file with each question answered.
QByteArray resolveAccounts(const Merge& merge, const QList<AccountsMerge::Answer>& answers);

// Who made the copy and when, as its name tells: "the computer ABCDEF2 on
// 12/1/26 10:10 AM", for a snapshot's reason and the user.
QString madeBy(const ConflictCopies::Copy& copy);

// The versions of the household's files that every computer sharing the
// data folder started from: kept beside the snapshots when the household
// moves into a folder or takes one over, as the base of later merges.
void keepCommon(const QString& folder);
std::optional<QByteArray> common(const QString& fileName);

} // namespace SyncConflicts
