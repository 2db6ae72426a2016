/*
 * Drives the Members window. The list shows only the first columns of the household model. Each
 * button handler picks the selected member, asks for a password where needed, and starts or
 * finishes a FormMode. FormMode's changed signal reaches showMode, which lays out the form for
 * each mode. The "New"/"OK" button is routed by NewMember_Action to create, save an edit or change
 * a password, depending on the mode. Height and goal are typed in the member's chosen units.
 * m_shown and m_filled let untouched fields save back their stored values even where a mask
 * shortened what was shown.
 */
#include "accounts/ui/accounts.h"

#include "accounts/accountsfile.h"
#include "accounts/memberlist.h"
#include "accounts/memberunits.h"
#include "gui/dialogs.h"
#include "gui/ui.h"
#include "core/clock.h"
#include "log/logfile.h"
#include "passwords/digest.h"
#include "passwords/ui/passworddialogs.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QToolTip>

namespace {

// The list shows the names, the sex and the height. The other cells, the
// password's digest among them, are left out of the model the list reads,
// not merely hidden: assistive technology reads every column of the model.
class ShownColumns : public QSortFilterProxyModel {
public:
    // The count given is the first column to drop; every column from it on is left out of the
    // model.
    ShownColumns(int count, QObject* parent)
        : QSortFilterProxyModel(parent)
        , m_count(count)
    {
    }

protected:
    bool filterAcceptsColumn(int column, const QModelIndex&) const override { return column < m_count; }

private:
    int m_count;
};

} // namespace

