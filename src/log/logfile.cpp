#include "log/logfile.h"

#include <QRegularExpression>

#include "core/textfile.h"

#include <QStringEncoder>

namespace LogFile {

QString fileName(const QString& memberName)
{
    return QStringLiteral(".tarnwell-") + memberName + QStringLiteral(".txt");
}

bool isLogFileName(const QString& name)
{
    static const QRegularExpression log =
        QRegularExpression::fromWildcard(fileName(QStringLiteral("*")), Qt::CaseSensitive);
    return log.match(name).hasMatch();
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

QList<LogRow> parse(QByteArrayView content)
{
    QList<LogRow> rows;
    rows.reserve(content.count('\n') + 1);
    core::forEachLine(content, [&](QByteArrayView line) { rows.append(LogRow::fromLine(line)); });
    return rows;
}

qsizetype readingCount(QByteArrayView content)
{
    qsizetype count = 0;
    core::forEachLine(content, [&count](QByteArrayView) { ++count; });
    return count;
}

QByteArray format(const QList<LogRow>& rows)
{
    qsizetype chars = 0;
    for (const LogRow& row : rows)
        chars += row.line().size() + 1;
    QStringEncoder encoder(QStringConverter::Utf8);
    QByteArray out(encoder.requiredSpace(chars), Qt::Uninitialized);
    char* end = out.data();
    for (const LogRow& row : rows) {
        end = encoder.appendToBuffer(end, row.line());
        *end++ = '\n';
    }
    out.truncate(end - out.data());
    return out;
}

} // namespace LogFile
