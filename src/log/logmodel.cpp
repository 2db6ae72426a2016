/*
 * Keeps each log row as a shared byte buffer plus an offset and a size, and serves those rows to
 * Qt views as an editable three-column table. Rows read from a file share one Text holding the
 * file's bytes; a row that is made, padded or edited gets a Text of its own, so an edit never
 * touches the bytes other rows see. Every stored line has at least two tabs, and the cell
 * accessors rely on this to find cells without checks. The model converts the weight column to the
 * chosen unit for showing and editing. It also keeps a sorted list of doubtful rows, which only
 * the weight column reports.
 */
#include "log/logmodel.h"

#include "core/numbers.h"
#include "core/textfile.h"

#include <algorithm>
#include <limits>
#include <iterator>

LogRow LogRow::own(QByteArray line)
{
    QExplicitlySharedDataPointer<Text> text(new Text);
    text->bytes = std::move(line);
    const qsizetype size = text->bytes.size();
    return LogRow(text, 0, size);
}

LogRow::LogRow(const QString& date, const QString& weight, const QString& comment)
    : LogRow(own((core::cleanCell(date) + u'\t' + core::cleanCell(weight) + u'\t' + core::cleanCell(comment)).toUtf8()))
{
}

namespace {
// How many tabs a line lacks to have three cells.
int missingTabs(QByteArrayView line)
{
    // Only the first two tabs are looked for: "a" gives 2, "a\tb" gives 1, and "a\tb\tc\td" gives
    // 0.
    const qsizetype first = line.indexOf('\t');
    if (first < 0)
        return 2;
    return line.indexOf('\t', first + 1) < 0 ? 1 : 0;
}
} // namespace

LogRow LogRow::fromLine(QByteArrayView line)
{
    // Padding needs bytes of its own, so the line is copied first: "a\tb" becomes "a\tb\t", with
    // an empty comment.
    QByteArray own = line.toByteArray();
    own.append(missingTabs(line), '\t');
    return LogRow::own(std::move(own));
}

QList<LogRow> LogRow::rowsOf(const QByteArray& text)
{
    QList<LogRow> rows;
    rows.reserve(text.count('\n') + 1);
    // (Places in a text past 4 GiB do not fit a row: such a text's rows
    // each hold their own line.)
    const bool shareable = text.size() <= qsizetype(std::numeric_limits<quint32>::max());
    QExplicitlySharedDataPointer<Text> shared(new Text);
    // (Bytes the text does not own, such as a literal's, are copied once.)
    shared->bytes = text;
    // A QByteArray that wraps raw data has no data block, so sharing it would leave the rows
    // pointing at memory this text does not keep alive.
    if (!shared->bytes.data_ptr().d_ptr())
        shared->bytes = QByteArray(text.constData(), text.size());
    const QByteArray& bytes = shared->bytes;
    core::forEachLine(bytes, [&](QByteArrayView line) {
        // Offsets are stored as quint32, so only a text that fits can share. A line that lacks
        // tabs is copied and padded instead, which keeps the two-tab rule for every row.
        if (shareable && missingTabs(line) == 0)
            rows.append(LogRow(shared, line.data() - bytes.constData(), line.size()));
        else
            rows.append(fromLine(line));
    });
    return rows;
}

QByteArrayView LogRow::bytes() const
{
    // A default row has no text, and this literal gives it three empty cells.
    if (!m_text)
        return "\t\t";
    return QByteArrayView(m_text->bytes.constData() + m_at, m_size);
}

QByteArrayView LogRow::cellBytes(int cell) const
{
    const QByteArrayView line = bytes();
    // The two-tab rule makes first and second non-negative. For "d\tw\tc\tx", first is 1 and
    // second is 3, so the date is "d", the weight is "w", and the comment runs from 4 to the third
    // tab at 5, giving "c". Any cell number other than Date or Weight reads the comment.
    const qsizetype first = line.indexOf('\t');
    const qsizetype second = line.indexOf('\t', first + 1);
    switch (cell) {
    case Date:
        return line.first(first);
    case Weight:
        return line.sliced(first + 1, second - first - 1);
    default: {
        const qsizetype third = line.indexOf('\t', second + 1);
        return third < 0 ? line.sliced(second + 1) : line.sliced(second + 1, third - second - 1);
    }
    }
}

