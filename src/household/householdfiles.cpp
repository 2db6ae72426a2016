/*
 * Tells the snapshots which files in a folder are the household's and how to sum up its members
 * and accounts from them. `isDataFile` picks the accounts file, both weight tables, the units file
 * and any log by name, while `members` and `accounts` parse the accounts file and, for members,
 * count each log's readings. All reading goes through the `read` function the caller passes in, so
 * the same code works on whatever folder or source that function reads. `fileSet` bundles the
 * three functions with the units file name.
 */
#include "household/householdfiles.h"

#include "accounts/accountsfile.h"
#include "accounts/memberunits.h"
#include "log/logfile.h"
#include "tables/weighttable.h"

#include <QDir>
#include <QRegularExpression>

namespace HouseholdFiles {

bool isDataFile(const QString& name)
{
    return name == AccountsFile::fileName() || name == WeightTables::fileName(TableKind::Adult) ||
           name == WeightTables::fileName(TableKind::Youth) || name == MemberUnits::fileName() ||
           LogFile::isLogFileName(name);
}

QList<Snapshots::Member> members(const QString& folder,
                                 const std::function<core::FileRead(const QString& path)>& read)
{
    QList<Snapshots::Member> out;
    const QDir dir(folder);
    // One entry per member of the accounts file, in the file's order.
    for (const MemberRecord& m : AccountsFile::parse(read(dir.filePath(AccountsFile::fileName())).data)) {
        const QString log = dir.filePath(LogFile::fileName(m.name()));
        // A member whose name cannot make a log file name gets 0 readings, and no log is read for
        // them.
        const int readings = LogFile::isUsableName(m.name()) ? int(LogFile::readingCount(read(log).data)) : 0;
        out.append({m.name(), readings});
    }
    return out;
}

QList<Snapshots::Account> accounts(const QString& folder,
                                   const std::function<core::FileRead(const QString& path)>& read)
{
    QList<Snapshots::Account> out;
    // Each account carries its Wt and PW cells as they stand, plus whether a password is set.
    for (const MemberRecord& m : AccountsFile::parse(read(QDir(folder).filePath(AccountsFile::fileName())).data))
        out.append({m.name(), m[MemberRecord::Wt], m[MemberRecord::PW], m.hasPassword()});
    return out;
}

Snapshots::FileSet fileSet()
{
    // The units are how members see their weights: a snapshot made before
    // they were kept takes nobody's choice away.
    return {&isDataFile, &members, &accounts, MemberUnits::fileName()};
}

} // namespace HouseholdFiles
