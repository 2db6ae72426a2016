#pragma once

#include "core/units.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

// Weight exports of other trackers whose shape a header line alone does not tell.
namespace TrackerFormats {

// How a file gives a weight, when the format or the reading says it.
enum class Unit { Pounds, Kilograms, Stones, Grams };

// The unit a word names, as exports write it after a number or in a
// column's name, in English and the languages the program speaks: "kg",
// "lbs", "Pfund", "st", "grams", "kg." ...
std::optional<Unit> unitNamed(QString word);

struct Reading {
    int line = 0;      // where it is in the file, 1 for the first line (for XML: the record's line)
    QString when;      // the day, or the moment as ISO 8601: "2026-03-01", "2026-03-01T08:30:00",
                       // "2026-03-01T08:30:00+01:00", "2026-03-01T07:30:00Z". A stamp with a zone
                       // or offset keeps it; one without stays without.
    QString weight;    // the number as the file writes it, unit removed ("81.4", "81,4")
    std::optional<Unit> unit; // when this reading names its own unit (Garmin's "81.4 kg", Apple's unit="lb")
    QString comment;
};
struct Skipped { int line = 0; QString text; QString reason; }; // reason translated via QCoreApplication::translate("TrackerFormats", ...)

struct File {
    QString format;               // "Samsung Health", "Google Fit", "Google Health", "Fitbit", "Renpho", "Garmin Connect", "Apple Health"
    std::optional<Unit> unit;     // when the format or its header says it for every reading
    QList<Reading> readings;
    QList<Skipped> skipped;       // lines of the weight data that cannot be read (not: other sections, blank days)
};

// `text` is the whole file, already decoded (BOM removed). nullopt when it is none of these formats.
// Samsung Health, Google Fit's daily metrics, Google Health (Fitbit on Google), Fitbit's account
// export (its Body section), Renpho and Garmin Connect. Readings keep the file's order; a blank
// weight (a day without one) is passed over, not listed as skipped.
std::optional<File> read(const QString& text);

// Apple Health's export.xml or the export.zip the phone produces (bytes as read from disk).
// nullopt when it is neither. Only body mass records are taken, each with its own unit; the
// copies of records inside a correlation are not taken twice. The XML is read as a stream, a
// zipped one straight out of the archive, so a large export costs little memory.
std::optional<File> readAppleHealth(QByteArrayView content);

} // namespace TrackerFormats
