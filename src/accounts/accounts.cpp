/*
 * Lists the household's members from the accounts file in a table, and uses one form below it to
 * add a member, edit a member's details or change a password. Each button calls its *_Action
 * method. The "New" button doubles as "OK": NewMember_Action picks the step from the button's text
 * and the Module1 flags EditFlag and ChangePasswordFlag. m_formRow holds the row an open edit or
 * password change is for; Edit_Action and ChangePassword_Action set it, and ResetButtons returns
 * it to -1. Password dialogs hand back their result through Module1::PasswordTemp, and every
 * change is written back with savePlist.
 */
#include "accounts.h"

#include "accountsfile.h"
#include "app/app.h"
#include "app/dialogs.h"
#include "app/ui.h"
#include "core/clock.h"
#include "core/numbers.h"
#include "log/logfile.h"
#include "log/window1.h"
#include "module1.h"
#include "passwords/digest.h"
#include "passwords/passworddialogs.h"

#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {
const char* const instructionText =
    "If you are a member, click on your name and then click on the \"Member Data\" button.  If you want to "
    "be a "
    "member, click on the \"New\" button, fill out the  fields and click on the \"OK\" button.";
}

// The steps run in a fixed order: the menu bar and widgets first, then ResetButtons and
// clearSelection, which need the buttons and list to exist, then Event_Open, which loads the
// members and selects the first.
Accounts::Accounts()
{
    setObjectName(QStringLiteral("Accounts"));
    setWindowTitle(tr("Members"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    if (App* app = App::instance())
        app->installMenuBar(this);
    buildLayout();
    // Fixes the window to its layout's size hint, so it stays at the 600 by 296 content size and
    // cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The list's own opening steps, then the window's.
    ResetButtons();
    clearSelection();
    Event_Open();
}

// Places every widget by absolute pixel rectangles inside a fixed-size content widget, with no
// layouts. Moving or widening one widget means choosing new coordinates that clear its neighbours.
void Accounts::buildLayout()
{
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(600, 296);
    setCentralWidget(content);

    const QFont arial = ui::arial();
    const QFont arialBold = ui::arial(-1, true);
    const QFont system = ui::font();

    ui::label(content, "StaticText19", tr("        First Name"), {20, 17, 0, 0}, system);
    // These three captions are kept in members because updateTitlePosition shifts them sideways
    // when the list grows.
    m_lastNameCaption = ui::label(content, "StaticText21", tr("Last Name"), {273, 17, 0, 0}, system);
    m_sexCaption = ui::label(content, "StaticText22", tr("Sex"), {440, 17, 0, 0}, system);
    m_heightCaption = ui::label(content, "StaticText20", tr("  FT        IN"), {481, 17, 0, 0}, system);

    m_members = new MemberListModel(this);
    m_list = new QTableView(content);
    m_list->setObjectName(QStringLiteral("ListBox1"));
    m_list->setAccessibleName(tr("Members"));
    m_list->setModel(m_members);
    m_list->setFont(arial);
    m_list->setGeometry(20, 40, 560, 86);
    m_list->horizontalHeader()->hide();
    m_list->verticalHeader()->hide();
    m_list->setShowGrid(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setWordWrap(false);
    // Each row is the font's height plus 4 pixels; with the list's 86-pixel height this limits how
    // many rows show before the vertical scroll bar appears.
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 4);
    // Column widths are percentages of the inner width, truncated by integer division. For
    // example, with a frame of 1 pixel the width is 558, which gives 122, 279, 55, 50 and 50
    // pixels, two short of the total.
    const int width = m_list->width() - 2 * m_list->frameWidth();
    const int percent[] = {22, 50, 10, 9, 9};
    for (int c = 0; c < 5; ++c)
        m_list->setColumnWidth(c, width * percent[c] / 100);
    // The columns from Birthday to the end stay in the model, where savePlist and the actions read
    // them, but are not shown.
    for (int c = MemberRecord::Birthday; c < MemberRecord::ColumnCount; ++c)
        m_list->setColumnHidden(c, true);

    m_selectMember = ui::button(content, "SelectMember", tr("Member Data"), {20, 142, 100, 22}, arialBold);
    m_newMember = ui::button(content, "NewMember", tr("New"), {144, 142, 80, 22}, arialBold);
    m_edit = ui::button(content, "Edit", tr("Edit"), {248, 142, 80, 22}, arialBold);
    m_changePassword =
        ui::button(content, "ChangePassword", tr("Change Password"), {353, 142, 125, 22}, arialBold);
    m_deleteRow = ui::button(content, "DeleteRow", tr("Delete"), {500, 142, 80, 22}, arialBold);
    m_selectMember->setDefault(true);

    m_instructions = ui::label(content, "StaticText8", tr(instructionText), {116, 181, 377, 70}, system,
                               Qt::AlignHCenter | Qt::AlignTop);
    m_instructions->setWordWrap(true);

    // First row of the form: captions above the fields they name.
    const Qt::Alignment centred = Qt::AlignCenter;
    auto* firstCaption = ui::label(content, "StaticText10", tr("First"), {133, 172, 70, 18}, arial, centred);
    auto* lastCaption = ui::label(content, "StaticText11", tr("Last"), {208, 172, 83, 18}, arial, centred);
    auto* sexCaption = ui::label(content, "StaticText13", tr("M or F"), {323, 172, 60, 18}, arial, centred);
    m_ftCaption = ui::label(content, "StaticText4", tr("FT"), {430, 172, 30, 18}, arial, centred);
    m_inCaption = ui::label(content, "StaticText5", tr("IN"), {468, 172, 40, 18}, arial, centred);
    auto* nameLabel = ui::label(content, "StaticText1", tr("Name:"), {90, 193, 0, 0}, arial);
    m_firstName = ui::field(content, "FirstName", {133, 190, 70, 22}, tr("First name"),
                            QStringLiteral("&&&&&&&&&&&&&&&&"));
    m_lastName = ui::field(content, "LastName", {208, 190, 83, 22}, tr("Last name"),
                           QStringLiteral("&&&&&&&&&&&&&&&&"));
    auto* sexLabel = ui::label(content, "StaticText2", tr("Sex:"), {300, 193, 0, 0}, arial);
    m_sex = ui::field(content, "Sex", {333, 190, 40, 22}, tr("Sex, M or F"), QStringLiteral("?"),
                      Qt::AlignCenter);
    auto* heightLabel = ui::label(content, "StaticText3", tr("Height:"), {384, 193, 0, 0}, arial);
    m_feet = ui::field(content, "Feet", {430, 190, 30, 22}, tr("Height, feet"), QStringLiteral("#"),
                       Qt::AlignCenter);
    m_inch = ui::field(content, "Inch", {468, 190, 40, 22}, tr("Height, inches"), {}, Qt::AlignCenter);

    // Second row.
    auto* bdayCaption =
        ui::label(content, "StaticText12", tr("YYYY-MM-DD"), {113, 222, 100, 18}, arial, centred);
    auto* youthCaption = ui::label(content, "StaticText14", tr("Youth"), {216, 222, 46, 18}, arial, centred);
    m_lbsCaption = ui::label(content, "StaticText17", tr("Lbs."), {318, 222, 40, 18}, system, centred);
    auto* codeCaption =
        ui::label(content, "StaticText18", tr("1-5 letters"), {449, 222, 82, 18}, system, centred);
    auto* bdayLabel = ui::label(content, "StaticText6", tr("Birthday:"), {67, 245, 0, 0}, arial);
    m_bday = ui::field(content, "BDay", {123, 241, 80, 22}, tr("Birthday, YYYY-MM-DD"),
                       QStringLiteral("####-##-##"), Qt::AlignCenter);
    m_youth = new QCheckBox(content);
    m_youth->setObjectName(QStringLiteral("Youth"));
    m_youth->setToolTip(tr("ages 2 to 20"));
    m_youth->setAccessibleName(tr("Youth, ages 2 to 20"));
    m_youth->setGeometry(231, 242, m_youth->sizeHint().width(), 20);
    auto* goalLabel = ui::label(content, "StaticText7", tr("Wt Goal:"), {265, 244, 0, 0}, arial);
    m_goal = ui::field(content, "MyGoal", {318, 240, 40, 22}, tr("Weight goal, pounds"),
                       QStringLiteral("###"), Qt::AlignCenter);
    m_passwordLabel = ui::label(content, "StaticText9", tr("Password:"), {369, 244, 88, 0}, arial);
    m_code = ui::field(content, "Code", {459, 240, 62, 22}, tr("Password, 1 to 5 letters"),
                       QStringLiteral("?????"), Qt::AlignCenter);
    m_code->setToolTip(tr("1 to 5 lowercase letters"));
    // A password is never shown on screen; the retype dialog confirms it.
    m_code->setEchoMode(QLineEdit::Password);
    // Typing in feet, inches, goal or password makes "OK" the default button, so Return submits
    // the form. The name and sex fields are left out of this list.
    for (QLineEdit* typed : {m_feet, m_inch, m_goal, m_code})
        connect(typed, &QLineEdit::textEdited, this, [this] { setNewMemberDefault(true); });

    connect(m_selectMember, &QPushButton::clicked, this, &Accounts::SelectMember_Action);
    // A double-click on a member opens the member's data, as "Member Data" does.
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this] {
        // The enabled check matters because ResetButtons1 and Edit_Action disable "Member Data"
        // while the form is open. Without it, a double-click would open a member mid-edit.
        if (m_selectMember->isEnabled())
            SelectMember_Action();
    });
    connect(m_newMember, &QPushButton::clicked, this, &Accounts::NewMember_Action);
    connect(m_edit, &QPushButton::clicked, this, &Accounts::Edit_Action);
    connect(m_changePassword, &QPushButton::clicked, this, &Accounts::ChangePassword_Action);
    connect(m_deleteRow, &QPushButton::clicked, this, &Accounts::DeleteRow_Action);

    // These groups are what hideFields, showFields, showFields2 and showFields3 toggle.
    // showFields3 reaches m_passwordRow by index 1, so codeCaption must stay second.
    m_nameRow = {nameLabel, firstCaption, lastCaption, m_firstName, m_lastName};
    m_accountRows = {sexCaption, m_ftCaption, m_inCaption, sexLabel,     m_sex,        heightLabel,
                     m_feet,     m_inch,      bdayCaption, youthCaption, m_lbsCaption, bdayLabel,
                     m_bday,     m_youth,     goalLabel,   m_goal};
    m_passwordRow = {m_passwordLabel, codeCaption, m_code};
    hideFields();

    // Tab runs from the list through the form fields in screen order, then through the five
    // buttons.
    setTabOrder(m_list, m_firstName);
    QWidget* order[] = {m_firstName,      m_lastName, m_sex,  m_feet,         m_inch,      m_bday,
                        m_youth,          m_goal,     m_code, m_selectMember, m_newMember, m_edit,
                        m_changePassword, m_deleteRow};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}

