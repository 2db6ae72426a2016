#pragma once

#include "log/logmodel.h"

// The member log file: ".tarnwell-" + name + ".txt" in the preferences
// folder; one reading a line, three tab-separated fields.
namespace LogFile {

QString fileName(const QString& memberName);
// The date cell of a new reading: the short date with its first two "/"
// turned into "-".
QString dateText(const QString& shortDate);
// The other way: the short date a date cell was made from.
QString shortDateOf(const QString& dateCell);
QString path(const QString& memberName);

QList<LogRow> parse(QByteArrayView content);
QByteArray format(const QList<LogRow>& rows);

} // namespace LogFile