QString LogRow::cell(int cell) const
{
    return QString::fromUtf8(cellBytes(cell));
}

QString LogRow::cellStart(int cell, qsizetype most) const
{
    // A character takes at most three bytes of UTF-8 for each of its UTF-16
    // units, so the first 3 * most bytes (and the rest of a character cut
    // there) hold the first `most` units.
    const QByteArrayView bytes = cellBytes(cell);
    // With most at 2001, at most 6006 bytes are decoded, however long the cell is.
    const QString start = QString::fromUtf8(bytes.first(std::min(bytes.size(), 3 * most + 3)));
    return start.size() > most ? start.first(most) : start;
}

QByteArrayView LogRow::tail() const
{
    const QByteArrayView line = bytes();
    // The third tab is found by chaining searches from the first two, and the two-tab rule keeps
    // the inner searches from starting at -1. The tail begins with that tab, so appending it after
    // the comment restores the line.
    const qsizetype third = line.indexOf('\t', line.indexOf('\t', line.indexOf('\t') + 1) + 1);
    return third < 0 ? QByteArrayView() : line.sliced(third);
}

void LogRow::setCell(int which, const QString& text)
{
    // Every cell is rebuilt from its current bytes and only the chosen one is cleaned, so the
    // other cells keep their bytes exactly. The new line goes into a Text of its own, which stops
    // this row from sharing the file's bytes.
    QByteArray cells[CellCount];
    for (int c = 0; c < CellCount; ++c)
        cells[c] = c == which ? core::cleanCell(text).toUtf8() : cellBytes(c).toByteArray();
    QByteArray line = cells[Date] + '\t' + cells[Weight] + '\t' + cells[Comment];
    line.append(tail());
    *this = own(std::move(line));
}

double LogRow::weight() const
{
    return core::withUtf16(cellBytes(Weight), [](QStringView text) { return core::leadingNumber(text); });
}

int LogModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat, so only the invisible root has rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int LogModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : LogRow::CellCount;
}

QVariant LogModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == Qt::EditRole)
        return shown(m_rows.at(index.row()), index.column());
    if (role == Qt::DisplayRole) {
        // A cell is one line of a table: showing the start of a huge one
        // keeps the window responsive; editing still gets the whole text.
        constexpr qsizetype most = 2000;
        const LogRow& row = m_rows.at(index.row());
        // The byte count is only a cheap first test, because a character may take several bytes.
        // The cell is cut only when its start, decoded with one unit to spare, has more than most
        // units. For example, 3000 bytes of three-byte characters make 1000 units and are shown
        // whole.
        if (row.cellBytes(index.column()).size() > most) {
            const QString start = row.cellStart(index.column(), most + 1);
            if (start.size() > most)
                return start.first(most) + QChar(0x2026);
        }
        return shown(m_rows.at(index.row()), index.column());
    }
    if (role == Qt::TextAlignmentRole)
        return int(index.column() == LogRow::Comment ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    if (index.column() == LogRow::Weight && (role == DoubtfulRole || role == Qt::ToolTipRole)) {
        // binary_search needs m_doubtful to be sorted, which setDoubtful and remove keep it.
        const bool doubtful = std::binary_search(m_doubtful.begin(), m_doubtful.end(), index.row());
        if (role == DoubtfulRole)
            return doubtful;
        if (doubtful)
            return tr("Doubtful: this reading is far from the trend, so it plays no part in the trend or the "
                      "projection until the next two readings come near it.");
    }
    return {};
}

