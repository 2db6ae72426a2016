/*
 * Runs the member data window, a fixed 800 by 600 form with the log table, fields for adding a
 * reading, buttons, three trend boxes and two gauges for the ideal weight and the goal. All work
 * goes through the OpenMember: the table's model is its LogModel, and each change calls the
 * member, reports the FileResult, then runs updateIndicators, which draws the trends and gauges
 * for the last row. A click or Space on a row shows the indicators for that row instead, until the
 * selection is cleared. m_showing and m_shownOpening tie updates and the age message to one
 * opening of the member. m_closing marks a close in progress.
 */
#include "log/ui/window1.h"

#include "accounts/memberlist.h"
#include "gui/dialogs.h"
#include "gui/shapes.h"
#include "gui/ui.h"
#include "gui/windowevents.h"
#include "core/clock.h"
#include "core/numbers.h"
#include "log/idealweight.h"
#include "log/indicators.h"
#include "log/logfile.h"
#include "log/openmember.h"
#include "log/ui/movedialog.h"
#include "passwords/ui/passworddialogs.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSlider>
#include <QStyledItemDelegate>

void LogView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) {
        // A click below the last row ends a review.
        clearSelection();
        event->accept();
        return;
    }
    // Only a left click goes to cellClick. When it returns true, the press is consumed and the
    // base class never selects the row.
    if (event->button() == Qt::LeftButton && cellClick && cellClick(index.row(), index.column())) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void LogView::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex current = currentIndex();
    // Escape ends a review: no row selected, the indicators of the last row.
    if (event->key() == Qt::Key_Escape && state() != EditingState && selectionModel()->hasSelection()) {
        clearSelection();
        event->accept();
        return;
    }
    // Space on the current cell acts like a click on it, but not while editing, when the editor
    // takes the key. If the click is not consumed, the whole row is selected instead.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && current.isValid() &&
        state() != EditingState) {
        if (!(cellClick && cellClick(current.row(), current.column())))
            selectionModel()->select(current,
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

namespace {

// A doubtful reading's weight in a warning colour, in italics, with a
// tool tip that says why.
class DoubtfulDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Only cells the model flags with DoubtfulRole change their look.
        if (!index.data(LogModel::DoubtfulRole).toBool())
            return;
        // The red is chosen by the lightness of the base colour: a base below 128, as in a dark
        // theme, gets a light red, and a light base gets a dark red.
        const bool dark = option->palette.color(QPalette::Base).lightness() < 128;
        option->palette.setColor(QPalette::Text, dark ? QColor(255, 130, 130) : QColor(190, 0, 0));
        option->font.setItalic(true);
    }
};

// The places of the ideal weight and goal labels by the gauges.
const QRect idealLabelHome(685, 498, 40, 22);
const QRect goalLabelHome(696, 561, 36, 22);

struct TrendLook {
    QColor fill;
    const char* text;
};

// The texts are marked with QT_TRANSLATE_NOOP in the Window1 context and translated later by
// showTrends through tr.
TrendLook look(Trend t)
{
    switch (t) {
    case Trend::Down:
        return {QColor(31, 255, 0), QT_TRANSLATE_NOOP("Window1", "Down")};
    case Trend::Stable:
        return {QColor(255, 255, 0), QT_TRANSLATE_NOOP("Window1", "Stable")};
    case Trend::Up:
        return {QColor(255, 0, 0), QT_TRANSLATE_NOOP("Window1", "Up")};
    case Trend::Unavailable:
        break;
    }
    // Unavailable gets grey with an empty text.
    return {QColor(163, 163, 163), ""};
}

} // namespace

