/*
 * Creates every control of the Members window at fixed pixel places inside `content` and returns
 * their pointers as one AccountsLayout value for the window to drive. build makes the member list,
 * the row of five command buttons, the instructions label and the member form. It then shifts or
 * narrows captions and fields so that longer caption text still fits, and groups the form's
 * widgets into nameRow, accountRows and passwordRow. Last it chains the keyboard order.
 * placePasswordRow repositions the password field and its caption after the password label's text
 * changes, and build calls it once itself.
 */
#include "accounts/ui/accountslayout.h"

#include "accounts/memberform.h"
#include "gui/ui.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>


// The eight line edits of the form, in the same order as the keyboard order build sets up; the
// youth check box is left out because it is not a QLineEdit.
QList<QLineEdit*> AccountsLayout::textFields() const
{
    return {firstName, lastName, sex, feet, inch, bday, goal, code};
}

AccountsLayout AccountsLayout::build(QWidget* content)
{
    AccountsLayout l;
    // Arial is used for the list and the form, bold Arial for the buttons, and the system font for
    // the column captions and the instructions.
    const QFont arial = ui::arial();
    const QFont arialBold = ui::arial(-1, true);
    const QFont system = ui::font();

    // Unlike the other three column captions above the list, this one is not kept in the layout,
    // so nothing can reach it after build returns.
    ui::label(content, "StaticText19", tr("        First Name"), {20, 17, 0, 0}, system);
    l.lastNameCaption = ui::label(content, "StaticText21", tr("Last Name"), {273, 17, 0, 0}, system);
    l.sexCaption = ui::label(content, "StaticText22", tr("Sex"), {440, 17, 0, 0}, system);
    l.heightCaption = ui::label(content, "StaticText20", tr("  FT        IN"), {481, 17, 0, 0}, system);

    l.list = new QTableView(content);
    QTableView* list = l.list;
    list->setObjectName(QStringLiteral("ListBox1"));
    list->setAccessibleName(tr("Members"));
    list->setFont(arial);
    // The list spans x 20 to 580, the same span later given to the button row.
    list->setGeometry(20, 40, 560, 86);
    list->horizontalHeader()->hide();
    list->verticalHeader()->hide();
    list->setShowGrid(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the buttons; the arrow keys move within the list.
    list->setTabKeyNavigation(false);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setWordWrap(false);
    // A row is one font line plus 4 pixels; with a 15-pixel line that is 19 pixels, so the
    // 86-pixel list shows four whole rows before its scroll bar is needed.
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 4);

    l.selectMember = ui::button(content, "SelectMember", tr("Member Data"), {20, 142, 100, 22}, arialBold);
    l.newMember = ui::button(content, "NewMember", tr("New"), {144, 142, 80, 22}, arialBold);
    l.edit = ui::button(content, "Edit", tr("Edit"), {248, 142, 80, 22}, arialBold);
    l.changePassword =
        ui::button(content, "ChangePassword", tr("Change Password"), {353, 142, 125, 22}, arialBold);
    l.deleteRow = ui::button(content, "DeleteRow", tr("Delete"), {500, 142, 80, 22}, arialBold);
    // The rectangles passed above are only starting places; fitRow is given all five buttons
    // together with the span 20 to 580 that the list also covers.
    ui::fitRow({l.selectMember, l.newMember, l.edit, l.changePassword, l.deleteRow}, 20, 580);

    l.instructions = ui::wrappedLabel(content, "StaticText8", tr("If you are a member, click on your name and then click on the \"Member Data\" "
                                  "button.  If you want to be a member, click on the \"New\" button, fill out "
                                  "the  fields and click on the \"OK\" button."), {116, 181, 377, 70}, system,
                               Qt::AlignHCenter | Qt::AlignTop);

    // First row of the form: captions above the fields they name.
    const Qt::Alignment centred = Qt::AlignCenter;
    // The form's two rows cover y 172 to 263, the same area as the instructions label (y 181 to
    // 251).
    auto* firstCaption = ui::label(content, "StaticText10", tr("First"), {133, 172, 70, 18}, arial, centred);
    auto* lastCaption = ui::label(content, "StaticText11", tr("Last"), {208, 172, 83, 18}, arial, centred);
    // This local sexCaption is the form's caption over the sex field, a different widget from
    // l.sexCaption over the list; it can only be reached later through accountRows.
    auto* sexCaption = ui::label(content, "StaticText13", SexLetters::shortChoice(), {323, 172, 60, 18}, arial, centred);
    l.ftCaption = ui::label(content, "StaticText4", tr("FT"), {430, 172, 30, 18}, arial, centred);
    l.inCaption = ui::label(content, "StaticText5", tr("IN"), {468, 172, 40, 18}, arial, centred);
    auto* nameLabel = ui::label(content, "StaticText1", tr("Name:"), {90, 193, 0, 0}, arial);
    l.firstName = ui::field(content, "FirstName", {133, 190, 70, 22}, tr("First name"),
                            QStringLiteral("&&&&&&&&&&&&&&&&"));
    l.lastName = ui::field(content, "LastName", {208, 190, 83, 22}, tr("Last name"),
                           QStringLiteral("&&&&&&&&&&&&&&&&"));
    auto* sexLabel = ui::label(content, "StaticText2", tr("Sex:"), {300, 193, 0, 0}, arial);
    // The accessible name carries the full choice text from SexLetters::choice, while the caption
    // above shows only the short form.
    l.sex = ui::field(content, "Sex", {333, 190, 40, 22}, tr("Sex, %1").arg(SexLetters::choice()), QStringLiteral("?"),
                      Qt::AlignCenter);
    auto* heightLabel = ui::label(content, "StaticText3", tr("Height:"), {384, 193, 0, 0}, arial);
    l.feet = ui::field(content, "Feet", {430, 190, 30, 22}, tr("Height, feet"), QStringLiteral("#"),
                       Qt::AlignCenter);
    // The inches field is the one form field built with an empty mask.
    l.inch = ui::field(content, "Inch", {468, 190, 40, 22}, tr("Height, inches"), {}, Qt::AlignCenter);

    // Second row.
    auto* bdayCaption =
        ui::label(content, "StaticText12", tr("YYYY-MM-DD"), {113, 222, 100, 18}, arial, centred);
    auto* youthCaption = ui::label(content, "StaticText14", tr("Youth"), {216, 222, 46, 18}, arial, centred);
    l.lbsCaption = ui::label(content, "StaticText17", tr("Lbs."), {318, 222, 40, 18}, system, centred);
    l.codeCaption =
        ui::label(content, "StaticText18", tr("1-5 letters"), {449, 222, 82, 18}, system, centred);
    auto* bdayLabel = ui::label(content, "StaticText6", tr("Birthday:"), {67, 245, 0, 0}, arial);
    l.bday = ui::field(content, "BDay", {123, 241, 80, 22}, tr("Birthday, YYYY-MM-DD"),
                       QStringLiteral("####-##-##"), Qt::AlignCenter);
    l.youth = new QCheckBox(content);
    l.youth->setObjectName(QStringLiteral("Youth"));
    l.youth->setToolTip(tr("ages 2 to 20"));
    l.youth->setAccessibleName(tr("Youth, ages 2 to 20"));
    l.youth->setGeometry(231, 242, l.youth->sizeHint().width(), 20);
    auto* goalLabel = ui::label(content, "StaticText7", tr("Wt Goal:"), {265, 244, 0, 0}, arial);
    l.goal = ui::field(content, "MyGoal", {318, 240, 40, 22}, tr("Weight goal, pounds"), QStringLiteral("###"),
                       Qt::AlignCenter);
    // The password label is built with a width of 88, where the other form labels are given zero.
    l.passwordLabel = ui::label(content, "StaticText9", tr("Password:"), {369, 244, 88, 0}, arial);
    l.code = ui::field(content, "Code", {459, 240, 62, 22}, tr("Password, 1 to 5 letters"),
                       QStringLiteral("?????"), Qt::AlignCenter);
    l.code->setToolTip(tr("1 to 5 lowercase letters"));
    // A password is never shown on screen; the retype dialog confirms it.
    l.code->setEchoMode(QLineEdit::Password);

    // Captions that a longer translation would run into their fields.
    ui::fitBefore(nameLabel, 10, l.firstName);
    // A long "Sex:" takes room from the last-name field before it is drawn smaller.
    const int sexNeeded = QFontMetrics(ui::fullFont(sexLabel)).horizontalAdvance(sexLabel->text()) + 5;
    // Worked case with the last-name field at x 208, width 83 (right edge 290) and the sex field
    // at x 333: a sexNeeded of 30 gives 296, which is not below 290, so the field keeps its width;
    // a sexNeeded of 60 gives 266, raised to the 268 floor, so the field shrinks to 61 pixels. It
    // never ends left of x 268.
    const int lastRight = std::max(l.lastName->x() + 60, l.sex->x() - 3 - sexNeeded - 4);
    if (lastRight < l.lastName->geometry().right())
        l.lastName->resize(lastRight - l.lastName->x() + 1, l.lastName->height());
    // The sex label's room starts 4 pixels after the last-name field as it is after any narrowing
    // above.
    ui::fitBefore(sexLabel, l.lastName->geometry().right() + 4, l.sex);
    ui::fitBefore(heightLabel, l.sex->geometry().right() + 4, l.feet);
    // The labels that start a row may use the room from x 10.
    ui::fitBefore(bdayLabel, 10, l.bday);
    ui::fitBefore(goalLabel, l.youth->geometry().right() + 4, l.goal);
    // Called with alone false, so the password label's room begins just after the goal field.
    l.placePasswordRow();

    // The top captions, the list, the buttons and the instructions belong to none of the three
    // groups.
    l.nameRow = {nameLabel, firstCaption, lastCaption, l.firstName, l.lastName};
    l.accountRows = {sexCaption, l.ftCaption, l.inCaption,  sexLabel,     l.sex,        heightLabel,
                     l.feet,     l.inch,      bdayCaption, youthCaption, l.lbsCaption, bdayLabel,
                     l.bday,     l.youth,     goalLabel,   l.goal};
    l.passwordRow = {l.passwordLabel, l.codeCaption, l.code};

    QWidget* order[] = {l.list, l.firstName,      l.lastName, l.sex,  l.feet,         l.inch,
                        l.bday, l.youth,          l.goal,     l.code, l.selectMember, l.newMember,
                        l.edit, l.changePassword, l.deleteRow};
    // Each widget is linked to the next one, so the 15 widgets give 14 links and the last button
    // ends the chain.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    return l;
}

