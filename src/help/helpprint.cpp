#include "helpprint.h"

#include "core/clock.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

namespace {

constexpr double left = 36, top = 36, columnWidth = 492, blockHeight = 672;

QFont pointFont(const QString& family, bool bold, QFont::StyleHint hint)
{
    // The painter works in points, so a pixel here is a point on paper.
    QFont f(family);
    f.setStyleHint(hint);
    f.setPixelSize(10);
    f.setBold(bold);
    return f;
}

void drawFooter(QPainter& painter, int page, const QString& stamp)
{
    painter.setFont(pointFont(QStringLiteral("Arial"), false, QFont::SansSerif));
    painter.setPen(Qt::black);
    painter.drawText(QPointF(40, 720), QStringLiteral("page ") + QString::number(page));
    painter.drawText(QPointF(100, 720), stamp);
}

} // namespace

QString printStamp()
{
    return core::Clock::shortTime() + QStringLiteral(", ") + core::Clock::shortDate();
}

void drawHelpPages(QPagedPaintDevice* device, const QTextDocument& text, const QString& stamp)
{
    std::unique_ptr<QTextDocument> doc(text.clone());
    doc->setDocumentMargin(0);
    QTextCursor all(doc.get());
    all.select(QTextCursor::Document);
    QTextCharFormat body;
    body.setFont(pointFont(QStringLiteral("Courier"), true, QFont::TypeWriter));
    body.setForeground(Qt::black);
    all.mergeCharFormat(body);
    doc->setDefaultFont(body.font());
    doc->setPageSize(QSizeF(columnWidth, blockHeight));

    QPainter painter(device);
    painter.scale(device->logicalDpiX() / 72.0, device->logicalDpiY() / 72.0);
    const int pages = qMax(1, doc->pageCount());
    for (int page = 0; page < pages; ++page) {
        painter.save();
        painter.translate(left, top - page * blockHeight);
        const QRectF block(0, page * blockHeight, columnWidth, blockHeight);
        painter.setClipRect(block);
        // A line that starts at the very end of a block has been moved to the
        // next page; leaving it out here keeps it from being drawn clipped.
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = block.adjusted(0, 0, 0, -1);
        context.palette.setColor(QPalette::Text, Qt::black);
        doc->documentLayout()->draw(&painter, context);
        painter.restore();
        drawFooter(painter, page + 1, stamp);
        if (page + 1 < pages)
            device->newPage();
    }
}
