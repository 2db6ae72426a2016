#include "accounts/memberlistmodel.h"

#include "core/textfile.h"

int MemberListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_members.size());
}

int MemberListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : MemberRecord::ColumnCount;
}

QVariant MemberListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // A list draws the start of a huge cell only, so that it stays responsive.
    if (role == Qt::DisplayRole)
        return core::shortened(m_members.at(index.row())[index.column()]);
    if (role == Qt::EditRole)
        return m_members.at(index.row())[index.column()];
    if (role == Qt::TextAlignmentRole && index.column() <= MemberRecord::In)
        return int(Qt::AlignCenter);
    return {};
}

QVariant MemberListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char* const names[] = {"First", "Last", "Sex", "Ft", "In", "Birthday", "Youth", "Wt", "PW"};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < MemberRecord::ColumnCount)
        return QString::fromLatin1(names[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void MemberListModel::setMembers(const QList<MemberRecord>& members)
{
    beginResetModel();
    m_members = members;
    endResetModel();
}

int MemberListModel::append(const MemberRecord& member)
{
    const int row = int(m_members.size());
    beginInsertRows({}, row, row);
    m_members.append(member);
    endInsertRows();
    return row;
}

void MemberListModel::remove(int row)
{
    beginRemoveRows({}, row, row);
    m_members.removeAt(row);
    endRemoveRows();
}

void MemberListModel::setCell(int row, int column, const QString& text)
{
    m_members[row][column] = text;
    const QModelIndex i = index(row, column);
    emit dataChanged(i, i);
}
