#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QWidget;

// The Edit menu's commands (Undo, Cut, Copy, Paste, Delete, Select All).
// They act on whichever text field or text area has the keyboard focus and
// are enabled only while they apply to it. Every window that shows an Edit
// menu shows the same one.
class EditActions : public QObject {
    Q_OBJECT
public:
    explicit EditActions(QObject* parent = nullptr);
    ~EditActions() override;

    QMenu* menu() const { return m_menu; }
    QAction* undo() const { return m_undo; }
    QAction* cut() const { return m_cut; }
    QAction* copy() const { return m_copy; }
    QAction* paste() const { return m_paste; }
    QAction* clear() const { return m_clear; }
    QAction* selectAll() const { return m_selectAll; }

    // The text control the commands act on, or nullptr.
    QWidget* target() const { return m_target; }

public slots:
    void refresh();

private:
    void setTarget(QWidget* widget);

    QMenu* m_menu = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_cut = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_paste = nullptr;
    QAction* m_clear = nullptr;
    QAction* m_selectAll = nullptr;
    QPointer<QWidget> m_target;
    QList<QMetaObject::Connection> m_targetConnections;
};
