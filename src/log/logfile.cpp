/*
 * Names, paths and bytes of member log files. File names are built and recognised from a fixed
 * prefix and suffix. Date cells trade their first two slashes for dashes and back again. A whole
 * log is read into rows, or written out as one newline-ended line per row.
 */
#include "log/logfile.h"

#include "core/textfile.h"

#include <algorithm>

namespace LogFile {

namespace {
constexpr QLatin1StringView logStart(".tarnwell-"), logEnd(".txt");
} // namespace

QString fileName(const QString& memberName)
{
    return logStart + memberName + logEnd;
}

bool isLogFileName(const QString& name)
{
    // The length check keeps the prefix and suffix from overlapping; the slash check stops a name
    // from reaching into another folder.
    return name.size() >= logStart.size() + logEnd.size() && name.startsWith(logStart) && name.endsWith(logEnd) &&
           !name.contains(u'/');
}

namespace {
// The first two `from` of the text turned into `to`; nothing else changes.
QString replaceFirstTwo(QString text, QChar from, QChar to)
{
    qsizetype at = 0;
    for (int i = 0; i < 2; ++i) {
        at = text.indexOf(from, at);
        if (at < 0)
            break;
        // Advancing past the replaced character starts the next search after it: "1/2/2024/x"
        // becomes "1-2-2024/x".
        text[at++] = to;
    }
    return text;
}
} // namespace

QString dateText(const QString& shortDate)
{
    return replaceFirstTwo(shortDate, u'/', u'-');
}

QString shortDateOf(const QString& dateCell)
{
    return replaceFirstTwo(dateCell, u'-', u'/');
}

bool isUsableName(const QString& memberName)
{
    // The whole name and its parts before and after the first space are each checked, so ".. x"
    // and "x .." are refused as well as "..".
    for (const QString& part : {memberName, memberName.section(u' ', 0, 0), memberName.section(u' ', 1)})
        if (part == u"." || part == u"..")
            return false;
    for (const QChar c : memberName)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    return true;
}

QString path(const QString& memberName)
{
    return isUsableName(memberName) ? core::dataFile(fileName(memberName)) : QString();
}

QList<LogRow> parse(const QByteArray& content)
{
    return LogRow::rowsOf(content);
}

qsizetype readingCount(QByteArrayView content)
{
    qsizetype count = 0;
    core::forEachLine(content, [&count](QByteArrayView) { ++count; });
    return count;
}

QByteArray format(const QList<LogRow>& rows)
{
    qsizetype size = 0;
    for (const LogRow& row : rows)
        size += row.bytes().size() + 1;
    // The size is summed first, as each row's bytes plus a newline, so the copies fill the buffer
    // exactly and no byte stays uninitialized.
    QByteArray out(size, Qt::Uninitialized);
    char* end = out.data();
    for (const LogRow& row : rows) {
        const QByteArrayView line = row.bytes();
        end = std::copy(line.begin(), line.end(), end);
        *end++ = '\n';
    }
    return out;
}

} // namespace LogFile
