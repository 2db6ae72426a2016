#pragma once

#include "log/chartmath.h"

#include <QDate>
#include <QLocale>
#include <QObject>
#include <QTimer>

class OpenMember;

// What the open member's log says over time: its readings by date, which of
// them are doubtful, and the daily trend. Worked out once per change of the
// log, when first asked for (or soon after the change, for the log's table
// to mark the doubtful readings), for the chart and the report alike.
class LogTrend : public QObject {
    Q_OBJECT
public:
    explicit LogTrend(OpenMember* member, QObject* parent = nullptr);

    const QList<ChartMath::Reading>& readings();
    const ChartMath::DailyTrend& daily();
    const QList<ChartMath::WeekMean>& weekly();

signals:
    // The log changed: the readings and the trend are worked out again
    // when next asked for.
    void changed();

private:
    void logChanged();
    void logGrew(qsizetype from);
    void becameStale();
    void update();

    OpenMember* m_member;
    bool m_stale = true;
    qsizetype m_grewFrom = -1; // rows from here on were added since the readings were worked out
    QLocale m_dates;           // the form and the day the readings' dates were read in
    QDate m_today;
    QList<ChartMath::Reading> m_readings;
    ChartMath::DoubtfulCheck m_check;
    ChartMath::DailyTrend m_daily;
    QList<ChartMath::WeekMean> m_weekly;
    QTimer m_soon;
};
