#pragma once

#include "app/filemirror.h"
#include "app/singlewindow.h"
#include "memberform.h"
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
    void setNewMemberDefault(bool isDefault);
    // The form's Youth box: the youth state last put into the form.
    bool formYouthChecked() const;

    void SelectMember_Action();
    void Edit_Action();
    void ChangePassword_Action();
    void DeleteRow_Action();
    void NewMember_Action();

    QString ThisName;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildLayout();
    // Asks for the row's password when it has one; true when the right
    // password was given (or none is needed).
    bool askPassword(int row, const QString& prompt);
    // The selected row; -1, after telling the user to pick one, when none is.
    int rowToActOn();
    void setFormCaptions();
    // A new password confirmed in the retype dialog; false when cancelled.
    bool confirmNewPassword(const QString& lowered, const QString& prompt);
    MemberForm readForm() const;
    void showProblem(const FormProblem& problem);
    QLineEdit* fieldOf(MemberForm::Field field) const;
    void startForm();
    void createMember();
    void saveEdit();
    void changePassword();
    void commonEnd();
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

    // The member whose password was checked for the edit or password change
    // under way: only that row receives it, whatever is selected meanwhile.
    int m_formRow = -1;
    FileMirror m_file;
};