Window1::Window1(OpenMember* open, Indicators* indicators, MemberList* members)
    : m_member(open)
    , m_indicators(indicators)
    , m_members(members)
{
    setObjectName(QStringLiteral("Window1"));
    setWindowTitle(tr("Member Data"));
    // The hints give a title bar, a system menu and a close button, with no minimize or maximize
    // buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    buildLayout();
    // SetFixedSize makes the window exactly the size of its content, the 800 by 600 widget.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The member's account removed meanwhile: the window goes, nothing is saved.
    connect(member(), &OpenMember::closed, this, [this] {
        // During the window's own close m_closing is already set, so the window is not closed a
        // second time.
        if (!m_closing)
            close();
    });
    // A table edited or read again: the gauges of the member shown follow.
    connect(indicators, &Indicators::changed, this, [this] {
        // Updates only while the window shows the same opening of the member it was opened for;
        // signals while hidden or from another opening are ignored.
        if (m_showing && m_shownOpening == member()->openings())
            updateIndicators();
    });
    // Readings another program wrote: the selection stays, the boxes follow.
    connect(member(), &OpenMember::readAgain, this, [this] {
        // With a row selected, only the trends are redrawn, for that row; otherwise both trends
        // and gauges follow the last row.
        if (const int selected = selectedRow(); selected >= 0)
            showTrendsOf(selected);
        else
            updateIndicators();
    });
    connect(member(), &OpenMember::unitsChanged, this, [this] {
        // A weight typed in the old unit would be read in the new one.
        m_weight->clear();
        showUnits();
        updateIndicators();
    });

    showTrends({});
    updateIndicators();
    m_weight->clear();
}

