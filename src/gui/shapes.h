#pragma once

#include <QColor>
#include <QFrame>

// Drawn shapes of the fixed layouts: straight lines of a colour and thickness,
// and filled rectangles with a one-pixel black border.
namespace ui {

// A horizontal or vertical line from `from` to `to`.
QWidget* line(QWidget* parent, const char* name, QPoint from, QPoint to, int thickness, const QColor& colour);

class FilledRect : public QFrame {
    Q_OBJECT
public:
    FilledRect(QWidget* parent, const char* name, QRect place);
    void setFill(const QColor& colour);
    QColor fill() const;
};

} // namespace ui
