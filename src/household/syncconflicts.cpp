/*
 * Finds the conflict copies a sync tool leaves beside household files and merges each one with the
 * file it belongs to. `find` lists the copies, and `prepare` reads a copy and its file and hands
 * both to `mergeVersions`. `mergeVersions` picks the accounts, units, table or log merge by file
 * name, keeps the merged bytes and writes sentences for the user. `resolveAccounts` builds the
 * accounts file again once the user has answered. `keepCommon` and `common` keep a copy of the
 * files outside the data folder, which later merges use as their base.
 */
#include "household/syncconflicts.h"

#include "household/householdfiles.h"

#include "accounts/accountsfile.h"
#include "accounts/memberunits.h"
#include "core/clock.h"
#include "core/keyedmerge.h"
#include "core/textfile.h"
#include "log/logdate.h"
#include "log/logfile.h"
#include "log/logmerge.h"
#include "tables/weighttable.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>

namespace SyncConflicts {

namespace {
// All strings share the "SyncConflicts" translation context, and `n` picks the plural form for
// `%n`.
QString tr(const char* text, const char* disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("SyncConflicts", text, disambiguation, n);
}

// The folder is under the user's generic data location on this computer, not inside the
// household's data folder.
QString commonFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("tarnwell/common"));
}

// Reads the live accounts file to find whose log `fileName` is, skipping names that cannot make a
// log file name. When no member matches, the file name itself is shown.
QString memberOfLog(const QString& fileName)
{
    for (const MemberRecord& m : AccountsFile::parse(core::readFile(AccountsFile::path()).data))
        if (LogFile::isUsableName(m.name()) && LogFile::fileName(m.name()) == fileName)
            return m.name();
    return fileName;
}

// Only changes taken from theirs are told. For example, 3 rows in `addedFromTheirs` give "Ann's
// log: 3 readings from the computer … on …".
void tellLog(Merge& m, const LogMerge::Report& r)
{
    const QString& who = m.who;
    if (!r.addedFromTheirs.isEmpty())
        m.told << tr("%1's log: %n readings from %2.", nullptr, int(r.addedFromTheirs.size())).arg(m.member, who);
    if (!r.addedFromMine.isEmpty())
        m.told << tr("%1's log: %n readings from this computer.", nullptr, int(r.addedFromMine.size())).arg(m.member);
    // Removals are counted whichever side removed them.
    qsizetype fromTheirs = 0, gone = r.removed.size();
    for (const LogMerge::Change& c : r.changed)
        fromTheirs += c.side == LogMerge::Side::Theirs;
    if (fromTheirs > 0)
        m.told << tr("%1's log: %n readings changed as on %2.", nullptr, int(fromTheirs)).arg(m.member, who);
    if (gone > 0)
        m.told << tr("%1's log: %n readings deleted on one computer are deleted.", nullptr, int(gone)).arg(m.member);
    if (!r.conflicts.isEmpty())
        m.told << tr("%1's log: %n readings changed differently on both computers are kept in both versions.", nullptr, int(r.conflicts.size()))
                      .arg(m.member);
}

// As with logs, changed members are named only when the change came from theirs, and every open
// question gets its own sentence.
void tellAccounts(Merge& m)
{
    const AccountsMerge::Merged& a = m.accounts;
    const QString& who = m.who;
    if (!a.addedFromTheirs.isEmpty())
        m.told << tr("Members from %1: %2.").arg(who, a.addedFromTheirs.join(QStringLiteral(", ")));
    QStringList changed;
    for (const AccountsMerge::Named& n : a.changed)
        if (n.side == AccountsMerge::Side::Theirs)
            changed << n.name;
    if (!changed.isEmpty())
        m.told << tr("Members changed as on %1: %2.").arg(who, changed.join(QStringLiteral(", ")));
    QStringList removed;
    for (const AccountsMerge::Named& n : a.removed)
        removed << n.name;
    if (!removed.isEmpty())
        m.told << tr("Members deleted on one computer are deleted: %1.").arg(removed.join(QStringLiteral(", ")));
    for (const AccountsMerge::Named& n : a.keptChanged)
        m.told << tr("%1 was deleted on one computer and changed on the other, and is kept.").arg(n.name);
    for (const AccountsMerge::Question& q : a.questions)
        m.told << tr("%1 was changed on both computers.").arg(q.name);
}

void tellKeys(Merge& m, const KeyedMerge::Merged& k, const QString& what)
{
    if (!k.fromTheirs.isEmpty())
        m.told << tr("%1: %n values from %2.", nullptr, int(k.fromTheirs.size())).arg(what, m.who);
    if (!k.conflicts.isEmpty())
        m.told << tr("%1: %n values changed differently on both computers keep this computer's.", nullptr, int(k.conflicts.size()))
                      .arg(what);
}
} // namespace

// Entries come sorted by name. The sync tool's own files are skipped, and `householdCopy` with
// `isDataFile` keeps only copies of household files.
QList<Found> find(const QString& folder)
{
    QList<Found> out;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (ConflictCopies::isSyncToolFile(name))
            continue;
        if (const std::optional<ConflictCopies::Copy> copy = ConflictCopies::householdCopy(name, HouseholdFiles::isDataFile))
            out.append({name, *copy});
    }
    return out;
}

