#pragma once

#include "core/units.h"
#include "log/csvrecords.h"
#include "log/logmodel.h"
#include "log/trackerformats.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <functional>
#include <optional>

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

using Unit = TrackerFormats::Unit;

// One reading as the file gives it, dated.
struct Reading {
    int line = 0;             // in the file, 1 for the first
    QDate day;
    QString date;             // the day in the log's own form
    QString value;            // the weight as the file writes it, without its unit
    double amount = 0;        // that number
    int decimals = 0;         // its digits after the decimal mark
    std::optional<Unit> unit; // when the reading names its own unit
    QString comment;
};

struct Import {
    QString format;      // what the file was taken for ("openScale", "a spreadsheet", ...)
    Unit unit = Unit::Pounds; // of the readings that do not name their own
    bool unitCertain = false; // the format or the header says it; else a guess
    QString unitBasis;   // why that unit, for the preview
    QString encoding;    // empty for UTF-8, else the encoding it was read as
    QString dateOrder;   // how dates like 03/04/2026 were read, when there were any
    QList<Reading> readings;
    QList<Rejected> rejected;
    QString error;       // the whole file is unusable
};

// Reads our own CSV, the weight exports of openScale, trale, Withings, Libra,
// wger and the trackers TrackerFormats knows (Apple Health's XML and zip
// too), or any table with a date and a weight column (",", ";" or tab between
// fields, headers in English, German, French or Spanish). Dates become the
// log's own date form. Rows that cannot be dated, dated before 1900 or after
// `today`, or whose weight is not a number are listed with their line and
// not taken.
// The unit of the weights comes from the format when it is known, then from
// the header, then from the values against `usualPounds` (a typical weight of
// the member's log, 0 when there is none), then from the desktop's
// measurement system.
// `progress(done, total)` is told how far it got and stops the reading when
// it answers false (then `error` says so).
Import importLog(QByteArrayView content, const QLocale& locale, QDate today, double usualPounds = 0,
                 const std::function<bool(qsizetype done, qsizetype total)>& progress = {});

// A reading's weight in pounds as the log stores it, read in `unit`: pounds
// keep the file's digits, other units become pounds to a tenth. Empty when
// the weight is not plausible (outside 1 to 1,500 lb).
QString storedWeight(const Reading& reading, Unit unit);

// Whether a stored weight in pounds is the reading's, compared in the
// reading's own precision: 68.0 kg is a stored 150 (68.04 kg).
bool sameWeight(double storedPounds, const Reading& reading, Unit unit);

// A typical weight of a log in pounds (of its latest readings), for telling
// the unit of a file; 0 for a log without weights.
double usualPounds(const QList<LogRow>& log);

// "kg", "lb", "st", "g".
QString unitSymbol(Unit unit);

} // namespace Csv
