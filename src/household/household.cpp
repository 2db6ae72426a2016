/*
 * Owns the single household object: the member list, the open member, the weight tables and each
 * member's units, kept consistent with one another and with the data folder. Signals link the
 * parts: removing a member closes its log and forgets its units, and a change of units reaches the
 * open member and the list model. A file watcher and a short single-shot timer turn folder changes
 * into re-reads, unless unhandled conflict copies are present, which mergeConflictCopies must
 * first merge or mark declined. Merging, moving and restoring all ask the shared guard before
 * anything is lost.
 */
#include "household/household.h"

#include "household/datafolder.h"
#include "household/householdfiles.h"
#include "household/syncconflicts.h"

#include "accounts/accountsfile.h"
#include "core/clock.h"
#include "core/conflictcopies.h"
#include "core/textfile.h"
#include "log/logfile.h"

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace {
// The snapshots know the household's files before anything of it runs.
[[maybe_unused]] const bool filesKnown = [] {
    Snapshots::setFileSet(HouseholdFiles::fileSet());
    return true;
}();

// This is a function-local static: get() creates it on first use, reset() destroys it, and
// otherwise it lives until program exit.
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
    // All three stores share one guard, which beforeLoss and setAside below also use.
    m_members->setGuard(&m_guard);
    m_open->setGuard(&m_guard);
    m_tables->setGuard(&m_guard);
    // A removed member's log is closed without being written again.
    connect(m_members, &MemberList::removed, m_open, [this](const MemberRecord& gone) {
        // The name test alone is not enough: another member with the same name may still be
        // listed, and then the log stays open.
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
    // The closure captures the units store pointer, not this. The model uses it to ask, per
    // member, whether heights are in centimetres.
    m_members->model()->setCentimetres(
        [units = m_units](const QString& member) { return units->of(member).height == Units::Height::Centimetres; });
    // The data folder may be one a sync tool keeps: what arrives in it is
    // read as it comes.
    m_watcher = new QFileSystemWatcher(this);
    m_settle = new QTimer(this);
    m_settle->setSingleShot(true);
    m_settle->setInterval(300); // a sync tool's burst of renames is looked at once
    connect(m_settle, &QTimer::timeout, this, &Household::lookAtFolder);
    // Each event restarts the single-shot timer, so a burst ends in one lookAtFolder call 300 ms
    // after its last event.
    connect(m_watcher, &QFileSystemWatcher::fileChanged, m_settle, qOverload<>(&QTimer::start));
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, m_settle, qOverload<>(&QTimer::start));
    watchFolder();
}

void Household::watchFolder()
{
    // Everything watched is dropped and the list is rebuilt, so files that appeared since the last
    // look are picked up and files that went are dropped.
    const QStringList watched = m_watcher->files() + m_watcher->directories();
    if (!watched.isEmpty())
        m_watcher->removePaths(watched);
    const QString folder = core::dataFolder();
    // With no data folder on disk nothing is watched, and nothing is reported until watchFolder
    // runs again.
    if (!QFileInfo::exists(folder))
        return;
    QStringList paths{folder};
    const QDir dir(folder);
    for (const QString& name : DataFolder::householdFiles(folder))
        if (!LogFile::isLogFileName(name)) // the open member's log is watched by itself
            paths << dir.filePath(name);
    m_watcher->addPaths(paths);
}

void Household::lookAtFolder()
{
    watchFolder();
    // The merge writes into the folder itself, and those writes must not start a second merge or a
    // re-read partway through.
    if (m_merging)
        return;
    // While unhandled conflict copies are present nothing is re-read. Handling them is left to
    // whoever receives the signal.
    if (hasConflictCopies()) {
        emit conflictCopiesArrived();
        return;
    }
    m_members->readOutsideChange();
    m_tables->readOutsideChanges();
    if (m_units->readOutsideChange())
        m_members->model()->unitsChanged();
}

void Household::readAll()
{
    m_members->load();
    m_tables->reload();
    m_units->load();
    m_members->model()->unitsChanged();
    watchFolder();
}

bool Household::hasConflictCopies() const
{
    // Copies the user declined stay in the folder but no longer count. m_declined only ever grows,
    // so they stay ignored for this object's lifetime.
    for (const SyncConflicts::Found& found : SyncConflicts::find(core::dataFolder()))
        if (!m_declined.contains(found.copyName))
            return true;
    return false;
}

Household::SyncMerging Household::mergeConflictCopies(
    const std::function<bool(const QStringList&)>& approve,
    const std::function<AccountsMerge::Answer(const AccountsMerge::Question&)>& choose)
{
    SyncMerging result;
    const QString folder = core::dataFolder();
    QList<SyncConflicts::Merge> merges;
    for (const SyncConflicts::Found& found : SyncConflicts::find(folder)) {
        if (m_declined.contains(found.copyName))
            continue;
        // A copy that cannot be prepared is reported and left in place for the next look.
        if (std::optional<SyncConflicts::Merge> m =
                SyncConflicts::prepare(folder, found, SyncConflicts::common(found.copy.original)))
            merges << *m;
        else
            result.errors << tr("%1 could not be read.").arg(found.copyName);
    }
    if (merges.isEmpty())
        return result;
    // The accounts first: the members' names tell whose logs the others are.
    std::stable_sort(merges.begin(), merges.end(), [](const SyncConflicts::Merge& a, const SyncConflicts::Merge& b) {
        // Sorts the accounts merge before the others, and stable_sort keeps the rest in found
        // order: [log A, accounts, log B] becomes [accounts, log A, log B].
        return (a.kind == SyncConflicts::Kind::Accounts) > (b.kind == SyncConflicts::Kind::Accounts);
    });
    QStringList told;
    for (const SyncConflicts::Merge& m : std::as_const(merges))
        told << m.told;
    m_merging = true;
    // The flag is set before approve is called, and the scope guard clears it on every return
    // below, so folder events in between are ignored.
    const auto done = qScopeGuard([this] { m_merging = false; });
    // A null approve counts as approval. A refusal marks these copies declined, so
    // hasConflictCopies stops reporting them.
    if (approve && !approve(told)) {
        for (const SyncConflicts::Merge& m : std::as_const(merges))
            m_declined.insert(m.found.copyName);
        result.declined = true;
        return result;
    }
    const bool changes = std::any_of(merges.cbegin(), merges.cend(), [](const SyncConflicts::Merge& m) {
        return m.changesFile() || !m.accounts.questions.isEmpty();
    });
    // The guard is asked only when some merge would change a file or has questions. A refusal here
    // does not mark the copies declined, so they are offered again.
    if (changes && !m_guard.beforeLoss(tr("before merging another computer's changes"))) {
        result.declined = true;
        return result;
    }
    const QDir dir(folder);
    for (const SyncConflicts::Merge& m : std::as_const(merges)) {
        QByteArray bytes = m.merged;
        if (m.kind == SyncConflicts::Kind::Accounts && !m.accounts.questions.isEmpty()) {
            QList<AccountsMerge::Answer> answers;
            // Questions are answered in order. With no choose callback, every answer is Mine.
            for (const AccountsMerge::Question& q : m.accounts.questions)
                answers << (choose ? choose(q) : AccountsMerge::Answer::Mine);
            bytes = SyncConflicts::resolveAccounts(m, answers);
        }
        const QString original = dir.filePath(m.found.copy.original);
        // The copy goes into a snapshot as a version of its file before it
        // leaves the folder.
        if (const QString error = m_guard.setAside(
                original, m.theirs,
                tr("the version of %1 from %2, merged").arg(m.found.copy.original, SyncConflicts::madeBy(m.found.copy)));
            !error.isEmpty()) {
            // A copy that could not be kept in a snapshot stays in the folder, and its original is
            // left untouched.
            result.errors << QStringLiteral("%1: %2").arg(m.found.copyName, error);
            continue;
        }
        if (bytes != m.mine) {
            if (const QString error = core::replaceFile(original, bytes); !error.isEmpty()) {
                result.errors << QStringLiteral("%1: %2").arg(m.found.copy.original, error);
                continue;
            }
        }
        // The copy is removed only once its version is kept and the merged file is written.
        QFile::remove(dir.filePath(m.found.copyName));
        result.told << m.told;
    }
    // Every store reads the merged files, including the open member's log, which lookAtFolder
    // never re-reads.
    m_members->readOutsideChange();
    m_tables->readOutsideChanges();
    if (m_units->readOutsideChange())
        m_members->model()->unitsChanged();
    m_open->readOutsideChange();
    return result;
}

Household::Moving Household::moveTo(const QString& to, FolderMove how)
{
    const QString from = core::dataFolder();
    const QString target = QDir::cleanPath(QDir(to).absolutePath());
    // Cleaned absolute paths are compared, so "a/b/" and "a/./b" count as the current folder and
    // nothing happens.
    if (target == QDir::cleanPath(QDir(from).absolutePath()))
        return {};
    Moving result;
    const QString purpose = how == FolderMove::Use ? tr("before using the household in %1")
                                                   : tr("before moving the household to %1");
    // A refusal returns before anything is touched, with only the second field set.
    if (!m_guard.beforeLoss(purpose.arg(QDir::toNativeSeparators(target))))
        return {{}, true, {}};
    // What the folder holds is where every computer sharing it starts from.
    if (how != FolderMove::Move)
        SyncConflicts::keepCommon(target);
    if (how == FolderMove::Move) {
        // Move copies and verifies every file before anything else changes. On failure the data
        // folder stays where it was.
        if (const QString error = DataFolder::copyHousehold(from, target); !error.isEmpty())
            return {error, false, {}};
    } else if (how == FolderMove::Merge) {
        // Each file of ours not there is copied; one there too is merged into
        // it as another computer's version would be.
        const QDir source(from), dest(target);
        for (const QString& name : DataFolder::householdFiles(from)) {
            const core::FileRead ours = core::readFile(source.filePath(name));
            // A file of ours that cannot be read is left out.
            if (ours.status != core::FileRead::Read)
                continue;
            const core::FileRead theirs = core::readFile(dest.filePath(name));
            QByteArray bytes = ours.data;
            if (theirs.status == core::FileRead::Read) {
                const SyncConflicts::Merge m =
                    SyncConflicts::mergeVersions(name, theirs.data, ours.data, std::nullopt, tr("this computer"));
                bytes = m.merged;
                result.told << m.told;
            }
            // Nothing is written when the result already equals the target's file.
            if (bytes == theirs.data)
                continue;
            // Files already written stay in the target, and the data folder setting is unchanged.
            if (const QString error = core::replaceFile(dest.filePath(name), bytes); !error.isEmpty())
                return {QStringLiteral("%1: %2").arg(name, error), false, result.told};
        }
    }
    // For Move the common state is recorded only now, after the copies are in place. For Use and
    // Merge it was recorded before anything was written.
    if (how == FolderMove::Move)
        SyncConflicts::keepCommon(target);
    m_open->save();
    m_open->discard();
    // If the choice cannot be kept, the old folder stays in use, though the target already holds
    // the copied or merged files.
    if (!core::setDataFolder(target))
        return {tr("The choice of folder could not be kept in %1.").arg(QDir::toNativeSeparators(core::preferencesFolder())),
                false, result.told};
    // Use leaves the old folder alone. For Move and Merge a removal failure is reported, but the
    // move itself stands.
    if (how != FolderMove::Use)
        if (const QString error = DataFolder::removeHousehold(from); !error.isEmpty())
            result.error = error;
    // Stores and the watch list are rebuilt from the new folder before folderChanged is emitted.
    readAll();
    emit folderChanged();
    return result;
}

Household::Restoring Household::restore(const Snapshots::Snapshot& snapshot)
{
    const QString when = snapshot.when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!m_guard.beforeLoss(tr("before restoring the snapshot of %1").arg(when)))
        return {{}, true};
    // The open member is closed before the files are replaced, and every store reloads afterwards.
    // The open member is not reopened here.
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
    // Stores reload only when an unfinished restore was found.
    if (finishing.outcome != Snapshots::Finishing::NoneUnfinished) {
        m_members->load();
        m_tables->reload();
        m_units->load();
        m_members->model()->unitsChanged();
    }
    return finishing;
}

// Lists password-protected members whose data the snapshot would change: the account is missing
// from the snapshot's accounts file, is stored differently there, or has a log whose snapshot
// bytes differ from the current file. Logs are compared only for names LogFile accepts, and each
// member appears at most once.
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
    // Built on first use. After reset(), the next call builds a new household.
    if (!current())
        current().reset(new Household);
    return *current();
}

void Household::reset()
{
    current().reset();
}
