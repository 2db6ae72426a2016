/*
 * Supplies the built-in adult and youth weight tables, reads and writes a table as text lines of
 * four fields plus a kept tail, and backs a Qt table model over a list of WeightRow. The model
 * stores heights in inches and weights in pounds as text. data() converts them for display in the
 * chosen units. setData() converts typed text back, asks beforeEdit, stores the cell and emits
 * weightEdited. The defaults are built once per run, and key() and weight() read numbers out of
 * the text with core::leadingNumber.
 */
#include "tables/weighttable.h"

#include "core/numbers.h"
#include "core/textfile.h"

namespace WeightTables {

namespace {

QList<WeightRow> adultDefaults()
{
    // Women and men, 48 to 95 inches.
    static const char* const weights[48][2] = {
        {"72.0", "71.0"},   {"75.0", "75.0"},   {"78.5", "78.5"},   {"81.0", "81.0"},   {"84.5", "84.5"},
        {"88.0", "88.0"},   {"91.5", "91.5"},   {"95.0", "95.0"},   {"98.5", "98.5"},   {"102.0", "102.0"},
        {"105.5", "105.5"}, {"109.0", "109.0"}, {"112.5", "112.5"}, {"116.5", "116.5"}, {"120.5", "120.5"},
        {"124.0", "124.0"}, {"128.5", "128.5"}, {"132.0", "132.0"}, {"136.5", "136.5"}, {"140.5", "140.5"},
        {"144.5", "144.5"}, {"149.0", "149.0"}, {"153.0", "153.0"}, {"157.5", "157.5"}, {"162.0", "162.0"},
        {"166.5", "166.5"}, {"171.5", "171.5"}, {"176.0", "176.0"}, {"180.5", "180.5"}, {"185.5", "185.5"},
        {"190.0", "190.0"}, {"195.5", "195.5"}, {"200.5", "200.5"}, {"205.0", "205.0"}, {"210.5", "210.5"},
        {"215.5", "215.5"}, {"221.0", "221.0"}, {"226.0", "226.0"}, {"231.5", "231.5"}, {"237.0", "237.0"},
        {"242.0", "242.0"}, {"248.0", "248.0"}, {"253.5", "253.5"}, {"259.0", "259.0"}, {"264.5", "264.5"},
        {"271.0", "271.0"}, {"276.5", "276.5"}, {"282.0", "282.0"}};
    QList<WeightRow> rows;
    for (int i = 0; i < 48; ++i) {
        const int inches = 48 + i;
        // Label and key from the height in inches: for i = 13, inches is 61, so the label is 5' 1"
        // and the key is "61".
        rows.append(WeightRow{{QStringLiteral("%1' %2\"").arg(inches / 12).arg(inches % 12), QString::number(inches),
                               QString::fromLatin1(weights[i][0]), QString::fromLatin1(weights[i][1])},
                              {}});
    }
    return rows;
}

QList<WeightRow> youthDefaults()
{
    // Girls and boys, 2 to 20 years.
    static const int weights[19][2] = {{27, 28},   {31, 32},   {35, 36},   {40, 41},   {45, 46},
                                       {51, 51},   {57, 57},   {64, 63},   {73, 71},   {82, 79},
                                       {92, 89},   {101, 101}, {109, 113}, {115, 124}, {119, 135},
                                       {122, 143}, {124, 148}, {126, 153}, {128, 156}};
    QList<WeightRow> rows;
    for (int i = 0; i < 19; ++i) {
        const int years = 2 + i;
        // The key column holds the age in months: for i = 0, years is 2, so the key is "24".
        rows.append(WeightRow{{QString::number(years), QString::number(years * 12), QString::number(weights[i][0]),
                               QString::number(weights[i][1])},
                              {}});
    }
    return rows;
}

} // namespace

QList<WeightRow> defaults(TableKind kind)
{
    // Function statics: each list is built on the first call only, and later calls return copies
    // of it.
    static const QList<WeightRow> adult = adultDefaults();
    static const QList<WeightRow> youth = youthDefaults();
    // Any kind other than Adult gets the youth table.
    return kind == TableKind::Adult ? adult : youth;
}

QString fileName(TableKind kind)
{
    return kind == TableKind::Adult ? QStringLiteral("tarnwell-table1.txt")
                                    : QStringLiteral("tarnwell-table2.txt");
}

QString path(TableKind kind)
{
    return core::dataFile(fileName(kind));
}

int weightColumn(const QString& sex)
{
    // Only an exact "F" picks column 2; "f", an empty string or anything else picks column 3.
    return sex == u"F" ? 2 : 3;
}

QList<WeightRow> parse(QByteArrayView content)
{
    QList<WeightRow> rows;
    core::forEachLine(content, [&](QByteArrayView line) {
        QString tail;
        // Fields past the fourth are kept in tail, so format() writes them back unchanged.
        const QStringList f = core::splitFields(line, 4, &tail);
        rows.append({{f[0], f[1], f[2], f[3]}, tail});
    });
    return rows;
}

QByteArray format(const QList<WeightRow>& rows)
{
    QList<QStringList> lines;
    QStringList tails;
    lines.reserve(rows.size());
    for (const WeightRow& r : rows) {
        // The cells and the tail are appended at the same index, so joinRows pairs each line with
        // its own tail.
        lines.append(QStringList(r.begin(), r.end()));
        tails.append(r.tail);
    }
    return core::joinRows(lines, tails);
}

} // namespace WeightTables