// The time is shown only when the copy's name gave one; otherwise only the date is shown. With no
// computer name, the sentence says "another computer".
QString madeBy(const ConflictCopies::Copy& copy)
{
    const QString when = copy.time.isValid()
                             ? QLocale().toString(QDateTime(copy.date, copy.time), QLocale::ShortFormat)
                             : QLocale().toString(copy.date, QLocale::ShortFormat);
    if (copy.who.isEmpty())
        return tr("another computer on %1").arg(when);
    return tr("the computer %1 on %2").arg(copy.who, when);
}

// The copy must read fully. Any status for the file other than Failed still merges, using whatever
// data that read returned.
std::optional<Merge> prepare(const QString& folder, const Found& found, const std::optional<QByteArray>& base)
{
    const QDir dir(folder);
    const core::FileRead copy = core::readFile(dir.filePath(found.copyName));
    const core::FileRead file = core::readFile(dir.filePath(found.copy.original));
    if (copy.status != core::FileRead::Read || file.status == core::FileRead::Failed)
        return std::nullopt;
    Merge m = mergeVersions(found.copy.original, file.data, copy.data, base, madeBy(found.copy));
    m.found = found;
    return m;
}

// Any name that is not the accounts, units or a table file is merged as a log.
Merge mergeVersions(const QString& name, const QByteArray& mine, const QByteArray& theirs,
                    const std::optional<QByteArray>& base, const QString& who)
{
    Merge m;
    m.who = who;
    m.mine = mine;
    m.theirs = theirs;
    m.withBase = base.has_value();
    if (name == AccountsFile::fileName()) {
        m.kind = Kind::Accounts;
        m.accounts = AccountsMerge::merge(base ? std::optional(AccountsFile::parse(*base)) : std::nullopt,
                                          AccountsFile::parse(m.mine), AccountsFile::parse(m.theirs));
        // With no answers yet, each question keeps mine until `resolveAccounts` is called with the
        // user's choices.
        m.merged = resolveAccounts(m, {});
        tellAccounts(m);
    } else if (name == MemberUnits::fileName()) {
        m.kind = Kind::Units;
        const KeyedMerge::MergedText k = KeyedMerge::mergeIni(base, m.mine, m.theirs);
        m.merged = k.text;
        tellKeys(m, k.merged, tr("Members' units"));
    } else if (name == WeightTables::fileName(TableKind::Adult) || name == WeightTables::fileName(TableKind::Youth)) {
        m.kind = Kind::Table;
        const KeyedMerge::MergedText k = KeyedMerge::mergeTable(base, m.mine, m.theirs);
        m.merged = k.text;
        tellKeys(m, k.merged,
                 name == WeightTables::fileName(TableKind::Adult) ? tr("Adult weight table")
                                                                  : tr("Youth weight table"));
    } else {
        m.kind = Kind::Log;
        m.member = memberOfLog(name);
        const QList<LogRow> mineRows = LogFile::parse(m.mine), theirsRows = LogFile::parse(m.theirs);
        // Both versions' dates are read in the one form they are written in.
        const auto cell = [&](qsizetype i) {
            return (i < mineRows.size() ? mineRows[i] : theirsRows[i - mineRows.size()]).cell(LogRow::Date);
        };
        const QDate today = core::Clock::today();
        const LogDate::Reader dates(LogDate::formOf(mineRows.size() + theirsRows.size(), cell, QLocale(), today), today);
        const LogMerge::Merged merged =
            LogMerge::merge(base ? std::optional(LogFile::parse(*base)) : std::nullopt, mineRows, theirsRows,
                            [&dates](const LogRow& row) { return dates.parse(row.cell(LogRow::Date)); });
        // When the merged rows equal mine, the original bytes are kept, so formatting cannot
        // change a file that needs no change and `changesFile()` stays false.
        m.merged = merged.rows == mineRows ? m.mine : LogFile::format(merged.rows);
        tellLog(m, merged.report);
    }
    return m;
}

QByteArray resolveAccounts(const Merge& merge, const QList<AccountsMerge::Answer>& answers)
{
    const QList<MemberRecord> members = AccountsMerge::resolve(merge.accounts, answers);
    // The same reasoning as for logs: mine comes back byte for byte whenever the resolved members
    // equal what mine parses to.
    return members == AccountsFile::parse(merge.mine) ? merge.mine : AccountsFile::format(members);
}

void keepCommon(const QString& folder)
{
    const QDir to(commonFolder());
    // If the folder cannot be made, the previous common files are left as they were.
    if (!QDir().mkpath(to.path()))
        return;
    // Old files are removed first so that no file of an earlier household remains. A file that
    // then fails to read is simply left out.
    for (const QString& old : to.entryList(QDir::Files | QDir::Hidden))
        QFile::remove(to.filePath(old));
    const QDir from(folder);
    for (const QString& name : from.entryList(QDir::Files | QDir::Hidden)) {
        if (!Snapshots::isDataFileName(name))
            continue;
        const core::FileRead read = core::readFile(from.filePath(name));
        if (read.status == core::FileRead::Read)
            core::replaceFile(to.filePath(name), read.data);
    }
}

std::optional<QByteArray> common(const QString& fileName)
{
    const core::FileRead read = core::readFile(QDir(commonFolder()).filePath(fileName));
    // Nothing is returned when the file cannot be read, and the merge then runs without a base.
    if (read.status != core::FileRead::Read)
        return std::nullopt;
    return read.data;
}

} // namespace SyncConflicts
