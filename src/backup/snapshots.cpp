#include "backup/snapshots.h"

#include "core/conflictcopies.h"
#include "core/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <map>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <time.h>
#include <unistd.h>

namespace Snapshots {

namespace {

const QString reasonFile = QStringLiteral("reason.txt");
const QString nameFormat = QStringLiteral("yyyy-MM-dd'T'HH-mm-ss");
const QString incompleteSuffix = QStringLiteral(".incomplete");
// reason.txt: the reason on the first line, then this and the snapshot's
// place in the order they were made; then the number of members and, for
// each, a line of its readings, a tab and its name. A snapshot made before
// the members were written down holds the first line or the first two.
const QByteArray madeKey = "made ";
const QByteArray membersKey = "members ";
const QByteArray readingsKey = "readings ";
// Then, for each file it holds whose stat can vouch for its bytes, a line of
// what the data file was when it was read and which file its copy is:
//   file <device> <inode> <size> <mtime> <ctime> <copy's device> <inode> <mtime> <birth>\t<name>
// times in nanoseconds since 1970 (a birth time of 0: unknown). The next snapshot links a data file whose
// stat is still exactly that to the copy without reading it.
const QByteArray fileKey = "file ";
// The journal of a restore under way, beside the snapshots.
const QString journalName = QStringLiteral("restoring.txt");
const QByteArray restoreKey = "restore ", replaceKey = "replace ", removeKey = "remove ";

QDateTime timeOf(const QString& folderName)
{
    return QDateTime::fromString(folderName.left(19), nameFormat);
}

// A descriptor closed with its scope.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int f)
        : fd(f)
    {
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// A folder, opened as itself: a link, even to a folder, is not opened.
int openFolder(int in, const QString& name)
{
    return ::openat(in, QFile::encodeName(name).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// A regular file of a snapshot: never read through a link, never anything
// but a file. `in` is a folder's descriptor or AT_FDCWD.
core::FileRead readOwn(int in, const QString& name)
{
    core::FileRead result;
    const Descriptor file(
        ::openat(in, QFile::encodeName(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.fd < 0 && errno == ENOENT)
        return result;
    result.status = core::FileRead::Failed;
    struct stat info = {};
    if (file.fd < 0 && errno != ELOOP) {
        result.error = core::systemReason(errno);
        return result;
    }
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_size > core::maxFileBytes) {
        result.error = QFile::tr("It is not a regular file.");
        return result;
    }
    QFile read;
    if (!read.open(file.fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        result.error = read.errorString();
        return result;
    }
    result.data = read.read(core::maxFileBytes);
    if (read.error() != QFileDevice::NoError) {
        result.error = read.errorString();
        result.data.clear();
        return result;
    }
    result.status = core::FileRead::Read;
    return result;
}

core::FileRead readOwn(const QString& path)
{
    return readOwn(AT_FDCWD, path);
}

// What stat tells of a file: the same for two moments only if nothing was
// written to it, renamed over it or changed in its inode in between (every
// such change sets ctime, and a program cannot set it back).
struct Identity {
    quint64 device = 0, inode = 0;
    qint64 size = -1;
    qint64 modified = 0, changed = 0; // mtime, ctime: nanoseconds since 1970
    bool operator==(const Identity&) const = default;
};

Identity identityOf(const struct stat& info)
{
    return {quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
            qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec};
}

// A data file's identity: that of the regular file it is or leads to.
std::optional<Identity> liveIdentity(const QString& path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return identityOf(info);
}

// A snapshot's copy of a file, as itself (a link is not followed). Its ctime
// changes whenever another snapshot links to it or one that did goes; its
// mtime and birth time tell it from a file made later with its inode.
struct Copy {
    quint64 device = 0, inode = 0;
    qint64 size = -1;
    qint64 modified = 0, born = 0; // nanoseconds since 1970; born 0: not known
    bool operator==(const Copy&) const = default;
};

std::optional<Copy> copyOf(const QString& path)
{
    struct statx info = {};
    if (::statx(AT_FDCWD, QFile::encodeName(path).constData(), AT_SYMLINK_NOFOLLOW,
                STATX_BASIC_STATS | STATX_BTIME, &info) != 0 ||
        !S_ISREG(info.stx_mode))
        return std::nullopt;
    const auto ns = [](const statx_timestamp& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; };
    return Copy{::makedev(info.stx_dev_major, info.stx_dev_minor), info.stx_ino, qint64(info.stx_size),
                ns(info.stx_mtime), info.stx_mask & STATX_BTIME ? ns(info.stx_btime) : 0};
}

// Whether the file system keeps a true ctime, set to the time of each change
// and by nothing else: the local ones of Linux. Not FAT, whose change time is
// the modification time a program may set back, nor network file systems,
// whose stat may answer from a cache while the file has changed on the
// server.
bool keepsChangeTime(const QString& path)
{
    struct statfs info = {};
    if (::statfs(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    switch (quint32(info.f_type)) {
    case 0xEF53:     // ext2, ext3, ext4
    case 0x58465342: // XFS
    case 0x9123683E: // Btrfs
    case 0x01021994: // tmpfs
    case 0xF2F52010: // F2FS
    case 0x2FC12FC1: // ZFS
    case 0xCA451A4E: // bcachefs
        return true;
    default:
        return false;
    }
}

// The clock file systems stamp changes with.
qint64 coarseNow()
{
    timespec now = {};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Whether a change after `now` could not leave the file's ctime as it is:
// it was stamped at least one tick of the file system's clock before. Times
// in whole seconds come from a file system that keeps no finer ones (up to
// two seconds a tick); the others tick at most every 10 ms.
bool settled(const Identity& live, qint64 now)
{
    const qint64 tick = live.changed % 1000000000 == 0 ? 2000000000 : 20000000;
    return live.changed + tick <= now;
}

// A file a snapshot holds, as its reason.txt records it.
struct Held {
    Identity live; // the data file when it was read
    Copy copy;     // the snapshot's copy of it
};

bool sameBytes(const QString& path, const QByteArray& content)
{
    if (QFileInfo(path).size() != content.size())
        return false; // the usual case, told without reading
    const core::FileRead own = readOwn(path);
    return own.status == core::FileRead::Read && own.data == content;
}

// A second name for an existing file (not for a link's target); false where
// the file system has none.
bool hardLink(const QString& existing, const QString& name)
{
    return ::linkat(AT_FDCWD, QFile::encodeName(existing).constData(), AT_FDCWD,
                    QFile::encodeName(name).constData(), 0) == 0;
}

// Removes the folder `name` in the folder `in` and all it holds. A link is
// removed as a link: nothing outside the folder is touched, and a link in
// the folder's place is not removed at all. False when anything stays.
bool removeTree(int in, const QString& name)
{
    const QByteArray encoded = QFile::encodeName(name);
    {
        const int fd = openFolder(in, name);
        if (fd < 0)
            return false;
        DIR* dir = ::fdopendir(fd);
        if (!dir) {
            ::close(fd);
            return false;
        }
        QList<QByteArray> entries;
        while (const dirent* entry = ::readdir(dir))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                entries << QByteArray(entry->d_name);
        bool whole = true;
        for (const QByteArray& entry : std::as_const(entries)) {
            struct stat info = {};
            if (::fstatat(fd, entry.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
                whole = false;
            else if (S_ISDIR(info.st_mode))
                whole = removeTree(fd, QFile::decodeName(entry)) && whole;
            else if (::unlinkat(fd, entry.constData(), 0) != 0)
                whole = false;
        }
        ::closedir(dir); // closes fd
        if (!whole)
            return false;
    }
    return ::unlinkat(in, encoded.constData(), AT_REMOVEDIR) == 0;
}

bool removeTree(const QString& path)
{
    return removeTree(AT_FDCWD, path);
}

struct About {
    QString reason;
    qint64 made = 0;
    std::optional<QList<Member>> members;
    QHash<QString, Held> files; // by name; none for a snapshot made before they were recorded
};

std::optional<std::pair<QString, Held>> parseHeld(QByteArrayView line)
{
    const qsizetype tab = line.indexOf('\t');
    if (tab < 0)
        return std::nullopt;
    const QList<QByteArray> fields = line.first(tab).toByteArray().split(' ');
    if (fields.size() != 9)
        return std::nullopt;
    qint64 n[9] = {};
    for (int i = 0; i < 9; ++i) {
        bool ok = false;
        n[i] = fields[i].toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    }
    const Held held{{quint64(n[0]), quint64(n[1]), n[2], n[3], n[4]},
                    {quint64(n[5]), quint64(n[6]), n[2], n[7], n[8]}};
    return std::pair{QString::fromUtf8(line.sliced(tab + 1)), held};
}

QByteArray formatHeld(const QString& name, const Held& held)
{
    const Identity& live = held.live;
    return fileKey + QByteArray::number(live.device) + ' ' + QByteArray::number(live.inode) + ' ' +
           QByteArray::number(live.size) + ' ' + QByteArray::number(live.modified) + ' ' +
           QByteArray::number(live.changed) + ' ' + QByteArray::number(held.copy.device) + ' ' +
           QByteArray::number(held.copy.inode) + ' ' + QByteArray::number(held.copy.modified) + ' ' +
           QByteArray::number(held.copy.born) + '\t' + name.toUtf8() + '\n';
}

About aboutOf(const QString& snapshotFolder)
{
    const QByteArray text = readOwn(snapshotFolder + u'/' + reasonFile).data;
    About about;
    const qsizetype end = text.indexOf('\n');
    about.reason = QString::fromUtf8(QByteArrayView(text).first(end < 0 ? text.size() : end)).trimmed();
    qsizetype memberCount = -1;
    QList<Member> members;
    if (end >= 0)
        core::forEachLine(QByteArrayView(text).sliced(end + 1), [&](QByteArrayView line) {
            bool ok = false;
            if (line.startsWith(madeKey)) {
                if (const qint64 made = line.sliced(madeKey.size()).toLongLong(&ok); ok && made > 0)
                    about.made = made;
            } else if (line.startsWith(membersKey)) {
                if (const qsizetype count = line.sliced(membersKey.size()).toLongLong(&ok); ok && count >= 0)
                    memberCount = count;
            } else if (line.startsWith(readingsKey)) {
                line = line.sliced(readingsKey.size());
                const qsizetype tab = line.indexOf('\t');
                const int readings = tab < 0 ? -1 : line.first(tab).toInt(&ok);
                if (ok && readings >= 0)
                    members.append({QString::fromUtf8(line.sliced(tab + 1)), readings});
            } else if (line.startsWith(fileKey)) {
                if (const auto held = parseHeld(line.sliced(fileKey.size())))
                    about.files.insert(held->first, held->second);
            }
        });
    // Counts that do not add up are no record: the files are read instead.
    if (memberCount == members.size())
        about.members = members;
    return about;
}

// The household's files, as the household described them.
FileSet& fileSet()
{
    static FileSet files;
    return files;
}

// Reads the household's files either as they are (the preferences folder,
// where a log may be a link into a synced folder) or as a snapshot holds
// them (its own regular files only).
QList<Member> membersIn(const QString& folder, bool ownFilesOnly)
{
    if (!fileSet().members)
        return {};
    return fileSet().members(folder, [ownFilesOnly](const QString& path) {
        return ownFilesOnly ? readOwn(path) : core::readFile(path);
    });
}

QList<Account> accountsIn(const QString& folder, bool ownFilesOnly)
{
    if (!fileSet().accounts)
        return {};
    return fileSet().accounts(folder, [ownFilesOnly](const QString& path) {
        return ownFilesOnly ? readOwn(path) : core::readFile(path);
    });
}

bool isJournalName(const QString& name)
{
    return name == journalName;
}

// A file name a journal may give: one of the household's files in the
// preferences folder itself.
bool isPlainDataFileName(const QString& name)
{
    return !name.contains(u'/') && name != u"." && name != u".." && isDataFileName(name);
}

// What a restore does, as its journal tells it.
struct Journal {
    QString snapshot; // the snapshot's folder name
    QStringList replace, remove;
};

QByteArray format(const Journal& journal)
{
    QByteArray out = restoreKey + journal.snapshot.toUtf8() + '\n';
    for (const QString& file : journal.replace)
        out += replaceKey + file.toUtf8() + '\n';
    for (const QString& file : journal.remove)
        out += removeKey + file.toUtf8() + '\n';
    return out;
}

// Lines it does not know, and names that are not the household's, are
// passed over.
Journal parseJournal(QByteArrayView text)
{
    Journal journal;
    core::forEachLine(text, [&](QByteArrayView line) {
        if (line.startsWith(restoreKey) && journal.snapshot.isEmpty())
            journal.snapshot = QString::fromUtf8(line.sliced(restoreKey.size()));
        const bool replacing = line.startsWith(replaceKey);
        if (!replacing && !line.startsWith(removeKey))
            return;
        const QString file = QString::fromUtf8(line.sliced((replacing ? replaceKey : removeKey).size()));
        if (isPlainDataFileName(file))
            (replacing ? journal.replace : journal.remove) << file;
    });
    return journal;
}

// The snapshot an unfinished restore puts back, if any.
QString snapshotBeingRestored()
{
    return parseJournal(readOwn(QDir(folder()).filePath(journalName)).data).snapshot;
}

// The files of a snapshot (its folder open as `from`), all read before any is
// put in place: a snapshot that cannot come back whole changes nothing.
QString readCopies(int from, const QStringList& files, QList<QByteArray>* copies)
{
    for (const QString& file : files) {
        const core::FileRead copy = readOwn(from, file);
        if (copy.status != core::FileRead::Read)
            return QStringLiteral("%1: %2").arg(file, copy.status == core::FileRead::Missing
                                                          ? core::systemReason(ENOENT)
                                                          : copy.error);
        *copies << copy.data;
    }
    return {};
}

// Puts the copies in place of the present files and removes those that go:
// each step atomic, and the whole can be done again with the same outcome.
// Only regular files are removed; a link in the place of one stays.
QString putBack(const QStringList& replace, const QList<QByteArray>& copies, const QStringList& remove)
{
    const QDir prefs(core::dataFolder());
    for (qsizetype i = 0; i < replace.size(); ++i)
        if (const QString error = core::replaceFile(prefs.filePath(replace[i]), copies[i]); !error.isEmpty())
            return QStringLiteral("%1: %2").arg(replace[i], error);
    for (const QString& file : remove) {
        const QByteArray path = QFile::encodeName(prefs.filePath(file));
        struct stat info = {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode))
            continue; // gone already, or not a file of ours
        if (::unlink(path.constData()) != 0 && errno != ENOENT)
            return QStringLiteral("%1: %2").arg(file, core::systemReason(errno));
    }
    return {};
}

} // namespace

QString folder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("tarnwell/backups"));
}

QString restoreJournal()
{
    return QDir(folder()).filePath(journalName);
}

void setFileSet(const FileSet& files)
{
    fileSet() = files;
}

bool isDataFileName(const QString& name)
{
    return fileSet().isDataFile && fileSet().isDataFile(name) && !ConflictCopies::hasMark(name) &&
           !ConflictCopies::isSyncToolFile(name);
}

QStringList dataFiles()
{
    const QDir prefs(core::dataFolder());
    QStringList out;
    for (const QString& name : prefs.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const QFileInfo info(prefs.filePath(name));
        if (isDataFileName(name) && info.isFile())
            out << name;
    }
    return out;
}

QList<Member> Snapshot::members() const
{
    return recorded ? *recorded : membersIn(path, true);
}

QList<Snapshot> list()
{
    QList<Snapshot> out;
    const QDir dir(folder());
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        const QDateTime when = timeOf(entry.fileName());
        if (!when.isValid() || entry.isSymLink() || entry.isJunction())
            continue; // not a snapshot (one being made, the user's own, or a link)
        const About about = aboutOf(entry.filePath());
        out.append({entry.filePath(), when, about.reason, about.made, about.members});
    }
    // Those that were counted in the order made, the newest first; before
    // them the older ones by their time.
    std::sort(out.begin(), out.end(), [](const Snapshot& a, const Snapshot& b) {
        if (a.made != b.made)
            return a.made > b.made;
        if (a.when != b.when)
            return a.when > b.when;
        return a.path > b.path;
    });
    return out;
}

Taken take(const QString& reason, const QDateTime& now, const QHash<QString, QByteArray>& replacing)
{
    const QDir base(folder());
    if (!QDir().mkpath(base.path()))
        return {{}, QFile::tr("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(base.path()))};
    QString name = now.toString(nameFormat);
    for (int n = 2; base.exists(name); ++n)
        name = now.toString(nameFormat) + u'-' + QString::number(n);
    const QString building = base.filePath(u'.' + name + incompleteSuffix);
    removeTree(building);
    if (!QDir().mkpath(building))
        return {{}, QFile::tr("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(building))};
    // Locked while it is being filled: a start that clears what dead runs
    // left sees that this one is still being made.
    const Descriptor lock(openFolder(AT_FDCWD, building));
    if (lock.fd >= 0)
        ::flock(lock.fd, LOCK_EX);
    const auto fail = [&](const QString& error) {
        removeTree(building);
        return Taken{{}, error};
    };

    const QList<Snapshot> earlier = list();
    const QDir prefs(core::dataFolder());
    const QString previousFolder = earlier.isEmpty() ? QString() : earlier.first().path;
    const QHash<QString, Held> previousFiles =
        earlier.isEmpty() ? QHash<QString, Held>() : aboutOf(previousFolder).files;
    QHash<QString, QByteArray> held; // what the snapshot holds, by file name
    QStringList unread;              // what it holds without having read it: links to the copies
    QHash<QString, Held> recorded;   // what its reason.txt records of the files
    QStringList files = dataFiles();
    for (auto it = replacing.cbegin(); it != replacing.cend(); ++it)
        if (!files.contains(it.key()))
            files << it.key();
    for (const QString& file : std::as_const(files)) {
        const QString copy = QDir(building).filePath(file);
        const QString previous = previousFolder.isEmpty() ? QString() : QDir(previousFolder).filePath(file);
        const QString path = prefs.filePath(file);
        // Unchanged since the newest snapshot read it, stat for stat, and its
        // copy there still the file made of those bytes: the new snapshot
        // links to that copy without reading the data file.
        if (const auto known = previousFiles.constFind(file);
            known != previousFiles.cend() && !replacing.contains(file)) {
            if (liveIdentity(path) == known->live && keepsChangeTime(path) && hardLink(previous, copy)) {
                if (copyOf(copy) == known->copy) {
                    unread << file;
                    recorded.insert(file, *known);
                    continue;
                }
                QFile::remove(copy);
            }
        }
        core::FileRead live;
        std::optional<Identity> before, after;
        const qint64 readAt = coarseNow();
        if (replacing.contains(file)) {
            live = {core::FileRead::Read, replacing.value(file), {}};
        } else {
            before = liveIdentity(path);
            live = core::readFile(path);
            after = liveIdentity(path);
        }
        if (live.status == core::FileRead::Missing)
            continue;
        if (live.status == core::FileRead::Failed)
            return fail(QStringLiteral("%1: %2").arg(file, live.error));
        held.insert(file, live.data);
        if (previous.isEmpty() || !sameBytes(previous, live.data) || !hardLink(previous, copy))
            if (const QString error = core::replaceFile(copy, live.data); !error.isEmpty())
                return fail(QStringLiteral("%1: %2").arg(file, error));
        // What was read is what the stat tells of only when the stat was the
        // same before and after; and only a change a tick after the last one
        // is sure to show in it.
        const std::optional<Copy> made = copyOf(copy);
        if (before && before == after && before->size == live.data.size() && settled(*before, readAt) &&
            made && made->size == live.data.size() && !file.contains(u'\n') && !file.contains(u'\r'))
            recorded.insert(file, {*before, *made});
    }
    const qint64 order = earlier.isEmpty() ? 1 : earlier.first().made + 1;
    // The members and their readings, written down so that listing the
    // snapshots reads no log; counted from the bytes just copied. When every
    // file is the newest snapshot's, so are they.
    QList<Member> members;
    QString unreadable;
    const auto sameFilesAsPrevious = [&] {
        if (!held.isEmpty() || earlier.isEmpty() || !earlier.first().recorded)
            return false;
        QStringList previousNames;
        for (const QString& name : QDir(previousFolder).entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (isDataFileName(name))
                previousNames << name;
        QStringList names = unread;
        previousNames.sort();
        names.sort();
        return previousNames == names;
    };
    if (sameFilesAsPrevious())
        members = *earlier.first().recorded;
    else if (fileSet().members)
        members = fileSet().members(prefs.path(), [&](const QString& path) {
            const QString name = QFileInfo(path).fileName();
            if (const auto copied = held.constFind(name); copied != held.constEnd())
                return core::FileRead{core::FileRead::Read, *copied, {}};
            if (!unread.contains(name))
                return core::FileRead{};
            const core::FileRead copy = readOwn(QDir(building).filePath(name));
            if (copy.status != core::FileRead::Read && unreadable.isEmpty())
                unreadable = QStringLiteral("%1: %2").arg(name, copy.error);
            return copy;
        });
    if (!unreadable.isEmpty())
        return fail(unreadable);
    QByteArray about = reason.toUtf8() + '\n' + madeKey + QByteArray::number(order) + '\n' + membersKey +
                       QByteArray::number(members.size()) + '\n';
    for (const Member& m : std::as_const(members))
        about += readingsKey + QByteArray::number(m.readings) + '\t' + m.name.toUtf8() + '\n';
    for (auto it = recorded.cbegin(); it != recorded.cend(); ++it)
        about += formatHeld(it.key(), it.value());
    if (const QString error = core::replaceFile(QDir(building).filePath(reasonFile), about); !error.isEmpty())
        return fail(error);
    const QString made = base.filePath(name);
    if (!QDir().rename(building, made))
        return fail(QFile::tr("The folder %1 cannot be renamed.").arg(QDir::toNativeSeparators(building)));
    prune(now);
    return {made, {}};
}

QList<QDateTime> pruned(const QList<QDateTime>& times, const QDateTime& now)
{
    const QDateTime recent = now.addDays(-14), weekly = now.addMonths(-3), monthly = now.addYears(-2);
    // The newest time of each week and of each month of the older bands.
    std::map<std::pair<int, int>, QDateTime> newestOfWeek, newestOfMonth;
    for (const QDateTime& t : times) {
        if (t >= recent || t < monthly)
            continue;
        int year = 0;
        const int week = t.date().weekNumber(&year);
        auto& newest = t >= weekly ? newestOfWeek[{year, week}] : newestOfMonth[{t.date().year(), t.date().month()}];
        if (!newest.isValid() || t > newest)
            newest = t;
    }
    QList<QDateTime> out;
    for (const QDateTime& t : times) {
        if (t >= recent)
            continue;
        int year = 0;
        const int week = t.date().weekNumber(&year);
        const bool kept = t >= weekly ? newestOfWeek[{year, week}] == t
                          : t >= monthly ? newestOfMonth[{t.date().year(), t.date().month()}] == t
                                         : false;
        if (!kept)
            out << t;
    }
    return out;
}

void prune(const QDateTime& now)
{
    const QList<Snapshot> all = list(); // the one made last first
    QList<QDateTime> times;
    QDateTime next = now; // when the snapshot made after this one was made
    for (const Snapshot& s : all) {
        // Dated in the future: the clock was ahead. It was made before the
        // next one, so it goes with the older ones of that one's week.
        const QDateTime t = s.when > now ? next.addSecs(-1) : s.when;
        times << t;
        next = std::min(next, t);
    }
    const QList<QDateTime> gone = pruned(times, now);
    const Descriptor base(openFolder(AT_FDCWD, folder()));
    if (base.fd < 0)
        return;
    const QString restoring = snapshotBeingRestored();
    for (qsizetype i = 0; i < all.size(); ++i)
        if (gone.contains(times[i]) && QFileInfo(all[i].path).fileName() != restoring)
            removeTree(base.fd, QFileInfo(all[i].path).fileName());
}

Change compare(const Snapshot& snapshot)
{
    const QList<Member> then = snapshot.members(), now = membersIn(core::dataFolder(), false);
    Change change;
    const auto find = [](const QList<Member>& in, const QString& name) -> const Member* {
        for (const Member& m : in)
            if (m.name == name)
                return &m;
        return nullptr;
    };
    for (const Member& m : then)
        if (!find(now, m.name))
            change.comeBack << m.name;
    for (const Member& m : now) {
        const Member* old = find(then, m.name);
        if (!old)
            change.go << m.name;
        else if (old->readings != m.readings)
            change.readings.append({m.name, m.readings, old->readings});
    }
    const QList<Account> accountsThen = accountsIn(snapshot.path, true),
                         accountsNow = accountsIn(core::dataFolder(), false);
    QStringList seen;
    for (const Account& a : accountsNow) {
        const auto old = std::find_if(accountsThen.begin(), accountsThen.end(),
                                      [&](const Account& t) { return t.name == a.name; });
        if (old == accountsThen.end() || seen.contains(a.name))
            continue;
        seen << a.name;
        if (!a.hasPassword && old->hasPassword)
            change.passwordSet << a.name;
        else if (a.hasPassword && !old->hasPassword)
            change.passwordRemoved << a.name;
        else if (a.hasPassword && a.password != old->password)
            change.passwordChanged << a.name;
        if (a.goal != old->goal)
            change.goals.append({a.name, a.goal, old->goal});
    }
    return change;
}

core::FileRead readFile(const Snapshot& snapshot, const QString& name)
{
    const Descriptor from(openFolder(AT_FDCWD, snapshot.path));
    if (from.fd < 0)
        return {core::FileRead::Failed, {}, core::systemReason(errno)};
    return readOwn(from.fd, name);
}

QString restore(const Snapshot& snapshot)
{
    const Descriptor from(openFolder(AT_FDCWD, snapshot.path));
    if (from.fd < 0) {
        const QString reason = core::systemReason(errno);
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(snapshot.path), reason);
    }
    Journal journal{QFileInfo(snapshot.path).fileName(), {}, {}};
    for (const QString& file :
         QDir(snapshot.path)
             .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
        if (isDataFileName(file))
            journal.replace << file;
    QList<QByteArray> copies;
    if (const QString error = readCopies(from.fd, journal.replace, &copies); !error.isEmpty())
        return error;
    for (const QString& file : dataFiles()) {
        // The units are how members see their weights, not data: a snapshot
        // made before they were kept takes nobody's choice away.
        if (!journal.replace.contains(file) && file != fileSet().keptWhenMissing)
            journal.remove << file;
    }
    // Written down before anything changes: a run that ends part-way leaves
    // it for the next start to finish.
    if (const QString error = core::replaceFile(restoreJournal(), format(journal)); !error.isEmpty())
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(restoreJournal()), error);
    const QString error = putBack(journal.replace, copies, journal.remove);
    // A failure is the caller's to report now, while the files are as this
    // left them: a later start must not carry it on over what came after.
    QFile::remove(restoreJournal());
    return error;
}

Finishing finishRestore()
{
    const QString path = restoreJournal();
    const core::FileRead text = readOwn(path);
    if (text.status == core::FileRead::Missing)
        return {};
    const Journal journal = parseJournal(text.data);
    Finishing result{Finishing::NotFinished, timeOf(journal.snapshot), {}};
    const Descriptor base(openFolder(AT_FDCWD, folder()));
    const bool named = !journal.snapshot.isEmpty() && !journal.snapshot.contains(u'/') &&
                       timeOf(journal.snapshot).isValid();
    const Descriptor from(named && base.fd >= 0 ? openFolder(base.fd, journal.snapshot) : -1);
    if (text.status == core::FileRead::Failed) {
        result.error = text.error;
    } else if (from.fd < 0) {
        result.error = QFile::tr("The snapshot is no longer there.");
    } else {
        QList<QByteArray> copies;
        result.error = readCopies(from.fd, journal.replace, &copies);
        if (result.error.isEmpty())
            result.error = putBack(journal.replace, copies, journal.remove);
        if (result.error.isEmpty())
            result.outcome = Finishing::Finished;
    }
    // Told of once: what follows is the user's choice.
    QFile::remove(path);
    return result;
}

QStringList removeLeftovers(const QDateTime& started)
{
    QStringList removed =
        core::removeAbandonedTemporaries(core::dataFolder(), isDataFileName, started);
    const QString base = folder();
    removed << core::removeAbandonedTemporaries(base, isJournalName, started);
    const Descriptor snapshots(openFolder(AT_FDCWD, base));
    if (snapshots.fd < 0)
        return removed;
    const qint64 before = started.toMSecsSinceEpoch();
    for (const QString& name :
         QDir(base).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (!name.startsWith(u'.') || !name.endsWith(incompleteSuffix) || !timeOf(name.mid(1)).isValid())
            continue;
        // Opened as itself (never through a link); locked while a live run
        // still fills it.
        const Descriptor open(openFolder(snapshots.fd, name));
        struct stat info = {};
        if (open.fd < 0 || ::fstat(open.fd, &info) != 0 ||
            qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000 >= before ||
            ::flock(open.fd, LOCK_EX | LOCK_NB) != 0)
            continue;
        if (removeTree(snapshots.fd, name))
            removed << QDir(base).filePath(name);
    }
    return removed;
}

} // namespace Snapshots
