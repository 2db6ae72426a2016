#pragma once

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

// The dates of a log, for the log, the chart, the report and the importer.
namespace LogDate {

// The year a two-digit year (0-99) stands for in a date that was weighed:
// the latest such year that is not after next year.
int fullYear(int twoDigits, QDate today);

// A date cell as the log writes it: the locale's short date with "-" for
// "/", or else ISO "YYYY-MM-DD".
std::optional<QDate> parse(const QString& cell, const QLocale& locale, QDate today);

// parse() for many cells: the locale's format is looked at once. The
// texts must outlive the reader.
class Reader {
public:
    Reader(const QLocale& locale, QDate today);
    // Remembers the texts it read: they must outlive the reader (a log's cells).
    std::optional<QDate> operator()(QStringView cell);
    // Reads without remembering, for a text that does not stay.
    std::optional<QDate> parse(QStringView cell) const;

private:

    QLocale m_locale;
    QDate m_today;
    QString m_format;
    bool m_quick = false;
    QStringList m_months;
    bool m_twoDigitYears = false;
    QHash<QStringView, std::optional<QDate>> m_known;
    bool m_hasLast = false;
    QStringView m_lastText;
    std::optional<QDate> m_last;
};


} // namespace LogDate
