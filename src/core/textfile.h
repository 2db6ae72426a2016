#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace core {

// The preferences folder, where every data file lives.
QString preferencesFolder();
QString preferencesFile(const QString& fileName);

struct FileRead {
    enum Status { Missing, Read, Failed };
    Status status = Missing;
    QByteArray data;
    QString error; // why it could not be read, when Failed
};

// The whole content of a file, telling a missing file from an unreadable one.
FileRead readFile(const QString& path);

// Replaces the file's whole content. The new content goes to a temporary file
// that is renamed over the old one only once it is completely written, so a
// crash or a full disk never leaves a half-written file. Returns the reason
// on failure, an empty text on success; on failure the old file is untouched.
QString replaceFile(const QString& path, QByteArrayView content);

// Calls f(line) for every non-empty line of data; line ends are LF or CRLF.
// Carriage returns at the end of a line all belong to its line end: a cell
// cannot end in one, since it would not read back.
template <class F> void forEachLine(QByteArrayView data, F&& f)
{
    qsizetype start = 0;
    const qsizetype n = data.size();
    while (start < n) {
        qsizetype end = data.indexOf('\n', start);
        if (end < 0)
            end = n;
        qsizetype stop = end;
        while (stop > start && data[stop - 1] == '\r')
            --stop;
        if (stop > start)
            f(data.sliced(start, stop - start));
        start = end + 1;
    }
}

// The first `columns` tab-separated fields of a line; missing ones are empty.
QStringList splitFields(QByteArrayView line, int columns);

// Rows of `columns` tab-separated fields, one line each, LF line ends.
QByteArray joinRows(const QList<QStringList>& rows);

// A cell is stored between tabs on one line: tabs and line breaks in it
// become spaces so that it reads back as the same single cell.
QString cleanCell(const QString& text);

} // namespace core
