#pragma once

#include <QFont>
#include <QPainter>
#include <QString>

class QPagedPaintDevice;
class QTextDocument;

// Printed pages of 540 x 720 points: the text in blocks of 672 points at
// (36, 36) in a 492-point column, and on every page the footer "page N" at
// (40, 720) and the print stamp at (100, 720) in "Arial" 10.
namespace Pages {

constexpr double left = 36;
constexpr double top = 36;
constexpr double columnWidth = 492;
constexpr double blockHeight = 672;

// A font whose size is in points on the page.
QFont font(const QString& family, int points, bool bold);

// Short time, ", ", short date: taken once per printout.
QString stamp();

// The document's title, as a PDF file's Title and a print queue's job name.
// Given before anything is drawn.
void setTitle(QPagedPaintDevice* device, const QString& title);

// Draws pages one after the other, each with its footer. The painter works
// in points on the page.
class Writer {
public:
    Writer(QPagedPaintDevice* device, const QString& stamp);
    // False when nothing can be drawn on the device (a file that cannot be written).
    bool isActive() const { return m_painter.isActive(); }
    QPainter& painter() { return m_painter; }

    // Ends the page under way, if any, and starts the next.
    void newPage();
    // Lays `text` out in the column (it is changed for that) and draws it from
    // the top of a new page on. Where the text ends on its last page.
    double drawDocument(QTextDocument& text);
    // Ends the last page (an empty printout is one page with its footer).
    bool finish();

private:
    void drawFooter();

    QPagedPaintDevice* m_device;
    QString m_stamp;
    QPainter m_painter;
    int m_page = 0;
};

// A whole document on its own pages; false when nothing could be drawn.
bool draw(QPagedPaintDevice* device, QTextDocument& text, const QString& stamp);

} // namespace Pages
