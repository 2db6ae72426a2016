#pragma once

#include "gui/singlewindow.h"

#include <QMainWindow>

class QMenu;
class QTextEdit;
class SpellHighlighter;

// The Help window: the help text in an editable, spell-checked area, with a
// menu bar of its own whose File menu prints it.
class Help : public SingleWindow<Help, QMainWindow> {
    Q_OBJECT
public:
    // `editMenu`: the program's Edit menu, shared with the main windows.
    explicit Help(QMenu* editMenu);

    QTextEdit* textArea() const { return m_text; }
    SpellHighlighter* spelling() const { return m_spelling; }

    // Prints the text area's current content and closes the window, whether
    // the user printed or cancelled.
    void FilePrintHelp();

private:
    QTextEdit* m_text = nullptr;
    SpellHighlighter* m_spelling = nullptr;
};
