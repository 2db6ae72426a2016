#include "household/household.h"

#include "household/householdfiles.h"

#include "accounts/accountsfile.h"
#include "core/textfile.h"
#include "log/logfile.h"

#include <QDir>
#include <algorithm>
#include <memory>

namespace {
// The snapshots know the household's files before anything of it runs.
[[maybe_unused]] const bool filesKnown = [] {
    Snapshots::setFileSet(HouseholdFiles::fileSet());
    return true;
}();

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
    , m_units(new MemberUnits(this))
{
    m_indicators = new Indicators(m_open, m_tables, this);
    m_trend = new LogTrend(m_open, this);
    m_members->setGuard(&m_guard);
    m_open->setGuard(&m_guard);
    m_tables->setGuard(&m_guard);
    // A removed member's log is closed without being written again.
    connect(m_members, &MemberList::removed, m_open, [this](const MemberRecord& gone) {
        if (m_open->name() == gone.name() && !m_members->hasName(gone.name()))
            m_open->discard();
        if (!m_members->hasName(gone.name()))
            m_units->forget(gone.name());
    });
    // The open member is shown in the member's own units.
    connect(m_open, &OpenMember::opened, this, [this] { m_open->setUnits(m_units->of(m_open->name())); });
    connect(m_units, &MemberUnits::changed, this, [this](const QString& member) {
        if (m_open->isOpen() && m_open->name() == member)
            m_open->setUnits(m_units->of(member));
        m_members->model()->unitsChanged();
    });
    m_members->model()->setCentimetres(
        [units = m_units](const QString& member) { return units->of(member).height == Units::Height::Centimetres; });
}

Household::Restoring Household::restore(const Snapshots::Snapshot& snapshot)
{
    const QString when = snapshot.when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!m_guard.beforeLoss(tr("before restoring the snapshot of %1").arg(when)))
        return {{}, true};
    m_open->discard();
    Restoring result{Snapshots::restore(snapshot)};
    m_members->load();
    m_tables->reload();
    m_units->load();
    m_members->model()->unitsChanged();
    return result;
}

Snapshots::Finishing Household::finishRestore()
{
    const Snapshots::Finishing finishing = Snapshots::finishRestore();
    if (finishing.outcome != Snapshots::Finishing::NoneUnfinished) {
        m_members->load();
        m_tables->reload();
        m_units->load();
        m_members->model()->unitsChanged();
    }
    return finishing;
}

QList<MemberRecord> Household::protectedMembersChangedBy(const Snapshots::Snapshot& snapshot) const
{
    const QList<MemberRecord> accounts =
        AccountsFile::parse(Snapshots::readFile(snapshot, AccountsFile::fileName()).data);
    QList<MemberRecord> out;
    for (const MemberRecord& m : m_members->members()) {
        if (!m.hasPassword() || out.contains(m))
            continue;
        const auto kept = std::find_if(accounts.begin(), accounts.end(),
                                       [&](const MemberRecord& a) { return a.name() == m.name(); });
        const bool logChanges = LogFile::isUsableName(m.name()) &&
                                Snapshots::readFile(snapshot, LogFile::fileName(m.name())).data !=
                                    core::readFile(LogFile::path(m.name())).data;
        if (kept == accounts.end() || *kept != m || logChanges)
            out << m;
    }
    return out;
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