// Reloads the list from the file and repositions the captions for its length. An empty file leaves
// nothing selected, so the actions then ask for a row.
void Accounts::Event_Open()
{
    getPlist();
    updateTitlePosition();
    m_instructions->show();
    m_list->setEnabled(true);
    if (m_members->rowCount() > 0)
        selectRow(0);
}

// Closing the member list ends the application, not just this window.
void Accounts::closeEvent(QCloseEvent* event)
{
    SingleWindow::closeEvent(event);
    if (App* app = App::instance())
        app->quit();
}

// Returns -1 when nothing is selected; the selection is single-row, so at most one row comes back.
int Accounts::selectedRow() const
{
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void Accounts::selectRow(int row)
{
    m_list->selectRow(row);
}

void Accounts::clearSelection()
{
    m_list->clearSelection();
    m_list->selectionModel()->clearCurrentIndex();
}

void Accounts::getPlist()
{
    // The parsed records replace the model's whole contents, so any unsaved change in the model is
    // lost.
    m_members->setMembers(AccountsFile::parse(m_file.read(this, AccountsFile::path()).data));
    update();
}

bool Accounts::savePlist()
{
    return m_file.write(this, AccountsFile::path(), AccountsFile::format(m_members->members()));
}

void Accounts::updateTitlePosition()
{
    // More than six members shifts the column captions left to follow the narrower columns. Last
    // Name, for example, moves from 273 (set in buildLayout) to 243 instead of 250. Sex moves to
    // 427 instead of 441, and the height caption to 465 instead of 481.
    const bool many = m_members->rowCount() > 6;
    m_heightCaption->move(many ? 465 : 481, m_heightCaption->y());
    m_lastNameCaption->move(many ? 243 : 250, m_lastNameCaption->y());
    m_sexCaption->move(many ? 427 : 441, m_sexCaption->y());
    m_list->viewport()->update();
}

void Accounts::setFormVisible(const QList<QWidget*>& widgets, bool visible)
{
    for (QWidget* w : widgets)
        w->setVisible(visible);
}

// The instructions take the form's place whenever the form is hidden.
void Accounts::hideFields()
{
    setFormVisible(m_nameRow, false);
    setFormVisible(m_accountRows, false);
    setFormVisible(m_passwordRow, false);
    m_instructions->show();
}

void Accounts::setFormCaptions()
{
    m_ftCaption->setText(tr("FT"));
    m_inCaption->setText(tr("IN"));
    m_lbsCaption->setText(tr("Lbs."));
}

void Accounts::showFields()
{
    setFormCaptions();
    setFormVisible(m_nameRow, true);
    setFormVisible(m_accountRows, true);
    setFormVisible(m_passwordRow, true);
    m_instructions->hide();
}

// Used for editing: names can't be changed, so the name row is hidden. The password caption is
// hidden; Edit_Action has already hidden the rest of the password row through hideFields.
void Accounts::showFields3()
{
    setFormCaptions();
    setFormVisible(m_accountRows, true);
    setFormVisible(m_nameRow, false);
    m_passwordRow[1]->hide(); // "1-5 letters"
    m_instructions->hide();
}

// Shows only the password row, clears it and focuses it for typing a new password. The other rows
// keep whatever visibility they had.
void Accounts::showFields2()
{
    setFormVisible(m_passwordRow, true);
    m_instructions->hide();
    m_code->clear();
    m_code->setFocus();
}

void Accounts::emptyFields()
{
    for (QLineEdit* e : {m_firstName, m_lastName, m_sex, m_feet, m_inch, m_bday, m_goal, m_code})
        e->clear();
    m_youth->setChecked(false);
}

// Returns the window to list mode. The button's label matters here, because NewMember_Action
// compares it with tr("OK") to tell a new form from a submitted one.
void Accounts::ResetButtons()
{
    m_formRow = -1;
    m_newMember->setText(tr("New"));
    for (QPushButton* b : {m_selectMember, m_edit, m_changePassword, m_deleteRow})
        b->setEnabled(true);
    setNewMemberDefault(false);
    m_list->setFocus();
}

// Puts the window in form mode. It changes neither m_formRow nor the Module1 flags, which the
// calling action sets.
void Accounts::ResetButtons1()
{
    m_newMember->setText(tr("OK"));
    for (QPushButton* b : {m_selectMember, m_edit, m_changePassword, m_deleteRow})
        b->setEnabled(false);
    setNewMemberDefault(true);
}

void Accounts::setNewMemberDefault(bool isDefault)
{
    // Return presses "OK" while the form wants it, else "Member Data".
    m_newMember->setDefault(isDefault);
    m_selectMember->setDefault(!isDefault);
}

bool Accounts::formYouthChecked() const
{
    return m_youth->isChecked();
}

void Accounts::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter go to whichever button is default; other keys go to the base window.
    if (!ui::pressDefaultButton(this, event))
        SingleWindow::keyPressEvent(event);
}

