/*
 * Keeps the members in a MemberListModel and writes them to the accounts file through a DataFile
 * after every change. When a ChangeGuard is set, add and replace ask beforeChange and remove asks
 * beforeLoss; a refusal returns before the model is touched. save then goes through the guard with
 * a reload callback. Members are found by whole-record equality, so a stale copy of a record finds
 * no row.
 */
#include "accounts/memberlist.h"

#include "accounts/accountsfile.h"
#include "backup/changeguard.h"
#include "log/logfile.h"

#include <QFile>

MemberList::MemberList(QObject* parent)
    : QObject(parent)
    , m_model(new MemberListModel(this))
{
}

int MemberList::rowOf(const MemberRecord& member) const
{
    // indexOf compares every cell and the tail; when rows are duplicated, the first is taken.
    return int(members().indexOf(member));
}

bool MemberList::hasName(const QString& name) const
{
    return std::any_of(members().begin(), members().end(), [&](const MemberRecord& m) { return m.name() == name; });
}

core::FileRead MemberList::load()
{
    core::FileRead read = m_file.read(AccountsFile::path());
    m_model->setMembers(AccountsFile::parse(read.data));
    return read;
}

bool MemberList::readOutsideChange()
{
    if (m_file.hasUnsaved() || !m_file.changedOnDisk(AccountsFile::path()))
        return false;
    load();
    return true;
}

core::FileResult MemberList::save()
{
    const QByteArray text = AccountsFile::format(members());
    if (!m_guard)
        return m_file.write(AccountsFile::path(), text);
    // The guard gets load as a callback so that it can read the file again.
    return m_guard->save(m_file, AccountsFile::path(), text, [this] { load(); });
}

QString MemberList::setAsideUnsaved()
{
    if (!m_guard || !hasUnsaved())
        return {};
    return m_guard->setAside(AccountsFile::path(), m_file.encoded(AccountsFile::format(members())),
                          tr("changes to the members that could not be saved"));
}

core::FileResult MemberList::add(const MemberRecord& member)
{
    if (m_guard && !m_guard->beforeChange())
        return {AccountsFile::path(), {}, true};
    m_model->append(member);
    return save();
}

std::optional<core::FileResult> MemberList::replace(const MemberRecord& member, const MemberRecord& account)
{
    const int row = rowOf(member);
    if (row < 0)
        return std::nullopt;
    if (m_guard && !m_guard->beforeChange())
        return core::FileResult{AccountsFile::path(), {}, true};
    // Only the cells that differ are set, so views get one dataChanged for each changed cell.
    for (int c = 0; c < MemberRecord::ColumnCount; ++c)
        if (account[c] != member[c])
            m_model->setCell(row, c, account[c]);
    return save();
}

std::optional<MemberList::Removal> MemberList::remove(const MemberRecord& member)
{
    const int row = rowOf(member);
    if (row < 0)
        return std::nullopt;
    Removal result;
    if (m_guard && !m_guard->beforeLoss(tr("before deleting member %1").arg(core::shortened(member.name())))) {
        result.accounts.refused = true;
        return result;
    }
    m_model->remove(row);
    // Two rows of one name (a file edited by hand) share one log: it stays
    // while either of them is listed.
    const QString log = LogFile::path(member.name());
    result.log.path = log;
    // hasName runs after the row is gone, so it sees only the remaining accounts.
    if (!log.isEmpty() && !hasName(member.name()) && QFile::exists(log)) {
        QFile file(log);
        if (!file.remove())
            result.log.error = file.errorString();
    }
    // The accounts are saved even when the log could not be removed, and both results are
    // returned.
    result.accounts = save();
    emit removed(member);
    return result;
}
