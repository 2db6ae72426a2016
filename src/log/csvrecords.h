#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace Csv {

// The fields of a CSV text, records of fields, quotes resolved (a quote
// may follow spaces at a field's start); each record with the line it starts
// on and its text as written, without the line's end. Empty lines give no
// record, or one without fields when `keepEmpty` (for formats whose blank
// lines end a section).
struct Record {
    int line = 0;
    QStringList fields;
    QString text;
};
QList<Record> parse(const QString& text, QChar separator, bool keepEmpty = false);

// The separator a table's first lines use most: ",", ";" or a tab.
QChar separatorOf(QStringView firstLines);

} // namespace Csv
