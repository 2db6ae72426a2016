#pragma once

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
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
    // Remembers the texts it read: they must outlive the reader (a log's
    // cells, as UTF-8).
    std::optional<QDate> operator()(QByteArrayView cell);
    // Reads without remembering, for a text that does not stay.
    std::optional<QDate> parse(QStringView cell) const;

private:

    QLocale m_locale;
    QDate m_today;
    int m_latestYear = 0; // of two-digit years: next year
    QString m_format;
    bool m_quick = false;
    QStringList m_months;
    bool m_twoDigitYears = false;
    QHash<QByteArrayView, std::optional<QDate>> m_known;
    bool m_hasLast = false;
    QByteArrayView m_lastText;
    std::optional<QDate> m_last;
};

// A log keeps one date form whoever opens it: the form its rows are written
// in, found from the rows themselves. A form is given as a locale whose
// short date it is.

// The forms a log may be written in: the desktop's first, then those of
// other common desktops, each form once.
QList<QLocale> forms(const QLocale& desktop);

// The form of a log's date cells: the one under which the most of them read
// (all of them, in a log written in one form); among those, the one under
// which the dates run in order the most, then over the shortest time (a log
// of twelve days is not one of twelve months); then the desktop's. A log
// with no dated row is in the desktop's form.
QLocale formOf(const QList<QStringView>& cells, const QLocale& desktop, QDate today);
// The same for `count` cells given one by one (only some are looked at).
QLocale formOf(qsizetype count, const std::function<QString(qsizetype)>& cell, const QLocale& desktop, QDate today);

// The date cell of `date` in `form`: its short date with "-" for "/", or
// yyyy-MM-dd when that would not read back as the same date.
QString cellOf(QDate date, const QLocale& form, QDate today);

} // namespace LogDate
