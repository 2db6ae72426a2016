#pragma once

#include <functional>

class QPagedPaintDevice;
class QString;
class QWidget;

// The platform's print dialog. Tests replace it with one that prints into a
// PDF file or cancels.
namespace Printing {

using Draw = std::function<void(QPagedPaintDevice*)>;
using Runner = std::function<bool(QWidget* parent, const Draw& draw)>;

// Shows the print dialog; unless the user cancels, `draw` paints the pages
// on the chosen printer. False when cancelled, or when printing is not
// there (the user is told).
bool print(QWidget* parent, const Draw& draw);

// Gives `device`, if it is a printer, the name of the document it prints.
void setDocumentName(QPagedPaintDevice* device, const QString& name);

// Replaces the dialog; an empty runner puts the real one back.
void setRunner(Runner runner);

} // namespace Printing
