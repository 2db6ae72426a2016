#pragma once

#include "core/units.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <array>
#include <functional>

// One row of a weight table: label, key (inches or months), the weight for
// sex "F" and the weight for any other sex, all as text.
struct WeightRow {
    std::array<QString, 4> cells;
    // Fields after the fourth, as read: kept and written back unchanged.
    QString tail;

    QString& operator[](int column) { return cells[column]; }
    const QString& operator[](int column) const { return cells[column]; }
    auto begin() const { return cells.begin(); }
    auto end() const { return cells.end(); }
    bool operator==(const WeightRow&) const = default;
};

enum class TableKind { Adult, Youth };

namespace WeightTables {

QList<WeightRow> defaults(TableKind kind);
QString fileName(TableKind kind);
QString path(TableKind kind);

// The weight column for a member's sex: 2 for "F", 3 otherwise.
int weightColumn(const QString& sex);

QList<WeightRow> parse(QByteArrayView content);
QByteArray format(const QList<WeightRow>& rows);

} // namespace WeightTables

// The working copy of a weight table. The key and label columns are fixed;
// the two weight columns can be edited in place and keep the text as typed.
class WeightTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit WeightTableModel(TableKind kind, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    TableKind kind() const { return m_kind; }
    // Weights shown and typed in the unit; adult heights in centimetres
    // when chosen. The cells keep pounds and inches.
    void setUnits(const Units::Choice& units);
    const Units::Choice& units() const { return m_units; }
    const QList<WeightRow>& rows() const { return m_rows; }
    void setRows(const QList<WeightRow>& rows);
    void resetToDefaults() { setRows(WeightTables::defaults(m_kind)); }

    // Asked before a weight is edited in place; false keeps it as it was.
    std::function<bool()> beforeEdit;

    // Column 1 and a weight column read with the leading-number rule.
    double key(int row) const;
    double weight(int row, int column) const;

signals:
    void weightEdited(int row, int column);

private:
    TableKind m_kind;
    QList<WeightRow> m_rows;
    Units::Choice m_units;
};
