#include "log/csv.h"

#include "log/chartmath.h"
#include "core/numbers.h"
#include "log/logfile.h"

#include <QCoreApplication>

namespace Csv {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Csv", text);
}

QString quoted(QStringView field)
{
    if (!field.contains(u',') && !field.contains(u'"') && !field.contains(u'\n') && !field.contains(u'\r') &&
        !field.contains(u';'))
        return field.toString();
    QString out = field.toString();
    out.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + out + u'"';
}

} // namespace

QByteArray exportLog(const QList<LogRow>& rows, const QLocale& locale, QDate today)
{
    QString out = QStringLiteral("date,weight_lb,comment\r\n");
    for (const LogRow& row : rows) {
        const QString cell = row.cell(LogRow::Date).toString();
        const auto date = ChartMath::parseDate(cell, locale, today);
        out += quoted(date ? date->toString(Qt::ISODate) : cell) + u',' + quoted(row.cell(LogRow::Weight)) +
               u',' + quoted(row.cell(LogRow::Comment)) + QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

QList<QStringList> parse(const QString& text, QChar separator)
{
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool inQuotes = false, fieldStarted = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            if (c == u'"') {
                if (i + 1 < n && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                field += c;
            }
        } else if (c == u'"' && field.isEmpty()) {
            inQuotes = true;
            fieldStarted = true;
        } else if (c == separator) {
            record << field;
            field.clear();
            fieldStarted = true;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            if (fieldStarted || !field.isEmpty() || !record.isEmpty()) {
                record << field;
                records << record;
            }
            record.clear();
            field.clear();
            fieldStarted = false;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    if (fieldStarted || !field.isEmpty() || !record.isEmpty()) {
        record << field;
        records << record;
    }
    return records;
}

Import importLog(QByteArrayView content, const QLocale& locale)
{
    Import result;
    QString text = QString::fromUtf8(content);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QString header = text.section(u'\n', 0, 0);
    const QChar separator = header.contains(u';') && !header.contains(u',') ? u';' : u',';
    const QList<QStringList> records = parse(text, separator);
    if (records.isEmpty()) {
        result.error = tr("The file is empty.");
        return result;
    }
    QStringList names;
    for (const QString& name : records.first())
        names << name.trimmed().toLower();
    const qsizetype dateAt = names.indexOf(QStringLiteral("date"));
    const qsizetype weightAt = names.indexOf(QStringLiteral("weight_lb"));
    const qsizetype commentAt = names.indexOf(QStringLiteral("comment"));
    if (dateAt < 0 || weightAt < 0) {
        result.error = tr("The first line must name the columns date, weight_lb and comment.");
        return result;
    }
    for (qsizetype r = 1; r < records.size(); ++r) {
        const QStringList& f = records[r];
        const QString line = f.join(separator);
        if (f.size() != names.size()) {
            result.rejected.append(
                {int(r + 1), line, tr("%1 fields instead of %2").arg(f.size()).arg(names.size())});
            continue;
        }
        QString weight = f[weightAt].trimmed();
        // A decimal comma is a decimal point to the log.
        if (weight.count(u',') == 1 && !weight.contains(u'.'))
            weight.replace(u',', u'.');
        if (!(core::leadingNumber(weight) > 0)) {
            result.rejected.append({int(r + 1), line, tr("the weight is not a number above 0")});
            continue;
        }
        QString date = f[dateAt].trimmed();
        const QDate iso = QDate::fromString(date, Qt::ISODate);
        if (iso.isValid() && date.size() == 10)
            date = LogFile::dateText(locale.toString(iso, QLocale::ShortFormat));
        if (date.isEmpty()) {
            result.rejected.append({int(r + 1), line, tr("there is no date")});
            continue;
        }
        result.rows.append(LogRow(date, weight, commentAt >= 0 ? f[commentAt] : QString()));
    }
    return result;
}

} // namespace Csv
