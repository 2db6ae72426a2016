#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Two versions of a file of named values (an ini file's keys, a table's
// cells) made one, value by value.
namespace KeyedMerge {

struct Value {
    QString key;
    QString text;
    bool operator==(const Value&) const = default;
};

struct Merged {
    QList<Value> values;
    QStringList fromTheirs; // keys whose value comes from their version
    // Keys both versions changed differently: my value is kept.
    QStringList conflicts;
};

// With `base`, the version both started from: a value changed (added or
// removed) on one side takes the change; one changed differently on both
// sides keeps mine and is a conflict. Without it: every key of mine as it
// is, and the keys only theirs has; a key both have with different values
// keeps mine and is a conflict. The keys keep my order; keys only theirs has
// come after the key before them in their version.
Merged merge(const std::optional<QList<Value>>& base, const QList<Value>& mine, const QList<Value>& theirs);

// An ini file's lines as values keyed "[section]key"; lines that are
// neither a section nor a key (blank, comments) are not kept.
QList<Value> iniValues(QByteArrayView ini);
QByteArray iniText(const QList<Value>& values);
// A tab-separated table's cells keyed "row:column" (from 0).
QList<Value> tableCells(QByteArrayView table);
QByteArray tableText(const QList<Value>& cells);

// The two for a whole file: the ini or table text merged, with what the
// merge found.
struct MergedText {
    QByteArray text;
    Merged merged;
};
MergedText mergeIni(const std::optional<QByteArray>& base, const QByteArray& mine, const QByteArray& theirs);
MergedText mergeTable(const std::optional<QByteArray>& base, const QByteArray& mine, const QByteArray& theirs);

} // namespace KeyedMerge
