/*
 * Shows the program's message boxes through Dialogs::get(), which uses the built-in message-box
 * set unless install() has put another Dialogs in its place; the save and read error reports below
 * go through whichever set is current, so a test can install its own and see them without a
 * window.
 */
#include "dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

namespace {

QString title()
{
    return QStringLiteral("Tarnwell");
}

class WidgetDialogs final : public Dialogs {
public:
    void message(QWidget* parent, const QString& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, title(), text, QMessageBox::Ok, parent);
        box.exec();
    }

    bool confirm(QWidget* parent, const QString& text) override
    {
        QMessageBox box(QMessageBox::Warning, title(), text, QMessageBox::Ok | QMessageBox::Cancel, parent);
        // Cancel is the default, so pressing Enter on a warning does not confirm it.
        box.setDefaultButton(QMessageBox::Cancel);
        return box.exec() == QMessageBox::Ok;
    }

    void error(QWidget* parent, const QString& text) override
    {
        QMessageBox box(QMessageBox::Critical, title(), text, QMessageBox::Ok, parent);
        box.exec();
    }
};

// The installed pointer lives in a function-local static, so it starts null and the message boxes
// are used until install() is called.
Dialogs*& installed()
{
    static Dialogs* dialogs = nullptr;
    return dialogs;
}

} // namespace

Dialogs& Dialogs::get()
{
    static WidgetDialogs real;
    // install(nullptr) brings back the message boxes.
    return installed() ? *installed() : real;
}

void Dialogs::install(Dialogs* dialogs)
{
    installed() = dialogs;
}

void reportSaveError(QWidget* parent, const QString& path, const QString& reason)
{
    // The path is shown with the platform's own separators.
    Dialogs::get().error(parent, QCoreApplication::translate("Dialogs", "Tarnwell could not save the file %1.\n\n%2\n\n"
                                                                        "Your data is still in the program; the next "
                                                                        "change tries to save it again.")
                                     .arg(QDir::toNativeSeparators(path), reason));
}

void reportReadError(QWidget* parent, const QString& path, const QString& reason)
{
    Dialogs::get().error(parent, QCoreApplication::translate("Dialogs", "Tarnwell could not read the file %1.\n\n%2")
                                     .arg(QDir::toNativeSeparators(path), reason));
}