int Accounts::rowToActOn()
{
    const int row = selectedRow();
    if (row < 0)
        Dialogs::get().message(this, tr("First, click on a member row!"));
    return row;
}

// A member stored with the no-password marker passes without a dialog. Otherwise the dialog must
// be accepted and leave Module1::PasswordTemp equal to the stored number. For example, stored
// "123456" passes only when PasswordTemp is 123456. PasswordTemp is reset to 0 so a later check
// can't reuse it.
bool Accounts::askPassword(int row, const QString& prompt)
{
    const QString stored = m_members->member(row)[MemberRecord::PW];
    if (stored == Passwords::noPasswordMarker())
        return true;
    VerifyPassword dialog(this, stored);
    dialog.setPrompt(prompt);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (!accepted || QString::number(Module1::PasswordTemp) != stored)
        return false;
    Module1::PasswordTemp = 0;
    return true;
}

// Module1::Cypher gets the digest of the lowercased password before the retype dialog runs. The
// dialog must leave PasswordTemp equal to it. Cypher stays set afterwards, so callers store it as
// the member's PW.
bool Accounts::confirmNewPassword(const QString& lowered, const QString& prompt)
{
    Module1::Cypher = Passwords::digest(lowered);
    GetCode dialog(this);
    dialog.setPrompt(prompt);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (!accepted || Module1::Cypher != Module1::PasswordTemp)
        return false;
    Module1::PasswordTemp = 0;
    return true;
}

