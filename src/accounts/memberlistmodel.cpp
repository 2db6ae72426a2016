/*
 * Exposes the members as a flat table, one row per record and one column per cell. DisplayRole
 * gives shortened text formatted for the user, while EditRole gives the raw cell. The mutators
 * wrap each change in Qt's model signals so that attached views stay in step.
 */
#include "accounts/memberlistmodel.h"

#include "accounts/memberform.h"
#include "core/numbers.h"
#include "core/textfile.h"
#include "core/units.h"

#include <QLocale>

int MemberListModel::rowCount(const QModelIndex& parent) const
{
    // Child indexes get no rows, which keeps the model flat.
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
    if (role == Qt::DisplayRole) {
        const MemberRecord& m = m_members.at(index.row());
        // Centimetres apply only when a callback is set and it returns true for the member's name.
        if ((index.column() == MemberRecord::Ft || index.column() == MemberRecord::In) && m_inCentimetres &&
            m_inCentimetres(m.name())) {
            if (index.column() == MemberRecord::In)
                return tr("cm");
            // Blank Ft and In cells show nothing rather than a converted figure.
            if (m[MemberRecord::Ft].isEmpty() && m[MemberRecord::In].isEmpty())
                return QString();
            return Units::showCentimetres(core::heightInches(m[MemberRecord::Ft], m[MemberRecord::In]), QLocale());
        }
        if (index.column() == MemberRecord::In || index.column() == MemberRecord::Wt)
            return Units::showDecimalCell(core::shortened(m[index.column()]), QLocale());
        // In the letters the form takes in the language shown.
        if (index.column() == MemberRecord::Sex)
            return SexLetters::shown(core::shortened(m[index.column()]));
        return core::shortened(m[index.column()]);
    }
    if (role == Qt::EditRole)
        return m_members.at(index.row())[index.column()];
    // Columns First through In are centred.
    if (role == Qt::TextAlignmentRole && index.column() <= MemberRecord::In)
        return int(Qt::AlignCenter);
    return {};
}

QVariant MemberListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char* const names[] = {
        QT_TR_NOOP("First"), QT_TR_NOOP("Last"),  QT_TR_NOOP("Sex"), QT_TR_NOOP("Ft"), QT_TR_NOOP("In"),
        QT_TR_NOOP("Birthday"), QT_TR_NOOP("Youth"), QT_TR_NOOP("Wt"), QT_TR_NOOP("PW")};
    // The names follow the Column order. QT_TR_NOOP only marks them, so tr translates them at call
    // time; other sections and roles go to the base class.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < MemberRecord::ColumnCount)
        return tr(names[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void MemberListModel::setCentimetres(std::function<bool(const QString&)> inCentimetres)
{
    m_inCentimetres = std::move(inCentimetres);
    // Makes views repaint the height columns for the new callback.
    unitsChanged();
}

void MemberListModel::unitsChanged()
{
    // Skipped on an empty list, where rowCount() - 1 would give an invalid index; otherwise only
    // the DisplayRole of Ft through In is refreshed.
    if (!m_members.isEmpty())
        emit dataChanged(index(0, MemberRecord::Ft), index(rowCount() - 1, MemberRecord::In), {Qt::DisplayRole});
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
    // row must lie in range, because neither remove nor setCell checks it.
    beginRemoveRows({}, row, row);
    m_members.removeAt(row);
    endRemoveRows();
}

void MemberListModel::setCell(int row, int column, const QString& text)
{
    m_members[row][column] = text;
    const QModelIndex i = index(row, column);
    // No roles are named, so views treat every role of the cell as changed.
    emit dataChanged(i, i);
}
