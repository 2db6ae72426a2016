#pragma once

#include "log/logmodel.h"

// The member log file: ".tarnwell-" + name + ".txt" in the preferences
// folder; one reading a line, three tab-separated fields.
namespace LogFile {

QString fileName(const QString& memberName);
// Whether a member's name can become a file name: no "/", "\\" or control
// characters, and neither "." nor "..". A name read from an accounts file
// may be anything.
bool isUsableName(const QString& memberName);
// Whether a file name is that of a member's log.
bool isLogFileName(const QString& fileName);
// The date cell of a new reading: the short date with its first two "/"
// turned into "-".
QString dateText(const QString& shortDate);
// The other way: the short date a date cell was made from.
QString shortDateOf(const QString& dateCell);
// The log file of a member; empty for a name that cannot be a file name, so
// that no such name ever reaches a file outside the preferences folder.
QString path(const QString& memberName);

// The rows share the bytes of `content`.
QList<LogRow> parse(const QByteArray& content);
// How many readings parse() finds, without making them.
qsizetype readingCount(QByteArrayView content);
QByteArray format(const QList<LogRow>& rows);

} // namespace LogFile
