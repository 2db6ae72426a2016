#include "core/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace core {

QString preferencesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString preferencesFile(const QString& fileName)
{
    return QDir(preferencesFolder()).filePath(fileName);
}

FileRead readFile(const QString& path)
{
    FileRead result;
    QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return result;
    if (info.isDir()) {
        result.status = FileRead::Failed;
        result.error = QFile::tr("It is a folder, not a file.");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = file.exists() ? FileRead::Failed : FileRead::Missing;
        result.error = file.errorString();
        return result;
    }
    result.data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.status = FileRead::Failed;
        result.error = file.errorString();
        result.data.clear();
        return result;
    }
    result.status = FileRead::Read;
    return result;
}

QString replaceFile(const QString& path, QByteArrayView content)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return QFile::tr("The folder %1 cannot be created.")
            .arg(QDir::toNativeSeparators(info.absolutePath()));
    if (info.isDir())
        return QFile::tr("A folder of that name is in the way.");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(content.data(), content.size()) != content.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.flush() || !file.commit())
        return file.errorString();
    return {};
}

QStringList splitFields(QByteArrayView line, int columns)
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
    return fields;
}

QByteArray joinRows(const QList<QStringList>& rows)
{
    QByteArray out;
    for (const QStringList& row : rows) {
        out += row.join(u'\t').toUtf8();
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