WeightTableModel::WeightTableModel(TableKind kind, QObject* parent)
    : QAbstractTableModel(parent)
    , m_kind(kind)
{
}

int WeightTableModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int WeightTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant WeightTableModel::data(const QModelIndex& index, int role) const
{
    // Rejects invalid or out-of-range indexes before m_rows.at() is reached.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        const QString& cell = m_rows.at(index.row())[index.column()];
        // Columns 2 and 3 hold pounds as typed and are shown converted to the chosen weight unit.
        if (index.column() >= 2)
            return Units::showWeightCell(cell, m_units.weight, QLocale());
        // Adult heights in centimetres come from the inch key, not the stored text: column 0 shows
        // "N cm" and column 1 shows the bare number. The youth table always shows its stored text.
        if (m_kind == TableKind::Adult && m_units.height == Units::Height::Centimetres)
            return index.column() == 0 ? tr("%1 cm").arg(Units::showCentimetres(key(index.row()), QLocale()))
                                       : Units::showCentimetres(key(index.row()), QLocale());
        return cell;
    }
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

bool WeightTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only edits to the weight columns are taken, which matches flags().
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) || index.column() < 2)
        return false;
    const std::optional<QString> cell =
        Units::editedWeightCell(m_rows.at(index.row())[index.column()], value.toString(), m_units.weight, QLocale());
    // An unchanged entry reports success without touching the row or emitting anything.
    if (!cell)
        return true; // left as shown: the stored cell stays as it is
    // An unset beforeEdit lets the edit through; a false answer refuses it before anything is
    // stored.
    if (beforeEdit && !beforeEdit())
        return false;
    // dataChanged goes first, so views repaint before weightEdited listeners react to the new
    // value.
    m_rows[index.row()][index.column()] = core::cleanCell(*cell);
    emit dataChanged(index, index);
    emit weightEdited(index.row(), index.column());
    return true;
}

Qt::ItemFlags WeightTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Label and key columns stay read-only.
    if (index.column() >= 2)
        f |= Qt::ItemIsEditable;
    return f;
}

void WeightTableModel::setRows(const QList<WeightRow>& rows)
{
    // A full reset, because the row count can change and views must drop their old rows and
    // selection.
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

void WeightTableModel::setUnits(const Units::Choice& units)
{
    // An equal choice skips the repaint.
    if (units == m_units)
        return;
    m_units = units;
    // An empty table has no index(0, 0). Every column may display differently after a unit change,
    // so the whole grid is reported.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

double WeightTableModel::key(int row) const
{
    return core::leadingNumber(m_rows.at(row)[1]);
}

double WeightTableModel::weight(int row, int column) const
{
    return core::leadingNumber(m_rows.at(row)[column]);
}