void Window1::buildLayout()
{
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    // Every child below is placed at fixed coordinates inside this area.
    content->setFixedSize(800, 600);
    setCentralWidget(content);

    const QFont bold12 = ui::arial(12, true);
    m_name = ui::label(content, "Name", {}, {300, 20, 200, 20}, ui::arial(16, true), Qt::AlignCenter);
    ui::label(content, "StaticText13", tr("Date"), {24, 44, 68, 20}, bold12, Qt::AlignCenter);
    m_weightCaption = ui::label(content, "WeightStandard", tr("Weight (lbs)"), {95, 44, 75, 20}, bold12, Qt::AlignCenter);
    ui::label(content, "StaticText15",
              tr("Free-Form Comment (body fat ratio, sugar level, exercise, diet, health, etc.)"),
              {170, 44, 593, 20}, bold12, Qt::AlignCenter);

    m_list = new LogView(content);
    m_list->setObjectName(QStringLiteral("ListBox1"));
    m_list->setAccessibleName(tr("Weight log"));
    m_list->setFont(ui::arial(12));
    m_list->setGeometry(20, 65, 760, 310);
    m_list->horizontalHeader()->hide();
    m_list->verticalHeader()->hide();
    m_list->setShowGrid(true);
    m_list->setWordWrap(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing starts only on a click on an already selected cell or on the edit key. A first click
    // on a row goes to cellClick.
    m_list->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    // Tab goes on to the fields and buttons; the arrow keys move between cells.
    m_list->setTabKeyNavigation(false);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height, the font's height plus 6.
    m_list->verticalHeader()->setDefaultSectionSize(QFontMetrics(m_list->font()).height() + 6);
    m_list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->horizontalHeader()->setStretchLastSection(true);
    // Set once the rows' look is settled: the log may already hold a million rows.
    m_list->setModel(log());
    m_list->setItemDelegateForColumn(LogRow::Weight, new DoubtfulDelegate(m_list));
    // The date and weight columns each take a tenth of the width left after the frames and the
    // always-on scroll bar; the comment column stretches over the rest. With a frame of 1 and a
    // 16-pixel bar, 742 is left, so each of the two columns gets 74.
    const int tableWidth = 760 - 2 * m_list->frameWidth() - m_list->verticalScrollBar()->sizeHint().width();
    m_list->setColumnWidth(LogRow::Date, tableWidth / 10);
    m_list->setColumnWidth(LogRow::Weight, tableWidth / 10);
    // A left click or Space on a cell calls ListBox1_CellClick, whose true answer consumes the
    // event.
    m_list->cellClick = [this](int row, int column) { return ListBox1_CellClick(row, column); };
    connect(log(), &LogModel::cellEdited, this, &Window1::cellEdited);
    // Told once the cell's editor has closed.
    connect(log(), &LogModel::weightRefused, this,
            [this](const QString& message) { Dialogs::get().message(this, message); }, Qt::QueuedConnection);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Leaving a review: the indicators describe the last row again.
        if (!m_list->selectionModel()->hasSelection())
            updateIndicators();
    });

    m_weightFieldCaption = ui::label(content, "StaticText1", tr("Weight:"), {52, 389, 50, 20}, bold12);
    // The "###" mask matches pounds; showUnits sets the mask and the width again for the member's
    // unit.
    m_weight = ui::field(content, "Weight", {99, 389, 50, 22}, tr("Weight, pounds"), QStringLiteral("###"),
                         Qt::AlignCenter);
    m_commentCaption = ui::label(content, "StaticText2", tr("Comment:"), {173, 389, 63, 20}, bold12,
                                 Qt::AlignRight | Qt::AlignVCenter);
    m_comment = ui::field(content, "Comment", {240, 389, 526, 22}, tr("Comment"));
    placeFieldCaptions();
    m_addData = ui::button(content, "AddData", tr("Add Data to Table"), {35, 436, 130, 20}, bold12);
    m_deleteRow = ui::button(content, "DeleteRow", tr("Delete Row"), {199, 436, 130, 20}, bold12);
    auto* chart = ui::button(content, "Chart", tr("Chart"), {363, 436, 130, 20}, bold12);
    chart->setToolTip(tr("Weight chart, trend and goal projection (Ctrl+G)"));
    connect(chart, &QPushButton::clicked, this, &Window1::Chart_Action);
    // Ctrl+G works anywhere in the window and does the same as the Chart button.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this), &QShortcut::activated, this,
            &Window1::Chart_Action);
    auto* move = new QAction(tr("Move Readings to Another Member..."), this);
    move->setObjectName(QStringLiteral("MoveReadings"));
    // The action is added to the window, so its shortcut works everywhere, and to the log, whose
    // actions make up its context menu.
    move->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    connect(move, &QAction::triggered, this, &Window1::MoveReadings_Action);
    addAction(move);
    m_list->addAction(move);
    // Delete on the log deletes the selected row after the same question as
    // "Delete Row"; not while a cell is being edited, the editor has the key then.
    auto* remove = new QAction(tr("Delete Row"), m_list);
    remove->setObjectName(QStringLiteral("DeleteSelectedRow"));
    remove->setShortcut(QKeySequence(Qt::Key_Delete));
    // Delete works only while the log itself has focus, not from the weight or comment field.
    remove->setShortcutContext(Qt::WidgetShortcut);
    // The action is enabled only while a row is selected, and selection changes keep that state up
    // to date.
    remove->setEnabled(false);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, remove,
            [this, remove] { remove->setEnabled(selectedRow() >= 0); });
    connect(remove, &QAction::triggered, this, [this] {
        if (selectedRow() >= 0)
            DeleteRow_Action();
    });
    m_list->addAction(remove);
    m_list->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Typing a weight makes Add Data the default button. AddData_Action gives up that state after
    // a reading is added.
    connect(m_weight, &QLineEdit::textChanged, this, [this] { m_addData->setDefault(true); });
    connect(m_addData, &QPushButton::clicked, this, &Window1::AddData_Action);
    connect(m_deleteRow, &QPushButton::clicked, this, &Window1::DeleteRow_Action);

    buildTrendBoxes(content);
    buildGauges(content);

    // Tab runs from the log through the fields to the buttons, ending at Chart.
    setTabOrder(m_list, m_weight);
    setTabOrder(m_weight, m_comment);
    setTabOrder(m_comment, m_addData);
    setTabOrder(m_addData, m_deleteRow);
    setTabOrder(m_deleteRow, chart);
}

