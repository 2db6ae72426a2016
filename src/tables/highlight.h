#pragma once

#include "accounts/memberrecord.h"

#include <QDate>

class WeightTableModel;

// Which row of a weight table belongs to the member selected in the Members
// window.
namespace Highlight {

struct Adult {
    int selected = -1;  // the row to select, -1 for none
    int scrollTop = -1; // the row to scroll to the top, -1 to leave the scroll
    bool operator==(const Adult&) const = default;
};

// By height: the row whose key is at most the height with the next key
// above it (or the last row when the height equals its key); scrolled so that
// the row shows as the 13th visible one. Nothing while the form's Youth box
// is set or when there is no height.
Adult adult(const WeightTableModel& table, const MemberRecord& member, bool formYouthChecked);

// By age in months, for a youth member; -1 for none.
int youth(const WeightTableModel& table, const MemberRecord& member, QDate today);

} // namespace Highlight
