/*
 * Builds the layouts' shapes from widgets rather than painting them. A line is a child widget
 * whose background is filled with the colour set on its palette's Window role. A FilledRect is a
 * plain box frame that uses the same role for its fill, and fill() reads that role back.
 */
#include "gui/shapes.h"

namespace ui {

QWidget* line(QWidget* parent, const char* name, QPoint from, QPoint to, int thickness, const QColor& colour)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QLatin1StringView(name));
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    // The thickness is centred on the line. Thickness 3 gives half 1, so a horizontal line at y 10
    // covers 9 to 11. Thickness 4 gives half 2, so it covers 8 to 11, reaching one pixel further
    // on the upper side.
    const int half = thickness / 2;
    // Only equal y values count as horizontal. Any other pair is placed as vertical from from.x(),
    // whatever to.x() is.
    if (from.y() == to.y())
        w->setGeometry(qMin(from.x(), to.x()), from.y() - half, qAbs(to.x() - from.x()), thickness);
    else
        w->setGeometry(from.x() - half, qMin(from.y(), to.y()), thickness, qAbs(to.y() - from.y()));
    return w;
}

FilledRect::FilledRect(QWidget* parent, const char* name, QRect place)
    : QFrame(parent)
{
    setObjectName(QLatin1StringView(name));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // Without auto-fill the Window colour set by setFill() would not be painted behind the frame.
    setAutoFillBackground(true);
    QPalette p = palette();
    // WindowText is the colour the frame draws its box with, so the border is black whatever
    // palette the style gives.
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setGeometry(place);
}

void FilledRect::setFill(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    // Repaints at once, so a new fill shows without waiting for another repaint.
    update();
}

QColor FilledRect::fill() const
{
    return palette().color(QPalette::Window);
}

} // namespace ui