void Window1::buildTrendBoxes(QWidget* content)
{
    struct Box {
        const char *group, *caption, *rect, *label;
        QRect groupPlace, rectPlace, labelPlace;
    };
    // The boxes follow the order lastRow, sevenRows, thirtyRows, which showTrends uses as index.
    const Box boxes[3] = {
        {"GroupBox2",
         QT_TR_NOOP(" Last Row Trend"),
         "LastRowTrend",
         "Label1",
         {42, 480, 113, 100},
         {61, 510, 80, 53},
         {71, 527, 60, 20}},
        {"GroupBox1",
         QT_TR_NOOP(" 7 Row Trend"),
         "SevenRowTrend",
         "Label2",
         {207, 479, 113, 100},
         {223, 509, 80, 53},
         {233, 527, 60, 20}},
        {"GroupBox3",
         QT_TR_NOOP(" 30 Row Trend"),
         "ThirtyRowTrend",
         "Label3",
         {370, 480, 113, 100},
         {387, 510, 80, 53},
         {397, 527, 60, 20}},
    };
    for (int i = 0; i < 3; ++i) {
        // The captions marked with QT_TR_NOOP are translated here.
        auto* group = new QGroupBox(tr(boxes[i].caption), content);
        group->setObjectName(QLatin1StringView(boxes[i].group));
        group->setFont(ui::arial(-1, true));
        group->setGeometry(boxes[i].groupPlace);
        ui::shrinkToFit(group);
    }
    for (int i = 0; i < 3; ++i) {
        m_trendBoxes[i] = new ui::FilledRect(content, boxes[i].rect, boxes[i].rectPlace);
        // The trimmed caption names the box for screen readers; showTrends adds the current state
        // to it.
        m_trendBoxes[i]->setAccessibleName(tr(boxes[i].caption).trimmed());
        m_trendLabels[i] =
            ui::label(content, boxes[i].label, {}, boxes[i].labelPlace, ui::arial(16, true), Qt::AlignCenter);
        // The boxes keep their colours under any theme: their words stay dark.
        QPalette dark = m_trendLabels[i]->palette();
        dark.setColor(QPalette::WindowText, Qt::black);
        m_trendLabels[i]->setPalette(dark);
    }
}

