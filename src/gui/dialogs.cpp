/*
 * Implements the Dialogs interface twice: WidgetDialogs puts up Qt message boxes and file dialogs,
 * and UnattendedDialogs writes each text to standard error and answers at once. Dialogs::get
 * chooses one on every call, so a change of the unattended flag or of the installed dialogs takes
 * effect for the next message. The report functions and settleUnsaved build their wording here and
 * send it through get(), which means an installed test double or unattended mode receives every
 * text. settleUnsaved keeps asking until a retry succeeds, the change is discarded or the user
 * cancels.
 */
#include "gui/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

namespace {

// The window caption of the widget message boxes; alert uses its own heading instead.
QString title()
{
    return QStringLiteral("Tarnwell");
}

// A message box's icon is a picture only; a screen reader is given its meaning.
void nameIcon(QMessageBox& box)
{
    const char* meaning = nullptr;
    switch (box.icon()) {
    case QMessageBox::Warning:
        meaning = QT_TRANSLATE_NOOP("Dialogs", "Warning");
        break;
    case QMessageBox::Critical:
        meaning = QT_TRANSLATE_NOOP("Dialogs", "Error");
        break;
    case QMessageBox::Question:
        meaning = QT_TRANSLATE_NOOP("Dialogs", "Question");
        break;
    case QMessageBox::Information:
    case QMessageBox::NoIcon:
        break;
    }
    // The icon label is found by the object name Qt gives it inside QMessageBox; when no such
    // child exists, or the icon is Information or none, the box is left unchanged.
    auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
    if (icon && meaning)
        icon->setAccessibleName(QCoreApplication::translate("Dialogs", meaning));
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
        // Cancel is the default, so pressing Enter without choosing returns false.
        QMessageBox box(QMessageBox::Warning, title(), text, QMessageBox::Ok | QMessageBox::Cancel, parent);
        box.setDefaultButton(QMessageBox::Cancel);
        nameIcon(box);
        return box.exec() == QMessageBox::Ok;
    }

    void error(QWidget* parent, const QString& text) override
    {
        QMessageBox box(QMessageBox::Critical, title(), text, QMessageBox::Ok, parent);
        nameIcon(box);
        box.exec();
    }

    int choose(QWidget* parent, const QString& text, const QStringList& answers) override
    {
        QMessageBox box(QMessageBox::Warning, title(), text, QMessageBox::NoButton, parent);
        // Plain text, so a caller's text is never read as rich text.
        box.setTextFormat(Qt::PlainText);
        QList<QPushButton*> buttons;
        for (const QString& answer : answers)
            buttons << box.addButton(answer, QMessageBox::ActionRole);
        // The first answer is the default and the last is what Escape presses, as Dialogs::choose
        // promises.
        box.setDefaultButton(buttons.first());
        box.setEscapeButton(buttons.last());
        nameIcon(box);
        box.exec();
        // A clickedButton that is not one of the added buttons gives -1 from indexOf, which max
        // raises to 0, the first answer.
        return std::max<int>(0, int(buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()))));
    }

    QString saveFileName(QWidget* parent, const QString& caption, const QString& suggestion,
                         const QString& filter) override
    {
        return QFileDialog::getSaveFileName(parent, caption, suggestion, filter);
    }

    QString openFileName(QWidget* parent, const QString& caption, const QString& filter) override
    {
        // No start folder is given, so the dialog picks its own.
        return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
    }

    QString folderName(QWidget* parent, const QString& caption, const QString& start) override
    {
        return QFileDialog::getExistingDirectory(parent, caption, start);
    }

    Answer alert(QWidget* parent, const QString& heading, const QString& message, const QString& explanation,
                 const QString& alternate) override
    {
        // The heading becomes the window title, and the message is the main text.
        QMessageBox box(QMessageBox::Question, heading, message, QMessageBox::Ok | QMessageBox::Cancel,
                        parent);
        box.setTextFormat(Qt::PlainText);
        box.setInformativeText(explanation);
        // Texts from outside are shown as they are, never as markup.
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            label->setTextFormat(Qt::PlainText);
        // The extra button is added beside OK and Cancel, and it is told apart by its pointer
        // below.
        QPushButton* other = box.addButton(alternate, QMessageBox::ActionRole);
        box.setDefaultButton(QMessageBox::Ok);
        nameIcon(box);
        box.exec();
        if (box.clickedButton() == other)
            return Answer::Alternate;
        // Any close that is neither the extra button nor OK, such as Cancel or Escape, counts as
        // Cancel.
        return box.clickedButton() == box.button(QMessageBox::Ok) ? Answer::Action : Answer::Cancel;
    }
};

