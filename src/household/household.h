#pragma once

#include "accounts/accountsmerge.h"
#include "accounts/memberlist.h"
#include "accounts/memberunits.h"
#include "backup/changeguard.h"
#include "backup/snapshots.h"
#include "log/indicators.h"
#include "log/logtrend.h"
#include "log/openmember.h"
#include "tables/tablestore.h"

#include <QObject>
#include <QSet>
#include <functional>

class QFileSystemWatcher;
class QTimer;

// Everything the program keeps for the household during a run: the members,
// the member whose log is open and the two weight tables. Windows show and
// change it; none of them owns it.
class Household : public QObject {
    Q_OBJECT
public:
    static Household& get();
    // Drops everything held and starts again empty (tests).
    static void reset();

    MemberList* members() const { return m_members; }
    OpenMember* openMember() const { return m_open; }
    // The open member's ideal weight and goal.
    Indicators* indicators() const { return m_indicators; }
    // The open member's readings by date and their trend.
    LogTrend* trend() const { return m_trend; }
    TableStore* tables() const { return m_tables; }
    // The units each member sees and types.
    MemberUnits* units() const { return m_units; }
    // Snapshots before changes.
    ChangeGuard* guard() { return &m_guard; }

    struct Restoring {
        QString error;
        bool refused = false; // the user chose not to go on without a snapshot
    };
    // Puts a snapshot back: a snapshot of the present first, the open member
    // closed without saving, the files replaced, members and tables read again.
    Restoring restore(const Snapshots::Snapshot& snapshot);
    // Finishes a restore that the last run ended part-way through (see
    // Snapshots::finishRestore), then reads the members, tables and units
    // again. Called once at start.
    Snapshots::Finishing finishRestore();
    // The members with a password whose account or log restoring the
    // snapshot would change or remove: each is asked for first.
    QList<MemberRecord> protectedMembersChangedBy(const Snapshots::Snapshot& snapshot) const;

    // Another computer's changes, brought by a sync tool: the conflict
    // copies it left beside the household's files, each merged into its
    // file. `approve` is shown what will come from where and may say no;
    // `choose` answers, for each member changed differently on both
    // computers, which version to keep. Without them nobody is there: the
    // merge is applied and such a member keeps this computer's version.
    // Each copy then goes into a snapshot, never lost.
    struct SyncMerging {
        QStringList told;   // what was merged, a sentence each
        QStringList errors; // copies that could not be merged, and why
        bool declined = false;
    };
    SyncMerging mergeConflictCopies(const std::function<bool(const QStringList& told)>& approve = {},
                                    const std::function<AccountsMerge::Answer(const AccountsMerge::Question&)>& choose = {});
    // Whether the data folder holds conflict copies not yet merged (and not
    // declined in this run).
    bool hasConflictCopies() const;

    // Where the household's files are kept; see core::dataFolder.
    enum class FolderMove {
        Move,  // into a folder without a household: copied, checked, then removed here
        Use,   // take the household the folder holds; this one stays where it is
        Merge, // merge this household into the one the folder holds, then remove it here
    };
    struct Moving {
        QString error;
        bool refused = false;
        QStringList told; // what the merge did
    };
    Moving moveTo(const QString& folder, FolderMove how);

signals:
    // Conflict copies turned up in the data folder while the program runs.
    void conflictCopiesArrived();
    // The household was read from another folder.
    void folderChanged();

private:
    Household();
    // Reads again what another program changed in the data folder.
    void lookAtFolder();
    void watchFolder();
    void readAll();

    MemberList* m_members = nullptr;
    OpenMember* m_open = nullptr;
    Indicators* m_indicators = nullptr;
    LogTrend* m_trend = nullptr;
    TableStore* m_tables = nullptr;
    MemberUnits* m_units = nullptr;
    ChangeGuard m_guard;
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer* m_settle = nullptr;
    QSet<QString> m_declined; // conflict copies the user chose not to merge yet
    bool m_merging = false;
};