Accounts::Accounts(MemberList* memberList, MemberUnits* units)
    : m_members(memberList)
    , m_memberUnits(units)
{
    setObjectName(QStringLiteral("Accounts"));
    setWindowTitle(tr("Members"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(600, 296);
    setCentralWidget(content);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_ui = AccountsLayout::build(content);

    QTableView* list = m_ui.list;
    // Passing MemberRecord::Birthday keeps only the columns in front of the birthday.
    auto* shown = new ShownColumns(MemberRecord::Birthday, list);
    shown->setSourceModel(members());
    list->setModel(shown);
    // The inner width excludes the frame on both sides. For example, a 500-pixel list with a
    // 1-pixel frame gives 498, so the first column gets 498*22/100 = 109 after integer division.
    const int width = list->width() - 2 * list->frameWidth();
    const int percent[] = {22, 50, 10, 9, 9};
    for (int c = 0; c < MemberRecord::Birthday; ++c)
        list->setColumnWidth(c, width * percent[c] / 100);

    m_ui.selectMember->setDefault(true);
    // Typing into height, goal or password makes "OK" the Return key target.
    for (QLineEdit* typed : {m_ui.feet, m_ui.inch, m_ui.goal, m_ui.code})
        connect(typed, &QLineEdit::textEdited, this, [this] { setNewMemberDefault(true); });
    // A character a name cannot hold (an emoji, a 17th letter) is not taken:
    // the first time, a note beside the field says what a name may hold.
    for (QLineEdit* name : {m_ui.firstName, m_ui.lastName})
        connect(name, &QLineEdit::inputRejected, this, [this, name] {
            // The note is shown once per new member; showMode clears m_toldNameRule when a new
            // member starts.
            if (m_toldNameRule)
                return;
            m_toldNameRule = true;
            // The tip appears just below the field and stays for 8000 ms.
            QToolTip::showText(name->mapToGlobal(QPoint(0, name->height())), nameRule(), name, {}, 8000);
        });
    connect(m_ui.selectMember, &QPushButton::clicked, this, &Accounts::SelectMember_Action);
    // A double-click on a member opens the member's data, as "Member Data" does.
    connect(list, &QAbstractItemView::doubleClicked, this, [this] {
        // Member Data is disabled while the form edits, changes a password or takes a new member,
        // so a double-click then does nothing.
        if (m_ui.selectMember->isEnabled())
            SelectMember_Action();
    });
    connect(m_ui.newMember, &QPushButton::clicked, this, &Accounts::NewMember_Action);
    connect(m_ui.edit, &QPushButton::clicked, this, &Accounts::Edit_Action);
    connect(m_ui.changePassword, &QPushButton::clicked, this, &Accounts::ChangePassword_Action);
    connect(m_ui.deleteRow, &QPushButton::clicked, this, &Accounts::DeleteRow_Action);

    m_mode = new FormMode(this);
    connect(m_mode, &FormMode::changed, this, &Accounts::showMode);
    // Units changed elsewhere reach the form only while a new member is typed in.
    connect(m_memberUnits, &MemberUnits::newMemberChanged, this, [this] {
        if (m_mode->mode() == FormMode::NewMember)
            followUnits(m_memberUnits->forNewMember());
    });
    // Only an edit of that very member follows that member's new units.
    connect(m_memberUnits, &MemberUnits::changed, this, [this](const QString& member) {
        if (m_mode->mode() == FormMode::Edit && m_mode->member().name() == member)
            followUnits(m_memberUnits->of(member));
    });
    connect(m_ui.youth, &QCheckBox::toggled, m_mode, &FormMode::setYouth);

    // The list's own opening steps, then the window's.
    hideFields();
    // Opening order: form hidden, idle buttons, no selection, then Event_Open loads and selects
    // the first row.
    ResetButtons();
    clearSelection();
    Event_Open();
}

MemberListModel* Accounts::members() const
{
    return household()->model();
}

void Accounts::Event_Open()
{
    getPlist();
    updateTitlePosition();
    m_ui.instructions->show();
    m_ui.list->setEnabled(true);
    // An empty household leaves nothing selected.
    if (household()->count() > 0)
        selectRow(0);
}

void Accounts::closeEvent(QCloseEvent* event)
{
    MemberList* members = household();
    // The window closes if nothing is unsaved or a save succeeds. Otherwise settleUnsaved gets one
    // lambda that retries the save and one that sets the change aside. A false answer ignores the
    // close, so the window stays open.
    if (members->hasUnsaved() && !report(this, members->save()) && members->hasUnsaved() &&
        !settleUnsaved(this, tr("A change to the members"), [members] { return members->save(); },
                       [members] { return members->setAsideUnsaved(); })) {
        event->ignore();
        return;
    }
    SingleWindow::closeEvent(event);
}

int Accounts::selectedRow() const
{
    return ui::selectedRow(m_ui.list);
}

std::optional<MemberRecord> Accounts::selectedMember() const
{
    const int row = selectedRow();
    if (row < 0)
        return std::nullopt;
    // ShownColumns filters only columns and no sort is set, so the view's row number is the
    // household's row number.
    return household()->members().at(row);
}

void Accounts::selectRow(int row)
{
    m_ui.list->selectRow(row);
}

void Accounts::clearSelection()
{
    m_ui.list->clearSelection();
    // Clears the current index too, so no row keeps the keyboard focus mark.
    m_ui.list->selectionModel()->clearCurrentIndex();
}

void Accounts::getPlist()
{
    // A failed load is reported. The members already in memory stay as they are.
    report(this, AccountsFile::path(), household()->load());
    update();
}

bool Accounts::savePlist()
{
    return report(this, household()->save());
}

void Accounts::updateTitlePosition()
{
    // With more than six members the captions shift left. For example, seven members put the
    // height caption at x 465, and six put it at 481.
    const bool many = household()->count() > 6;
    m_ui.heightCaption->move(many ? 465 : 481, m_ui.heightCaption->y());
    m_ui.lastNameCaption->move(many ? 243 : 250, m_ui.lastNameCaption->y());
    m_ui.sexCaption->move(many ? 427 : 441, m_ui.sexCaption->y());
    ui::fitBefore(m_ui.sexCaption, m_ui.sexCaption->x() - 30, m_ui.heightCaption);
    m_ui.list->viewport()->update();
}

void Accounts::setFormVisible(const QList<QWidget*>& widgets, bool visible)
{
    for (QWidget* w : widgets)
        w->setVisible(visible);
}

void Accounts::hideFields()
{
    setFormVisible(m_ui.nameRow, false);
    setFormVisible(m_ui.accountRows, false);
    setFormVisible(m_ui.passwordRow, false);
    m_ui.instructions->show();
}

void Accounts::showFields()
{
    setFormVisible(m_ui.nameRow, true);
    setFormVisible(m_ui.accountRows, true);
    setFormVisible(m_ui.passwordRow, true);
    showUnits(m_units);
    m_ui.instructions->hide();
}

void Accounts::showFields3()
{
    setFormVisible(m_ui.accountRows, true);
    setFormVisible(m_ui.nameRow, false);
    showUnits(m_units);
    m_ui.codeCaption->hide();
    m_ui.instructions->hide();
}

void Accounts::showUnits(const Units::Choice& units)
{
    const bool cm = units.height == Units::Height::Centimetres;
    // In centimetres the one height field is the inches field.
    m_ui.ftCaption->setText(tr("FT"));
    // Feet follows the inch field's visibility, so it stays hidden while the form itself is
    // hidden.
    m_ui.ftCaption->setVisible(!cm && m_ui.inch->isVisibleTo(this));
    m_ui.feet->setVisible(!cm && m_ui.inch->isVisibleTo(this));
    m_ui.inCaption->setText(cm ? tr("CM") : tr("IN"));
    m_ui.inch->setAccessibleName(cm ? tr("Height, centimetres") : tr("Height, inches"));
    switch (units.weight) {
    case Units::Weight::Pounds:
        m_ui.lbsCaption->setText(tr("Lbs."));
        m_ui.goal->setAccessibleName(tr("Weight goal, pounds"));
        // Pounds take up to three digits. Kilograms and stones get no pattern, only a length of 6
        // or 12.
        ui::setMask(m_ui.goal, QStringLiteral("###"));
        break;
    case Units::Weight::Kilograms:
        m_ui.lbsCaption->setText(tr("Kg"));
        m_ui.goal->setAccessibleName(tr("Weight goal, kilograms"));
        ui::setMask(m_ui.goal, {}, 6);
        break;
    case Units::Weight::Stones:
        m_ui.lbsCaption->setText(tr("St lb"));
        m_ui.goal->setAccessibleName(tr("Weight goal, stones and pounds"));
        ui::setMask(m_ui.goal, {}, 12);
        break;
    }
}

void Accounts::followUnits(const Units::Choice& units)
{
    // The same units change nothing, so typed text is not run through a needless conversion.
    if (units == m_units)
        return;
    const bool edit = m_mode->mode() == FormMode::Edit;
    // The typed values are converted from the old units into the new ones. In an edit, m_shown and
    // the stored member let untouched fields come from the stored cells.
    const MemberForm now = readForm().inUnits(m_units, units, QLocale(), m_shown, m_mode->member());
    m_units = units;
    showUnits(units);
    if (edit) {
        m_shown = MemberForm::shownIn(m_mode->member(), units, QLocale());
        // Null m_filled fields stop readForm substituting until the lines below record them again.
        m_filled = {};
    }
    m_ui.feet->setText(now.feet);
    m_ui.inch->setText(now.inch);
    m_ui.goal->setText(now.goal);
    if (edit) {
        // Untouched fields still stand for the stored cells.
        if (now.feet == m_shown.feet && now.inch == m_shown.inch) {
            // The widget text is read back after setText, because the mask may have shortened it.
            m_filled.feet = m_ui.feet->text();
            m_filled.inch = m_ui.inch->text();
        }
        if (now.goal == m_shown.goal)
            m_filled.goal = m_ui.goal->text();
    }
}

void Accounts::showFields2()
{
    setFormVisible(m_ui.passwordRow, true);
    m_ui.instructions->hide();
    m_ui.code->clear();
    m_ui.code->setFocus();
}

void Accounts::emptyFields()
{
    for (QLineEdit* e : m_ui.textFields())
        e->clear();
    m_ui.youth->setChecked(false);
}

void Accounts::ResetButtons()
{
    m_ui.newMember->setText(tr("New"));
    for (QPushButton* b : {m_ui.selectMember, m_ui.edit, m_ui.changePassword, m_ui.deleteRow})
        b->setEnabled(true);
    // Return now opens Member Data.
    setNewMemberDefault(false);
    m_ui.list->setFocus();
}

void Accounts::ResetButtons1()
{
    m_ui.newMember->setText(tr("OK"));
    for (QPushButton* b : {m_ui.selectMember, m_ui.edit, m_ui.changePassword, m_ui.deleteRow})
        b->setEnabled(false);
    setNewMemberDefault(true);
}

void Accounts::setNewMemberDefault(bool isDefault)
{
    // Return presses "OK" while the form wants it, else "Member Data".
    m_ui.newMember->setDefault(isDefault);
    m_ui.selectMember->setDefault(!isDefault);
}

void Accounts::showMode(FormMode::Mode mode)
{
    switch (mode) {
    case FormMode::Idle:
        emptyFields();
        hideFields();
        ResetButtons();
        m_ui.list->setEnabled(true);
        m_ui.passwordLabel->setText(tr("Password:"));
        // Puts the password row back where it sits for a new member, after a password change moved
        // it.
        m_ui.placePasswordRow();
        break;
    case FormMode::NewMember:
        m_toldNameRule = false;
        // A new member starts in the units chosen last, and nothing was filled from a stored
        // account.
        m_units = m_memberUnits->forNewMember();
        m_shown = {};
        ResetButtons1();
        emptyFields();
        showFields();
        m_ui.list->setEnabled(true);
        m_ui.firstName->setFocus();
        break;
    case FormMode::Edit: {
        const MemberRecord& m = m_mode->member();
        m_units = m_memberUnits->of(m.name());
        // The stored height and goal, expressed in the member's units, become what the fields are
        // filled with.
        m_shown = MemberForm::shownIn(m, m_units, QLocale());
        hideFields();
        showFields3();
        m_ui.sex->setText(SexLetters::shown(m[MemberRecord::Sex]));
        m_ui.feet->setText(m_shown.feet);
        m_ui.inch->setText(m_shown.inch);
        m_ui.bday->setText(m[MemberRecord::Birthday]);
        m_ui.youth->setChecked(m.isYouth());
        m_ui.goal->setText(m_shown.goal);
        // Records the text the masks kept, so readForm can tell untouched fields apart.
        m_filled = readForm();
        m_ui.newMember->setText(tr("OK"));
        for (QPushButton* b : {m_ui.selectMember, m_ui.edit, m_ui.changePassword, m_ui.deleteRow})
            b->setEnabled(false);
        // Typing into the height, goal or password field makes "OK" the default.
        setNewMemberDefault(false);
        // The list is frozen so the selection cannot drift away from the member being edited.
        m_ui.list->setEnabled(false);
        break;
    }
    case FormMode::ChangePassword:
        // The form names the member it applies to, and the list stays
        // still until the change is made or given up.
        m_ui.passwordLabel->setText(tr("New password for %1:").arg(core::shortened(m_mode->member().name())));
        m_ui.placePasswordRow(true);
        showFields2();
        ResetButtons1();
        m_ui.list->setEnabled(false);
        break;
    }
}

void Accounts::comeBack()
{
    clearSelection();
    m_mode->finish();
    // The window returns to y 70, keeping its x position.
    move(x(), 70);
    ui::bringToFront(this);
    m_ui.list->setFocus();
    if (household()->count() > 0)
        selectRow(0);
}

void Accounts::comeForward()
{
    ui::bringToFront(this);
    m_ui.list->setFocus();
}

void Accounts::keyPressEvent(QKeyEvent* event)
{
    // Escape leaves whatever the form is doing, as a dialog's Cancel would.
    if (event->key() == Qt::Key_Escape && m_mode->mode() != FormMode::Idle) {
        m_mode->finish();
        event->accept();
        return;
    }
    // Keys that press no default button go on to the base window.
    if (!ui::pressDefaultButton(this, event))
        SingleWindow::keyPressEvent(event);
}

QString Accounts::nameRule()
{
    return tr("A name may hold up to 16 letters, digits, spaces and marks such as - and '.  Emoji cannot be "
              "typed here.");
}

std::optional<MemberRecord> Accounts::memberToActOn()
{
    const std::optional<MemberRecord> m = selectedMember();
    if (!m)
        Dialogs::get().message(this, tr("First, click on a member row!"));
    return m;
}

bool Accounts::confirmNewPassword(const QString& lowered, const QString& prompt)
{
    // The dialog gets the digest of the lowered password, and its acceptance decides whether the
    // retype counts.
    GetCode dialog(this, Passwords::digest(lowered));
    dialog.setPrompt(prompt);
    return dialog.exec() == QDialog::Accepted;
}

void Accounts::SelectMember_Action()
{
    const std::optional<MemberRecord> m = memberToActOn();
    if (!m)
        return;
    // The name is checked before the password, so a member that can never be opened is not asked
    // for one.
    if (!LogFile::isUsableName(m->name())) {
        Dialogs::get().message(this, tr("The name %1 cannot be used for a log file, so this member cannot be "
                                        "opened.  Please create the member again with a name of letters, "
                                        "spaces and hyphens.")
                                         .arg(core::shortened(m->name())));
        return;
    }
    if (!askPassword(this, *m, tr("Enter member's password")))
        return;
    // The form is finished before openRequested, so it is idle when the member's data appear.
    m_mode->finish();
    emit openRequested(*m);
}

void Accounts::Edit_Action()
{
    const std::optional<MemberRecord> m = memberToActOn();
    if (!m)
        return;
    // The list and buttons are disabled before the password dialog, so the selection cannot change
    // while it is open.
    for (QWidget* w : std::initializer_list<QWidget*>{m_ui.list, m_ui.selectMember, m_ui.deleteRow,
                                                      m_ui.changePassword})
        w->setEnabled(false);
    if (!askPassword(this, *m, tr("Enter password"))) {
        m_mode->finish();
        return;
    }
    m_mode->start(FormMode::Edit, *m);
}

void Accounts::ChangePassword_Action()
{
    const std::optional<MemberRecord> m = memberToActOn();
    if (!m)
        return;
    m_ui.list->setEnabled(false);
    // A member without a password goes straight to the new-password row.
    if (m->hasPassword()) {
        if (!askPassword(this, *m, tr("Type current password"))) {
            m_mode->finish();
            return;
        }
    }
    m_mode->start(FormMode::ChangePassword, *m);
}

void Accounts::DeleteRow_Action()
{
    const std::optional<MemberRecord> m = memberToActOn();
    if (!m)
        return;
    if (!askPassword(this, *m, tr("Enter password"))) {
        m_mode->finish();
        return;
    }
    if (Dialogs::get().confirm(this, tr("Do you really want to remove member %1?").arg(core::shortened(m->name())))) {
        // No removal, or a refused one, leaves the list and captions untouched.
        const std::optional<MemberList::Removal> removal = household()->remove(*m);
        if (removal && !removal->accounts.refused) {
            // A log-file failure is reported on its own, before the accounts file result.
            if (!removal->log.ok())
                reportRemoveError(this, removal->log.path, removal->log.error);
            report(this, removal->accounts);
            if (household()->count() > 0)
                selectRow(0);
            updateTitlePosition();
        }
    }
    m_mode->finish();
}

MemberForm Accounts::readForm() const
{
    MemberForm f;
    f.firstName = m_ui.firstName->text();
    f.lastName = m_ui.lastName->text();
    f.sex = m_ui.sex->text();
    f.feet = m_ui.feet->text();
    f.inch = m_ui.inch->text();
    f.bday = m_ui.bday->text();
    f.goal = m_ui.goal->text();
    f.code = m_ui.code->text();
    f.youth = m_ui.youth->isChecked();
    if (m_mode->mode() == FormMode::Edit) {
        // A field left as it was filled stands for what it was filled with,
        // even where its mask cut it ("130.5" shows as "130").
        if (!m_filled.inch.isNull() && f.feet == m_filled.feet && f.inch == m_filled.inch) {
            f.feet = m_shown.feet;
            f.inch = m_shown.inch;
        }
        if (!m_filled.goal.isNull() && f.goal == m_filled.goal)
            f.goal = m_shown.goal;
    }
    return f;
}

QLineEdit* Accounts::fieldOf(MemberForm::Field field) const
{
    switch (field) {
    case MemberForm::FirstName:
        return m_ui.firstName;
    case MemberForm::LastName:
        return m_ui.lastName;
    case MemberForm::Sex:
        return m_ui.sex;
    case MemberForm::Feet:
        return m_ui.feet;
    case MemberForm::Inch:
        return m_ui.inch;
    case MemberForm::BDay:
        return m_ui.bday;
    case MemberForm::MyGoal:
        return m_ui.goal;
    case MemberForm::Code:
        return m_ui.code;
    case MemberForm::None:
        break;
    }
    // MemberForm::None yields null, so showProblem then neither empties nor focuses a field.
    return nullptr;
}

void Accounts::showProblem(const FormProblem& problem)
{
    Dialogs::get().message(this, problem.message);
    if (QLineEdit* emptied = fieldOf(problem.emptied))
        emptied->clear();
    if (QLineEdit* focus = fieldOf(problem.focus))
        focus->setFocus();
    // An edit or a password change stays with its member.
    m_ui.list->setEnabled(m_mode->mode() == FormMode::NewMember);
}

void Accounts::NewMember_Action()
{
    // Idle starts a new member; in every other mode the button reads "OK" and confirms that mode.
    switch (m_mode->mode()) {
    case FormMode::Idle:
        m_mode->start(FormMode::NewMember);
        break;
    case FormMode::NewMember:
        createMember();
        break;
    case FormMode::Edit:
        saveEdit();
        break;
    case FormMode::ChangePassword:
        changePassword();
        break;
    }
}

void Accounts::createMember()
{
    MemberForm form = readForm();
    // An empty first name is how a started member is abandoned.
    if (form.firstName.trimmed().isEmpty()) {
        m_mode->finish();
        return;
    }
    // Cleaned names are written back so the form shows exactly what will be checked and stored.
    form.firstName = MemberChecks::cleanName(form.firstName);
    form.lastName = MemberChecks::cleanName(form.lastName);
    m_ui.firstName->setText(form.firstName);
    m_ui.lastName->setText(form.lastName);
    // ThisName is also the key the new member's units are saved under below.
    ThisName = form.firstName + u' ' + form.lastName;
    // A name counts as taken if a member has it or a log file for it already exists.
    const auto taken = [this](const QString& name) {
        return household()->hasName(name) || QFile::exists(LogFile::path(name));
    };
    if (const std::optional<FormProblem> problem = MemberChecks::checkName(form, taken))
        return showProblem(*problem);
    // An empty MemberForm stands for "nothing was filled", since a new member has no stored
    // values.
    if (const std::optional<FormProblem> problem = form.goalProblem(m_units, QLocale(), MemberForm()))
        return showProblem(*problem);
    // The form is converted to file units before checkNew, which also reports the age in months.
    form = form.inFileUnits(m_units, QLocale());
    qint32 months = 0;
    const std::optional<FormProblem> problem = MemberChecks::checkNew(form, core::Clock::today(), &months, m_units);
    // The sex letter is shown normalised even when a problem follows.
    m_ui.sex->setText(SexLetters::shown(form.sex));
    if (problem)
        return showProblem(*problem);

    if (const std::optional<FormProblem> bad = MemberChecks::checkPassword(form.code))
        return showProblem(*bad);
    const QString code = form.code.toLower();
    // Cancelling the retype abandons the whole new member, not just the password.
    if (!code.isEmpty() && !confirmNewPassword(code, tr("Retype password"))) {
        m_mode->finish();
        return;
    }
    const core::FileResult saved = household()->add(form.toRecord());
    if (saved.refused)
        return; // the form stays as it is
    // The new member keeps the units the form spoke in.
    if (QString error; !m_memberUnits->set(ThisName, m_units, &error))
        Dialogs::get().error(this, error);
    m_mode->finish();
    report(this, saved);
    updateTitlePosition();
    // Selects the last row of the list after the add.
    selectRow(household()->count() - 1);
}

void Accounts::saveEdit()
{
    const MemberForm typed = readForm();
    if (const std::optional<FormProblem> problem = typed.goalProblem(m_units, QLocale(), m_shown))
        return showProblem(*problem);
    // The stored member lets untouched fields keep the exact stored cells after conversion.
    MemberForm form = typed.inFileUnits(m_units, QLocale(), m_shown, m_mode->member());
    qint32 months = 0;
    const std::optional<FormProblem> problem = MemberChecks::checkEdit(form, core::Clock::today(), &months, m_units);
    m_ui.sex->setText(SexLetters::shown(form.sex));
    if (problem)
        return showProblem(*problem);

    // Names and password are never changed by an edit.
    const MemberRecord member = m_mode->member();
    MemberRecord account = form.toRecord();
    // The first name, last name and password cells come from the stored member, whatever the form
    // held.
    for (int c : {MemberRecord::First, MemberRecord::Last, MemberRecord::PW})
        account[c] = member[c];
    // replace is given the member as it was opened; nullopt means it is no longer in the
    // household.
    const std::optional<core::FileResult> saved = household()->replace(member, account);
    if (!saved)
        return memberMissing();
    if (saved->refused)
        return;
    m_mode->finish();
    report(this, *saved);
    if (household()->count() > 0)
        selectRow(household()->count() - 1);
}

void Accounts::changePassword()
{
    if (const std::optional<FormProblem> bad = MemberChecks::checkPassword(m_ui.code->text()))
        return showProblem(*bad);
    // Passwords are lowered before being confirmed and stored, so case never matters.
    const QString code = m_ui.code->text().toLower();
    if (!code.isEmpty() && !confirmNewPassword(code, tr("Retype new password"))) {
        m_mode->finish();
        return;
    }
    const MemberRecord member = m_mode->member();
    const QString name = core::shortened(member.name());
    // An empty password means none: a password is never dropped unasked.
    if (code.isEmpty() && member.hasPassword() &&
        !Dialogs::get().confirm(this, tr("Remove %1's password?").arg(name))) {
        m_ui.code->setFocus();
        return;
    }
    MemberRecord account = member;
    // An empty code also goes through passwordCell; the check above has already asked before a
    // password is removed.
    account[MemberRecord::PW] = Passwords::passwordCell(code);
    const std::optional<core::FileResult> saved = household()->replace(member, account);
    if (!saved)
        return memberMissing();
    if (saved->refused)
        return;
    m_mode->finish();
    // A failed save gets only report's message, with no success note.
    if (!report(this, *saved))
        return;
    // The four outcomes: empty with an old password gives "no longer", new with an old one gives
    // "changed", new without one gives "now has", and empty without one shows nothing.
    if (code.isEmpty() && member.hasPassword())
        Dialogs::get().message(this, tr("%1 no longer has a password.").arg(name));
    else if (!code.isEmpty())
        Dialogs::get().message(this, member.hasPassword() ? tr("%1's password was changed.").arg(name)
                                                          : tr("%1 now has a password.").arg(name));
}

void Accounts::memberMissing()
{
    Dialogs::get().message(this, tr("That member's account was changed or removed meanwhile, so nothing "
                                    "was saved.  Please try again."));
    // The form goes back to idle, so the user starts again from the list.
    m_mode->finish();
}