bool LogModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    QString text = value.toString();
    if (index.column() == LogRow::Weight) {
        // Comparing with the shown text first means a cell that was opened and closed without
        // change stays the same byte for byte, instead of being replaced by the shown, converted
        // form.
        if (text == shown(m_rows.at(index.row()), LogRow::Weight))
            return true; // left as shown: the stored cell stays as it is
        if (const std::optional<QString> problem = Units::weightProblem(text, m_unit, QLocale())) {
            emit weightRefused(*problem);
            return false;
        }
        const std::optional<QString> cell =
            Units::editedWeightCell(m_rows.at(index.row()).cell(LogRow::Weight), text, m_unit, QLocale());
        if (!cell)
            return true; // left as shown: the stored cell stays as it is
        text = *cell;
    }
    // The hook runs only after the value has passed the checks, so a refused weight never asks it.
    // When the hook says no, nothing changes and no signal is sent.
    if (beforeEdit && !beforeEdit())
        return false;
    m_rows[index.row()].setCell(index.column(), text);
    emit dataChanged(index, index);
    emit cellEdited(index.row(), index.column());
    return true;
}

QString LogModel::shown(const LogRow& row, int column) const
{
    if (column != LogRow::Weight)
        return row.cell(column);
    return Units::showWeightCell(row.cell(column), m_unit, QLocale());
}

void LogModel::setDoubtful(const QList<int>& rows)
{
    QList<int> sorted = rows;
    // The equality test, binary_search in data, and set_symmetric_difference below all need both
    // lists sorted.
    std::sort(sorted.begin(), sorted.end());
    // (Compared element by element: two empty lists may hold no data at all.)
    if (std::equal(sorted.cbegin(), sorted.cend(), m_doubtful.cbegin(), m_doubtful.cend()))
        return;
    // The rows that were or are doubtful look different now.
    QList<int> changed;
    // Only rows that gained or lost a mark are repainted: old {2, 5} and new {5, 7} give {2, 7}. A
    // row past the end gets no signal.
    std::set_symmetric_difference(m_doubtful.begin(), m_doubtful.end(), sorted.begin(), sorted.end(),
                                  std::back_inserter(changed));
    m_doubtful = std::move(sorted);
    for (int row : std::as_const(changed))
        if (row < rowCount())
            emit dataChanged(index(row, LogRow::Weight), index(row, LogRow::Weight),
                             {DoubtfulRole, Qt::ToolTipRole, Qt::ForegroundRole});
}

void LogModel::setWeightUnit(Units::Weight unit)
{
    if (unit == m_unit)
        return;
    m_unit = unit;
    // An empty model has no index to name, so no signal is sent.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, LogRow::Weight), index(rowCount() - 1, LogRow::Weight));
}

Qt::ItemFlags LogModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return QAbstractTableModel::flags(index);
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

void LogModel::setRows(QList<LogRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    // The row numbers of the old rows mean nothing for the new ones, so the marks are dropped
    // until they are set again.
    m_doubtful.clear();
    endResetModel();
}

void LogModel::update(QList<LogRow> rows)
{
    const int now = int(rows.size());
    // Trailing rows are removed first, so the loop below compares only rows that both lists have.
    if (now < m_rows.size()) {
        beginRemoveRows({}, now, int(m_rows.size()) - 1);
        m_rows.resize(now);
        endRemoveRows();
    }
    int first = -1, last = -1;
    for (int i = 0; i < m_rows.size(); ++i) {
        // Rows are compared by their bytes. One signal covers the span from the first changed row
        // to the last, including any unchanged rows between them.
        if (m_rows[i] == rows[i])
            continue;
        m_rows[i] = rows[i];
        if (first < 0)
            first = i;
        last = i;
    }
    if (first >= 0)
        emit dataChanged(index(first, 0), index(last, LogRow::CellCount - 1));
    // Whatever the new list has past the old length comes in as inserted rows. When there is
    // nothing past it, mid gives an empty list, which append ignores.
    append(rows.mid(m_rows.size()));
}

void LogModel::append(const LogRow& row)
{
    append(QList<LogRow>{row});
}

void LogModel::append(const QList<LogRow>& rows)
{
    // beginInsertRows must not get a last row before its first row, so an empty list does nothing.
    if (rows.isEmpty())
        return;
    const int at = int(m_rows.size());
    beginInsertRows({}, at, at + int(rows.size()) - 1);
    m_rows.append(rows);
    endInsertRows();
}

void LogModel::remove(int row)
{
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    // The marks stay on their readings until the trend is worked out again.
    m_doubtful.removeOne(row);
    for (int& r : m_doubtful)
        if (r > row)
            --r;
    endRemoveRows();
}
