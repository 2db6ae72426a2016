#include "update/updatedoc.h"

#include "core/numbers.h"

#include <QCoreApplication>

namespace UpdateDoc {

QString startTag(const QString& name)
{
    return u'<' + name + u'>';
}

QString endTag(const QString& name)
{
    return QStringLiteral("</") + name + u'>';
}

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
    return value.compare(u"Yes", Qt::CaseInsensitive) == 0;
}

QString upgradeMessage(const QString& newVersion, const QString& runningVersion, bool free)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("UpdateDoc", text); };
    QString message = tr("Version ") + newVersion + tr(" is now available. ") +
                      tr("(You are using version ") + runningVersion + tr(".) ");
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
    return tr("There was a communication error ") + tr("with the website. Please try ") +
           tr("again later. (Code: ") + QString::number(code) + tr(")");
}

bool isHttpStatusError(int code)
{
    return (code >= 201 && code <= 299) || (code >= 401 && code <= 499);
}

QString shownDescription(const QString& description)
{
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
