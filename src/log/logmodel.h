#pragma once

#include "core/units.h"

#include <QAbstractTableModel>
#include <QList>
#include <QSharedData>
#include <QString>
#include <functional>

// One reading of a weight log: date, weight in pounds and comment, each kept
// exactly as typed. The row is its file line as UTF-8 ("date\tweight\tcomment",
// at least two tabs; fields after the comment are kept as they were read).
// The rows of a log read from a file share its bytes: each row is where its
// line is in them, so a log of a million readings costs little more than
// its file, and loads without making a string per row. A row made or edited
// here holds its own line.
class LogRow {
public:
    enum Cell { Date, Weight, Comment, CellCount };

    LogRow() = default; // three empty cells
    LogRow(const QString& date, const QString& weight, const QString& comment);
    // A line as read from the file: missing fields become empty cells,
    // fields after the third are kept for writing back.
    static LogRow fromLine(QByteArrayView line);
    // The rows of a file's text (UTF-8), sharing its bytes.
    static QList<LogRow> rowsOf(const QByteArray& text);

    QString cell(int cell) const;
    // The cell's first `most` characters (UTF-16), read without decoding
    // the rest of a long cell.
    QString cellStart(int cell, qsizetype most) const;
    // The cell as UTF-8, valid while the row (or a copy of it) lives.
    QByteArrayView cellBytes(int cell) const;
    // Fields after the comment, from the tab before them on.
    QByteArrayView tail() const;
    void setCell(int cell, const QString& text);
    // The whole line as UTF-8, valid while the row (or a copy of it) lives.
    QByteArrayView bytes() const;
    QString line() const { return QString::fromUtf8(bytes()); }
    // The weight cell read with the leading-number rule.
    double weight() const;

    bool operator==(const LogRow& other) const { return bytes() == other.bytes(); }

private:
    struct Text : QSharedData {
        QByteArray bytes;
    };
    LogRow(const QExplicitlySharedDataPointer<Text>& text, qsizetype at, qsizetype size)
        : m_text(text)
        , m_at(quint32(at))
        , m_size(quint32(size))
    {
    }
    static LogRow own(QByteArray line);

    QExplicitlySharedDataPointer<Text> m_text; // none: three empty cells
    quint32 m_at = 0, m_size = 0;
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
