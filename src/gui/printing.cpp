#include "gui/printing.h"

#include "core/modules.h"
#include "gui/dialogs.h"
#include "gui/printmodule.h"

#include <QCoreApplication>

namespace Printing {

namespace {
Runner& replacement()
{
    static Runner runner;
    return runner;
}

// The printing module; a print asked for without it is told why it cannot be.
PrintModule* module(QWidget* parent)
{
    QString why;
    PrintModule* m = core::module<PrintModule>(PrintModule::fileName(), &why);
    if (!m) {
        qWarning("Cannot load printing: %s", qPrintable(why));
        Dialogs::get().error(parent, QCoreApplication::translate("Printing", "Nothing can be printed: a part of "
                                                                              "Tarnwell is missing or damaged (%1).  "
                                                                              "Install Tarnwell again.")
                                         .arg(PrintModule::fileName()));
    }
    return m;
}
} // namespace

bool print(QWidget* parent, const Draw& draw)
{
    if (replacement())
        return replacement()(parent, draw);
    PrintModule* m = module(parent);
    return m && m->print(parent, draw);
}

void setDocumentName(QPagedPaintDevice* device, const QString& name)
{
    // Loaded here if a printer was made elsewhere (the chart's PDF).
    QString why;
    if (PrintModule* m = core::module<PrintModule>(PrintModule::fileName(), &why))
        m->setDocumentName(device, name);
}

void setRunner(Runner runner)
{
    replacement() = std::move(runner);
}

} // namespace Printing
