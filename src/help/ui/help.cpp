/*
 * Builds the Help window: a fixed-size frame around an editable text area filled with the
 * translated help, a spell-check highlighter on that text, and a menu bar whose File menu prints
 * it. Printing uses whatever the text area holds at that moment, including the user's edits, and
 * then closes the window.
 */
#include "help/ui/help.h"

#include "gui/menubar.h"
#include "gui/pages.h"
#include "gui/printing.h"
#include "help/ui/helpprint.h"
#include "help/helptext.h"
#include "help/ui/spellhighlighter.h"

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>

Help::Help(QMenu* editMenu)
{
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(tr("Tarnwell Help"));
    // CustomizeWindowHint with only these hints leaves out the minimise and maximise buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("HelpMenuBar"));
    auto* file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    QAction* print = file->addAction(tr("Print Help"));
    print->setObjectName(QStringLiteral("FilePrintHelp"));
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(print, &QAction::triggered, this, &Help::FilePrintHelp);
    // With a null editMenu the bar carries the File menu alone.
    if (editMenu)
        bar->addMenu(editMenu);
    setMenuBar(bar);
    openMenusWithF10(this, bar);

    auto* content = new QWidget(this);
    content->setFixedSize(400, 396);
    setCentralWidget(content);
    // With SetFixedSize the window takes its layout's size hint, so the 400 by 396 content area
    // fixes the size of the whole window.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    m_text = new QTextEdit(content);
    m_text->setObjectName(QStringLiteral("TextArea1"));
    m_text->setAccessibleName(tr("Help text"));
    // This leaves a 20-pixel margin on every side: 20 + 360 + 20 = 400 and 20 + 356 + 20 = 396.
    m_text->setGeometry(20, 20, 360, 356);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_text->setLineWrapMode(QTextEdit::WidgetWidth);
    m_text->setTabChangesFocus(true);
    m_text->setReadOnly(false);
    // The selection shows only while the window is active.
    QPalette colours = m_text->palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Active, QPalette::Base));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, colours.color(QPalette::Active, QPalette::Text));
    m_text->setPalette(colours);
    m_text->setPlainText(HelpText::text());
    m_spelling = new SpellHighlighter(m_text->document());
}

void Help::FilePrintHelp()
{
    // The stamp is taken once before printing starts, and that same value is what the page drawing
    // receives.
    const QString stamp = Pages::stamp();
    // The lambda captures stamp and this by reference, so it may only run while FilePrintHelp is
    // still executing.
    Printing::print(this,
                    [&](QPagedPaintDevice* device) { drawHelpPages(device, *m_text->document(), stamp); });
    close();
}
