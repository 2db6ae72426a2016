/*
 * Reads the update description page and turns its values into what the upgrade prompt shows and
 * compares. The page bytes are first decoded to text by decodePage. returnValue then pulls tag
 * values out by a plain case-insensitive substring search, and shownVersion, isCurrent, isFree and
 * shownDescription normalize them for display or comparison. unifiedLineEnds serves both
 * shownVersion and shownDescription, so every form of line end counts the same in both. The
 * message builders only join translated pieces under the "UpdateDoc" context.
 */
#include "update/updatedoc.h"

#include "core/numbers.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace UpdateDoc {

QString startTag(const QString& name)
{
    return u'<' + name + u'>';
}

QString endTag(const QString& name)
{
    return QStringLiteral("</") + name + u'>';
}

// The end tag is searched for only from just past the start tag, so a stray end tag before it is
// skipped. For name "V" in "</V><V>1.2</V>", s is 4, a is 7, e is 10 and the value is "1.2". A
// nested tag of the same name is not counted: the first end tag after the start closes the value.
QString returnValue(const QString& page, const QString& name)
{
    const QString start = startTag(name);
    const qsizetype s = page.indexOf(start, 0, Qt::CaseInsensitive);
    if (s < 0)
        return {};
    const qsizetype a = s + start.size();
    const qsizetype e = page.indexOf(endTag(name), a, Qt::CaseInsensitive);
    if (e < 0)
        return {};
    return page.mid(a, e - a);
}

QString shownVersion(const QString& value)
{
    // Line ends are unified first, so " 2.1\r\nnotes" gives "2.1". With no line end, indexOf
    // returns -1, and left(-1) keeps the whole text.
    const QString text = unifiedLineEnds(value.trimmed());
    return text.left(text.indexOf(u'\n')).trimmed();
}

bool isCurrent(const QString& published, int major, int minor, int bug)
{
    const QStringList fields = published.split(u'.');
    const int running[3] = {major, minor, bug};
    for (int k = 0; k < 3; ++k) {
        const QString field = k < fields.size() ? fields[k] : QString();
        if (core::leadingNumber(field) != running[k])
            return false;
    }
    return true;
}

bool isFree(const QString& value)
{
    // The whole value must be the word, so surrounding blanks or "Yes, free" count as not free.
    return value.compare(u"Yes", Qt::CaseInsensitive) == 0;
}

QString upgradeMessage(const QString& newVersion, const QString& runningVersion, bool free)
{
    // Each piece is translated on its own under the "UpdateDoc" context, so a translation has to
    // keep the same split and carry its own spaces between pieces.
    auto tr = [](const char* text) { return QCoreApplication::translate("UpdateDoc", text); };
    QString message = tr("Version ") + newVersion + tr(" is now available. ") +
                      tr("(You are using version ") + runningVersion + tr(".) ");
    // The flag only chooses the wording: a free upgrade offers the update itself, a paid one the
    // trial version.
    if (free)
        message += tr("This is a free upgrade. ") + tr("Would you like to automatically download ") +
                   tr("this update (using your web browser)?");
    else
        message += tr("This is a paid upgrade. ") + tr("Would you like to automatically download ") +
                   tr("the trial version (using your web browser)?");
    return message;
}

QString errorMessage(int code)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("UpdateDoc", text); };
    // The code is appended as a plain number, outside any translated piece.
    return tr("There was a communication error ") + tr("with the website. Please try ") +
           tr("again later. (Code: ") + QString::number(code) + tr(")");
}