void Window1::buildGauges(QWidget* content)
{
    const QFont bold12 = ui::arial(12, true);
    auto gauge = [content](const char* name, QRect place, const QString& spoken) {
        auto* s = new QSlider(Qt::Horizontal, content);
        s->setObjectName(QLatin1StringView(name));
        s->setAccessibleName(spoken);
        // The gauges only show values: they are disabled sliders from 0 to 100, set by showGauges.
        s->setRange(0, 100);
        s->setValue(0);
        s->setTickPosition(QSlider::NoTicks);
        s->setEnabled(false);
        s->setGeometry(place);
        return s;
    };
    auto tick = [content](const char* name, QRect place) {
        auto* f = new QFrame(content);
        f->setObjectName(QLatin1StringView(name));
        f->setFrameShape(QFrame::VLine);
        f->setGeometry(place);
    };
    m_idealGauge = gauge("Slider2", {537, 470, 229, 16}, tr("Last reading against the ideal weight"));
    tick("Separator2", {646, 489, 10, 11});
    m_idealCaption = ui::label(content, "StaticText4", tr("Ideal Weight"), {610, 498, 83, 22}, bold12, Qt::AlignCenter);
    m_idealLabel = ui::label(content, "GoodGoal", {}, idealLabelHome, bold12, Qt::AlignCenter);
    m_goalGauge = gauge("Slider1", {537, 534, 229, 16}, tr("Last reading against the weight goal"));
    tick("Separator1", {646, 553, 10, 11});
    m_goalCaption = ui::label(content, "StaticText3", tr("My Weight Goal"), {602, 561, 100, 22}, bold12, Qt::AlignCenter);
    m_goalLabel = ui::label(content, "MyGoal", {}, goalLabelHome, bold12, Qt::AlignCenter);

    // The category scale with its lines and labels is shown only for adults, as openMember
    // decides.
    m_categoryMarks = {
        ui::line(content, "Line1", {598, 452}, {642, 452}, 7, QColor(0, 6, 255)),
        ui::line(content, "Line2", {662, 452}, {685, 452}, 7, QColor(247, 230, 84)),
        ui::line(content, "Line3", {685, 452}, {763, 452}, 7, QColor(255, 0, 18)),
        ui::label(content, "StaticText10", tr("UW"), {608, 427, 25, 20}, bold12, Qt::AlignCenter),
        ui::label(content, "StaticText11", tr("N"), {645, 442, 15, 20}, bold12, Qt::AlignCenter),
        ui::label(content, "StaticText9", tr("OW"), {659, 427, 25, 20}, bold12, Qt::AlignCenter),
        ui::label(content, "StaticText8", tr("Obese"), {697, 427, 53, 20}, bold12, Qt::AlignCenter),
    };
    setCategoryMarksVisible(false);

    const QColor green(3, 255, 36);
    ui::line(content, "Line8", {529, 422}, {774, 422}, 2, green);
    ui::line(content, "Line4", {529, 520}, {774, 520}, 2, green);
    ui::line(content, "Line5", {529, 582}, {774, 582}, 2, green);
    ui::line(content, "Line6", {529, 422}, {529, 581}, 2, green);
    ui::line(content, "Line7", {774, 422}, {774, 581}, 2, green);
}

void Window1::setCategoryMarksVisible(bool visible)
{
    for (QWidget* w : std::as_const(m_categoryMarks))
        w->setVisible(visible);
}

LogModel* Window1::log() const
{
    return member()->log();
}

void Window1::openMember()
{
    hide();
    showName(member()->name());
    // A youth's account hides the category marks.
    setCategoryMarksVisible(!member()->account().isYouth());
    showUnits();
    // Until a reading shows the gauges, the goal as the account has it.
    showWeightLabel(m_goalLabel, goalLabelHome,
                    Units::showWeight(m_indicators->goalPounds(), member()->units().weight, QLocale(), false, true));
    // The age message once for each opening of a member.
    if (!m_showing || m_shownOpening != member()->openings())
        m_ageMessageShown = false;
    // Records which opening of the member is shown, so the indicators' changed signal is acted on
    // only for it.
    m_showing = true;
    m_shownOpening = member()->openings();
    updateIndicators();
    m_weight->setFocus();
    move(20, 70);
    ui::bringToFront(this);
    // The view scrolls so the last row is at the top; with an empty log nothing scrolls.
    if (log()->rowCount() > 0)
        m_list->scrollTo(log()->index(log()->rowCount() - 1, 0), QAbstractItemView::PositionAtTop);
}

void Window1::placeFieldCaptions()
{
    ui::fitBefore(m_weightFieldCaption, 10, m_weight);
    const QFont full = ui::fullFont(m_commentCaption);
    const int needed = QFontMetrics(full).horizontalAdvance(m_commentCaption->text()) + 2;
    // The comment caption follows the weight field and is never left of 173; the comment field
    // starts at 240 or later. A pounds field at 99 with width 50 has its right edge at 148, so the
    // caption starts at 173. With 90 pixels needed, the field starts at 173 + 90 + 4 = 267 and is
    // 766 - 267 = 499 wide.
    const int x = std::max(173, m_weight->geometry().right() + 2);
    const int width = std::max(63, needed);
    const int fieldX = std::max(240, x + width + 4);
    m_commentCaption->setFont(full);
    m_commentCaption->setGeometry(fieldX - 4 - width, 389, width, 20);
    m_comment->setGeometry(fieldX, 389, 766 - fieldX, 22);
}

