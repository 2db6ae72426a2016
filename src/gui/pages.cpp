#include "gui/pages.h"

#include "core/clock.h"
#include "gui/printing.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace Pages {


QFont font(const QString& family, int points, bool bold)
{
    // The painter works in points, so a pixel here is a point on paper.
    QFont f(family);
    f.setStyleHint(family == u"Courier" ? QFont::TypeWriter : QFont::SansSerif);
    f.setPixelSize(points);
    f.setBold(bold);
    return f;
}

QString stamp()
{
    return core::Clock::shortTime() + QStringLiteral(", ") + core::Clock::shortDate();
}

void setTitle(QPagedPaintDevice* device, const QString& title)
{
    if (auto* writer = dynamic_cast<QPdfWriter*>(device))
        writer->setTitle(title);
    else
        Printing::setDocumentName(device, title);
}

namespace {
// A paragraph that runs on over a page break becomes two paragraphs there.
// The layout draws a paragraph whole wherever any of it shows, so without
// this its lines before the break would also be in the next page's output,
// out of sight but there for copying, searching and screen readers.
void splitAtPageBreaks(QTextDocument& text)
{
    QAbstractTextDocumentLayout* layout = text.documentLayout();
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        const double top = layout->blockBoundingRect(block).top();
        const QTextLayout* lines = block.layout();
        for (int i = 1; i < lines->lineCount(); ++i) {
            const int before = int((top + lines->lineAt(i - 1).y()) / blockHeight);
            if (int((top + lines->lineAt(i).y()) / blockHeight) != before) {
                QTextCursor at(block);
                at.setPosition(block.position() + lines->lineAt(i).textStart());
                at.insertBlock();
                break;
            }
        }
    }
}
} // namespace

Writer::Writer(QPagedPaintDevice* device, const QString& stamp)
    : m_device(device)
    , m_stamp(stamp)
    , m_painter(device)
{
    if (m_painter.isActive())
        m_painter.scale(device->logicalDpiX() / 72.0, device->logicalDpiY() / 72.0);
}

void Writer::drawFooter()
{
    m_painter.setFont(font(QStringLiteral("Arial"), 10, false));
    m_painter.setPen(Qt::black);
    m_painter.drawText(QPointF(40, 720), QCoreApplication::translate("Pages", "page %1").arg(m_page));
    m_painter.drawText(QPointF(100, 720), m_stamp);
}

void Writer::newPage()
{
    if (m_page > 0) {
        drawFooter();
        m_device->newPage();
    }
    ++m_page;
}

double Writer::drawDocument(QTextDocument& text)
{
    text.setDocumentMargin(0);
    text.setPageSize(QSizeF(columnWidth, blockHeight));
    splitAtPageBreaks(text);
    const int pages = qMax(1, text.pageCount());
    for (int page = 0; page < pages; ++page) {
        newPage();
        m_painter.save();
        m_painter.translate(left, top - page * blockHeight);
        const QRectF block(0, page * blockHeight, columnWidth, blockHeight);
        m_painter.setClipRect(block);
        // A line that starts at the very end of a block has been moved to the
        // next page; leaving it out here keeps it from being drawn clipped.
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = block.adjusted(0, 0, 0, -1);
        context.palette.setColor(QPalette::Text, Qt::black);
        text.documentLayout()->draw(&m_painter, context);
        m_painter.restore();
    }
    return top + std::max(0.0, text.documentLayout()->documentSize().height() - (pages - 1) * blockHeight);
}

bool Writer::finish()
{
    if (m_page == 0)
        ++m_page;
    drawFooter();
    return m_painter.end();
}

bool draw(QPagedPaintDevice* device, QTextDocument& text, const QString& stamp)
{
    Writer writer(device, stamp);
    if (!writer.isActive())
        return false;
    writer.drawDocument(text);
    return writer.finish();
}

} // namespace Pages
