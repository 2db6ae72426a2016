#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace core {

// The preferences folder: what belongs to this computer (window places, the
// choice of data folder) and, unless another folder was chosen, the data.
QString preferencesFolder();
QString preferencesFile(const QString& fileName);

// The folder the household's files are kept in: the preferences folder
// unless this computer was given another (one a sync tool keeps in step
// with other computers). The choice is kept in the preferences folder.
QString dataFolder();
QString dataFile(const QString& fileName);
// Whether another folder than the preferences folder was chosen.
bool hasOwnDataFolder();
// Keeps `folder` as this computer's data folder; empty for the preferences
// folder. False when the choice could not be written.
bool setDataFolder(const QString& folder);

// A file of this run's machine and user, in the runtime folder (the session's
// XDG_RUNTIME_DIR, else the temporary folder), named for the preferences
// folder it serves: "tarnwell-<uid>-<hash of the folder><suffix>". What is
// kept there belongs to this computer and never travels with the data.
QString runtimeFile(const QString& suffix);

struct FileRead {
    enum Status { Missing, Read, Failed };
    Status status = Missing;
    QByteArray data;
    QString error; // why it could not be read, when Failed
};

// No data file comes near this size; a larger file is refused, not read.
constexpr qint64 maxFileBytes = 256 * 1024 * 1024;

// The whole content of a file, telling a missing file from an unreadable one.
// Only regular files of at most maxFileBytes are read. A link to a file that
// is not there yet is a missing file, as replaceFile creates that file.
FileRead readFile(const QString& path);

// Why no file can be made or replaced in `folder` (or, while it does not
// exist, in the nearest folder that does, where it would be made): the
// operating system's reason, or nothing when it can be written.
QString whyNotWritable(const QString& folder);

// The operating system's words for an error number ("No space left on device").
QString systemReason(int error);

// Windows-1252, the usual encoding of text files that are not UTF-8.
QString fromWindows1252(QByteArrayView bytes);

// Replaces the file's whole content. The new content goes to a temporary file
// that is renamed over the old one only once it is completely written and on
// the disk, so a crash or a full disk never leaves a half-written file.
// Returns the operating system's reason on failure, an empty text on
// success; on failure the old file is untouched. The temporary file, named
// as isTemporaryName() tells, is locked (flock) while it is being written.
// When `path` is a symbolic link, the link stays and the file it leads to
// (through any number of links) is the one replaced, its temporary file in
// that file's folder; a link to nothing gets the file it names created.
// Only a regular file is written over.
QString replaceFile(const QString& path, QByteArrayView content);

// Whether `name` is the name of one of replaceFile's temporary files: the
// name of the file it replaces (set in `target`), a dot and six letters or
// digits.
bool isTemporaryName(const QString& name, QString* target = nullptr);

// Removes replaceFile's temporary files that runs ended without removing
// (killed in the middle of a save) from `folder`: those of files `isOurs`
// accepts, regular files only (a link is neither followed nor removed), last
// written before `before` and not locked by a save under way. Returns the
// paths removed.
QStringList removeAbandonedTemporaries(const QString& folder, bool (*isOurs)(const QString& fileName),
                                       const QDateTime& before);

// A write past the file-size limit (ulimit -f) then fails with EFBIG, and
// replaceFile reports it like a full disk, instead of the limit's signal
// (SIGXFSZ) ending the program with the change unsaved. Called once at start.
void ignoreFileSizeSignal();

// Calls `f` with the UTF-16 text of `utf8` and returns what it returns; a
// short ASCII text is widened on the stack, so that reading many cells makes
// no strings.
template <class F> auto withUtf16(QByteArrayView utf8, F&& f)
{
    constexpr qsizetype most = 64;
    if (utf8.size() <= most) {
        char16_t wide[most];
        qsizetype i = 0;
        for (; i < utf8.size() && uchar(utf8[i]) < 0x80; ++i)
            wide[i] = char16_t(uchar(utf8[i]));
        if (i == utf8.size())
            return f(QStringView(wide, i));
    }
    return f(QStringView(QString::fromUtf8(utf8)));
}

// Calls f(line) for every non-empty line of data. A line ends with LF, CRLF
// or a lone CR (the line end of some older systems); files are written with
// LF. A cell can therefore never hold a CR: it would not read back.
template <class F> void forEachLine(QByteArrayView data, F&& f)
{
    const char* const begin = data.data();
    const char* const end = begin + data.size();
    const char* start = begin;
    while (start < end) {
        const char* stop = start;
        while (stop < end && *stop != '\n' && *stop != '\r')
            ++stop;
        if (stop > start)
            f(QByteArrayView(start, stop - start));
        start = stop + 1;
        if (stop < end && *stop == '\r' && start < end && *start == '\n')
            ++start;
    }
}

// The first `columns` tab-separated fields of a line; missing ones are empty.
// `tail` receives what follows them (from the next tab on), so that fields
// a reader does not know are written back as they were.
QStringList splitFields(QByteArrayView line, int columns, QString* tail = nullptr);

// Rows of tab-separated fields, one line each, LF line ends; each row's tail
// (if any) follows its fields.
QByteArray joinRows(const QList<QStringList>& rows, const QStringList& tails = {});

// As much of a text as a window shows of it: long ones end in "…".
QString shortened(const QString& text, qsizetype max = 200);

// A cell is stored between tabs on one line: tabs and line breaks in it
// become spaces so that it reads back as the same single cell.
QString cleanCell(const QString& text);

} // namespace core
