#pragma once

#include "log/logmodel.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

// A member's log as CSV (RFC 4180): a header "date,weight_lb,comment", ISO
// dates where the date cell parses and the cell as stored otherwise.
namespace Csv {

QByteArray exportLog(const QList<LogRow>& rows, const QLocale& locale, QDate today);

struct Rejected {
    int line = 0; // 1 for the header
    QString text;
    QString reason;
};

struct Import {
    QList<LogRow> rows; // to append, dates in the log's own form where they parse
    QList<Rejected> rejected;
    QString error; // the whole file is unusable (no header)
};

// Reads a CSV file: header names in any letter case, "," or ";" between
// fields, decimal commas in weights. ISO dates become the log's own date form
// (the locale's short date with "-" for "/").
Import importLog(QByteArrayView content, const QLocale& locale);

// The fields of a CSV text, records of fields, quotes resolved.
QList<QStringList> parse(const QString& text, QChar separator);

} // namespace Csv
