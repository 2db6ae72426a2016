#pragma once

#include "log/logmodel.h"

#include <QDate>
#include <functional>
#include <optional>

namespace LogMerge {

using DateOf = std::function<std::optional<QDate>(const LogRow&)>;

// `incoming` put into `log` in date order: each row after the last row dated
// on or before it; a row whose date does not read goes at the end. Rows of
// one date keep their order, the rows already there first, so a log in date
// order stays in date order. The incoming rows are sorted once and merged in
// one pass, so a newest-first file costs no more than an oldest-first one.
QList<LogRow> inDateOrder(const QList<LogRow>& log, const QList<LogRow>& incoming, const DateOf& dateOf);

} // namespace LogMerge
