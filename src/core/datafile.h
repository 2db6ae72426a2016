#pragma once

#include "core/textfile.h"

#include <QHash>
#include <QList>
#include <QVarLengthArray>
#include <optional>

namespace core {

// What came of writing a file: the reason when it failed, nothing when it
// was written (or did not need to be).
struct FileResult {
    QString path;
    QString error;
    // The user chose not to go on without a snapshot: nothing was changed.
    bool refused = false;
    // Another program changed the file since it was read: not written.
    bool conflict = false;
    bool ok() const { return error.isEmpty() && !conflict; }
};

// A file the program keeps its data in. It remembers what it last read or
// wrote, so that it writes only what changed, never over a file another
// program changed meanwhile, and never over a file that could not be read.
// The text it hands out and takes is UTF-8 without a byte-order mark; the
// file keeps its own: a byte-order mark stays, and the encoding is that of
// each line. A line that is valid UTF-8 is read as UTF-8, any other as
// Windows-1252, so that a stray byte on one line changes nothing on the
// others. Lines are written back with the bytes they were read from, in
// whichever encoding that was; new and edited lines are written as UTF-8.
// A hash of a file's bytes that grows with them: adding bytes at the end
// hashes only the last, unfinished chunk again.
class ContentHash {
public:
    ContentHash() = default;
    explicit ContentHash(QByteArrayView bytes) { add(bytes); }
    void add(QByteArrayView bytes);
    bool operator==(const ContentHash& other) const
    {
        return m_size == other.m_size && m_chunks == other.m_chunks && m_tail == other.m_tail;
    }

private:
    static constexpr qsizetype chunk = 256 * 1024;
    qint64 m_size = 0;
    QList<size_t> m_chunks; // of each whole chunk
    QByteArray m_tail;      // the bytes after the last whole chunk
};

class DataFile {
public:
    FileRead read(const QString& path);
    // Writes `text` unless the file already holds it. A file changed on disk
    // since this object read or wrote it is left alone (the result says
    // conflict) unless `overwrite`.
    FileResult write(const QString& path, QByteArrayView text, bool overwrite = false);
    // Adds `line` (a whole line, its line end included) at the end of the
    // file, which must hold just what this object last read or wrote: only
    // the line is written, and a crash leaves the file as it was or with the
    // whole line (see appendToFile). Nothing when the file is not as this
    // object left it, a change waits to be saved, or another program
    // replaced the file as the line went in: the caller then writes the
    // whole text (and finds the file changed).
    std::optional<FileResult> append(const QString& path, QByteArrayView line);
    // Whether the file holds just `text`, as this object last read or wrote it.
    bool holds(QByteArrayView text) const { return m_disk.known && m_disk.hash == ContentHash(encoded(text)); }
    // What is in memory could not be put on disk yet.
    bool hasUnsaved() const { return m_unsaved; }
    // `text` as the file would hold it.
    QByteArray encoded(QByteArrayView text) const;
    // Whether another program changed the file at `path` since this object
    // read or wrote it (a file only touched, its bytes the same, has not).
    bool changedOnDisk(const QString& path);

private:
    struct Disk {
        bool known = false; // read or written here
        bool exists = false;
        // The change time too: an edit in place that puts the modification
        // time back still moves it.
        qint64 size = 0, mtime = 0, ctime = 0;
        quint64 inode = 0;
        ContentHash hash; // of the bytes last read or written
        bool endsWithLineEnd = true;
    };
    static Disk look(const QString& path);
    // Takes what is in the file (without a byte-order mark) as the lines'
    // bytes on disk; returns it as UTF-8.
    QByteArray learnLines(const QByteArray& bytes);

    QString m_path;
    Disk m_disk;
    bool m_bom = false;
    // For each line read as Windows-1252, its text as UTF-8 and the bytes it
    // was read from; a text that occurs more than once has the bytes of each
    // occurrence in turn (those of its UTF-8 occurrences too). The views are
    // into the two buffers. Empty for a file that is all UTF-8.
    QByteArray m_onDisk, m_asRead;
    QHash<QByteArrayView, QVarLengthArray<QByteArrayView, 1>> m_originals;
    bool m_unsaved = false;
    QString m_unreadable;
    QString m_readError;
};

} // namespace core
