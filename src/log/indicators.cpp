/*
 * Keeps the open member's ideal weight, weight goal and youth age flag. update() recomputes all
 * three whenever the member opens or closes or the table store changes, then emits changed().
 * Table loads that fail during a lookup are queued until takeTableReads() hands them out and
 * clears the queue.
 */
#include "log/indicators.h"

#include "core/numbers.h"
#include "log/idealweight.h"
#include "log/openmember.h"
#include "tables/weighttable.h"
#include "tables/tablestore.h"

Indicators::Indicators(OpenMember* member, TableStore* tables, QObject* parent)
    : QObject(parent)
    , m_member(member)
    , m_tables(tables)
{
    connect(member, &OpenMember::opened, this, &Indicators::update);
    connect(member, &OpenMember::closed, this, &Indicators::update);
    connect(tables, &TableStore::changed, this, &Indicators::update);
}

QList<Indicators::TableRead> Indicators::takeTableReads()
{
    // std::exchange leaves the queue empty, so each failed read is reported only once.
    return std::exchange(m_reads, {});
}

void Indicators::update()
{
    const MemberRecord& account = m_member->account();
    const int column = WeightTables::weightColumn(account[MemberRecord::Sex]);
    // Tables are fetched only inside the branch that needs them, so only that table's failed read
    // is queued.
    const auto table = [this](TableKind kind) {
        core::FileRead loading;
        WeightTableModel* t = m_tables->table(kind, &loading);
        if (loading.status == core::FileRead::Failed)
            m_reads.append({WeightTables::path(kind), loading});
        return t;
    };
    // The goal is the leading number of the Wt cell; the header gives 0 as the value meaning no
    // goal.
    m_goal = core::leadingNumber(account[MemberRecord::Wt]);
    m_ageOutOfRange = false;
    if (!IdealWeight::countsAsYouth(account[MemberRecord::Youth])) {
        m_ideal = IdealWeight::adult(*table(TableKind::Adult), column,
                                     core::heightInches(account[MemberRecord::Ft], account[MemberRecord::In]));
    } else if (IdealWeight::youthAgeOutOfRange(m_member->months())) {
        m_ageOutOfRange = true;
        m_ideal.reset();
    } else {
        m_ideal = IdealWeight::youth(*table(TableKind::Youth), column, m_member->months());
    }
    emit changed();
}
