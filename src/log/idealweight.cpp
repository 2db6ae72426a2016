/*
 * Stateless lookups: ideal weights read from a weight table's key column, either at an exact key
 * or on a straight line between neighbouring rows, and a reading scaled against a reference.
 */
#include "log/idealweight.h"

#include "core/numbers.h"
#include "tables/weighttable.h"

namespace IdealWeight {

double youth(const WeightTableModel& table, int column, qint32 months)
{
    const int rows = table.rowCount();
    const double m = months;
    for (int j = 0; j < rows; ++j) {
        const double k = table.key(j);
        if (k == m)
            return table.weight(j, column);
        if (k < m && j + 1 < rows && m < table.key(j + 1)) {
            const double w = table.weight(j, column);
            // The gap between the two rows is spread over twelve months: keys 24 and 36 with
            // weights 30 and 36, at 30 months, give 30 + 6 × 6 / 12 = 33.
            return w + (table.weight(j + 1, column) - w) * (m - k) / 12;
        }
    }
    return 0;
}

std::optional<double> adult(const WeightTableModel& table, int column, double height)
{
    for (int i = 0; i + 1 < table.rowCount(); ++i) {
        const double k = table.key(i);
        if (k <= height && height <= table.key(i + 1)) {
            const double w = table.weight(i, column);
            // Keys 60 and 61 with weights 110 and 115, at a height of 60.5, give 110 + 5 × 0.5 =
            // 112.5.
            return w + (table.weight(i + 1, column) - w) * (height - k);
        }
    }
    return std::nullopt;
}

qint32 gaugeValue(double reading, double reference)
{
    if (reference == 0)
        return 0;
    return core::truncToInt32(reading * 100 / (reference * 2));
}

} // namespace IdealWeight
