/*
 * Splits text into CSV records in one pass, tracking whether it is inside quotes, with doubled
 * quotes inside and CR, LF or CRLF line ends; each record keeps its starting line and raw text.
 * separatorOf separately picks the likeliest field separator.
 */
#include "log/csvrecords.h"

namespace Csv {

QList<Record> parse(const QString& text, QChar separator, bool keepEmpty)
{
    QList<Record> records;
    QStringList record;
    QString field;
    bool inQuotes = false, fieldStarted = false;
    int line = 1, recordLine = 1;
    qsizetype recordStart = 0;
    // A record is kept when it has a field or a started empty field; a blank line becomes an empty
    // record only with keepEmpty, and never at the text's end.
    const auto endRecord = [&](qsizetype end) {
        if (fieldStarted || !field.isEmpty() || !record.isEmpty()) {
            record << field;
            records.append({recordLine, record, text.mid(recordStart, end - recordStart)});
        } else if (keepEmpty && end < text.size()) {
            records.append({recordLine, {}, {}});
        }
        record.clear();
        field.clear();
        fieldStarted = false;
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (!fieldStarted && record.isEmpty() && field.isEmpty() && !inQuotes) {
            recordLine = line;
            recordStart = i;
        }
        if (inQuotes) {
            if (c == u'"') {
                if (i + 1 < n && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                // Newlines inside quotes still count, so later records report their true file
                // line.
                if (c == u'\n')
                    ++line;
                field += c;
            }
        } else if (c == u'"' && field.trimmed().isEmpty()) {
            inQuotes = true;
            fieldStarted = true;
            field.clear();
        } else if (c == separator) {
            record << field;
            field.clear();
            fieldStarted = true;
        } else if (c == u'\r' || c == u'\n') {
            const qsizetype end = i;
            // CRLF ends one record and counts one line.
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            endRecord(end);
            ++line;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    endRecord(n);
    return records;
}

QChar separatorOf(QStringView firstLines)
{
    QChar separator = u',';
    // Commas win ties: three commas and three semicolons give a comma.
    qsizetype most = firstLines.count(u',');
    for (QChar s : {QChar(u';'), QChar(u'\t')})
        if (firstLines.count(s) > most) {
            separator = s;
            most = firstLines.count(s);
        }
    return separator;
}

} // namespace Csv
