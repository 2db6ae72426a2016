#include "core/datafile.h"

#include "core/appendfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

#include <sys/stat.h>

namespace core {

namespace {
const QByteArray byteOrderMark("\xEF\xBB\xBF");

// Calls f(line, ascii) for every line of data, empty ones too, and
// end(byte) for each LF or CR between them, so that together they put the
// data back together.
template <class Line, class End> void forEachPiece(QByteArrayView data, Line&& f, End&& end)
{
    const char* const stop = data.data() + data.size();
    const char* start = data.data();
    for (;;) {
        const char* at = start;
        bool ascii = true;
        for (; at < stop && *at != '\n' && *at != '\r'; ++at)
            ascii = ascii && static_cast<unsigned char>(*at) < 0x80;
        f(QByteArrayView(start, at - start), ascii);
        if (at == stop)
            return;
        end(*at);
        start = at + 1;
    }
}
} // namespace

void ContentHash::add(QByteArrayView bytes)
{
    m_size += bytes.size();
    // The unfinished chunk first, then whole chunks straight from the bytes.
    if (!m_tail.isEmpty()) {
        const qsizetype take = std::min(chunk - m_tail.size(), bytes.size());
        m_tail += bytes.first(take);
        bytes = bytes.sliced(take);
        if (m_tail.size() < chunk)
            return;
        m_chunks.append(qHash(m_tail));
        m_tail.clear();
    }
    while (bytes.size() >= chunk) {
        m_chunks.append(qHash(bytes.first(chunk)));
        bytes = bytes.sliced(chunk);
    }
    m_tail = bytes.toByteArray();
}

DataFile::Disk DataFile::look(const QString& path)
{
    Disk d;
    d.known = true;
    struct stat s = {};
    if (::stat(QFile::encodeName(path).constData(), &s) != 0)
        return d;
    d.exists = true;
    d.size = s.st_size;
    d.mtime = qint64(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec;
    d.ctime = qint64(s.st_ctim.tv_sec) * 1000000000 + s.st_ctim.tv_nsec;
    d.inode = s.st_ino;
    return d;
}

FileRead DataFile::read(const QString& path)
{
    finishAppend(path); // a line a crash cut short is completed first
    FileRead result = readFile(path);
    m_path = path;
    m_unsaved = false;
    m_bom = false;
    m_originals.clear();
    m_onDisk.clear();
    m_asRead.clear();
    if (result.status == FileRead::Failed) {
        m_unreadable = path;
        m_readError = result.error;
        m_disk = {};
        return result;
    }
    if (path == m_unreadable)
        m_unreadable.clear();
    m_disk = look(path);
    m_disk.hash = ContentHash(result.data);
    m_disk.endsWithLineEnd = result.data.isEmpty() || result.data.endsWith('\n') || result.data.endsWith('\r');
    if (result.data.startsWith(byteOrderMark)) {
        m_bom = true;
        result.data.remove(0, byteOrderMark.size());
    }
    result.data = learnLines(result.data);
    return result;
}

QByteArray DataFile::learnLines(const QByteArray& bytes)
{
    m_originals.clear();
    m_onDisk.clear();
    m_asRead.clear();
    // The usual file: nothing to remember, the text is the bytes.
    if (QByteArrayView(bytes).isValidUtf8())
        return bytes;
    // Only a line with a byte above ASCII can be Windows-1252, or have the
    // text of one that is.
    struct Line {
        qsizetype at, size, diskAt, diskSize;
        bool converted;
    };
    QList<Line> notAscii;
    QByteArray text;
    text.reserve(bytes.size() + bytes.size() / 8);
    forEachPiece(
        bytes,
        [&](QByteArrayView line, bool ascii) {
            if (ascii) {
                text += line;
                return;
            }
            const qsizetype at = text.size();
            const bool utf8 = line.isValidUtf8();
            if (utf8)
                text += line;
            else
                text += fromWindows1252(line).toUtf8();
            notAscii.append({at, text.size() - at, line.data() - bytes.constData(), line.size(), !utf8});
        },
        [&](char end) { text += end; });
    m_onDisk = bytes;
    m_asRead = text;
    const auto asRead = [this](const Line& l) { return QByteArrayView(m_asRead.constData() + l.at, l.size); };
    for (const Line& l : notAscii)
        if (l.converted)
            m_originals[asRead(l)];
    for (const Line& l : notAscii)
        if (const auto it = m_originals.find(asRead(l)); it != m_originals.end())
            it->append(QByteArrayView(m_onDisk.constData() + l.diskAt, l.diskSize));
    return text;
}

QByteArray DataFile::encoded(QByteArrayView text) const
{
    if (m_originals.isEmpty()) {
        QByteArray bytes = text.toByteArray();
        if (m_bom)
            bytes.prepend(byteOrderMark);
        return bytes;
    }
    QByteArray bytes;
    bytes.reserve(text.size() + byteOrderMark.size());
    if (m_bom)
        bytes += byteOrderMark;
    // The n-th line of a text goes back as the n-th line of that text read.
    QHash<QByteArrayView, qsizetype> seen;
    forEachPiece(
        text,
        [&](QByteArrayView line, bool ascii) {
            const auto it = ascii ? m_originals.cend() : m_originals.constFind(line);
            if (it == m_originals.cend()) {
                bytes += line;
                return;
            }
            const qsizetype n = seen[line]++;
            bytes += n < it->size() ? it->at(n) : line;
        },
        [&](char end) { bytes += end; });
    return bytes;
}

bool DataFile::changedOnDisk(const QString& path)
{
    if (path != m_path || !m_disk.known)
        return false;
    const Disk now = look(path);
    if (now.exists != m_disk.exists)
        return true;
    if (!now.exists || (now.inode == m_disk.inode && now.size == m_disk.size && now.mtime == m_disk.mtime &&
                         now.ctime == m_disk.ctime))
        return false;
    // Touched: changed only if the bytes differ.
    const FileRead bytes = readFile(path);
    if (bytes.status != FileRead::Read || !(ContentHash(bytes.data) == m_disk.hash))
        return true;
    const Disk was = m_disk;
    m_disk = now;
    m_disk.hash = was.hash;
    m_disk.endsWithLineEnd = was.endsWithLineEnd;
    return false;
}

FileResult DataFile::write(const QString& path, QByteArrayView text, bool overwrite)
{
    if (!m_unreadable.isEmpty() && path == m_unreadable) {
        m_unsaved = true;
        return {path, QCoreApplication::translate("Dialogs", "It could not be read when it was opened (%1), so "
                                                             "Tarnwell does not write over it.")
                          .arg(m_readError)};
    }
    const QByteArray bytes = encoded(text);
    const ContentHash hash(bytes);
    // Nothing of ours to write: what another program did stays as it is.
    if (path == m_path && m_disk.known && m_disk.hash == hash && (m_disk.exists || bytes.isEmpty())) {
        m_unsaved = false;
        return {path, {}};
    }
    if (!overwrite && changedOnDisk(path)) {
        m_unsaved = true;
        return {path, {}, false, true};
    }
    if (const QString error = replaceFile(path, bytes); !error.isEmpty()) {
        m_unsaved = true;
        return {path, error};
    }
    m_path = path;
    m_disk = look(path);
    m_disk.hash = hash;
    m_disk.endsWithLineEnd = bytes.isEmpty() || bytes.endsWith('\n') || bytes.endsWith('\r');
    m_unsaved = false;
    // What is on disk now is what later writes keep.
    if (!m_originals.isEmpty())
        learnLines(m_bom ? bytes.sliced(byteOrderMark.size()) : bytes);
    return {path, {}};
}

std::optional<FileResult> DataFile::append(const QString& path, QByteArrayView line)
{
    if (path != m_path || !m_disk.known || !m_disk.exists || m_unsaved || path == m_unreadable)
        return std::nullopt;
    // The file as this object left it: the same file, not touched since.
    const Disk now = look(path);
    if (!now.exists || now.inode != m_disk.inode || now.size != m_disk.size || now.mtime != m_disk.mtime ||
        now.ctime != m_disk.ctime)
        return std::nullopt;
    // A last line without its line end gets one first.
    const QByteArray bytes = m_disk.endsWithLineEnd ? line.toByteArray() : '\n' + line.toByteArray();
    if (const QString error = appendToFile(path, m_disk.size, bytes); !error.isEmpty()) {
        m_unsaved = true;
        return FileResult{path, error};
    }
    // Another program (a sync tool) may have put its version in place, or
    // added to the file, while the line went in: the line then went to a
    // file no longer there, or is not the file's last. The file is then not
    // what this object knows, and the caller's whole save finds it changed.
    const Disk after = look(path);
    if (!after.exists || after.inode != now.inode || after.size != now.size + bytes.size())
        return std::nullopt;
    ContentHash hash = std::move(m_disk.hash);
    hash.add(bytes);
    m_disk = after;
    m_disk.hash = hash;
    m_disk.endsWithLineEnd = true;
    // The line is new: written as UTF-8 whatever the others were read from,
    // as a whole save would write it.
    return FileResult{path, {}};
}

} // namespace core
