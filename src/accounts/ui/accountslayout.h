#pragma once

#include <QCoreApplication>
#include <QList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

// The controls of the Members window at the places its layout gives them.
struct AccountsLayout {
    Q_DECLARE_TR_FUNCTIONS(Accounts)

public:
    // Builds the controls into `content` (600 x 296) with their keyboard
    // order; the form starts hidden.
    static AccountsLayout build(QWidget* content);

    QTableView* list = nullptr;
    QLabel* lastNameCaption = nullptr;
    QLabel* sexCaption = nullptr;
    QLabel* heightCaption = nullptr;
    QLabel* instructions = nullptr;
    QPushButton* selectMember = nullptr;
    QPushButton* newMember = nullptr;
    QPushButton* edit = nullptr;
    QPushButton* changePassword = nullptr;
    QPushButton* deleteRow = nullptr;

    // The member form.
    QLineEdit* firstName = nullptr;
    QLineEdit* lastName = nullptr;
    QLineEdit* sex = nullptr;
    QLineEdit* feet = nullptr;
    QLineEdit* inch = nullptr;
    QLineEdit* bday = nullptr;
    QCheckBox* youth = nullptr;
    QLineEdit* goal = nullptr;
    QLineEdit* code = nullptr;
    QLabel* passwordLabel = nullptr;
    QLabel* codeCaption = nullptr; // "1-5 letters"
    QLabel* ftCaption = nullptr;
    QLabel* inCaption = nullptr;
    QLabel* lbsCaption = nullptr;
    QList<QWidget*> nameRow;     // "Name:", "First", "Last", the two name fields
    QList<QWidget*> accountRows; // sex, height, birthday, youth, goal with their labels
    QList<QWidget*> passwordRow; // "Password:", "1-5 letters", the password field

    QList<QLineEdit*> textFields() const;
    // After the password caption's text changed: a caption longer than its
    // room moves the password field (and its "1-5 letters") right, as far as
    // the window allows, before any text is drawn smaller.
    void placePasswordRow(bool alone = false) const;
};