namespace {

QByteArray unquoted(const QByteArray& value)
{
    const QByteArray v = value.trimmed();
    // Quotes come off only when the same quote character opens and closes the value: "'utf-8'"
    // gives utf-8, while a value opened with one kind of quote and closed with the other stays as
    // it is. A single quote character alone is kept.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.mid(1, v.size() - 2).trimmed();
    return v;
}

// The charset parameter of a Content-Type value ("text/xml; charset=...").
QByteArray headerCharset(const QByteArray& contentType)
{
    const QList<QByteArray> parts = contentType.split(';');
    // Starting at 1 skips the media type. Parameter names are matched in any letter case, and the
    // first charset parameter wins.
    for (qsizetype k = 1; k < parts.size(); ++k) {
        const qsizetype eq = parts[k].indexOf('=');
        if (eq >= 0 && parts[k].left(eq).trimmed().compare("charset", Qt::CaseInsensitive) == 0)
            return unquoted(parts[k].mid(eq + 1));
    }
    return {};
}

bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The encoding an XML declaration at the start of the page names
// (<?xml version="1.0" encoding="..."?>); blanks and a UTF-8 byte order mark
// may come before it.
QByteArray declaredEncoding(const QByteArray& content)
{
    // Skipping a leading byte order mark and blanks lets a page that starts with either still be
    // read for its declaration.
    qsizetype i = content.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < content.size() && isXmlSpace(content[i]))
        ++i;
    if (content.mid(i, 5) != "<?xml")
        return {};
    // The declaration is the text between "<?xml" and the first "?>" after it; with no "?>" there
    // is none.
    const qsizetype end = content.indexOf("?>", i);
    if (end < 0)
        return {};
    const QByteArray declaration = content.mid(i + 5, end - i - 5);
    // The first "encoding" anywhere in the declaration is taken. Blanks, "=", blanks and a quoted
    // value must then follow in that order. Anything else yields an empty name, and decodePage
    // falls back to UTF-8.
    qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return {};
    at += 8;
    while (at < declaration.size() && isXmlSpace(declaration[at]))
        ++at;
    if (at >= declaration.size() || declaration[at] != '=')
        return {};
    ++at;
    while (at < declaration.size() && isXmlSpace(declaration[at]))
        ++at;
    if (at >= declaration.size() || (declaration[at] != '"' && declaration[at] != '\''))
        return {};
    // The value must close with the same quote character that opened it.
    const qsizetype close = declaration.indexOf(declaration[at], at + 1);
    if (close < 0)
        return {};
    return declaration.mid(at + 1, close - at - 1).trimmed();
}

bool isLineEnd(QChar c)
{
    // CR and LF each count alone here; unifiedLineEnds is what joins a CR LF pair into one line
    // end.
    switch (c.unicode()) {
    case u'\n':
    case u'\r':
    case 0x0B:   // vertical tab
    case 0x0C:   // form feed
    case 0x85:   // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

} // namespace

QString decodePage(const QByteArray& content, const QByteArray& contentType)
{
    // The declaration is consulted only when the header names no charset at all. A header naming a
    // charset the decoder does not know goes straight to UTF-8, not to the declaration.
    QByteArray charset = headerCharset(contentType);
    if (charset.isEmpty())
        charset = declaredEncoding(content);
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid())
            return decoder.decode(content);
    }
    return QString::fromUtf8(content);
}

QString unifiedLineEnds(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!isLineEnd(c)) {
            out += c;
            continue;
        }
        // Skipping the LF after a CR turns the pair into one LF, while LF CR stays two. For
        // example, "a\r\n\rb" becomes "a\n\nb".
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        out += u'\n';
    }
    return out;
}

QString shownDescription(const QString& text)
{
    const QString description = unifiedLineEnds(text);
    constexpr qsizetype maxChars = 2000;
    constexpr int maxLines = 20;
    constexpr qsizetype maxWord = 80;
    QString out;
    int lines = 1;
    qsizetype word = 0;
    bool cut = false;
    for (qsizetype i = 0; i < description.size(); ++i) {
        const QChar c = description[i];
        if (i >= maxChars || (c == u'\n' && lines >= maxLines)) {
            cut = true;
            break;
        }
        if (c == u'\n') {
            ++lines;
            word = 0;
        } else if (c.isSpace()) {
            word = 0;
        } else if (++word > maxWord) {
            out += QChar(0x200B); // a place the line may break
            word = 1;
        }
        out += c;
    }
    if (cut)
        out += QChar(0x2026);
    return out;
}

} // namespace UpdateDoc
