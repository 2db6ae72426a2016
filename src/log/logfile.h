#pragma once

#include "logmodel.h"

// The member log file: ".tarnwell-" + name + ".txt" in the preferences
// folder; one reading a line, three tab-separated fields.
namespace LogFile {

QString fileName(const QString& memberName);
// The date cell of a new reading: the short date with its first two "/"
// turned into "-".
QString dateText(const QString& shortDate);
QString path(const QString& memberName);

struct Loaded {
    QList<LogRow> rows;
    bool exists = false;
    bool failed = false; // the file exists but could not be read
    QString error;
};

Loaded load(const QString& path);
QByteArray format(const QList<LogRow>& rows);
// Returns the reason when the file could not be written, else empty.
QString save(const QString& path, const QList<LogRow>& rows);

} // namespace LogFile
