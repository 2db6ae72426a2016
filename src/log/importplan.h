#pragma once

#include "core/units.h"
#include "log/csv.h"
#include "log/logmerge.h"

#include <QAbstractTableModel>
#include <QHash>

// What an import would do to a log, reading by reading: the weight each one
// stores in the unit the file is read in, and whether it is new, in the log
// already (the same day and the same weight, in the file's own precision),
// a repeat of an earlier reading of the file, or no plausible weight. The
// unit can be changed; everything follows it. As a table: a row per reading.
class ImportPlan : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Status { New, InLog, RepeatInFile, NotPlausible };
    enum Column { Line, InFile, Weight, Day, State, ColumnCount };

    // `shownIn` is how the member sees weights.
    ImportPlan(Csv::Import import, const QList<LogRow>& log, const LogMerge::DateOf& dateOf, Units::Weight shownIn,
               QObject* parent = nullptr);

    const Csv::Import& import() const { return m_import; }
    Csv::Unit unit() const { return m_unit; }
    void setUnit(Csv::Unit unit);
    Status status(qsizetype reading) const { return m_status[reading]; }
    QString stored(qsizetype reading) const { return m_stored[reading]; }
    int count(Status status) const;
    // The readings that are new, as log rows.
    QList<LogRow> newRows() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void unitChanged();

private:
    void plan();

    Csv::Import m_import;
    Csv::Unit m_unit;
    Units::Weight m_shownIn;
    QHash<qint64, QList<double>> m_logWeights; // by day
    QList<QString> m_stored;
    QList<Status> m_status;
};
