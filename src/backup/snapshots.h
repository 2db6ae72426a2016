#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/textfile.h"

// Snapshots: copies of every data file of the household, one folder each,
// under tarnwell/backups in the user's data folder. A snapshot is never
// changed once made; a file that has not changed since the newest snapshot
// is a hard link to that snapshot's copy and costs no space.
namespace Snapshots {

QString folder();

// The household's files in the data folder: the accounts file, the two
// weight tables, the members' units and every member log. A data file may be
// a link to a file elsewhere (into a sync folder): the snapshot keeps what it
// leads to, and a restore writes there, keeping the link. A sync tool's
// conflict copy of a log is not one of them: snapshots and restores leave it
// alone.
QStringList dataFiles();
// Whether a file of that name in the data folder is one of those.
bool isDataFileName(const QString& name);

struct Member {
    QString name;
    int readings = 0;
    bool operator==(const Member&) const = default;
};

// What a member's account holds that a restore may change without the
// member's name changing.
struct Account {
    QString name;
    QString goal;     // the goal cell, as stored
    QString password; // the password cell: a digest, never shown
    bool hasPassword = false;
};

// What the household keeps on disk. The snapshots know no subsystem's files:
// the household hands them this before the first snapshot is taken.
struct FileSet {
    // Whether a file of that name in the data folder is a data file.
    std::function<bool(const QString& name)> isDataFile;
    // The members a folder's accounts file lists, with the readings of each;
    // every file read through `read`.
    std::function<QList<Member>(const QString& folder, const std::function<core::FileRead(const QString& path)>& read)>
        members;
    // The accounts of a folder's accounts file, read through `read`.
    std::function<QList<Account>(const QString& folder,
                                 const std::function<core::FileRead(const QString& path)>& read)>
        accounts;
    // A data file a restore leaves in place when the snapshot lacks it.
    QString keptWhenMissing;
};
void setFileSet(const FileSet& files);

struct Snapshot {
    QString path;   // the snapshot's folder
    QDateTime when; // what the clock said when it was made
    QString reason;
    // Its place in the order the snapshots were made, counted from 1; 0 for
    // one made before they were counted, which came before all the others.
    qint64 made = 0;
    // The members and their readings as written down when it was made; none
    // for a snapshot made before they were.
    std::optional<QList<Member>> recorded;
    // The members of its accounts file, with the readings of each log: the
    // recorded ones, else read from its files.
    QList<Member> members() const;
};

// Every snapshot, the one made last first. Only real folders count: a link
// or a file among them is no snapshot and is never followed.
QList<Snapshot> list();

struct Taken {
    QString path;  // the new snapshot, when made
    QString error; // why it could not be made
};
// Copies every data file into a new snapshot folder with a reason.txt (the
// reason on its first line, then its place in the order and its members with
// their readings), then prunes old snapshots. The folder appears whole or not at
// all. `replacing` gives the bytes some files take instead of what is on disk
// (a version that cannot, or must not, be written there).
// A data file whose stat (what it leads to: device, inode, size, mtime and
// ctime) is exactly what the newest snapshot recorded when it read the file
// is linked to that snapshot's copy without being read; any other is read,
// and linked only when its bytes are the copy's.
Taken take(const QString& reason, const QDateTime& now, const QHash<QString, QByteArray>& replacing = {});

// Of the given snapshot times, those pruning removes at `now`: every
// snapshot of the last 14 days stays, then the newest of each week for
// 3 months, then the newest of each month for 2 years; nothing older.
QList<QDateTime> pruned(const QList<QDateTime>& times, const QDateTime& now);
// Removes what pruned() gives for the snapshots' times. A snapshot dated
// after `now` (made while the clock was ahead) counts as a moment older than
// the one made after it. Nothing is removed through a link: a link inside a
// snapshot goes, its target stays as it is. The snapshot an unfinished
// restore puts back stays.
void prune(const QDateTime& now);

// What restoring a snapshot would change.
struct Change {
    QStringList comeBack; // members in the snapshot who are not listed now
    QStringList go;       // members listed now who are not in the snapshot
    struct Readings {
        QString name;
        int now = 0, then = 0;
    };
    QList<Readings> readings; // members whose number of readings differs
    // Members listed both now and in the snapshot whose password restoring
    // sets (they have none now), changes or removes.
    QStringList passwordSet, passwordChanged, passwordRemoved;
    struct Goal {
        QString name;
        QString now, then; // as stored
    };
    QList<Goal> goals; // members whose goal differs
    bool isEmpty() const
    {
        return comeBack.isEmpty() && go.isEmpty() && readings.isEmpty() && passwordSet.isEmpty() &&
               passwordChanged.isEmpty() && passwordRemoved.isEmpty() && goals.isEmpty();
    }
};
Change compare(const Snapshot& snapshot);

// A file of a snapshot, read as itself: a link, or anything but a regular
// file, is refused, never followed.
core::FileRead readFile(const Snapshot& snapshot, const QString& name);

// Puts the snapshot's files back in place of the present ones (each file
// replaced atomically; data files the snapshot does not hold are removed).
// Only the household's data files come back, and only regular files: other
// names in the snapshot are left where they are, and a file of the snapshot
// that is a link (or anything but a file) stops the restore before anything
// changes. A present data file the snapshot lacks is removed only when it is
// a file itself: a link stays.
// The caller takes a snapshot of the present first. Empty, or the reason of
// the first failure.
//
// Before the first file is replaced, a journal beside the snapshots names the
// snapshot and the files the restore replaces and removes; it goes once the
// last is done, or once a failure has been reported. A run that ends in
// between leaves it for the next start to finish (finishRestore). It is
// written whole or not at all, UTF-8, one entry a line:
//   restore <the snapshot's folder name>
//   replace <file name>      (one line per file the snapshot puts back)
//   remove <file name>       (one line per data file it does not hold)
QString restore(const Snapshot& snapshot);

struct Finishing {
    enum Outcome {
        NoneUnfinished, // no restore was under way
        Finished,       // the restore is now complete
        NotFinished,    // it could not be: the files stay as they were found
    } outcome = NoneUnfinished;
    QDateTime when; // the time of the snapshot it put back, when known
    QString error;  // why it could not be finished
};
// A restore that a run ended part-way through, finished from its journal:
// every file it names replaced from its snapshot again (the snapshot never
// changes, so doing it twice does no harm) and every file it names removed.
// Only the household's data files, never through a link. The journal then
// goes, whatever the outcome, so that it is told of once. Called once at
// start, before any data file is read.
Finishing finishRestore();
// The journal's path (tests).
QString restoreJournal();

// What runs that ended before `started` left behind: the temporary files of
// the saves they were making in the preferences folder, and the snapshots
// they were making. What a live run is writing is locked and stays; only
// regular files and folders go, never through a link. Returns the paths
// removed. Called once at start, with the time the run started.
QStringList removeLeftovers(const QDateTime& started);

} // namespace Snapshots