// Puts the password field at least at its built x of 459. It moves right only when the label needs
// more room than lies between its start and 459, and the field's right edge never passes the
// window's right side at 580. The "1-5 letters" caption moves by the same amount, and the label is
// then fitted into whatever room is left.
void AccountsLayout::placePasswordRow(bool alone) const
{
    constexpr int home = 459, windowRight = 580, windowLeft = 20;
    // Alone in its row (a password change), the label may take the row.
    const int start = alone ? windowLeft : goal->geometry().right() + 4;
    // The width the label's text takes in its full-size font, plus 5 pixels of gap.
    const int needed = QFontMetrics(ui::fullFont(passwordLabel)).horizontalAdvance(passwordLabel->text()) + 5;
    // Worked case with the goal field ending at 357, so start is 361: a needed width of 60 gives
    // 421, raised to 459; 120 gives 481; 200 gives 561, lowered to 518 for a 62-pixel field.
    const int x = std::clamp(start + needed, home, windowRight - code->width());
    // The offset is taken before the move, so the caption keeps its place relative to the field.
    const int dx = x - code->x();
    code->move(x, code->y());
    codeCaption->move(codeCaption->x() + dx, codeCaption->y());
    // Whatever still does not fit between start and the field is left to fitBefore.
    ui::fitBefore(passwordLabel, start, code);
}