void Window1::showUnits()
{
    const Units::Weight unit = member()->units().weight;
    m_weightCaption->setText(Units::Texts::weightCaption(unit));
    // The caption is centred on its place and may spread between 92 and 172.
    ui::fitCentred(m_weightCaption, {95, 44, 75, 20}, 92, 172);
    // Each unit sets its own mask, spoken name and field width.
    switch (unit) {
    case Units::Weight::Pounds:
        m_weight->setAccessibleName(tr("Weight, pounds"));
        ui::setMask(m_weight, QStringLiteral("###"));
        m_weight->setGeometry(99, 389, 50, 22);
        break;
    case Units::Weight::Kilograms:
        m_weight->setAccessibleName(tr("Weight, kilograms"));
        ui::setMask(m_weight, {}, 6);
        m_weight->setGeometry(99, 389, 50, 22);
        break;
    case Units::Weight::Stones:
        // "10 st 3.5" needs more room.
        m_weight->setAccessibleName(tr("Weight, stones and pounds"));
        ui::setMask(m_weight, {}, 12);
        m_weight->setGeometry(99, 389, 72, 22);
        break;
    }
    // The stones field is wider, so the comment caption and field are placed again.
    placeFieldCaptions();
}

void Window1::showWeightLabel(QLabel* label, QRect home, const QString& text)
{
    label->setText(text);
    // The label is centred on its place and kept inside the green frame from 529 to 774, less a
    // margin of 4.
    ui::fitCentred(label, home, 529 + 4, 774 - 4);
    // A long value ("11 st 4.5") keeps clear of its caption.
    ui::clearOf(label, label == m_idealLabel ? m_idealCaption : m_goalCaption, 774 - 4);
}

void Window1::showName(const QString& full)
{
    // As wide as the name needs, centred on the window, within its margins.
    const QString name = core::shortened(full, 100);
    m_name->setText(name);
    const int needed = m_name->fontMetrics().horizontalAdvance(name) + 8;
    // The width is at least 200 and at most 760. For example, 500 pixels needed gives a label at x
    // 150. A name needing more than 760 is clipped and shown whole in the tool tip.
    const int width = qBound(200, needed, 800 - 2 * 20);
    m_name->setGeometry(400 - width / 2, m_name->y(), width, m_name->height());
    m_name->setToolTip(needed > width ? name : QString());
}

void Window1::getPlist()
{
    // A reload counts as a new load, so the age message may appear again.
    m_ageMessageShown = false;
    report(this, LogFile::path(member()->name()), member()->reload());
}

bool Window1::savePlist()
{
    return report(this, member()->save());
}

int Window1::selectedRow() const
{
    return ui::selectedRow(m_list);
}

void Window1::updateIndicators()
{
    // With an empty log the row is -1.
    showIndicators(log()->rowCount() - 1, false);
}

bool Window1::ListBox1_CellClick(int row, int)
{
    // Any click marks the member as being reviewed before the indicators are drawn.
    member()->setReviewing(true);
    // A false answer means no age message was shown, so the table goes on to select the row as
    // usual.
    if (!showIndicators(row, true))
        return false;
    // The age message consumed the click: no row became selected, so the
    // trend boxes go back to what is selected, or else to the last row.
    const int selected = selectedRow();
    if (selected < 0)
        updateIndicators();
    else
        showTrendsOf(selected);
    return true;
}

bool Window1::showIndicators(int r, bool review)
{
    // The trends are always drawn for r; the gauges only when an ideal weight is known. The return
    // value tells whether the age message was shown.
    showTrendsOf(r);
    bool ageMessage = false;
    if (const std::optional<double> ideal = idealWeight(review, &ageMessage))
        showGauges(r, *ideal);
    return ageMessage;
}

