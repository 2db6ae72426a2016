#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <functional>
#include <optional>

// The names sync tools give the second version of a file that two computers
// changed while apart, and the files they keep for themselves in a synced
// folder. Names only: nothing here looks at the disk.
namespace ConflictCopies {

// The forms of conflict-copy names. Nextcloud's form is also what ownCloud's
// clients write since 2.5; the older ownCloud form has its own entry.
enum class Tool {
    Syncthing, // <name>.sync-conflict-<yyyyMMdd>-<HHmmss>-<device>.<ext>
    Nextcloud, // <name> (conflicted copy [<user> ]<yyyy-MM-dd> <HHmmss>).<ext>
    OwnCloud,  // <name>_conflict-<yyyyMMdd>-<HHmmss>.<ext>
    Dropbox,   // <name> (<who>'s conflicted copy <yyyy-MM-dd>).<ext>
};

struct Copy {
    Tool tool = Tool::Syncthing;
    // The name of the file it is a copy of.
    QString original;
    // The device (Syncthing's short device id), the user (Nextcloud, when it
    // is given) or the person or computer (Dropbox); empty when the name
    // tells none.
    QString who;
    // When the tool made the copy, as the name writes it (the clock of the
    // computer that made it); the time is invalid when the name gives only
    // the date (Dropbox).
    QDate date;
    QTime time;

    bool operator==(const Copy&) const = default;
};

// What the name tells when it has one of the tools' forms with a real date
// and time, whatever the original; nothing otherwise.
std::optional<Copy> read(const QString& fileName);

// Whether the name has any sync tool's conflict mark, even one whose date
// cannot be read, and including Seafile's "(SFConflict ...)": such a file is
// never taken for one of the household's own files.
bool hasMark(const QString& fileName);

// A conflict copy of one of the household's files: read() whose original
// `isHouseholdFile` accepts.
std::optional<Copy> householdCopy(const QString& fileName, const std::function<bool(const QString&)>& isHouseholdFile);

// A sync tool's own file or folder in a synced folder (a download under
// way, a temporary file, a marker or versions folder, an editor's swap
// file): never read, listed, snapshotted or restored. `name` is the last
// part of the path.
bool isSyncToolFile(const QString& name);

} // namespace ConflictCopies
