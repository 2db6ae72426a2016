#pragma once

#include <QString>
#include <QStringList>

// Moving the household's files from one folder to another. The files are
// the household's data files (Snapshots::dataFiles); what belongs to this
// computer (window places, snapshots, the lock) never moves.
namespace DataFolder {

// The household's files in `folder`, by name.
QStringList householdFiles(const QString& folder);
// Whether `folder` already holds a household (an accounts file or a log).
bool holdsHousehold(const QString& folder);

// Copies every household file of `from` into `to` and reads each copy back
// against the original, byte for byte; nothing is removed. On failure the
// copies made are removed again and the reason is returned.
QString copyHousehold(const QString& from, const QString& to);
// Removes the household files of `from` (once they are safe elsewhere).
QString removeHousehold(const QString& from);

} // namespace DataFolder
