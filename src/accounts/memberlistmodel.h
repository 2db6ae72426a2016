#pragma once

#include "accounts/memberrecord.h"

#include <QAbstractTableModel>
#include <QList>
#include <functional>

// The members of the household in list order. The Members window shows it
// and the accounts file is written from it, so what is seen and what is
// stored can never disagree.
class MemberListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const QList<MemberRecord>& members() const { return m_members; }
    const MemberRecord& member(int row) const { return m_members.at(row); }
    void setMembers(const QList<MemberRecord>& members);
    int append(const MemberRecord& member);
    void remove(int row);
    void setCell(int row, int column, const QString& text);

    // Members whose heights are shown in centimetres (the feet column shows
    // them, the inch column "cm"); the cells keep feet and inches.
    void setCentimetres(std::function<bool(const QString& member)> inCentimetres);
    void unitsChanged();

private:
    QList<MemberRecord> m_members;
    std::function<bool(const QString&)> m_inCentimetres;
};