void Window1::Chart_Action()
{
    emit chartRequested();
}

void Window1::MoveReadings_Action()
{
    if (!member()->isOpen())
        return;
    // Collects every other member by name, without duplicates.
    QList<MemberRecord> targets;
    for (const MemberRecord& m : m_members->members())
        if (m.name() != member()->name() && !targets.contains(m))
            targets << m;
    if (targets.isEmpty()) {
        Dialogs::get().message(this, tr("There is no other member to move readings to."));
        return;
    }
    MoveDialog choose(this, log(), selectedRow(), targets);
    // If the dialog is cancelled or nothing is ticked, nothing moves.
    if (choose.exec() != QDialog::Accepted || choose.rows().isEmpty())
        return;
    const MemberRecord target = choose.target();
    // The target member's password is asked first; a false answer moves nothing.
    if (!askPassword(this, target, tr("Enter %1's password").arg(core::shortened(target.name(), 40))))
        return;
    // The dialog's rows are log row indices, because it lists the log's rows in order.
    report(this, member()->moveRows(choose.rows(), target));
    updateIndicators();
}

void Window1::appendReadings(const QList<LogRow>& rows, const QString& source)
{
    // An empty list does nothing, not even a report.
    if (rows.isEmpty())
        return;
    report(this, member()->importReadings(rows, source));
    updateIndicators();
    m_list->scrollToBottom();
}

void Window1::showTrendsOf(int row)
{
    // trendsAt reads the weights from the log by row index, up to row.
    showTrends(trendsAt([this](int i) { return log()->weight(i); }, row));
}

void Window1::showTrends(const Trends& trends)
{
    // The same order as the boxes built in buildTrendBoxes.
    const Trend states[3] = {trends.lastRow, trends.sevenRows, trends.thirtyRows};
    for (int i = 0; i < 3; ++i) {
        const TrendLook l = look(states[i]);
        m_trendBoxes[i]->setFill(l.fill);
        m_trendLabels[i]->setText(tr(l.text));
        // Told in words too, not only by colour.
        const QString state = states[i] == Trend::Unavailable ? tr("not enough readings") : tr(l.text);
        m_trendBoxes[i]->setAccessibleDescription(state);
        m_trendLabels[i]->setAccessibleName(m_trendBoxes[i]->accessibleName() + QStringLiteral(": ") + state);
    }
}

std::optional<double> Window1::idealWeight(bool review, bool* ageMessageShown)
{
    // Any table reads taken from the indicators are reported first, each with its path.
    for (const Indicators::TableRead& read : m_indicators->takeTableReads())
        report(this, read.path, read.read);
    // With the youth's age in range, the indicators' ideal weight is returned, which may be none.
    if (!m_indicators->youthAgeOutOfRange())
        return m_indicators->idealWeight();
    // Outside the range there are no gauges. A review shows the short message every time and tells
    // the caller, while a plain update shows the longer message only once per load.
    if (review) {
        *ageMessageShown = true;
        Dialogs::get().message(this, tr("Age must be between 2 and 20 years."));
    } else if (!m_ageMessageShown) {
        // Once per loaded member: the indicators are recomputed often.
        m_ageMessageShown = true;
        Dialogs::get().message(this, tr("Member is not considered a youth (2 to 240 months old).  Please edit "
                                        "member's account to be adult (uncheck the Youth checkbox)."));
    }
    return std::nullopt;
}

