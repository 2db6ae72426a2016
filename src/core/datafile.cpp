#include "core/datafile.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QStringDecoder>

#include <sys/stat.h>

namespace core {

namespace {
const QByteArray byteOrderMark("\xEF\xBB\xBF");

bool isUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}
} // namespace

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
    FileRead result = readFile(path);
    m_path = path;
    m_unsaved = false;
    m_bom = m_windows1252 = false;
    if (result.status == FileRead::Failed) {
        m_unreadable = path;
        m_readError = result.error;
        m_disk = {};
        return result;
    }
    if (path == m_unreadable)
        m_unreadable.clear();
    m_disk = look(path);
    m_disk.hash = qHash(result.data);
    if (result.data.startsWith(byteOrderMark)) {
        m_bom = true;
        result.data.remove(0, byteOrderMark.size());
    }
    if (!isUtf8(result.data)) {
        m_windows1252 = true;
        result.data = fromWindows1252(result.data).toUtf8();
    }
    return result;
}

QByteArray DataFile::encoded(QByteArrayView text) const
{
    QByteArray bytes;
    if (m_windows1252) {
        bool ok = false;
        bytes = toWindows1252(QString::fromUtf8(text), &ok);
        // A character the old encoding has no code for: the file becomes UTF-8.
        if (!ok)
            bytes = text.toByteArray();
    } else {
        bytes = text.toByteArray();
    }
    if (m_bom)
        bytes.prepend(byteOrderMark);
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
    if (bytes.status != FileRead::Read || qHash(bytes.data) != m_disk.hash)
        return true;
    const size_t hash = m_disk.hash;
    m_disk = now;
    m_disk.hash = hash;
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
    const size_t hash = qHash(bytes);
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
    m_unsaved = false;
    return {path, {}};
}

} // namespace core
