#include "logfile.h"

#include "core/textfile.h"

#include <QStringEncoder>

namespace LogFile {

QString fileName(const QString& memberName)
{
    return QStringLiteral(".tarnwell-") + memberName + QStringLiteral(".txt");
}

QString dateText(const QString& shortDate)
{
    QString text = shortDate;
    qsizetype from = 0;
    for (int i = 0; i < 2; ++i) {
        const qsizetype slash = text.indexOf(u'/', from);
        if (slash < 0)
            break;
        text[slash] = u'-';
        from = slash + 1;
    }
    return text;
}

QString path(const QString& memberName)
{
    return core::preferencesFile(fileName(memberName));
}

Loaded load(const QString& path)
{
    Loaded result;
    core::FileRead read = core::readFile(path);
    result.exists = read.status != core::FileRead::Missing;
    if (read.status == core::FileRead::Failed) {
        result.failed = true;
        result.error = read.error;
        return result;
    }
    result.rows.reserve(read.data.count('\n') + 1);
    core::forEachLine(read.data, [&](QByteArrayView line) { result.rows.append(LogRow::fromLine(line)); });
    return result;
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

QString save(const QString& path, const QList<LogRow>& rows)
{
    return core::replaceFile(path, format(rows));
}

} // namespace LogFile
