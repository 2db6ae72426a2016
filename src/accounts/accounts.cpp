#include "accounts.h"

#include "accountsfile.h"
#include "app/app.h"
#include "app/dialogs.h"
#include "app/ui.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {
const char* const instructionText =
    "If you are a member, click on your name and then click on the \"Member Data\" button.  If you want to be a "
    "member, click on the \"New\" button, fill out the  fields and click on the \"OK\" button.";
}

Accounts::Accounts()
{
    setObjectName(QStringLiteral("Accounts"));
    setWindowTitle(tr("Members"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    if (App* app = App::instance())
        app->installMenuBar(this);
    buildLayout();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The list's own opening steps, then the window's.
    ResetButtons();
    clearSelection();
    Event_Open();
}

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
    m_lastNameCaption = ui::label(content, "StaticText21", tr("Last Name"), {273, 17, 0, 0}, system);
    m_sexCaption = ui::label(content, "StaticText22", tr("Sex"), {440, 17, 0, 0}, system);
    m_heightCaption = ui::label(content, "StaticText20", tr("  FT        IN"), {481, 17, 0, 0}, system);

    m_members = new MemberListModel(this);
    m_list = new QTableView(content);
    m_list->setObjectName(QStringLiteral("ListBox1"));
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
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 4);
    const int width = m_list->width() - 2 * m_list->frameWidth();
    const int percent[] = {22, 50, 10, 9, 9};
    for (int c = 0; c < 5; ++c)
        m_list->setColumnWidth(c, width * percent[c] / 100);
    for (int c = MemberRecord::Birthday; c < MemberRecord::ColumnCount; ++c)
        m_list->setColumnHidden(c, true);

    m_selectMember = ui::button(content, "SelectMember", tr("Member Data"), {20, 142, 100, 22}, arialBold);
    m_newMember = ui::button(content, "NewMember", tr("New"), {144, 142, 80, 22}, arialBold);
    m_edit = ui::button(content, "Edit", tr("Edit"), {248, 142, 80, 22}, arialBold);
    m_changePassword = ui::button(content, "ChangePassword", tr("Change Password"), {353, 142, 125, 22}, arialBold);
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
    m_firstName = ui::field(content, "FirstName", {133, 190, 70, 22}, QStringLiteral("&&&&&&&&&&&&&&&&"));
    m_lastName = ui::field(content, "LastName", {208, 190, 83, 22}, QStringLiteral("&&&&&&&&&&&&&&&&"));
    auto* sexLabel = ui::label(content, "StaticText2", tr("Sex:"), {300, 193, 0, 0}, arial);
    m_sex = ui::field(content, "Sex", {333, 190, 40, 22}, QStringLiteral("?"), Qt::AlignCenter);
    auto* heightLabel = ui::label(content, "StaticText3", tr("Height:"), {384, 193, 0, 0}, arial);
    m_feet = ui::field(content, "Feet", {430, 190, 30, 22}, QStringLiteral("#"), Qt::AlignCenter);
    m_inch = ui::field(content, "Inch", {468, 190, 40, 22}, {}, Qt::AlignCenter);

    // Second row.
    auto* bdayCaption = ui::label(content, "StaticText12", tr("YYYY-MM-DD"), {113, 222, 100, 18}, arial, centred);
    auto* youthCaption = ui::label(content, "StaticText14", tr("Youth"), {216, 222, 46, 18}, arial, centred);
    m_lbsCaption = ui::label(content, "StaticText17", tr("Lbs."), {318, 222, 40, 18}, system, centred);
    auto* codeCaption = ui::label(content, "StaticText18", tr("1-5 letters"), {449, 222, 82, 18}, system, centred);
    auto* bdayLabel = ui::label(content, "StaticText6", tr("Birthday:"), {67, 245, 0, 0}, arial);
    m_bday = ui::field(content, "BDay", {123, 241, 80, 22}, QStringLiteral("####-##-##"), Qt::AlignCenter);
    m_youth = new QCheckBox(content);
    m_youth->setObjectName(QStringLiteral("Youth"));
    m_youth->setToolTip(tr("ages 2 to 20"));
    m_youth->setGeometry(231, 242, m_youth->sizeHint().width(), 20);
    auto* goalLabel = ui::label(content, "StaticText7", tr("Wt Goal:"), {265, 244, 0, 0}, arial);
    m_goal = ui::field(content, "MyGoal", {318, 240, 40, 22}, QStringLiteral("###"), Qt::AlignCenter);
    m_passwordLabel = ui::label(content, "StaticText9", tr("Password:"), {369, 244, 88, 0}, arial);
    m_code = ui::field(content, "Code", {459, 240, 62, 22}, QStringLiteral("?????"), Qt::AlignCenter);
    m_code->setToolTip(tr("1 to 5 lowercase letters"));

    m_nameRow = {nameLabel, firstCaption, lastCaption, m_firstName, m_lastName};
    m_accountRows = {sexCaption, m_ftCaption, m_inCaption, sexLabel, m_sex,     heightLabel, m_feet,
                     m_inch,     bdayCaption, youthCaption, m_lbsCaption, bdayLabel, m_bday, m_youth,
                     goalLabel,  m_goal};
    m_passwordRow = {m_passwordLabel, codeCaption, m_code};
    hideFields();

    setTabOrder(m_list, m_firstName);
    QWidget* order[] = {m_firstName, m_lastName, m_sex,          m_feet,           m_inch,     m_bday,
                        m_youth,     m_goal,     m_code,         m_selectMember,   m_newMember, m_edit,
                        m_changePassword, m_deleteRow};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void Accounts::Event_Open()
{
    getPlist();
    updateTitlePosition();
    m_instructions->show();
    m_list->setEnabled(true);
    if (m_members->rowCount() > 0)
        selectRow(0);
}

void Accounts::closeEvent(QCloseEvent* event)
{
    SingleWindow::closeEvent(event);
    if (App* app = App::instance())
        app->quit();
}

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
    const QString path = AccountsFile::path();
    const AccountsFile::Loaded loaded = AccountsFile::load(path);
    if (loaded.failed)
        reportReadError(this, path, loaded.error);
    m_members->setMembers(loaded.members);
    update();
}

