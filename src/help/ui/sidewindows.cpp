/*
 * Builds three small fixed-size windows: internet references, an about box and a self-test box.
 * Each constructor sets up its frame through fixedWindow and places labels and buttons at fixed
 * coordinates. Link buttons go through opensUrl to the system's URL handler. Site addresses, the
 * version and the author's address come from build settings compiled into the program.
 */
#include "help/ui/sidewindows.h"

#include "gui/ui.h"
#include "buildsettings.h"
#include "update/ui/updatewindow.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace {

// The frame gets only a title, a system menu and a close button, and a fixed size, so none of
// these windows can be resized, minimised or maximised.
void fixedWindow(QWidget* w, const char* name, const QString& title, QSize size)
{
    w->setObjectName(QLatin1StringView(name));
    w->setWindowTitle(title);
    w->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowCloseButtonHint);
    w->setFixedSize(size);
}

void opensUrl(QPushButton* button, const QString& url)
{
    // The button is the connection's context, so the connection ends when the button is destroyed.
    // The URL string is captured by value.
    QObject::connect(button, &QPushButton::clicked, button, [url] { QDesktopServices::openUrl(QUrl(url)); });
}

// Build settings are byte strings and are decoded as UTF-8.
QString setting(const char* value)
{
    return QString::fromUtf8(value);
}

} // namespace

Reference::Reference()
{
    fixedWindow(this, "Reference", tr("Internet References"), {270, 190});
    QLabel* text = ui::label(
        this, "StaticText1", tr("Here are three \"ideal weight\" references available on the Internet."),
        {20, 19, 230, 52}, ui::font(QStringLiteral("Helvetica Neue"), -1, true), Qt::AlignCenter);
    text->setWordWrap(true);
    ui::shrinkToFit(text);
    const QFont bold12 = ui::arial(12, true);
    // Each address is the configured site with a fixed path appended directly, with no separator
    // added between them.
    opensUrl(ui::button(this, "Reference1", tr("Reference 1"), {75, 84, 120, 22}, bold12),
             setting(BuildSettings::Reference1Site) + QStringLiteral("/ideal-weight/body.htm"));
    opensUrl(ui::button(this, "Reference2", tr("Reference 2"), {75, 116, 120, 22}, bold12),
             setting(BuildSettings::Reference2Site) + QStringLiteral("/nccdphp/dnpa/bmi/index.htm"));
    opensUrl(ui::button(this, "Reference3", tr("Reference 3"), {75, 148, 120, 22}, bold12),
             setting(BuildSettings::Reference3Site) +
                 QStringLiteral("/links/calculators/body_massindex_chart.htm"));
}

AboutBox::AboutBox()
{
    fixedWindow(this, "AboutBox", tr("About..."), {267, 258});
    const QFont bold12 = ui::arial(12, true);
    ui::label(this, "StaticText1", tr("Tarnwell"), {20, 20, 227, 45}, ui::arial(30, true), Qt::AlignCenter);
    ui::label(this, "StaticText3", tr("Version:"), {78, 60, 56, 20}, bold12);
    ui::label(this, "StaticText4", setting(BuildSettings::LongVersion), {123, 60, 65, 20}, bold12,
              Qt::AlignRight | Qt::AlignVCenter);
    QLabel* credits =
        ui::label(this, "StaticText2", tr("Developed by\nThe Tarn team\n\nSr. Beta Tester\nOur families"),
                  {81, 92, 104, 87}, ui::font(), Qt::AlignCenter);
    credits->setWordWrap(true);
    // A longer translation takes the window's width before it wraps.
    ui::fitCentred(credits, {81, 92, 104, 87}, 12, 255);
    const QFont bold = ui::font({}, -1, true);
    // The mailto: prefix hands the author's address to the user's mail program through the same
    // URL handler.
    opensUrl(ui::button(this, "PushButton1", tr("Email Author"), {73, 184, 120, 21}, bold),
             QStringLiteral("mailto:") + setting(BuildSettings::AuthorEmail));
    opensUrl(ui::button(this, "PushButton2", tr("Visit Web Site"), {73, 217, 120, 21}, bold),
             setting(BuildSettings::WebSite));
}

selfTest::selfTest()
{
    fixedWindow(this, "selfTest", tr("Self Test"), {231, 99});
    const QFont bold12 = ui::arial(12, true);
    ui::label(this, "StaticText1", tr("Version:"), {55, 19, 55, 22}, bold12);
    ui::label(this, "StaticText2", setting(BuildSettings::LongVersion), {114, 19, 61, 22}, bold12,
              Qt::AlignRight | Qt::AlignVCenter);
    QPushButton* check = ui::button(this, "PushButton1", tr("Check for Updates"), {45, 51, 140, 22}, bold12);
    check->setDefault(true);
    connect(check, &QPushButton::clicked, this, &selfTest::PushButton1_Action);
}

void selfTest::keyPressEvent(QKeyEvent* event)
{
    // Keys that ui::pressDefaultButton reports as handled stop here. All other keys take the usual
    // path.
    if (!ui::pressDefaultButton(this, event))
        SingleWindow::keyPressEvent(event);
}

void selfTest::PushButton1_Action()
{
    // The check starts as the Update window is made; this window closes then
    // and does not come back.
    updateWindow check;
    close();
    // exec runs its own event loop and returns only when the Update window closes. The stack
    // object is destroyed after that.
    check.exec();
}