// Copies the chosen member into Module1's globals before Window1 opens the member. Months counts
// from the birthday to today's year and month.
void Accounts::SelectMember_Action()
{
    const QDate today = core::Clock::today();
    const int row = rowToActOn();
    if (row < 0)
        return;
    if (!askPassword(row, tr("Enter member's password")))
        return;
    const MemberRecord& m = m_members->member(row);
    Module1::MyName = m.name();
    Module1::MySex = m[MemberRecord::Sex];
    Module1::MyFoot = m[MemberRecord::Ft];
    Module1::MyInch = m[MemberRecord::In];
    Module1::MyBDay = m[MemberRecord::Birthday];
    Module1::MyYouth = m[MemberRecord::Youth];
    Module1::MyWtGoal = m[MemberRecord::Wt];
    Module1::Months = core::monthsOld(Module1::MyBDay, today.year(), today.month());
    ResetButtons();
    Window1::instance()->openMember();
}

// The list and the other buttons stay disabled while the prompt and the form are up.
// NoPasswordFlag is cleared on both the failed and the successful path.
void Accounts::Edit_Action()
{
    const int row = rowToActOn();
    if (row < 0)
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{m_list, m_selectMember, m_deleteRow, m_changePassword})
        w->setEnabled(false);
    const MemberRecord& m = m_members->member(row);
    if (!m.hasPassword())
        Module1::NoPasswordFlag = true;
    if (!askPassword(row, tr("Enter password"))) {
        ResetButtons1();
        Module1::NoPasswordFlag = false;
        return;
    }
    m_sex->setText(m[MemberRecord::Sex]);
    m_feet->setText(m[MemberRecord::Ft]);
    m_inch->setText(m[MemberRecord::In]);
    m_bday->setText(m[MemberRecord::Birthday]);
    // Youth is stored as the text "True" or "False"; any other text leaves the box unchecked.
    m_youth->setChecked(m[MemberRecord::Youth] == u"True");
    m_goal->setText(m[MemberRecord::Wt]);
    hideFields();
    showFields3();
    // EditFlag together with m_formRow sends the next "OK" press to saveEdit.
    Module1::EditFlag = true;
    m_formRow = row;
    m_newMember->setText(tr("OK"));
    m_edit->setEnabled(false);
    Module1::NoPasswordFlag = false;
}