void Window1::showGauges(int row, double idealWeight)
{
    const double reading = log()->weight(row);
    // The ideal weight and the goal are rounded half away from zero to whole pounds before
    // gaugeValue, so 150.5 becomes 151.
    const qint64 ideal = core::roundHalfAway(idealWeight);
    m_idealGauge->setValue(IdealWeight::gaugeValue(reading, double(ideal)));
    const double goalPounds = m_indicators->goalPounds();
    const qint64 goal = core::roundHalfAway(goalPounds);
    m_goalGauge->setValue(IdealWeight::gaugeValue(reading, double(goal)));
    // Pounds are shown whole; another unit is converted from the exact value.
    const Units::Weight unit = member()->units().weight;
    // The labels use the unrounded values, converted to the member's unit.
    showWeightLabel(m_idealLabel, idealLabelHome, Units::showWeight(idealWeight, unit, QLocale(), false, true));
    showWeightLabel(m_goalLabel, goalLabelHome, Units::showWeight(goalPounds, unit, QLocale(), false, true));
}

void Window1::AddData_Action()
{
    const Units::Weight unit = member()->units().weight;
    // When the typed text has a problem, the message is shown, the focus goes back to the field
    // and nothing is added.
    if (const std::optional<QString> problem = Units::weightProblem(m_weight->text(), unit, QLocale())) {
        Dialogs::get().message(this, *problem);
        m_weight->setFocus();
        return;
    }
    // Pounds read the leading number of the text; other units go through readWeight, giving 0 when
    // it cannot read the text.
    const double typed = unit == Units::Weight::Pounds ? core::leadingNumber(m_weight->text())
                                                       : Units::readWeight(m_weight->text(), unit, QLocale()).value_or(0);
    // A value not above zero, or NaN, adds nothing and shows no message.
    if (!(typed > 0))
        return;
    // The new row gets todayCell as its date and the typed text converted by storedWeight as its
    // weight.
    const core::FileResult saved = member()->addReading(LogRow(member()->todayCell(),
                                                               Units::storedWeight(m_weight->text(), unit, QLocale()),
                                                               m_comment->text()));
    if (saved.refused)
        return; // nothing added: what was typed stays in the fields
    // After a save that was not refused, the fields are cleared and the indicators updated before
    // the result is reported. The selection is then cleared, so the indicators describe the new
    // last row, and the view scrolls to it.
    m_addData->setDefault(false);
    m_weight->clear();
    m_comment->clear();
    updateIndicators();
    report(this, saved);
    m_list->clearSelection();
    m_list->scrollToBottom();
    m_weight->setFocus();
}

void Window1::DeleteRow_Action()
{
    // The confirmation is asked first; a row is removed only if one is still selected after the
    // answer.
    if (!Dialogs::get().confirm(this, tr("Are you sure that you want to delete that row?")))
        return;
    // With no row selected, nothing is removed.
    const int row = selectedRow();
    if (row < 0)
        return;
    report(this, member()->removeRow(row));
    updateIndicators();
}

void Window1::cellEdited()
{
    // member()->cellEdited gives the FileResult that is reported; the indicators then follow the
    // edited log.
    report(this, member()->cellEdited());
    updateIndicators();
}

void Window1::keyPressEvent(QKeyEvent* event)
{
    // When ui::pressDefaultButton takes the key, the base class never sees it.
    if (!ui::pressDefaultButton(this, event))
        SingleWindow::keyPressEvent(event);
}

bool Window1::settleUnsavedLog()
{
    // With nothing unsaved, closing goes on. Otherwise settleUnsaved offers saving, setting aside
    // or discarding, each done by the member, and its answer decides whether closing goes on.
    return !member()->hasUnsaved() ||
           settleUnsaved(this, tr("The last change to the log of %1").arg(member()->name()),
                         [this] { return member()->save(true); }, [this] { return member()->setAsideUnsaved(); },
                         [this] { member()->discard(); });
}

void Window1::closeEvent(QCloseEvent* event)
{
    if (!m_closing && !settleUnsavedLog()) {
        event->ignore();
        return;
    }
    // m_closing is set before member()->close(), so the member's closed signal does not call
    // close() again. m_showing false stops further indicator updates.
    m_closing = true;
    m_showing = false;
    report(this, member()->close());
    SingleWindow::closeEvent(event);
    emit WindowEvents::get().steppedBack(this);
}
