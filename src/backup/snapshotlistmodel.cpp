/*
 * Table model over Snapshots::list with date, time, reason and members columns. refresh re-reads
 * the list inside a model reset and empties the members cache, whose entries are keyed by snapshot
 * path. The members text is built on first display and reused until the next refresh.
 */
#include "backup/snapshotlistmodel.h"

#include "core/textfile.h"

#include <QLocale>

SnapshotListModel::SnapshotListModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    refresh();
}

void SnapshotListModel::refresh()
{
    beginResetModel();
    m_snapshots = Snapshots::list();
    m_members.clear();
    endResetModel();
}

int SnapshotListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : int(m_snapshots.size());
}

int SnapshotListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SnapshotListModel::data(const QModelIndex& index, int role) const
{
    // Invalid indexes and every role but display give an empty value.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
        return {};
    const Snapshots::Snapshot& s = m_snapshots.at(index.row());
    const QLocale locale;
    switch (index.column()) {
    case Date:
        return locale.toString(s.when.date(), QLocale::ShortFormat);
    case Time:
        return locale.toString(s.when.time(), QLocale::ShortFormat);
    case Reason:
        return s.reason;
    case Members: {
        // Each snapshot's members are read once; every name is cut to 60 characters with %n as its
        // reading count, and the joined text stays cached.
        auto cached = m_members.constFind(s.path);
        if (cached == m_members.constEnd()) {
            QStringList members;
            for (const Snapshots::Member& m : s.members())
                members << tr("%1 (%n readings)", nullptr, m.readings).arg(core::shortened(m.name, 60));
            cached = m_members.insert(s.path, members.join(QStringLiteral(", ")));
        }
        return *cached;
    }
    default:
        return {};
    }
}

QVariant SnapshotListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Date:
        return tr("Date");
    case Time:
        return tr("Time");
    case Reason:
        return tr("Made");
    case Members:
        return tr("Members and readings");
    default:
        return {};
    }
}
