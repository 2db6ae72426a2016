#pragma once

#include "passwords/digest.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>

// One member's account: nine text columns, kept exactly as typed or loaded.
struct MemberRecord {
    enum Column { First, Last, Sex, Ft, In, Birthday, Youth, Wt, PW, ColumnCount };

    std::array<QString, ColumnCount> cells;
    // Fields after the ninth, as read (from the tab before them on): kept and
    // written back unchanged.
    QString tail;

    QString& operator[](int column) { return cells[column]; }
    const QString& operator[](int column) const { return cells[column]; }

    // "First Last": the name that the member's log file is named after.
    QString name() const { return cells[First] + u' ' + cells[Last]; }
    // The PW cell as compared: spaces around it (a file edited by hand) are
    // no part of it. The file keeps the cell as it is. A cell of spaces is
    // empty, and an empty cell means no password, as when it is read.
    QString passwordCell() const { return cells[PW].trimmed(); }
    bool hasPassword() const
    {
        const QString cell = passwordCell();
        return !cell.isEmpty() && cell != Passwords::noPasswordMarker();
    }
    // A PW cell that is neither the marker nor a digest: no password can be
    // checked against it.
    bool passwordDamaged() const
    {
        const QString cell = passwordCell();
        return hasPassword() && !std::all_of(cell.begin(), cell.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    }
    // The Youth column as the form writes it: "True" for a youth. The ideal
    // weight reads it differently (IdealWeight::countsAsYouth).
    bool isYouth() const { return cells[Youth] == u"True"; }
    static QString youthCell(bool youth) { return youth ? QStringLiteral("True") : QStringLiteral("False"); }

    QStringList toList() const { return QStringList(cells.begin(), cells.end()); }
    static MemberRecord fromList(const QStringList& fields);

    bool operator==(const MemberRecord&) const = default;
};

// The ages, in months, that the youth table covers.
namespace YouthAge {
constexpr qint32 first = 24;
constexpr qint32 last = 240;
inline bool inRange(qint32 months)
{
    return months >= first && months <= last;
}
} // namespace YouthAge
