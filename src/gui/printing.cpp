#include "gui/printing.h"

#include <QPrintDialog>
#include <QPrinter>

namespace Printing {

namespace {
Runner& replacement()
{
    static Runner runner;
    return runner;
}
} // namespace

bool print(QWidget* parent, const Draw& draw)
{
    if (replacement())
        return replacement()(parent, draw);
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    draw(&printer);
    return true;
}

void setRunner(Runner runner)
{
    replacement() = std::move(runner);
}

} // namespace Printing
