#pragma once

#include "core/units.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <functional>

// One reading of a weight log: date, weight in pounds and comment, each kept
// exactly as typed. The row is held as its file line ("date\tweight\tcomment",
// at least two tabs; fields after the comment are kept as they were read), so
// a log of a million readings stays small and loads and saves without
// reshaping anything.
class LogRow {
public:
    enum Cell { Date, Weight, Comment, CellCount };

    LogRow()
        : m_line(QStringLiteral("\t\t"))
    {
    }
    LogRow(const QString& date, const QString& weight, const QString& comment);
    // A line as read from the file: missing fields become empty cells,
    // fields after the third are kept for writing back.
    static LogRow fromLine(QByteArrayView line);

    QStringView cell(int cell) const;
    // Fields after the comment, from the tab before them on.
    QStringView tail() const;
    void setCell(int cell, const QString& text);
    const QString& line() const { return m_line; }
    // The weight cell read with the leading-number rule.
    double weight() const;

    bool operator==(const LogRow&) const = default;

private:
    QString m_line;
};

// The member's log, oldest reading first; shown by the Member Data window's
// table. Every cell can be edited in place.
class LogModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // True for the weight of a reading far from the trend (see
    // ChartMath::readings); its tool tip says why.
    static constexpr int DoubtfulRole = Qt::UserRole + 1;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const QList<LogRow>& rows() const { return m_rows; }
    const LogRow& row(int i) const { return m_rows.at(i); }
    void setRows(QList<LogRow> rows);
    void clear() { setRows({}); }
    // Takes the rows of the log read again: rows past the end come in as
    // inserted, rows that go as removed and changed ones as changed, so that
    // views keep their place and their selection.
    void update(QList<LogRow> rows);
    void append(const LogRow& row);
    void append(const QList<LogRow>& rows);
    void remove(int row);
    // Asked before a cell is edited in place; false keeps the cell as it was.
    std::function<bool()> beforeEdit;

    // The unit the weight column is shown and typed in; the rows keep pounds.
    void setWeightUnit(Units::Weight unit);
    Units::Weight weightUnit() const { return m_unit; }

    // The rows whose readings are doubtful, in any order.
    void setDoubtful(const QList<int>& rows);

    // v(i): the weight of row i, 0 for a row that does not exist.
    double weight(int row) const { return row >= 0 && row < m_rows.size() ? m_rows[row].weight() : 0.0; }

signals:
    // The user changed a cell in place.
    void cellEdited(int row, int column);
    // A weight typed into a cell was not taken, and why; the cell is as it was.
    void weightRefused(const QString& message);

private:
    QString shown(const LogRow& row, int column) const;

    QList<LogRow> m_rows;
    QList<int> m_doubtful; // sorted
    Units::Weight m_unit = Units::Weight::Pounds;
};
