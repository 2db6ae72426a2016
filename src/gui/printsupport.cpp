// What the printing module gives the program.
#include "gui/printmodule.h"

#include <QPrintDialog>
#include <QPrinter>

// The plugin's exported object. Q_PLUGIN_METADATA and Q_INTERFACES tie it to the PrintModule
// interface id, so the loaded module can be cast to PrintModule.
class PlatformPrinting : public QObject, public PrintModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TARNWELL_PRINT_MODULE_IID)
    Q_INTERFACES(PrintModule)
public:
    bool print(QWidget* parent, const std::function<void(QPagedPaintDevice*)>& draw) override
    {
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer, parent);
        // On cancel `draw` is never called.
        if (dialog.exec() != QDialog::Accepted)
            return false;
        draw(&printer);
        return true;
    }
    void setDocumentName(QPagedPaintDevice* device, const QString& name) override
    {
        // A device that is not a QPrinter, such as a PDF writer, makes the cast null and is left
        // as it is.
        if (auto* printer = dynamic_cast<QPrinter*>(device))
            printer->setDocName(name);
    }
};

#include "printsupport.moc"
