/*
 * Builds a table model over a parsed CSV import. The constructor gathers the log's positive
 * weights, but only for days on which the file has readings. plan() then gives each reading a
 * stored weight text and a status. plan() runs again inside a model reset whenever the unit
 * changes, so views, count() and newRows() all follow the new unit. data() and headerData() show
 * one row per reading in five columns.
 */
#include "log/importplan.h"

#include <QLocale>
#include <QSet>

ImportPlan::ImportPlan(Csv::Import import, const QList<LogRow>& log, const LogMerge::DateOf& dateOf,
                       Units::Weight shownIn, QObject* parent)
    : QAbstractTableModel(parent)
    , m_import(std::move(import))
    , m_unit(m_import.unit)
    , m_shownIn(shownIn)
{
    // The log's weights by day, once: a reading looks only at its own day.
    QSet<qint64> days;
    // Only the file's own days are collected, so the hash of log weights never grows beyond the
    // days the import touches.
    for (const Csv::Reading& r : std::as_const(m_import.readings))
        days.insert(r.day.toJulianDay());
    for (const LogRow& row : log) {
        const std::optional<QDate> day = dateOf(row);
        // Log rows without a readable date, or without a positive weight, can never make a reading
        // count as already logged.
        if (day && days.contains(day->toJulianDay()) && row.weight() > 0)
            m_logWeights[day->toJulianDay()].append(row.weight());
    }
    plan();
}

void ImportPlan::setUnit(Csv::Unit unit)
{
    if (unit == m_unit)
        return;
    // The reset wraps plan() so that attached views never read the lists while they are being
    // rebuilt.
    beginResetModel();
    m_unit = unit;
    plan();
    endResetModel();
    emit unitChanged();
}

void ImportPlan::plan()
{
    const qsizetype n = m_import.readings.size();
    // Both lists are sized to the reading count so that their indexes match m_import.readings;
    // every entry is overwritten below.
    m_stored.resize(n);
    m_status.resize(n);
    // The file's own readings so far, by day and stored weight.
    QHash<qint64, QStringList> seen;
    for (qsizetype i = 0; i < n; ++i) {
        const Csv::Reading& r = m_import.readings[i];
        m_stored[i] = Csv::storedWeight(r, m_unit);
        const qint64 day = r.day.toJulianDay();
        // The checks run in order and the first match wins: no stored weight, then a match in the
        // log, then an equal earlier stored text on the same day. Two readings of one day that
        // both store "150.0" and are absent from the log become New and then RepeatInFile.
        if (m_stored[i].isEmpty()) {
            m_status[i] = Status::NotPlausible;
            continue;
        }
        const QList<double> there = m_logWeights.value(day);
        // The log weights are compared through Csv::sameWeight in the current unit, so changing
        // the unit can move a reading between InLog and New.
        if (std::any_of(there.begin(), there.end(), [&](double w) { return Csv::sameWeight(w, r, m_unit); })) {
            m_status[i] = Status::InLog;
            continue;
        }
        QStringList& earlier = seen[day];
        // Repeats compare the stored text exactly. Only readings that reached New enter `seen`, so
        // an InLog reading never makes a later one a repeat.
        if (earlier.contains(m_stored[i])) {
            m_status[i] = Status::RepeatInFile;
            continue;
        }
        earlier << m_stored[i];
        m_status[i] = Status::New;
    }
}

int ImportPlan::count(Status status) const
{
    return int(std::count(m_status.begin(), m_status.end(), status));
}

QList<LogRow> ImportPlan::newRows() const
{
    QList<LogRow> rows;
    for (qsizetype i = 0; i < m_status.size(); ++i)
        if (m_status[i] == Status::New) {
            const Csv::Reading& r = m_import.readings[i];
            // The row keeps the file's date text and comment and takes the weight as it is stored
            // in the current unit.
            rows.append(LogRow(r.date, m_stored[i], r.comment));
        }
    return rows;
}

int ImportPlan::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_import.readings.size());
}

int ImportPlan::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ImportPlan::data(const QModelIndex& index, int role) const
{
    // Every other role yields an empty variant, as do the invalid indexes.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::TextAlignmentRole))
        return {};
    const Csv::Reading& r = m_import.readings[index.row()];
    if (role == Qt::TextAlignmentRole)
        return index.column() == Line || index.column() == InFile || index.column() == Weight
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    switch (index.column()) {
    case Line:
        return r.line;
    case InFile:
        // The file's own text with its unit symbol; when the reading names no unit, the import's
        // current unit is used.
        return r.value + u' ' + Csv::unitSymbol(r.unit.value_or(m_unit));
    case Weight:
        // A reading with no plausible weight shows an empty Weight cell rather than a converted
        // value.
        return m_stored[index.row()].isEmpty()
                   ? QString()
                   : Units::showWeightCell(m_stored[index.row()], m_shownIn, QLocale());
    case Day:
        return QLocale().toString(r.day, QLocale::ShortFormat);
    case State:
        switch (m_status[index.row()]) {
        case Status::New:
            return tr("New");
        case Status::InLog:
            return tr("In the log already");
        case Status::RepeatInFile:
            return tr("Repeated in the file");
        case Status::NotPlausible:
            return tr("Not a plausible weight");
        }
    }
    return {};
}

QVariant ImportPlan::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Line:
        return tr("Line");
    case InFile:
        return tr("In the File");
    case Weight:
        return tr("Weight");
    case Day:
        return tr("Date");
    case State:
        return tr("Status");
    }
    return {};
}
