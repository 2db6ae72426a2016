/*
 * Keeps one Household for the run, made on the first get() and dropped by reset(), and closes the
 * open member's log when that member is removed.
 */
#include "app/household.h"

#include <memory>

namespace {
std::unique_ptr<Household>& current()
{
    static std::unique_ptr<Household> household;
    return household;
}
} // namespace

Household::Household()
    : m_members(new MemberList(this))
    , m_open(new OpenMember(this))
    , m_tables(new TableStore(this))
{
    // A removed member's log is closed without being written again.
    connect(m_members, &MemberList::removed, m_open, [this](const MemberRecord& gone) {
        // When another member of that name is still in the list, the log stays open.
        if (m_open->name() == gone.name() && !m_members->hasName(gone.name()))
            m_open->discard();
    });
}

Household& Household::get()
{
    if (!current())
        current().reset(new Household);
    return *current();
}

void Household::reset()
{
    current().reset();
}