// Sets ChangePasswordFlag before the prompt, and m_formRow is set only if the flag is still set
// afterwards. The label reads "New Password:" until changePassword puts "Password:" back.
void Accounts::ChangePassword_Action()
{
    const int row = rowToActOn();
    if (row < 0)
        return;
    m_list->setEnabled(false);
    Module1::ChangePasswordFlag = true;
    if (m_members->member(row).hasPassword()) {
        m_passwordLabel->setText(tr("New Password:"));
        askPassword(row, tr("Type current password"));
    }
    showFields2();
    ResetButtons1();
    m_list->setEnabled(true);
    if (Module1::ChangePasswordFlag)
        m_formRow = row;
}

void Accounts::DeleteRow_Action()
{
    const int row = rowToActOn();
    if (row < 0)
        return;
    if (!askPassword(row, tr("Enter password"))) {
        ResetButtons();
        return;
    }
    const MemberRecord m = m_members->member(row);
    if (Dialogs::get().confirm(this, tr("Do you really want to remove member %1?").arg(m.name()))) {
        // The row count is checked again because the member list may have changed while the
        // confirmation dialog was open.
        if (row < m_members->rowCount()) {
            // The member's weight log is removed by its name-derived path before the row is
            // removed from the model.
            const QString log = LogFile::path(m.name());
            if (QFile::exists(log))
                QFile::remove(log);
            m_members->remove(row);
            hideFields();
            savePlist();
            if (m_members->rowCount() > 0)
                selectRow(0);
            updateTitlePosition();
        }
        emptyFields();
    } else {
        hideFields();
    }
    ResetButtons();
}

