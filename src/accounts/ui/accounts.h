#pragma once

#include "accounts/formmode.h"
#include "accounts/memberform.h"
#include "accounts/memberlistmodel.h"
#include "accounts/ui/accountslayout.h"
#include "gui/singlewindow.h"

#include <QMainWindow>
#include <optional>

class MemberList;
class MemberUnits;
class QTableView;

// The Members window: the household's members, the buttons that act on them
// and the member form below the buttons. What the form is doing is the
// FormMode value; the widgets only show it.
class Accounts : public SingleWindow<Accounts, QMainWindow> {
    Q_OBJECT
public:
    Accounts(MemberList* memberList, MemberUnits* units);

    MemberListModel* members() const;
    QTableView* listBox() const { return m_ui.list; }
    FormMode* form() const { return m_mode; }
    // A new member is being typed in: units chosen now are the new member's.
    bool typingNewMember() const { return m_mode->mode() == FormMode::NewMember; }
    int selectedRow() const;
    std::optional<MemberRecord> selectedMember() const;
    void selectRow(int row);
    void clearSelection();

    // Loads the accounts file; saves it, telling the user of a failure (the
    // members in memory stay as they are).
    void getPlist();
    bool savePlist();

    // Places the list captions for the number of members.
    void updateTitlePosition();
    // Hides every form label and field and shows the instructions.
    void hideFields();
    // Shows the whole form, for a new member.
    void showFields();
    // Shows the edit form: the account fields, without names and password.
    void showFields3();
    // Shows the password row, emptied, with the keyboard focus.
    void showFields2();
    void emptyFields();
    // The idle buttons: "New", the other four enabled, focus on the list.
    void ResetButtons();
    // The form's buttons: "OK" the default, the other four disabled.
    void ResetButtons1();
    void setNewMemberDefault(bool isDefault);

    // Back in front after the Member Data window closed: the form idle, the
    // first member selected.
    void comeBack();
    // In front with the keyboard in the list, the form as it was.
    void comeForward();

    // "Member Data": opens the selected member (after the password, if any).
    void SelectMember_Action();
    // "Edit": the selected member's account in the form.
    void Edit_Action();
    // "Change Password": the password row for the selected member.
    void ChangePassword_Action();
    // "Delete": removes the selected member and the member's log.
    void DeleteRow_Action();
    // "New" starts a new member; "OK" confirms what the form is doing.
    void NewMember_Action();

    // The name under test while a new member is checked.
    QString ThisName;

signals:
    // "Member Data" for `member`, whose password (if any) was given.
    void openRequested(const MemberRecord& member);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    MemberList* household() const { return m_members; }
    void showMode(FormMode::Mode mode);
    // What a name may hold, as the form says when it refuses a character.
    static QString nameRule();
    // The selected member; nothing, after telling the user to pick one, when
    // no row is selected.
    std::optional<MemberRecord> memberToActOn();
    // A new password confirmed in the retype dialog; false when cancelled.
    bool confirmNewPassword(const QString& lowered, const QString& prompt);
    MemberForm readForm() const;
    void showProblem(const FormProblem& problem);
    QLineEdit* fieldOf(MemberForm::Field field) const;
    void setFormVisible(const QList<QWidget*>& widgets, bool visible);
    void createMember();
    void saveEdit();
    void changePassword();
    // After an edit or a password change found its member gone.
    void memberMissing();
    // The window's opening steps: the accounts loaded, the first row selected.
    void Event_Open();

    // The height and goal fields, their captions and masks for the units
    // the form speaks in.
    void showUnits(const Units::Choice& units);
    // Units chosen while the form is open: its captions, and the height and
    // goal typed so far, follow at once.
    void followUnits(const Units::Choice& units);

    MemberList* m_members;
    MemberUnits* m_memberUnits;
    AccountsLayout m_ui;
    FormMode* m_mode = nullptr;
    Units::Choice m_units; // of the member in the form (a new member: the last chosen)
    MemberForm m_shown;    // the height and goal as the form was filled
    bool m_toldNameRule = false; // since the new member was started
    MemberForm m_filled;   // what the fields took of m_shown (a mask may cut it)
};
