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

// The published version as it is shown and compared: its first line,
// trimmed; empty when there is nothing but blanks.
QString shownVersion(const QString& value);

// Whether a published version is the running one: its first three
// "."-separated fields, read as numbers, equal major, minor and bug.
bool isCurrent(const QString& published, int major, int minor, int bug);

// "Yes" in any letter case means a free upgrade.
bool isFree(const QString& value);

// The upgrade prompt's message.
QString upgradeMessage(const QString& newVersion, const QString& runningVersion, bool free);

// The codes the communication error message shows are the HTTP status of a
// page sent with a status of 400 or above (whatever it holds), QNetworkReply's
// error numbers for other failures (1 connection refused, 2 connection closed
// before the whole page arrived, 3 host not found, 10 more than maxRedirects
// redirects, 11 a redirect away from the update server, ...) and these of
// Tarnwell's own:
enum OwnCode {
    PageTooLarge = 299, // the page is larger than maxPageBytes
    NoVersion = 1001,   // the page holds no CurrentVersion value
    NoClient = 1002,    // the HTTP client could not be loaded
};
constexpr qsizetype maxPageBytes = 1024 * 1024;
constexpr int maxRedirects = 5;

// The communication error message for an error code.
QString errorMessage(int code);

// The page's text: decoded by the charset the Content-Type header names,
// else by the encoding its XML declaration names, else as UTF-8 (also when
// the name is one Qt does not know).
QString decodePage(const QByteArray& content, const QByteArray& contentType);

// Every kind of line end (CR LF, a lone CR, VT, FF, NEL, U+2028, U+2029)
// made a LF.
QString unifiedLineEnds(const QString& text);

// The description as the upgrade prompt shows it: at most the first 2,000
// characters and 20 lines, an ellipsis where it was cut, overlong words
// broken so that the prompt keeps to the screen. Any kind of line end counts
// as one and is shown as a LF.
QString shownDescription(const QString& description);

} // namespace UpdateDoc
