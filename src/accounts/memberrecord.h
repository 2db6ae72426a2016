#pragma once

#include <QString>
#include <QStringList>
#include <array>

// One member's account: nine text columns, kept exactly as typed or loaded.
struct MemberRecord {
    enum Column { First, Last, Sex, Ft, In, Birthday, Youth, Wt, PW, ColumnCount };

    std::array<QString, ColumnCount> cells;

    QString& operator[](int column) { return cells[column]; }
    const QString& operator[](int column) const { return cells[column]; }

    // "First Last": the name that the member's log file is named after.
    QString name() const { return cells[First] + u' ' + cells[Last]; }
    bool hasPassword() const { return cells[PW] != noPasswordMarker(); }

    static QString noPasswordMarker() { return QStringLiteral("90807"); }

    QStringList toList() const { return QStringList(cells.begin(), cells.end()); }
    static MemberRecord fromList(const QStringList& fields);

    bool operator==(const MemberRecord&) const = default;
};
