#pragma once

#include <QString>

class QPagedPaintDevice;
class QTextDocument;

// The help text in "Courier" 10 bold on numbered, stamped pages.
void drawHelpPages(QPagedPaintDevice* device, const QTextDocument& text, const QString& stamp);
