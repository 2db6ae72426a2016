/*
 * Merges two versions of a file of named values by turning each into a list of key and text pairs,
 * merging the lists key by key, and writing the result back as text. iniValues and iniText,
 * tableCells and tableText are the readers and writers; merge sees only their lists, and mergeIni
 * and mergeTable chain reader, merge and writer.
 */
#include "core/keyedmerge.h"

#include "core/textfile.h"

#include <QHash>

namespace KeyedMerge {

namespace {
// A key listed twice keeps the text of its last occurrence.
QHash<QString, QString> byKey(const QList<Value>& values)
{
    QHash<QString, QString> out;
    for (const Value& v : values)
        out.insert(v.key, v.text);
    return out;
}

// The section of an ini key: what a new key goes under.
QString sectionOf(const QString& key)
{
    // "[net]port" gives "[net]"; a key before any section gives empty, as does one starting with
    // '[' but holding no ']' (indexOf gives -1).
    return key.startsWith(u'[') ? key.left(key.indexOf(u']') + 1) : QString();
}
} // namespace

Merged merge(const std::optional<QList<Value>>& base, const QList<Value>& mine, const QList<Value>& theirs)
{
    const QHash<QString, QString> was = base ? byKey(*base) : QHash<QString, QString>();
    const QHash<QString, QString> mineByKey = byKey(mine), theirsByKey = byKey(theirs);
    Merged out;
    for (const Value& m : mine) {
        const auto t = theirsByKey.constFind(m.key);
        // The base's text, or none when there is no base or it lacked the key: an empty text is
        // still a value.
        const std::optional<QString> then = was.contains(m.key) ? std::optional(was.value(m.key)) : std::nullopt;
        if (t == theirsByKey.cend()) {
            // Only mine has it: theirs removed it, or mine added it.
            if (base && then && *then == m.text)
                out.fromTheirs << m.key; // removed on their side, untouched on mine
            else {
                if (base && then)
                    out.conflicts << m.key; // changed on mine, removed on theirs: the change stays
                out.values << m;
            }
            continue;
        }
        if (*t == m.text) {
            out.values << m;
        } else if (base && then && *then == m.text) {
            out.values << Value{m.key, *t};
            out.fromTheirs << m.key;
        } else {
            // Both changed, or no base to tell: a conflict, unless theirs still holds the base
            // text (base "1", mine "2", theirs "1"), where only mine changed.
            if (!(base && then && *then == *t))
                out.conflicts << m.key;
            out.values << m;
        }
    }
    // Keys only theirs has: added on their side, or removed on mine.
    QString after;
    // `after` is the last key of theirs already seen, so each new key lands behind the key before
    // it in their order.
    for (const Value& t : theirs) {
        if (mineByKey.contains(t.key)) {
            after = t.key;
            continue;
        }
        const bool removedByMe = base && was.contains(t.key);
        // Removed on mine and untouched on theirs: the removal stands.
        if (removedByMe && was.value(t.key) == t.text) {
            after = t.key;
            continue;
        }
        if (removedByMe)
            out.conflicts << t.key; // changed on theirs, removed on mine: the change stays
        qsizetype at = out.values.size();
        if (!after.isEmpty()) {
            for (qsizetype i = 0; i < out.values.size(); ++i)
                if (out.values[i].key == after)
                    at = i + 1;
        } else if (const QString section = sectionOf(t.key); !section.isEmpty()) {
            // The first of a section goes at the end of it.
            for (qsizetype i = 0; i < out.values.size(); ++i)
                if (sectionOf(out.values[i].key) == section)
                    at = i + 1;
        }
        out.values.insert(at, t);
        out.fromTheirs << t.key;
        after = t.key;
    }
    return out;
}

QList<Value> iniValues(QByteArrayView ini)
{
    QList<Value> out;
    QString section;
    core::forEachLine(ini, [&](QByteArrayView line) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.startsWith(u'[') && text.endsWith(u']')) {
            section = text;
            return;
        }
        const qsizetype eq = text.indexOf(u'=');
        if (eq <= 0 || text.startsWith(u';') || text.startsWith(u'#'))
            return;
        // "port = 80" under "[net]" gives key "[net]port", text "80"; a line with '=' first or
        // starting ';' or '#' is skipped.
        out.append({section + text.left(eq).trimmed(), text.mid(eq + 1).trimmed()});
    });
    return out;
}

QByteArray iniText(const QList<Value>& values)
{
    QByteArray out;
    // No section is "\n", so the first value always starts a group; only a non-empty section gets
    // a header, and a blank line parts groups.
    QString section = QStringLiteral("\n"); // none yet
    for (const Value& v : values) {
        const QString s = sectionOf(v.key);
        if (s != section) {
            if (!out.isEmpty())
                out += '\n';
            if (!s.isEmpty())
                out += s.toUtf8() + '\n';
            section = s;
        }
        // Written as "port=80": spaces and comments of the read file are not kept.
        out += v.key.mid(s.size()).toUtf8() + '=' + v.text.toUtf8() + '\n';
    }
    return out;
}

QList<Value> tableCells(QByteArrayView table)
{
    QList<Value> out;
    int row = 0;
    core::forEachLine(table, [&](QByteArrayView line) {
        const QList<QByteArray> cells = line.toByteArray().split('\t');
        for (int c = 0; c < cells.size(); ++c)
            out.append({QStringLiteral("%1:%2").arg(row).arg(c), QString::fromUtf8(cells[c])});
        ++row;
    });
    return out;
}

QByteArray tableText(const QList<Value>& cells)
{
    QList<QList<QByteArray>> rows;
    for (const Value& v : cells) {
        const qsizetype colon = v.key.indexOf(u':');
        const int row = v.key.left(colon).toInt(), column = v.key.mid(colon + 1).toInt();
        // A key that is not a number reads as 0; indices past these bounds are skipped, so a bad
        // key cannot build a huge table.
        if (row < 0 || column < 0 || row > 100000 || column > 1000)
            continue;
        while (rows.size() <= row)
            rows.append(QList<QByteArray>());
        while (rows[row].size() <= column)
            rows[row].append(QByteArray());
        rows[row][column] = v.text.toUtf8();
    }
    QByteArray out;
    // Rows with no cells are dropped: "0:0"=a and "2:1"=b give "a\n\tb\n".
    for (const QList<QByteArray>& r : std::as_const(rows))
        if (!r.isEmpty())
            out += r.join('\t') + '\n';
    return out;
}

MergedText mergeIni(const std::optional<QByteArray>& base, const QByteArray& mine, const QByteArray& theirs)
{
    const Merged merged = merge(base ? std::optional(iniValues(*base)) : std::nullopt, iniValues(mine),
                                iniValues(theirs));
    // Nothing of theirs to take: my file stays as it is, byte for byte.
    return {merged.fromTheirs.isEmpty() ? mine : iniText(merged.values), merged};
}

MergedText mergeTable(const std::optional<QByteArray>& base, const QByteArray& mine, const QByteArray& theirs)
{
    const Merged merged = merge(base ? std::optional(tableCells(*base)) : std::nullopt, tableCells(mine),
                                tableCells(theirs));
    return {merged.fromTheirs.isEmpty() ? mine : tableText(merged.values), merged};
}

} // namespace KeyedMerge
