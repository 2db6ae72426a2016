#pragma once

#include "log/chartmath.h"

#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QString>
#include <functional>

class QPagedPaintDevice;

// A member's report on numbered, stamped pages: name, date range, the chart,
// the statistics and every row of the log with its comment.
namespace Pages {
class Writer;
}

struct Report {
    Q_DECLARE_TR_FUNCTIONS(Report)

public:
    QString member;
    QImage chart;
    ChartMath::Statistics statistics;
    QString weeklyRate; // as shown, with its unit
    QString projection;
    QList<LogRow> rows;
    Units::Weight unit = Units::Weight::Pounds;

    // False when the device could not be drawn on, or `progress(rows done,
    // rows)` answered false (the user cancelled).
    bool draw(QPagedPaintDevice* device, const QString& stamp,
              const std::function<bool(qsizetype, qsizetype)>& progress = {}) const;

private:
    bool drawRows(Pages::Writer& pages, const std::function<bool(qsizetype, qsizetype)>& progress) const;
};
