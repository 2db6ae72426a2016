#pragma once

#include "memberrecord.h"

#include <QList>
#include <QString>

// The accounts file: one member a line, nine tab-separated fields, no header.
namespace AccountsFile {

QString fileName();
QString path();

struct Loaded {
    QList<MemberRecord> members;
    bool failed = false; // the file exists but could not be read
    QString error;
};

Loaded load(const QString& path);
QByteArray format(const QList<MemberRecord>& members);
// Returns the reason when the file could not be written, else empty.
QString save(const QString& path, const QList<MemberRecord>& members);

} // namespace AccountsFile
