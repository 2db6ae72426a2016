#pragma once

#include "log/logmodel.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <optional>

// What the chart, the projection and the report compute from a log.
namespace ChartMath {

// A date cell as the log writes it: the locale's short date with "-" for
// "/" (two-digit years fall within 80 years before and 20 after `today`),
// or else ISO "YYYY-MM-DD".
std::optional<QDate> parseDate(const QString& cell, const QLocale& locale, QDate today);

struct Reading {
    int row = 0;        // row of the log
    double day = 0;     // days since 1970-01-01; estimated when dated = false
    bool dated = false; // the date cell parsed
    double weight = 0;
    double trend = 0; // exponentially smoothed weight
};

// Every row with a weight (the weight cell reads above 0), in row order.
// Rows whose date does not parse are placed by their order between their
// dated neighbours, a day apart where there is no neighbour on one side.
QList<Reading> readings(const QList<LogRow>& rows, const QLocale& locale, QDate today);

// The weekly rate: seven times the least-squares slope of the trend over the
// readings of the last 14 days. Nothing from fewer than 4 readings.
std::optional<double> weeklyRate(const QList<Reading>& readings);

struct Projection {
    enum Kind { TooFewReadings, NoGoal, AtGoal, Steady, AwayFromGoal, Reached };
    Kind kind = TooFewReadings;
    QDate date;      // when the trend reaches the goal (Reached)
    double rate = 0; // lb/week
};
Projection project(const QList<Reading>& readings, double goal);
QString describe(const Projection& projection, const QLocale& locale);

struct Statistics {
    double first = 0, last = 0, lowest = 0, highest = 0, change = 0;
    QDate from, to; // the dated range, when any row is dated
    int count = 0;
};
Statistics statistics(const QList<Reading>& readings);

QDate dateOfDay(double day);
double dayOf(QDate date);

} // namespace ChartMath
