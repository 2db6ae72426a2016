#pragma once

#include "core/units.h"
#include "log/logmodel.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <functional>

// A member's log as CSV, and the logs of other weight trackers read into it.
namespace Csv {

// RFC 4180 with a header "date,weight_lb,comment": ISO dates where the date
// cell parses, the cell as stored otherwise. A comment that a spreadsheet
// would take for a formula (= + - @ at its start) is written with a quote
// mark before it.
// In kilograms the column is "weight_kg", each weight to a tenth; stones
// are written as pounds, which every spreadsheet can count with.
QByteArray exportLog(const QList<LogRow>& rows, const QLocale& locale, QDate today,
                     Units::Weight unit = Units::Weight::Pounds);

struct Rejected {
    int line = 0; // in the file, 1 for the first
    QString text;
    QString reason;
};

struct Import {
    QString format;     // what the file was taken for ("openScale", "a spreadsheet", ...)
    bool kilograms = false;
    QString encoding;   // empty for UTF-8, else the encoding it was read as
    QString dateOrder;  // how dates like 03/04/2026 were read, when there were any
    QList<LogRow> rows; // dates in the log's own form, weights in pounds
    QList<Rejected> rejected;
    QString error;      // the whole file is unusable
};

// Reads our own CSV and the weight exports of openScale, trale, Withings,
// Libra and wger, or any table with a date and a weight column (",", ";" or
// tab between fields). Dates become the log's own date form; kilograms
// become pounds with one decimal. Rows that cannot be dated, dated before
// 1900 or after `today`, or weighing outside 1 to 1,500 lb are listed with
// their line and not taken. `progress(done, total)` is told how far it got
// and stops the reading when it answers false (then `error` says so).
Import importLog(QByteArrayView content, const QLocale& locale, QDate today,
                 const std::function<bool(qsizetype done, qsizetype total)>& progress = {});

// The fields of a CSV text, records of fields, quotes resolved; each record
// with the line it starts on. Empty lines give no record.
struct Record {
    int line = 0;
    QStringList fields;
};
QList<Record> parse(const QString& text, QChar separator);

} // namespace Csv
