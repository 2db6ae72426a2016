#pragma once

#include "accounts/memberlist.h"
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
    TableStore* tables() const { return m_tables; }

private:
    Household();

    MemberList* m_members = nullptr;
    OpenMember* m_open = nullptr;
    TableStore* m_tables = nullptr;
};
