#include "core/textfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

QString preferencesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString preferencesFile(const QString& fileName)
{
    return QDir(preferencesFolder()).filePath(fileName);
}

namespace {
const QString computerFile = QStringLiteral("tarnwell-computer.ini");
const QString dataFolderKey = QStringLiteral("DataFolder");

// The data folder, read once for each preferences folder.
struct ChosenFolder {
    QString preferences; // the preferences folder it was read for
    QString folder;      // empty: none chosen
};
ChosenFolder& chosen()
{
    static ChosenFolder c{QStringLiteral("\n"), {}};
    return c;
}

QString chosenFolder()
{
    ChosenFolder& c = chosen();
    const QString prefs = preferencesFolder();
    if (c.preferences != prefs) {
        const QSettings settings(QDir(prefs).filePath(computerFile), QSettings::IniFormat);
        const QString folder = settings.value(dataFolderKey).toString();
        c = {prefs, folder.isEmpty() ? QString() : QDir::cleanPath(QDir(prefs).absoluteFilePath(folder))};
    }
    return c.folder;
}
} // namespace

QString dataFolder()
{
    const QString folder = chosenFolder();
    return folder.isEmpty() ? preferencesFolder() : folder;
}

QString dataFile(const QString& fileName)
{
    return QDir(dataFolder()).filePath(fileName);
}

bool hasOwnDataFolder()
{
    return !chosenFolder().isEmpty();
}

bool setDataFolder(const QString& folder)
{
    const QString prefs = preferencesFolder();
    const QString clean = folder.isEmpty() ? QString() : QDir::cleanPath(QDir(prefs).absoluteFilePath(folder));
    const bool isPrefs = clean.isEmpty() || clean == QDir::cleanPath(QDir(prefs).absolutePath());
    {
        QSettings settings(QDir(prefs).filePath(computerFile), QSettings::IniFormat);
        if (isPrefs)
            settings.remove(dataFolderKey);
        else
            settings.setValue(dataFolderKey, clean);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    chosen() = {prefs, isPrefs ? QString() : clean};
    return true;
}

QString runtimeFile(const QString& suffix)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    const QByteArray served = QDir::cleanPath(QDir(preferencesFolder()).absolutePath()).toUtf8();
    return QDir(folder).filePath(
        QStringLiteral("tarnwell-%1-%2%3")
            .arg(::getuid())
            .arg(QString::fromLatin1(QCryptographicHash::hash(served, QCryptographicHash::Sha1).toHex().left(16)),
                 suffix));
}

namespace {
// The file `path` leads to once links are followed, however many: `path`
// itself when it is not a link, and for a link to nothing the file it names,
// which a write then creates. Empty, with the reason in `error`, when the
// links go round in circles or one leads into a folder that is not there.
QByteArray followLinks(const QString& path, int* error)
{
    QByteArray at = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    for (int links = 0;; ++links) {
        struct stat s = {};
        if (::lstat(at.constData(), &s) != 0 || !S_ISLNK(s.st_mode))
            return at;
        if (links == 40) { // as the system gives up
            *error = ELOOP;
            return {};
        }
        QByteArray target(s.st_size > 0 ? s.st_size + 1 : 4096, Qt::Uninitialized);
        const ssize_t n = ::readlink(at.constData(), target.data(), size_t(target.size()));
        if (n < 0 || n == target.size()) { // a full buffer: the link grew since lstat
            *error = n < 0 ? errno : EAGAIN;
            return {};
        }
        target.truncate(n);
        if (!target.startsWith('/'))
            target.prepend(at.left(at.lastIndexOf('/') + 1));
        // The folder with its own links and ".." resolved by the system, so
        // that only the last name is left to follow.
        const qsizetype slash = target.lastIndexOf('/');
        char* folder = ::realpath(slash > 0 ? target.left(slash).constData() : "/", nullptr);
        if (!folder) {
            *error = errno;
            return {};
        }
        at = QByteArray(folder) + target.sliced(slash);
        if (at.startsWith("//"))
            at.remove(0, 1);
        std::free(folder);
    }
}
} // namespace

FileRead readFile(const QString& path)
{
    FileRead result;
    QFileInfo info(path);
    if (!info.exists()) {
        // A link to a file not written yet names a missing file; one that
        // cannot lead anywhere is an error.
        int error = 0;
        if (info.isSymLink() && followLinks(path, &error).isEmpty()) {
            result.status = FileRead::Failed;
            result.error = systemReason(error);
        }
        return result;
    }
    result.status = FileRead::Failed;
    if (info.isDir()) {
        result.error = QFile::tr("It is a folder, not a file.");
        return result;
    }
    // A pipe would never end and a device could be endless: only files are read.
    if (!info.isFile()) {
        result.error = QFile::tr("It is not a regular file.");
        return result;
    }
    const QString tooLarge = QFile::tr("It is larger than %1 MB, far more than any Tarnwell file.")
                                 .arg(maxFileBytes / (1024 * 1024));
    if (info.size() > maxFileBytes) {
        result.error = tooLarge;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!file.exists())
            result.status = FileRead::Missing;
        result.error = file.errorString();
        return result;
    }
    result.data = file.read(maxFileBytes + 1);
    if (file.error() != QFileDevice::NoError || result.data.size() > maxFileBytes) {
        result.error = file.error() != QFileDevice::NoError ? file.errorString() : tooLarge;
        result.data.clear();
        return result;
    }
    // (Read into room for the largest file: what is kept is only its size.)
    result.data.squeeze();
    result.status = FileRead::Read;
    return result;
}

