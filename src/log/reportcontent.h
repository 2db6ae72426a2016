#pragma once

#include "log/chartmath.h"

#include <QDate>
#include <QList>
#include <optional>

// What the member report holds, worked out from the readings: the range it
// covers, the readings it lists, the monthly summary and the body mass
// index. The drawing is left to the report itself.
namespace ReportContent {

// The ranges a report can cover, as days back from the last reading (0: the
// whole log).
enum class Span { Whole, FourWeeks, ThreeMonths, OneYear };
int daysOf(Span span);

// One calendar month of the range: its readings that count, their mean,
// lowest and highest, and the change of the mean since the month before
// with readings that count.
struct Month {
    int year = 0, month = 0;
    int count = 0;    // every reading, doubtful ones included
    int doubtful = 0; // of them
    double mean = 0, lowest = 0, highest = 0;
    std::optional<double> change; // none for the first month, or a month of doubtful readings only
};
// The months of `readings` (by day), oldest first; a reading without a
// parsed date goes into the month its estimated day falls in.
QList<Month> monthly(const QList<ChartMath::Reading>& readings);

// Body mass index from pounds and inches (703 lb / in²); nothing without a
// height or a weight.
std::optional<double> bmi(double pounds, double inches);

// The report's readings: those of the range (indexes into the readings, by
// day), and of them those listed one by one. A range longer than twelve
// months lists only the readings of the last twelve months before the last
// reading, unless `listAll`; the monthly summary covers the rest.
struct Selection {
    QList<int> range;
    QList<int> listed;
    bool shortened = false; // some readings of the range are left out of the list
};
Selection select(const QList<ChartMath::Reading>& readings, Span span, QDate today, bool listAll);

// The readings at `indexes`, in that order.
QList<ChartMath::Reading> pick(const QList<ChartMath::Reading>& readings, const QList<int>& indexes);

// An age in months as whole years and the months past them.
struct Age {
    int years = 0, months = 0;
};
Age age(qint32 months);

} // namespace ReportContent