MemberForm Accounts::readForm() const
{
    MemberForm f;
    f.firstName = m_firstName->text();
    f.lastName = m_lastName->text();
    f.sex = m_sex->text();
    f.feet = m_feet->text();
    f.inch = m_inch->text();
    f.bday = m_bday->text();
    f.goal = m_goal->text();
    f.code = m_code->text();
    f.youth = m_youth->isChecked();
    return f;
}

// None maps to nullptr, so showProblem then skips clearing or focusing a field.
QLineEdit* Accounts::fieldOf(MemberForm::Field field) const
{
    switch (field) {
    case MemberForm::FirstName:
        return m_firstName;
    case MemberForm::LastName:
        return m_lastName;
    case MemberForm::Sex:
        return m_sex;
    case MemberForm::Feet:
        return m_feet;
    case MemberForm::Inch:
        return m_inch;
    case MemberForm::BDay:
        return m_bday;
    case MemberForm::MyGoal:
        return m_goal;
    case MemberForm::Code:
        return m_code;
    case MemberForm::None:
        break;
    }
    return nullptr;
}

void Accounts::showProblem(const FormProblem& problem)
{
    Dialogs::get().message(this, problem.message);
    if (QLineEdit* emptied = fieldOf(problem.emptied))
        emptied->clear();
    if (QLineEdit* focus = fieldOf(problem.focus))
        focus->setFocus();
    m_list->setEnabled(true);
}

// The first press of "New" with no flags set runs startForm, which relabels the button "OK". The
// next press runs createMember. With EditFlag set and a valid m_formRow, saveEdit runs whatever
// the label says. Any other mix, such as a flag set while m_formRow is -1, only resets focus
// through commonEnd.
void Accounts::NewMember_Action()
{
    const bool ok = m_newMember->text() == tr("OK");
    const bool formRowValid = m_formRow >= 0 && m_formRow < m_members->rowCount();
    if (!ok && !Module1::EditFlag && !Module1::ChangePasswordFlag)
        startForm();
    else if (ok && !Module1::EditFlag && !Module1::ChangePasswordFlag)
        createMember();
    else if (Module1::EditFlag && formRowValid)
        saveEdit();
    else if (ok && Module1::ChangePasswordFlag && formRowValid)
        changePassword();
    else
        commonEnd();
}

// Clears NoPasswordFlag and re-enables the list. Focus goes to the first-name field while the form
// is open, and to the list otherwise.
void Accounts::commonEnd()
{
    Module1::NoPasswordFlag = false;
    m_list->setEnabled(true);
    if (m_newMember->text() == tr("OK"))
        m_firstName->setFocus();
    else
        m_list->setFocus();
}

void Accounts::startForm()
{
    ResetButtons1();
    emptyFields();
    showFields();
    m_firstName->setFocus();
    commonEnd();
}

