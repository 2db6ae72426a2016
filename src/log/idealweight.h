#pragma once

#include <QString>
#include <optional>

class WeightTableModel;

// The ideal weight of a member and where a reading stands against a weight.
namespace IdealWeight {

// A member counts as a youth unless the account's Youth column is "False".
inline bool isYouth(const QString& youthColumn)
{
    return youthColumn != u"False";
}

// Youth ages the youth table does not cover; 0 (no member yet) passes.
inline bool youthAgeOutOfRange(qint32 months)
{
    return (months != 0 && months < 24) || months > 240;
}

// From the youth table by age in months, on a straight line between the
// neighbouring rows; 0 when no row matches.
double youth(const WeightTableModel& table, int weightColumn, qint32 months);

// From the adult table by height, on a straight line between the two rows
// that bracket it; nothing when the height lies outside the table.
std::optional<double> adult(const WeightTableModel& table, int weightColumn, double height);

// 0..100 (and beyond): 50 when the reading equals the reference, 100 at
// twice the reference; 0 when there is no reference weight.
qint32 gaugeValue(double reading, double reference);

} // namespace IdealWeight
