#pragma once

#include "core/datafile.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Every message and question the program puts to the user goes through here,
// so that tests can read the exact text and give the answer.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A modal message box with an OK button.
    virtual void message(QWidget* parent, const QString& text) = 0;
    // OK and Cancel, a caution icon, Cancel the default. True for OK.
    virtual bool confirm(QWidget* parent, const QString& text) = 0;
    // Something went wrong with a file or the network.
    virtual void error(QWidget* parent, const QString& text) = 0;

    enum class Answer { Action, Cancel, Alternate };
    // A question with a title, a message, a smaller explanation under it and
    // three buttons: the standard affirmative one (the default), Cancel and
    // one captioned `alternate`. Every text is shown as plain text.
    virtual Answer alert(QWidget* parent, const QString& title, const QString& message,
                         const QString& explanation, const QString& alternate) = 0;

    // A question with one button per answer, the first the default and the
    // last the one Escape presses. The index of the answer.
    virtual int choose(QWidget* parent, const QString& text, const QStringList& answers) = 0;

    // The file dialogs: a file name, or empty when cancelled.
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& suggestion,
                                 const QString& filter) = 0;
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& filter) = 0;
    // A folder, starting at `start`; empty when cancelled.
    virtual QString folderName(QWidget* parent, const QString& caption, const QString& start) = 0;

    static Dialogs& get();
    // Replaces the dialogs (tests); nullptr puts the real ones back.
    static void install(Dialogs* dialogs);

    // Nobody is there to answer: the session is ending, or the program was
    // told to end. While set, nothing is shown: each text goes to the
    // standard error output and each question takes the answer that lets the
    // program end (OK, the default button, no file); a change that cannot be
    // saved is kept in a snapshot instead of asked about.
    static void setUnattended(bool unattended);
    static bool unattended();
};

// "Tarnwell could not save <file>: <reason>" and the like, in one wording.
void reportSaveError(QWidget* parent, const QString& path, const QString& reason);
// The same for a file written once when the user asked (a report, an
// export): nothing tries to write it again later.
void reportExportError(QWidget* parent, const QString& path, const QString& reason);
void reportReadError(QWidget* parent, const QString& path, const QString& reason);
void reportRemoveError(QWidget* parent, const QString& path, const QString& reason);

// Tells the user of a failed save or read; true when there was nothing to tell.
bool report(QWidget* parent, const core::FileResult& result);

// While `what` ("The last change to the log of Ann Lee") could not be saved,
// a window that is closing asks: try again, discard the change (kept in a
// snapshot first: `setAside` tells why it could not be, and then the user is
// asked again) or stay open. True: it may close, after `drop` when the
// change was discarded.
bool settleUnsaved(QWidget* parent, const QString& what, const std::function<core::FileResult()>& saveAgain,
                   const std::function<QString()>& setAside, const std::function<void()>& drop = {});
bool report(QWidget* parent, const QString& path, const core::FileRead& read);
