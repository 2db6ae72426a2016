#pragma once

#include <QString>

class QPagedPaintDevice;
class QTextDocument;

// Draws the help text in pages of 540 x 720 points: the text in "Courier" 10
// bold, blocks of 672 points at (36, 36) in a 492-point column, and on every
// page the footer "page N" at (40, 720) and the print stamp at (100, 720) in
// "Arial" 10.
void drawHelpPages(QPagedPaintDevice* device, const QTextDocument& text, const QString& stamp);

// Short time, ", ", short date: the stamp every page of one printout carries.
QString printStamp();
