#pragma once

#include "accounts/memberlist.h"
#include "accounts/memberunits.h"
#include "backup/changeguard.h"
#include "backup/snapshots.h"
#include "log/indicators.h"
#include "log/logtrend.h"
#include "log/openmember.h"
#include "tables/tablestore.h"

#include <QObject>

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

private:
    Household();

    MemberList* m_members = nullptr;
    OpenMember* m_open = nullptr;
    Indicators* m_indicators = nullptr;
    LogTrend* m_trend = nullptr;
    TableStore* m_tables = nullptr;
    MemberUnits* m_units = nullptr;
    ChangeGuard m_guard;
};
