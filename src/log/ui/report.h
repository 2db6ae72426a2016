#pragma once

#include "log/chartmath.h"
#include "log/reportcontent.h"

#include <QCoreApplication>
#include <QDate>
#include <QImage>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QPagedPaintDevice;

// A member's report for a doctor, on numbered, stamped pages: who it is for,
// the range it covers, the member's age, sex, height, goal, ideal weight and
// BMI, the chart, the statistics, a monthly summary and the readings by date.
namespace Pages {
class Writer;
}

struct Report {
    Q_DECLARE_TR_FUNCTIONS(Report)

public:
    QString member;
    QString range; // "Whole log", "Last 4 weeks", ...
    QDate made;
    // What the report tells of the member; no age when 0 months, no height when 0.
    struct Person {
        qint32 months = 0;
        QString sex; // the account's cell: "M", "F" or as typed
        double heightInches = 0;
        bool youth = false;
        double goal = 0; // pounds, 0: none
        std::optional<double> ideal;
    } person;
    QImage chart;
    QList<LogRow> rows;                  // the log
    QList<ChartMath::Reading> readings;  // of the whole log, by date
    ReportContent::Selection selection;  // which of them the report covers and lists
    bool wholeLog = true;                // rows without a usable weight are listed too
    QString weeklyRate;                  // as shown, with its unit
    QString projection;                  // empty: none
    Units::Weight unit = Units::Weight::Pounds;
    Units::Height height = Units::Height::FeetInches;

    // The title of the document: member and range.
    QString title() const;

    // False when the device could not be drawn on, or `progress(rows done,
    // rows)` answered false (the user cancelled).
    bool draw(QPagedPaintDevice* device, const QString& stamp,
              const std::function<bool(qsizetype, qsizetype)>& progress = {}) const;
};
