#pragma once

#include "accounts/memberrecord.h"

#include <QString>
#include <optional>

class WeightTableModel;

// The ideal weight of a member and where a reading stands against a weight.
namespace IdealWeight {

// For the ideal weight a member is a youth unless the Youth column is
// "False": a column that is neither (a short line of the accounts file)
// takes the youth table, whose age check then tells the user. Everywhere
// else only "True" is a youth (MemberRecord::isYouth).
inline bool countsAsYouth(const QString& youthColumn)
{
    return youthColumn != u"False";
}

// Youth ages the youth table does not cover. 0 passes: it is the age of no
// member, before any member is opened.
inline bool youthAgeOutOfRange(qint32 months)
{
    return months != 0 && !YouthAge::inRange(months);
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
