/*
 * Dialogs::get returns either a Dialogs installed from outside or the built-in WidgetDialogs,
 * which shows each request as a modal QMessageBox or QFileDialog. install swaps the implementation
 * for every later get call, and null brings the built-in one back. The report functions turn file
 * failures into translated error messages with the path in native separators, and return whether
 * the operation went fine, so a caller can test and report in one step.
 */
#include "app/ui/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

QString title()
{
    return QStringLiteral("Tarnwell");
}

class WidgetDialogs final : public Dialogs {
public:
    void message(QWidget* parent, const QString& text) override
    {
        // A plain message: no icon and only an Ok button.
        QMessageBox box(QMessageBox::NoIcon, title(), text, QMessageBox::Ok, parent);
        box.exec();
    }

    bool confirm(QWidget* parent, const QString& text) override
    {
        QMessageBox box(QMessageBox::Warning, title(), text, QMessageBox::Ok | QMessageBox::Cancel, parent);
        // Cancel is the default button, so pressing Enter does not confirm.
        box.setDefaultButton(QMessageBox::Cancel);
        return box.exec() == QMessageBox::Ok;
    }

    void error(QWidget* parent, const QString& text) override
    {
        QMessageBox box(QMessageBox::Critical, title(), text, QMessageBox::Ok, parent);
        box.exec();
    }

    QString saveFileName(QWidget* parent, const QString& caption, const QString& suggestion,
                         const QString& filter) override
    {
        // QFileDialog returns an empty string when the user cancels.
        return QFileDialog::getSaveFileName(parent, caption, suggestion, filter);
    }

    QString openFileName(QWidget* parent, const QString& caption, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
    }

    Answer alert(QWidget* parent, const QString& heading, const QString& message, const QString& explanation,
                 const QString& alternate) override
    {
        // Here the heading becomes the window title in place of the fixed title.
        QMessageBox box(QMessageBox::Question, heading, message, QMessageBox::Ok | QMessageBox::Cancel,
                        parent);
        box.setTextFormat(Qt::PlainText);
        box.setInformativeText(explanation);
        // Texts from outside are shown as they are, never as markup.
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            label->setTextFormat(Qt::PlainText);
        // The alternate button is told apart by its pointer once the box closes.
        QPushButton* other = box.addButton(alternate, QMessageBox::ActionRole);
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
        if (box.clickedButton() == other)
            return Answer::Alternate;
        // Closing the box any way but Ok or the alternate button, Escape included, counts as
        // Cancel.
        return box.clickedButton() == box.button(QMessageBox::Ok) ? Answer::Action : Answer::Cancel;
    }
};

Dialogs*& installed()
{
    // The installed pointer is not owned here.
    static Dialogs* dialogs = nullptr;
    return dialogs;
}

} // namespace

Dialogs& Dialogs::get()
{
    // The built-in implementation is made on first call and lives until the program exits.
    static WidgetDialogs real;
    return installed() ? *installed() : real;
}

void Dialogs::install(Dialogs* dialogs)
{
    // Passing nullptr makes get return the built-in dialogs again.
    installed() = dialogs;
}

void reportSaveError(QWidget* parent, const QString& path, const QString& reason)
{
    Dialogs::get().error(parent, QCoreApplication::translate("Dialogs",
                                                             "Tarnwell could not save the file %1.\n\n%2\n\n"
                                                             "Your data is still in the program; the next "
                                                             "change tries to save it again.")
                                     .arg(QDir::toNativeSeparators(path), reason));
}

void reportReadError(QWidget* parent, const QString& path, const QString& reason)
{
    Dialogs::get().error(parent,
                         QCoreApplication::translate("Dialogs", "Tarnwell could not read the file %1.\n\n%2")
                             .arg(QDir::toNativeSeparators(path), reason));
}

void reportRemoveError(QWidget* parent, const QString& path, const QString& reason)
{
    Dialogs::get().error(parent,
                         QCoreApplication::translate("Dialogs", "Tarnwell could not delete the file %1.\n\n%2")
                             .arg(QDir::toNativeSeparators(path), reason));
}

bool report(QWidget* parent, const core::FileResult& result)
{
    // A failed write is always reported as a save error for its path.
    if (result.ok())
        return true;
    reportSaveError(parent, result.path, result.error);
    return false;
}

bool report(QWidget* parent, const QString& path, const core::FileRead& read)
{
    // Only Failed counts as an error; every other status is taken as success.
    if (read.status != core::FileRead::Failed)
        return true;
    reportReadError(parent, path, read.error);
    return false;
}
