#pragma once

#include <QString>

// The update description document: not XML, just the first occurrence of a
// few tag pairs anywhere in the text.
namespace UpdateDoc {

QString startTag(const QString& name);
QString endTag(const QString& name);

// The text between the first start tag called `name` (letter case ignored)
// and the first end tag behind it, verbatim; empty when either is missing.
QString returnValue(const QString& page, const QString& name);

// Whether a published version is the running one: its first three
// "."-separated fields, read as numbers, equal major, minor and bug.
bool isCurrent(const QString& published, int major, int minor, int bug);

// "Yes" in any letter case means a free upgrade.
bool isFree(const QString& value);

// The upgrade prompt's message.
QString upgradeMessage(const QString& newVersion, const QString& runningVersion, bool free);

// The communication error message for an HTTP client error code.
QString errorMessage(int code);

} // namespace UpdateDoc
