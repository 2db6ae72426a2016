#pragma once

#include "accounts/memberrecord.h"

#include <QList>
#include <QString>

// The accounts file: one member a line, nine tab-separated fields, no header.
namespace AccountsFile {

QString fileName();
QString path();

QList<MemberRecord> parse(QByteArrayView content);
QByteArray format(const QList<MemberRecord>& members);

} // namespace AccountsFile
