/*
 * Keeps one Edit menu's six actions enabled to match the focused QLineEdit, QTextEdit or
 * QPlainTextEdit, and sends each triggered action to that widget. setTarget follows the
 * application's focus and treats any other widget as no target. It also connects the target's
 * text, selection and undo signals to refresh, which recomputes every action's state through
 * canDo. Clipboard changes and every triggered action refresh as well, and apply passes a command
 * to the handler for the widget's type.
 */
#include "gui/editactions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

bool clipboardHasText()
{
    // mimeData can be null, for instance when the clipboard is unavailable, so it is checked
    // before hasText.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

// One flag per action; all stay false when there is no text target.
struct Can {
    bool undo = false, cut = false, copy = false, paste = false, clear = false, selectAll = false;
};

// A null or non-text widget fails every qobject_cast and gets all false.
Can canDo(QWidget* w)
{
    Can can;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        const bool writable = !e->isReadOnly();
        // Copy and Cut are allowed only in Normal echo mode, so text shown as dots or hidden is
        // never put on the clipboard.
        const bool visibleText = e->echoMode() == QLineEdit::Normal;
        can.undo = writable && e->isUndoAvailable();
        can.copy = visibleText && e->hasSelectedText();
        can.cut = can.copy && writable;
        // Delete needs only a writable field and a selection, so it works in password fields where
        // Cut does not.
        can.clear = writable && e->hasSelectedText();
        can.paste = writable && clipboardHasText();
        // Select All is offered only while something is left unselected: with "abc" and "ab"
        // selected, 2 < 3 enables it, and with all three selected it is off.
        can.selectAll = !e->text().isEmpty() && e->selectedText().size() < e->text().size();
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        const bool writable = !t->isReadOnly();
        const bool selected = t->textCursor().hasSelection();
        can.undo = writable && t->document()->isUndoAvailable();
        can.copy = selected;
        can.cut = selected && writable;
        can.clear = selected && writable;
        can.paste = writable && t->canPaste();
        // Text areas keep Select All enabled even when everything is selected; only an empty
        // document disables it.
        can.selectAll = !t->document()->isEmpty();
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        const bool writable = !p->isReadOnly();
        const bool selected = p->textCursor().hasSelection();
        can.undo = writable && p->document()->isUndoAvailable();
        can.copy = selected;
        can.cut = selected && writable;
        can.clear = selected && writable;
        can.paste = writable && p->canPaste();
        can.selectAll = !p->document()->isEmpty();
    }
    return can;
}

// Calls the handler that matches the widget's type; a null or other widget does nothing.
template <class Line, class Text, class Plain> void apply(QWidget* w, Line line, Text text, Plain plain)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        line(e);
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        text(t);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        plain(p);
}

QAction* makeAction(QMenu* menu, const char* name, const QString& caption, const QKeySequence& keys)
{
    auto* a = menu->addAction(caption);
    a->setObjectName(QLatin1StringView(name));
    a->setShortcut(keys);
    // Every action starts disabled until the first refresh.
    a->setEnabled(false);
    return a;
}

void addSeparator(QMenu* menu, const char* name)
{
    menu->addSeparator()->setObjectName(QLatin1StringView(name));
}

} // namespace