class UnattendedDialogs final : public Dialogs {
public:
    void message(QWidget*, const QString& text) override { say(text); }
    bool confirm(QWidget*, const QString& text) override
    {
        say(text);
        // True is OK, the answer that lets the program carry on to its end.
        return true;
    }
    void error(QWidget*, const QString& text) override { say(text); }
    int choose(QWidget*, const QString& text, const QStringList&) override
    {
        say(text);
        // Index 0 is the first answer, the one that is the default in the widget version.
        return 0;
    }
    // Empty names mean "cancelled" to every caller, so nothing is written or read.
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString openFileName(QWidget*, const QString&, const QString&) override { return {}; }
    QString folderName(QWidget*, const QString&, const QString&) override { return {}; }
    Answer alert(QWidget*, const QString& heading, const QString& message, const QString&, const QString&) override
    {
        say(heading + u'\n' + message);
        return Answer::Action;
    }

private:
    // qPrintable converts the text through the local 8-bit encoding for fprintf.
    static void say(const QString& text) { std::fprintf(stderr, "tarnwell: %s\n", qPrintable(text)); }
};

// A function-local static is created on first use, so it is ready even before main runs.
bool& unattendedFlag()
{
    static bool flag = false;
    return flag;
}

// The pointer does not own the dialogs; whoever installs them keeps them alive until
// install(nullptr).
Dialogs*& installed()
{
    static Dialogs* dialogs = nullptr;
    return dialogs;
}

} // namespace

// Unattended mode wins over an installed replacement, so even tests see no questions while it is
// set.
Dialogs& Dialogs::get()
{
    static WidgetDialogs real;
    static UnattendedDialogs nobody;
    if (unattendedFlag())
        return nobody;
    return installed() ? *installed() : real;
}

void Dialogs::install(Dialogs* dialogs)
{
    installed() = dialogs;
}

void Dialogs::setUnattended(bool unattended)
{
    unattendedFlag() = unattended;
}

bool Dialogs::unattended()
{
    return unattendedFlag();
}

// Unlike reportExportError, this wording says the data is still held and that the next change
// retries.
void reportSaveError(QWidget* parent, const QString& path, const QString& reason)
{
    Dialogs::get().error(parent, QCoreApplication::translate("Dialogs",
                                                             "Tarnwell could not save the file %1.\n\n%2\n\n"
                                                             "Your data is still in the program; the next "
                                                             "change tries to save it again.")
                                     .arg(QDir::toNativeSeparators(path), reason));
}

void reportExportError(QWidget* parent, const QString& path, const QString& reason)
{
    Dialogs::get().error(parent, QCoreApplication::translate("Dialogs", "Tarnwell could not save the file %1.\n\n%2")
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

// A successful result shows nothing and returns true.
bool report(QWidget* parent, const core::FileResult& result)
{
    if (result.ok())
        return true;
    reportSaveError(parent, result.path, result.error);
    return false;
}

bool settleUnsaved(QWidget* parent, const QString& what, const std::function<core::FileResult()>& saveAgain,
                   const std::function<QString()>& setAside, const std::function<void()>& drop)
{
    for (;;) {
        // The check is repeated on each pass, so a session that ends while the question is pending
        // is handled on the next loop.
        if (Dialogs::unattended()) {
            // In unattended mode the function always returns true: one retry, then a snapshot,
            // then drop.
            if (saveAgain().ok())
                return true;
            // Nobody to choose: the change goes into a snapshot, and is said to
            // be lost only when that fails too.
            if (const QString error = setAside(); !error.isEmpty())
                Dialogs::get().error(parent, QCoreApplication::translate(
                                                 "Dialogs", "%1 could not be kept in a snapshot either.\n\n%2")
                                                 .arg(what, error));
            if (drop)
                drop();
            return true;
        }
        // Answers are 0 for Try Again, 1 for Discard and 2 for Cancel; Escape picks the last one,
        // Cancel.
        const int answer = Dialogs::get().choose(
            parent,
            QCoreApplication::translate("Dialogs", "%1 could not be saved.\n\nTry to save it again, discard it (it is kept in a snapshot first when "
               "one can be made), or cancel and keep the window open?")
                .arg(what),
            {QCoreApplication::translate("Dialogs", "Try Again"), QCoreApplication::translate("Dialogs", "Discard"), QCoreApplication::translate("Dialogs", "Cancel")});
        if (answer == 0) {
            // A failed retry is shown as a save error, and the loop then asks again.
            if (report(parent, saveAgain()))
                return true;
        } else if (answer == 1) {
            // An empty string from setAside means the snapshot was made; otherwise the user must
            // confirm, and Cancel there keeps the window open.
            if (const QString error = setAside(); !error.isEmpty() &&
                !Dialogs::get().confirm(parent, QCoreApplication::translate(
                                                    "Dialogs", "%1 could not be kept in a snapshot either.\n\n%2\n\n"
                                                               "Discard it all the same?")
                                                    .arg(what, error)))
                return false;
            // drop defaults to an empty function, which is why it is tested before the call.
            if (drop)
                drop();
            return true;
        } else {
            return false;
        }
    }
}

bool report(QWidget* parent, const QString& path, const core::FileRead& read)
{
    // Only Failed is reported; every other status counts as nothing to tell.
    if (read.status != core::FileRead::Failed)
        return true;
    reportReadError(parent, path, read.error);
    return false;
}
