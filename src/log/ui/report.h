#pragma once

#include "log/chartmath.h"

#include <QImage>
#include <QList>
#include <QString>

class QPagedPaintDevice;

// A member's report on numbered, stamped pages: name, date range, the chart,
// the statistics and every row of the log with its comment.
struct Report {
    QString member;
    QImage chart;
    ChartMath::Statistics statistics;
    QString weeklyRate; // as shown, with its unit
    QString projection;
    QList<LogRow> rows;

    // False when the device could not be drawn on.
    bool draw(QPagedPaintDevice* device, const QString& stamp) const;
};
