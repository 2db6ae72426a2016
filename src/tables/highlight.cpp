/*
 * Picks the weight-table row for a member: adults by height in inches, youths by age in months,
 * each finding the row whose key is at most the value with the next key above it.
 */
#include "tables/highlight.h"

#include "core/numbers.h"
#include "tables/weighttable.h"

namespace Highlight {

Adult adult(const WeightTableModel& table, const MemberRecord& member, bool formYouthChecked)
{
    Adult result;
    if (formYouthChecked)
        return result;
    const QString& feet = member[MemberRecord::Ft];
    const QString& inches = member[MemberRecord::In];
    const double ft = core::leadingNumber(feet);
    const double in = core::leadingNumber(inches);
    if (!(ft + in > 0))
        return result;
    const double height = core::heightInches(feet, inches);
    const int rows = table.rowCount();
    int i = 0;
    for (;; ++i) {
        // Past the last pair of keys only an exact match with the last key counts: with a last key
        // of 76, height 76 selects the last row and 77 none.
        if (i > rows - 2) {
            if (rows > 0 && height == table.key(rows - 1))
                result.selected = rows - 1;
            break;
        }
        if (table.key(i) <= height && height < table.key(i + 1)) {
            result.selected = i;
            break;
        }
    }
    // i is the matching row, or rows - 1 when none matched; row 20 gives scrollTop 8, making it
    // the 13th visible.
    if (i > 12)
        result.scrollTop = i - 12;
    return result;
}

int youth(const WeightTableModel& table, const MemberRecord& member, QDate today)
{
    if (!member.isYouth())
        return -1;
    const qint32 age = core::monthsOld(member[MemberRecord::Birthday], today.year(), today.month());
    const int rows = table.rowCount();
    if (rows < 2)
        return -1;
    // Keys are cut to whole numbers before being compared with the age in months.
    auto key = [&](int row) { return core::truncToInt32(table.key(row)); };
    int selected = -1;
    // No break: when keys repeat, the last matching row wins.
    for (int i = 0; i <= rows - 2; ++i)
        if (key(i) <= age && age < key(i + 1))
            selected = i;
    if (age == key(rows - 1))
        selected = rows - 1;
    return selected;
}

} // namespace Highlight