namespace {
// 0x80 to 0x9F; everything else is ISO 8859-1. Unassigned codes stay themselves.
const char16_t windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

QString fromWindows1252(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* to = out.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *to++ = QChar(b >= 0x80 && b < 0xA0 ? windows1252High[b - 0x80] : char16_t(b));
    }
    return out;
}

QString whyNotWritable(const QString& folder)
{
    QString existing = QDir::cleanPath(QDir(folder).absolutePath());
    while (!QFileInfo::exists(existing) && existing != QDir::rootPath())
        existing = QFileInfo(existing).path();
    // With the effective rights, as a write would be checked.
    if (::faccessat(AT_FDCWD, QFile::encodeName(existing).constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return systemReason(errno);
    return {};
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString replaceFile(const QString& path, QByteArrayView content)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return QFile::tr("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(folder));
    // A link (into a synced folder, say) stays: the file it leads to is the
    // one replaced, in its own folder.
    int linkError = 0;
    const QByteArray target = followLinks(path, &linkError);
    if (target.isEmpty())
        return systemReason(linkError);
    const QFileInfo info(QFile::decodeName(target));
    if (info.isDir())
        return QFile::tr("A folder of that name is in the way.");
    if (info.exists() && !info.isFile())
        return QFile::tr("It is not a regular file.");
    // A file its owner made read-only is not written over by a rename.
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner))
        return QFile::tr("The file is read-only.");
    QByteArray temporary = target + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return systemReason(errno);
    // Held until the file is closed: a start that clears what dead runs left
    // sees that this one is being written.
    ::flock(fd, LOCK_EX);
    // The new file takes the permissions of the one it replaces, or the usual ones.
    struct stat old = {};
    mode_t mode = 0;
    if (::stat(target.constData(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    const auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temporary.constData());
        return systemReason(error);
    };
    if (::fchmod(fd, mode) != 0)
        return fail(errno);
    const char* data = content.data();
    qsizetype left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        data += n;
        left -= n;
    }
    // On the disk before it takes the old file's place, so that a crash
    // leaves one whole version or the other.
    if (::fsync(fd) != 0)
        return fail(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return systemReason(error);
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return systemReason(error);
    }
    return {};
}

bool isTemporaryName(const QString& name, QString* target)
{
    // mkstemp's "XXXXXX": six of A-Z, a-z and 0-9.
    constexpr qsizetype random = 6;
    if (name.size() <= random + 1 || name[name.size() - random - 1] != u'.')
        return false;
    for (const QChar c : QStringView(name).last(random))
        if (!(c.unicode() < 128 && c.isLetterOrNumber()))
            return false;
    if (target)
        *target = name.chopped(random + 1);
    return true;
}

QStringList removeAbandonedTemporaries(const QString& folder, bool (*isOurs)(const QString& fileName),
                                       const QDateTime& before)
{
    QStringList removed;
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return removed;
    const qint64 limit = before.toMSecsSinceEpoch();
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QString target;
        if (!isTemporaryName(name, &target) || !isOurs(target))
            continue;
        const QByteArray encoded = QFile::encodeName(name);
        // Not through a link (ELOOP), and not waiting on a pipe.
        const int fd = ::openat(dir, encoded.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened = {}, named = {};
        const bool abandoned =
            ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
            qint64(opened.st_mtim.tv_sec) * 1000 + opened.st_mtim.tv_nsec / 1000000 < limit &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            // The name still leads to the file looked at.
            ::fstatat(dir, encoded.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
        if (abandoned && ::unlinkat(dir, encoded.constData(), 0) == 0)
            removed << QDir(folder).filePath(name);
        ::close(fd);
    }
    ::close(dir);
    return removed;
}

void ignoreFileSizeSignal()
{
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

QStringList splitFields(QByteArrayView line, int columns, QString* tail)
{
    QStringList fields;
    fields.reserve(columns);
    qsizetype start = 0;
    for (int c = 0; c < columns; ++c) {
        if (start > line.size()) {
            fields.append(QString());
            continue;
        }
        qsizetype tab = line.indexOf('\t', start);
        if (tab < 0)
            tab = line.size();
        fields.append(QString::fromUtf8(line.sliced(start, tab - start)));
        start = tab + 1;
    }
    if (tail)
        *tail = start - 1 < line.size() ? QString::fromUtf8(line.sliced(start - 1)) : QString();
    return fields;
}

QByteArray joinRows(const QList<QStringList>& rows, const QStringList& tails)
{
    QByteArray out;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        out += rows[i].join(u'\t').toUtf8();
        if (i < tails.size())
            out += tails[i].toUtf8();
        out += '\n';
    }
    return out;
}

namespace {
bool needsCleaning(QStringView text)
{
    for (QChar c : text)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            return true;
    return false;
}
} // namespace

QString shortened(const QString& text, qsizetype max)
{
    return text.size() <= max ? text : text.left(max) + QChar(0x2026);
}

QString cleanCell(const QString& text)
{
    if (!needsCleaning(text))
        return text;
    QString out = text;
    for (QChar& c : out)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return out;
}

} // namespace core
