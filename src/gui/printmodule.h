#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

// The printers live in a module of their own beside the program, with Qt's
// printing library: it is loaded when something is first printed, not at
// every start. A test has it built in.
class PrintModule {
public:
    virtual ~PrintModule() = default;
    // Shows the platform's print dialog; unless the user cancels, `draw`
    // paints the pages on the chosen printer. False when cancelled.
    virtual bool print(QWidget* parent, const std::function<void(QPagedPaintDevice*)>& draw) = 0;
    // Gives a printer the name of the document it prints; nothing for any
    // other device.
    virtual void setDocumentName(QPagedPaintDevice* device, const QString& name) = 0;

    static QString fileName() { return QStringLiteral("tarnwell_print.so"); }
};
#define TARNWELL_PRINT_MODULE_IID "org.tarnwell.PrintModule/1"
Q_DECLARE_INTERFACE(PrintModule, TARNWELL_PRINT_MODULE_IID)
