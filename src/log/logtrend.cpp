#include "log/logtrend.h"

#include "core/clock.h"
#include "log/openmember.h"

#include <QCoreApplication>

LogTrend::LogTrend(OpenMember* member, QObject* parent)
    : QObject(parent)
    , m_member(member)
{
    m_soon.setSingleShot(true);
    // Nobody may ask at once: the log's table still learns which readings
    // are doubtful.
    connect(&m_soon, &QTimer::timeout, this, &LogTrend::update);
    LogModel* log = member->log();
    connect(log, &QAbstractItemModel::rowsInserted, this, [this, log](const QModelIndex&, int first, int last) {
        if (last == log->rowCount() - 1)
            logGrew(first);
        else
            logChanged();
    });
    connect(log, &QAbstractItemModel::rowsRemoved, this, &LogTrend::logChanged);
    connect(log, &QAbstractItemModel::modelReset, this, &LogTrend::logChanged);
    connect(log, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                // Only a change of what the cells hold, not of how they look.
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole))
                    logChanged();
            });
    // The dates are read in the log's own form, which is found as it is read.
    connect(member, &OpenMember::opened, this, &LogTrend::logChanged);
    connect(member, &OpenMember::readAgain, this, &LogTrend::logChanged);
}

void LogTrend::logChanged()
{
    // What was worked out is let go at once: a long log's readings are large.
    m_readings = {};
    m_daily = {};
    m_weekly = {};
    m_grewFrom = -1;
    becameStale();
}

void LogTrend::logGrew(qsizetype from)
{
    // Rows added at the end: the readings worked out so far are kept, to be
    // extended by theirs.
    if (m_stale && m_grewFrom < 0) {
        logChanged();
        return;
    }
    if (m_grewFrom < 0)
        m_grewFrom = from;
    becameStale();
}

void LogTrend::becameStale()
{
    m_stale = true;
    // (A log closed as the program ends has no event loop left to wait for.)
    if (QCoreApplication::instance())
        m_soon.start(0);
    emit changed();
}

const QList<ChartMath::Reading>& LogTrend::readings()
{
    update();
    return m_readings;
}

const ChartMath::DailyTrend& LogTrend::daily()
{
    update();
    return m_daily;
}

const QList<ChartMath::WeekMean>& LogTrend::weekly()
{
    update();
    return m_weekly;
}

void LogTrend::update()
{
    if (!m_stale)
        return;
    m_stale = false;
    const QList<LogRow>& rows = m_member->log()->rows();
    const QDate today = core::Clock::today();
    // Rows added at the end extend what was worked out, where their dates
    // follow it (and are read as its were: in the same form, the same day).
    std::optional<qsizetype> changed;
    if (m_grewFrom >= 0 && m_dates == m_member->dateForm() && m_today == today)
        changed = ChartMath::extend(m_readings, m_check, rows, m_grewFrom, m_dates, today);
    m_grewFrom = -1;
    if (changed) {
        ChartMath::extendDailyTrend(m_daily, m_readings, *changed);
        ChartMath::extendWeeklyMeans(m_weekly, m_readings, *changed);
    } else {
        m_dates = m_member->dateForm();
        m_today = today;
        m_readings = ChartMath::readings(rows, m_dates, today, &m_check);
        m_daily = ChartMath::dailyTrend(m_readings);
        m_weekly = ChartMath::weeklyMeans(m_readings);
    }
    QList<int> doubtful;
    for (const ChartMath::Reading& r : std::as_const(m_readings))
        if (r.doubtful)
            doubtful << r.row;
    m_member->log()->setDoubtful(doubtful);
}