EditActions::EditActions(QObject* parent)
    : QObject(parent)
{
    // The menu has no parent, so the destructor deletes it; its actions are the menu's children
    // and go with it.
    m_menu = new QMenu(tr("&Edit"));
    m_menu->setObjectName(QStringLiteral("EditMenu"));
    m_undo = makeAction(m_menu, "EditUndo", tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    addSeparator(m_menu, "UntitledMenu1");
    m_cut = makeAction(m_menu, "EditCut", tr("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    m_copy = makeAction(m_menu, "EditCopy", tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    m_paste = makeAction(m_menu, "EditPaste", tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    // Delete has no shortcut, so the Delete key stays with the focused widget.
    m_clear = makeAction(m_menu, "EditClear", tr("&Delete"), QKeySequence());
    addSeparator(m_menu, "UntitledMenu0");
    m_selectAll = makeAction(m_menu, "EditSelectAll", tr("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A));

    connect(m_undo, &QAction::triggered, this, [this] {
        apply(
            m_target, [](QLineEdit* e) { e->undo(); }, [](QTextEdit* t) { t->undo(); },
            [](QPlainTextEdit* p) { p->undo(); });
    });
    connect(m_cut, &QAction::triggered, this, [this] {
        apply(
            m_target, [](QLineEdit* e) { e->cut(); }, [](QTextEdit* t) { t->cut(); },
            [](QPlainTextEdit* p) { p->cut(); });
    });
    connect(m_copy, &QAction::triggered, this, [this] {
        apply(
            m_target, [](QLineEdit* e) { e->copy(); }, [](QTextEdit* t) { t->copy(); },
            [](QPlainTextEdit* p) { p->copy(); });
    });
    connect(m_paste, &QAction::triggered, this, [this] {
        apply(
            m_target, [](QLineEdit* e) { e->paste(); }, [](QTextEdit* t) { t->paste(); },
            [](QPlainTextEdit* p) { p->paste(); });
    });
    connect(m_clear, &QAction::triggered, this, [this] {
        apply(
            m_target, [](QLineEdit* e) { e->del(); },
            [](QTextEdit* t) { t->textCursor().removeSelectedText(); },
            [](QPlainTextEdit* p) { p->textCursor().removeSelectedText(); });
    });
    connect(m_selectAll, &QAction::triggered, this, [this] {
        apply(
            m_target, [](QLineEdit* e) { e->selectAll(); }, [](QTextEdit* t) { t->selectAll(); },
            [](QPlainTextEdit* p) { p->selectAll(); });
    });
    // These connections come after the command connections, so refresh runs once each command has
    // acted.
    for (QAction* a : m_menu->actions())
        connect(a, &QAction::triggered, this, &EditActions::refresh);

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { setTarget(now); });
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &EditActions::refresh);
    // Picks up whatever already has focus when the menu is built.
    setTarget(QApplication::focusWidget());
}

EditActions::~EditActions()
{
    delete m_menu;
}

void EditActions::setTarget(QWidget* widget)
{
    const bool isText = qobject_cast<QLineEdit*>(widget) || qobject_cast<QTextEdit*>(widget) ||
                        qobject_cast<QPlainTextEdit*>(widget);
    // Focus on a non-text widget clears the target, which disables all six actions.
    if (!isText)
        widget = nullptr;
    // The same target keeps its connections and only has its states recomputed.
    if (widget == m_target)
        return refresh();
    // The previous target's signals are disconnected, so a widget that lost focus no longer drives
    // refresh.
    for (const auto& c : std::as_const(m_targetConnections))
        disconnect(c);
    m_targetConnections.clear();
    // m_target is a QPointer, so it becomes null if the widget is destroyed, and canDo then
    // disables everything.
    m_target = widget;
    if (auto* e = qobject_cast<QLineEdit*>(widget)) {
        // A line edit is watched through its cursor, while the text areas report undo changes
        // through undoAvailable.
        m_targetConnections << connect(e, &QLineEdit::textChanged, this, &EditActions::refresh)
                            << connect(e, &QLineEdit::selectionChanged, this, &EditActions::refresh)
                            << connect(e, &QLineEdit::cursorPositionChanged, this, &EditActions::refresh);
    } else if (auto* t = qobject_cast<QTextEdit*>(widget)) {
        m_targetConnections << connect(t, &QTextEdit::textChanged, this, &EditActions::refresh)
                            << connect(t, &QTextEdit::selectionChanged, this, &EditActions::refresh)
                            << connect(t, &QTextEdit::undoAvailable, this, &EditActions::refresh);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(widget)) {
        m_targetConnections << connect(p, &QPlainTextEdit::textChanged, this, &EditActions::refresh)
                            << connect(p, &QPlainTextEdit::selectionChanged, this, &EditActions::refresh)
                            << connect(p, &QPlainTextEdit::undoAvailable, this, &EditActions::refresh);
    }
    refresh();
}

void EditActions::refresh()
{
    const Can can = canDo(m_target);
    m_undo->setEnabled(can.undo);
    m_cut->setEnabled(can.cut);
    m_copy->setEnabled(can.copy);
    m_paste->setEnabled(can.paste);
    m_clear->setEnabled(can.clear);
    m_selectAll->setEnabled(can.selectAll);
}
