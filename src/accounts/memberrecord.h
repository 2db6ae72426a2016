#pragma once

#include "passwords/digest.h"

#include <QString>
#include <QStringList>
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
    bool hasPassword() const { return cells[PW] != Passwords::noPasswordMarker(); }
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