void Accounts::createMember()
{
    // Pressing "OK" with an empty first name abandons the new member and closes the form.
    if (m_firstName->text().isEmpty()) {
        hideFields();
        ResetButtons();
        m_list->setEnabled(true);
        return;
    }
    // The name checks run only while the name row is visible. A name counts as taken if it is
    // listed or if a weight log already exists on disk under it. The comparison uses the text
    // after MemberChecks::titleCase has rewritten it.
    if (!m_firstName->isHidden()) {
        m_firstName->setText(MemberChecks::titleCase(m_firstName->text()));
        m_lastName->setText(MemberChecks::titleCase(m_lastName->text()));
        ThisName = m_firstName->text() + u' ' + m_lastName->text();
        if (!MemberChecks::isUsableName(m_firstName->text()) ||
            !MemberChecks::isUsableName(m_lastName->text())) {
            Dialogs::get().message(this,
                                   tr("A name cannot hold \"/\", \"\\\", tabs or line breaks.  Please type "
                                      "the name with letters, spaces and hyphens."));
            m_list->setEnabled(true);
            return;
        }
        bool listed = false;
        for (const MemberRecord& m : m_members->members())
            listed = listed || m.name() == ThisName;
        if (listed || QFile::exists(LogFile::path(ThisName))) {
            Dialogs::get().message(this, tr("Sorry, that name has already been taken.  Try another name."));
            m_list->setEnabled(true);
            return;
        }
    }
    MemberForm form = readForm();
    // checkNew may rewrite fields in its copy of the form and sets Module1::Months through the
    // pointer. The sex field is copied back even when a problem is found.
    const std::optional<FormProblem> problem =
        MemberChecks::checkNew(form, core::Clock::today(), &Module1::Months);
    m_sex->setText(form.sex);
    if (problem)
        return showProblem(*problem);

    // An empty password gives the member the no-password marker. Otherwise the lowercased password
    // must be retyped correctly, or the member is not added.
    const QString code = m_code->text().toLower();
    if (!code.isEmpty()) {
        if (!confirmNewPassword(code, tr("Retype password"))) {
            ResetButtons();
            m_list->setEnabled(true);
            return;
        }
    } else {
        Module1::NoPasswordFlag = true;
    }

    MemberRecord m;
    m[MemberRecord::First] = m_firstName->text();
    m[MemberRecord::Last] = m_lastName->text();
    m[MemberRecord::Sex] = m_sex->text();
    m[MemberRecord::Ft] = m_feet->text();
    m[MemberRecord::In] = m_inch->text();
    m[MemberRecord::Birthday] = m_bday->text();
    m[MemberRecord::Youth] = m_youth->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    m[MemberRecord::Wt] = m_goal->text();
    // PW holds Cypher as a decimal string, the form askPassword later compares with PasswordTemp.
    m[MemberRecord::PW] =
        Module1::NoPasswordFlag ? Passwords::noPasswordMarker() : QString::number(qint64(Module1::Cypher));
    m_members->append(m);

    emptyFields();
    ResetButtons();
    hideFields();
    savePlist();
    Module1::NoPasswordFlag = false;
    updateTitlePosition();
    m_list->setEnabled(true);
    // append adds the member at the end, so selecting the last row selects the new member.
    selectRow(m_members->rowCount() - 1);
}

// Only sex, height, birthday, youth and goal are rewritten; the name and password columns keep
// their values. Afterwards the selection moves to the last row.
void Accounts::saveEdit()
{
    MemberForm form = readForm();
    const std::optional<FormProblem> problem =
        MemberChecks::checkEdit(form, core::Clock::today(), &Module1::Months);
    m_sex->setText(form.sex);
    if (problem)
        return showProblem(*problem);

    const int row = m_formRow;
    m_members->setCell(row, MemberRecord::Sex, m_sex->text());
    m_members->setCell(row, MemberRecord::Ft, m_feet->text());
    m_members->setCell(row, MemberRecord::In, m_inch->text());
    m_members->setCell(row, MemberRecord::Birthday, m_bday->text());
    m_members->setCell(row, MemberRecord::Youth,
                       m_youth->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    m_members->setCell(row, MemberRecord::Wt, m_goal->text());
    hideFields();
    Module1::EditFlag = false;
    ResetButtons();
    savePlist();
    Module1::NoPasswordFlag = false;
    m_list->setEnabled(true);
    if (m_members->rowCount() > 0)
        selectRow(m_members->rowCount() - 1);
}

void Accounts::changePassword()
{
    const int row = m_formRow;
    // The flag is cleared before the retype, so it is already down whether or not the new password
    // is confirmed.
    Module1::ChangePasswordFlag = false;
    const QString code = m_code->text().toLower();
    // Leaving the field empty removes the member's password, storing the no-password marker in its
    // place.
    if (code.isEmpty()) {
        Module1::NoPasswordFlag = true;
    } else if (!confirmNewPassword(code, tr("Retype new password"))) {
        Module1::NoPasswordFlag = false;
        m_list->setEnabled(true);
        return;
    }
    m_members->setCell(row, MemberRecord::PW,
                       Module1::NoPasswordFlag ? Passwords::noPasswordMarker()
                                               : QString::number(qint64(Module1::Cypher)));
    hideFields();
    ResetButtons();
    savePlist();
    m_passwordLabel->setText(tr("Password:"));
    commonEnd();
}