bool Accounts::savePlist()
{
    const QString path = AccountsFile::path();
    const QString error = AccountsFile::save(path, m_members->members());
    if (error.isEmpty())
        return true;
    reportSaveError(this, path, error);
    return false;
}

void Accounts::updateTitlePosition()
{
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

void Accounts::hideFields()
{
    setFormVisible(m_nameRow, false);
    setFormVisible(m_accountRows, false);
    setFormVisible(m_passwordRow, false);
    m_instructions->show();
}

void Accounts::showFields()
{
    m_ftCaption->setText(tr("FT"));
    m_inCaption->setText(tr("IN"));
    m_lbsCaption->setText(tr("Lbs."));
    setFormVisible(m_nameRow, true);
    setFormVisible(m_accountRows, true);
    setFormVisible(m_passwordRow, true);
    m_instructions->hide();
}

void Accounts::showFields3()
{
    m_ftCaption->setText(tr("FT"));
    m_inCaption->setText(tr("IN"));
    m_lbsCaption->setText(tr("Lbs."));
    setFormVisible(m_accountRows, true);
    setFormVisible(m_nameRow, false);
    m_passwordRow[1]->hide(); // "1-5 letters"
    m_instructions->hide();
}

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

void Accounts::ResetButtons()
{
    m_newMember->setText(tr("New"));
    for (QPushButton* b : {m_selectMember, m_edit, m_changePassword, m_deleteRow})
        b->setEnabled(true);
    m_newMember->setDefault(false);
    m_list->setFocus();
}

void Accounts::ResetButtons1()
{
    m_newMember->setText(tr("OK"));
    for (QPushButton* b : {m_selectMember, m_edit, m_changePassword, m_deleteRow})
        b->setEnabled(false);
    m_newMember->setDefault(true);
}
