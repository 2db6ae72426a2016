/*
 * Prints the help from a clone of the given document, so restyling every character to bold
 * 10-point black never alters the on-screen text. The shared page code then adds the translated
 * title and draws the pages.
 */
#include "help/ui/helpprint.h"

#include "gui/pages.h"

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

void drawHelpPages(QPagedPaintDevice* device, const QTextDocument& text, const QString& stamp)
{
    std::unique_ptr<QTextDocument> doc(text.clone());
    QTextCursor all(doc.get());
    all.select(QTextCursor::Document);
    QTextCharFormat body;
    body.setFont(Pages::font(QStringLiteral("Courier"), 10, true));
    body.setForeground(Qt::black);
    all.mergeCharFormat(body);
    doc->setDefaultFont(body.font());
    Pages::setTitle(device, QCoreApplication::translate("Help", "Tarnwell Help"));
    Pages::draw(device, *doc, stamp);
}
