#include "core/appendfile.h"

#include "core/textfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {
const QByteArray mark("tarnwell adding 1\n");
qsizetype stopAfter = -1; // tests: where the next addition stops
std::function<void()> meanwhileForTests; // tests: what happens as the next addition is written

// Where an addition to `path` is noted: one file for each file added to, so
// that noting costs no new directory entry after the first time.
QString notePath(const QString& path)
{
    const QByteArray key = QFileInfo(path).absoluteFilePath().toUtf8();
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("tarnwell/adding/") +
                  QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(20)));
}

bool writeAll(int fd, QByteArrayView bytes, qint64 at)
{
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::pwrite(fd, data, size_t(left), off_t(at));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        left -= n;
        at += n;
    }
    return true;
}

struct Note {
    QByteArray path;
    qint64 size = -1;
    QByteArray line;
};

std::optional<Note> readNote(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray all = f.readAll();
    if (!all.startsWith(mark))
        return std::nullopt;
    // mark, path, size, length, then the line itself
    qsizetype at = mark.size();
    QList<QByteArray> fields;
    for (int i = 0; i < 3; ++i) {
        const qsizetype end = all.indexOf('\n', at);
        if (end < 0)
            return std::nullopt;
        fields << all.mid(at, end - at);
        at = end + 1;
    }
    bool sizeOk = false, lengthOk = false;
    const qint64 size = fields[1].toLongLong(&sizeOk), length = fields[2].toLongLong(&lengthOk);
    // A note cut short by a crash was never acted on: the file is as it was.
    if (!sizeOk || !lengthOk || size < 0 || length <= 0 || all.size() - at != length)
        return std::nullopt;
    return Note{fields[0], size, all.mid(at)};
}

void forget(const QString& note)
{
    const int fd = ::open(QFile::encodeName(note).constData(), O_WRONLY | O_CLOEXEC);
    if (fd >= 0) {
        [[maybe_unused]] const int ignored = ::ftruncate(fd, 0);
        ::close(fd);
    }
}
} // namespace

QString appendToFile(const QString& path, qint64 size, QByteArrayView line)
{
    const QByteArray target = QFile::encodeName(path);
    const int fd = ::open(target.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return systemReason(errno);
    struct stat s = {};
    if (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode) || s.st_size != size) {
        ::close(fd);
        return QFile::tr("The file changed while it was being written.");
    }
    // The note first, on the disk, with its entry in its folder.
    const QString note = notePath(path);
    const bool fresh = !QFileInfo::exists(note);
    if (fresh && !QDir().mkpath(QFileInfo(note).absolutePath())) {
        ::close(fd);
        return QFile::tr("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(QFileInfo(note).absolutePath()));
    }
    const QByteArray noted = mark + QFileInfo(path).absoluteFilePath().toUtf8() + '\n' + QByteArray::number(size) +
                             '\n' + QByteArray::number(line.size()) + '\n' + line.toByteArray();
    const int nfd = ::open(QFile::encodeName(note).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (nfd < 0 || !writeAll(nfd, noted, 0) || ::fdatasync(nfd) != 0) {
        const int error = errno;
        if (nfd >= 0)
            ::close(nfd);
        ::close(fd);
        forget(note);
        return systemReason(error);
    }
    ::close(nfd);
    if (fresh) {
        const int dir = ::open(QFile::encodeName(QFileInfo(note).absolutePath()).constData(),
                               O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    if (stopAfter >= 0) {
        const qsizetype bytes = std::min(stopAfter, line.size());
        stopAfter = -1;
        writeAll(fd, line.first(bytes), size);
        ::close(fd);
        return {};
    }
    // Then the line, in its place.
    if (!writeAll(fd, line, size) || ::fdatasync(fd) != 0) {
        const int error = errno;
        // Taken back: the file as it was (a full disk leaves part of the line).
        if (::ftruncate(fd, off_t(size)) == 0)
            ::fdatasync(fd);
        ::close(fd);
        forget(note);
        return systemReason(error);
    }
    ::close(fd);
    forget(note);
    if (meanwhileForTests)
        std::exchange(meanwhileForTests, {})();
    return {};
}

void stopNextAppendAfter(qsizetype bytes)
{
    stopAfter = bytes;
}

void whenNextAppendIsWritten(std::function<void()> meanwhile)
{
    meanwhileForTests = std::move(meanwhile);
}

void finishAppend(const QString& path)
{
    const QString noteFile = notePath(path);
    const std::optional<Note> note = readNote(noteFile);
    if (!note) {
        return;
    }
    const QByteArray target = QFile::encodeName(path);
    if (note->path != QFileInfo(path).absoluteFilePath().toUtf8())
        return;
    const int fd = ::open(target.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat s = {};
    const qint64 length = note->line.size();
    if (::fstat(fd, &s) == 0 && S_ISREG(s.st_mode) && s.st_size >= note->size && s.st_size <= note->size + length) {
        // What follows the old end must be the start of the line: anything
        // else is a file written since, which stays as it is.
        const qint64 written = s.st_size - note->size;
        QByteArray tail(written, Qt::Uninitialized);
        const ssize_t n = written > 0 ? ::pread(fd, tail.data(), size_t(written), off_t(note->size)) : 0;
        if (n == written && note->line.startsWith(tail) && written < length) {
            if (writeAll(fd, QByteArrayView(note->line).sliced(written), note->size + written))
                ::fdatasync(fd);
        }
    }
    ::close(fd);
    forget(noteFile);
}

} // namespace core
