#pragma once

#include <QFont>
#include <QString>

class QPagedPaintDevice;
class QTextDocument;

// Printed pages of 540 x 720 points: the text in blocks of 672 points at
// (36, 36) in a 492-point column, and on every page the footer "page N" at
// (40, 720) and the print stamp at (100, 720) in "Arial" 10.
namespace Pages {

constexpr double columnWidth = 492;
constexpr double blockHeight = 672;

// A font whose size is in points on the page.
QFont font(const QString& family, int points, bool bold);

// Short time, ", ", short date: taken once per printout.
QString stamp();

// Lays `text` out in the column (it is changed for that) and draws it; false
// when nothing could be drawn on the device (a file that cannot be written).
bool draw(QPagedPaintDevice* device, QTextDocument& text, const QString& stamp);

} // namespace Pages
