#pragma once

#include "backup/snapshots.h"

#include <QAbstractTableModel>
#include <QHash>

// The snapshots, newest first: date, time, reason, and the members each
// holds with their number of readings (as the snapshot records them, or
// read from its logs when the row is first shown).
class SnapshotListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Date, Time, Reason, Members, ColumnCount };

    explicit SnapshotListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const Snapshots::Snapshot& snapshot(int row) const { return m_snapshots.at(row); }
    void refresh();

private:
    QList<Snapshots::Snapshot> m_snapshots;
    mutable QHash<QString, QString> m_members;
};
