#pragma once

#include "app/singlewindow.h"
#include "memberlistmodel.h"

#include <QMainWindow>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The Members window: the list of the household's members, the buttons that
// act on them and the member form below the buttons.
class Accounts : public SingleWindow<Accounts, QMainWindow> {
    Q_OBJECT
public:
    Accounts();

    MemberListModel* members() const { return m_members; }
    QTableView* listBox() const { return m_list; }
    // The selected row of the member list, -1 when none.
    int selectedRow() const;
    void selectRow(int row);
    void clearSelection();

    // Loads and saves the accounts file. savePlist reports a failure to the
    // user and returns false; the members in memory stay as they are.
    void getPlist();
    bool savePlist();

    void updateTitlePosition();
    void hideFields();
    void showFields();
    void showFields2();
    void showFields3();
    void emptyFields();
    void ResetButtons();
    void ResetButtons1();

    QString ThisName;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void setFormVisible(const QList<QWidget*>& widgets, bool visible);
    void Event_Open();

    MemberListModel* m_members = nullptr;
    QTableView* m_list = nullptr;
    QLabel* m_lastNameCaption = nullptr;
    QLabel* m_sexCaption = nullptr;
    QLabel* m_heightCaption = nullptr;
    QLabel* m_instructions = nullptr;
    QPushButton* m_selectMember = nullptr;
    QPushButton* m_newMember = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_changePassword = nullptr;
    QPushButton* m_deleteRow = nullptr;

    // The member form.
    QLineEdit* m_firstName = nullptr;
    QLineEdit* m_lastName = nullptr;
    QLineEdit* m_sex = nullptr;
    QLineEdit* m_feet = nullptr;
    QLineEdit* m_inch = nullptr;
    QLineEdit* m_bday = nullptr;
    QCheckBox* m_youth = nullptr;
    QLineEdit* m_goal = nullptr;
    QLineEdit* m_code = nullptr;
    QLabel* m_passwordLabel = nullptr;
    QLabel* m_ftCaption = nullptr;
    QLabel* m_inCaption = nullptr;
    QLabel* m_lbsCaption = nullptr;
    QList<QWidget*> m_nameRow;     // "Name:", "First", "Last", the two name fields
    QList<QWidget*> m_accountRows; // sex, height, birthday, youth, goal with their labels
    QList<QWidget*> m_passwordRow; // "Password:", "1-5 letters", the password field
};
