#pragma once

#include "core/units.h"
#include "log/logmodel.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QList>
#include <QString>
#include <cmath>
#include <limits>
#include <optional>

// What the chart, the projection and the report compute from a log.
namespace ChartMath {

// Readings outside this range (pounds) are taken for typing errors: they stay
// in the log but play no part in the chart, the trend or the projection.
constexpr double lowestWeight = 1;
constexpr double highestWeight = 1500;
inline bool isPlausible(double pounds)
{
    return pounds >= lowestWeight && pounds <= highestWeight;
}

// (16 bytes: a log of a million readings has a million of them. The
// weight is kept in millionths of a pound, which gives back exactly the
// number read for any weight written with up to six decimals, and holds
// up to 2,147 lb.)
struct Reading {
    double day = 0;            // days since 1970-01-01; estimated when dated = false
    int row : 30 = 0;          // row of the log
    bool dated : 1 = false;    // the date cell parsed
    bool doubtful : 1 = false; // far from the trend and not confirmed: plays no part in it

    double weight() const { return double(m_weight) / 1e6; }
    void setWeight(double pounds) { m_weight = qint32(std::lround(pounds * 1e6)); }

private:
    qint32 m_weight = 0;
};
static_assert(sizeof(Reading) == 16);
static_assert(highestWeight * 1e6 < double(std::numeric_limits<qint32>::max()));

// Every row with a plausible weight, by day (readings of one day keep their
// rows' order). Rows whose date does not parse are placed by their order
// between their dated neighbours, a day apart where there is no neighbour on
// one side (ending today when no row is dated).
//
// A reading far from the trend (more than 10% of it, or four times the
// median absolute deviation of the recent readings from the trend, whichever
// is more) and from the last reading taken is doubtful, most likely a typing
// error: it plays no part in the trend, the rate, the projection or the
// weight axis, until the next two readings come near it and confirm it.
//
// The trend is smoothed per day, not per reading: each day it moves 10% of
// the way to that day's weight (the mean of the day's readings; a day
// without one takes the straight line between the readings around it).
//
// `check` is left where the search for doubtful readings stands before the
// last two readings, which readings added later may still confirm.
struct DoubtfulCheck {
    qsizetype next = 0; // the reading it goes on from
    double level = 0;   // the trend so far
    bool started = false;
    double lastWeight = 0; // of the last reading that counted
    qint64 lastDay = 0;
    QList<double> residuals; // of the recent readings from the trend
};
QList<Reading> readings(const QList<LogRow>& rows, const QLocale& locale, QDate today,
                        DoubtfulCheck* check = nullptr);
// The readings of a log grown by rows from `from` on, as readings() would
// give them, from those of its rows before `from` and their check: where
// the new readings follow the others by date, the first reading that may
// have changed (the new ones, and the two before them, now confirmed or
// not). Otherwise nothing, with `readings` and `check` unchanged: they are
// to be worked out again in full.
std::optional<qsizetype> extend(QList<Reading>& readings, DoubtfulCheck& check, const QList<LogRow>& rows,
                                qsizetype from, const QLocale& locale, QDate today);

// The readings that count, that is those not doubtful.
inline bool counts(const Reading& r)
{
    return !r.doubtful;
}

// The daily trend from the first reading's day to the last one's.
struct DailyTrend {
    qint64 firstDay = 0;
    QList<double> values; // one per day
    bool isEmpty() const { return values.isEmpty(); }
    qint64 lastDay() const { return firstDay + values.size() - 1; }
    double at(qint64 day) const { return values.at(qBound<qint64>(0, day - firstDay, values.size() - 1)); }
};
DailyTrend dailyTrend(const QList<Reading>& readings);
// The trend on a reading's day; its own weight where there is no trend.
inline double trendOn(const DailyTrend& daily, const Reading& r)
{
    return daily.isEmpty() ? r.weight() : daily.at(qint64(std::floor(r.day)));
}
// The daily trend of readings changed from reading `from` on (as extend()
// gives them), from their trend before.
void extendDailyTrend(DailyTrend& trend, const QList<Reading>& readings, qsizetype from);

// The first day of a range of `days` days that ends with the last reading
// (today when there is none); with 0 days, the whole log.
double rangeStart(const QList<Reading>& readings, int days, QDate today);
// The first reading from day `from` on: the range runs from there to the
// last reading.
int firstFrom(const QList<Reading>& readings, double from);
// The readings drawn from reading `first` on, those that count: all of
// them, or when there are more than `most`, the lowest and the highest of
// each stretch, in order.
QList<int> thinned(const QList<Reading>& readings, int first, int most);
// The daily trend from `firstDay` to its last day: a point a day, or a
// point every few days for long spans (about `most` points), always ending
// on the last day.
QList<std::pair<qint64, double>> trendPoints(const DailyTrend& daily, qint64 firstDay, int most);

// The rate in pounds a week: the least-squares slope of the weight of each
// day over the last 28 days that hold readings, ending with the last
// reading's day and starting after the last gap of more than 14 days.
// Nothing unless those days hold at least 3 dated readings across at least
// 10 days.
std::optional<double> weeklyRate(const QList<Reading>& readings);

struct Projection {
    enum Kind { TooFewReadings, Stale, NoGoal, AtGoal, Steady, AwayFromGoal, Reached, BeyondTwoYears };
    Kind kind = TooFewReadings;
    QDate date;      // when the trend reaches the goal (Reached); the last reading (Stale)
    double rate = 0; // lb/week
};
// When the trend reaches `goal` at the weekly rate, seen on `today`: only
// while the last reading is no older than the rate's 28 days.
Projection project(const QList<Reading>& readings, const DailyTrend& trend, double goal, QDate today);
QString describe(const Projection& projection, const QLocale& locale, Units::Weight unit = Units::Weight::Pounds);

// First, last, lowest and highest of the readings that count, by date.
struct Statistics {
    double first = 0, last = 0, lowest = 0, highest = 0, change = 0;
    QDate firstDate, lastDate, lowestDate, highestDate; // invalid for an undated reading
    QDate from, to; // the dated range, when any reading is dated
    int count = 0;  // every reading, doubtful ones included
    int doubtful = 0;
};
Statistics statistics(const QList<Reading>& readings);

// The mean of the readings that count of each calendar week (Monday to
// Sunday); weeks without one are left out.
struct WeekMean {
    qint64 monday = 0; // day number
    double mean = 0;
    int count = 0;
};
QList<WeekMean> weeklyMeans(const QList<Reading>& readings);
// The same for readings changed from reading `from` on, from their weeks before.
void extendWeeklyMeans(QList<WeekMean>& weeks, const QList<Reading>& readings, qsizetype from);

// A scale of round steps (1, 2 or 5 times a power of ten) that holds
// [low, high] with about `ticks` steps.
struct Scale {
    double low = 0, high = 0, step = 1;
};
Scale roundScale(double low, double high, int ticks = 6);

// The weight axis for [low, high] pounds in a unit: round steps of that unit
// (1, 2 or 5 times a power of ten; for stones and pounds whole pounds or
// stones, 4 to 8 ticks). `low`, `high` and `ticks` are pounds, `step` in the
// unit.
struct WeightScale {
    double low = 0, high = 0, step = 1;
    QList<double> ticks;
};
WeightScale weightScale(double lowPounds, double highPounds, Units::Weight unit, int ticks = 6);

// Tick marks on whole days, weeks (Mondays) or months (the 1st) from the
// first day to the last: as many as their labels have room for.
struct TimeTicks {
    enum Unit { Days, Weeks, Months, Years };
    Unit unit = Days;
    QList<qint64> days;
};
TimeTicks timeTicks(qint64 firstDay, qint64 lastDay);

// A day and its month's short name in the locale's own order: "MMM d" in
// the United States, "d. MMM" in German, "d MMM" in French or Spanish.
QString dayMonthFormat(const QLocale& locale);

// The date of a day number; an invalid date for days no calendar holds.
QDate dateOfDay(double day);
double dayOf(QDate date);

} // namespace ChartMath
