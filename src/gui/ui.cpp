/*
 * Places the controls of fixed-coordinate windows and adjusts them when their text outgrows its
 * place. The builders name, font and place each control through place(); labels given a width and
 * all buttons then go through shrinkToFit(). On its first call for a widget, shrinkToFit() stores
 * the widget's full font in the "fullFont" property. fitCentred, fitBefore, clearOf and fitRow
 * restore that full font, move or widen the control, then shrink again from it. Also here are
 * small window helpers and MaskValidator, which rewrites typed text against a placeholder mask.
 */
#include "gui/ui.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QItemSelectionModel>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <QStyle>
#include <QVariant>
#include <algorithm>
#include <functional>

namespace ui {

QFont font(const QString& family, int pointSize, bool bold)
{
    QFont f;
    // An empty family keeps the application's default family.
    if (!family.isEmpty())
        f.setFamilies({family});
    // Sizes are those of the layouts, drawn at 72 dots per inch: one point a pixel.
    if (pointSize > 0)
        f.setPixelSize(pointSize);
    f.setBold(bold);
    return f;
}

namespace {
// Measures each newline-separated line on its own and returns the longest; empty text gives 0.
int widestLine(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

void place(QWidget* w, QRect r)
{
    // A control's natural size means laying its text out; asked only when
    // the layout leaves it a side to fill. Polished either way, so that what
    // follows measures the font the style gives it.
    if (r.width() > 0 && r.height() > 0) {
        w->ensurePolished();
        w->setGeometry(r);
        return;
    }
    // Used only for the sides the rectangle leaves at 0.
    const QSize natural = w->sizeHint();
    w->setGeometry(r.x(), r.y(), r.width() > 0 ? r.width() : natural.width(),
                   r.height() > 0 ? r.height() : natural.height());
}
} // namespace

namespace {
QLabel* placedLabel(QWidget* parent, const char* name, const QString& text, QRect r, const QFont& font,
                    Qt::Alignment align, bool wrap)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1StringView(name));
    l->setFont(font);
    l->setAlignment(align);
    // Plain text keeps a name shown as typed, and lets shrinkToFit() measure it, since it skips
    // rich text.
    l->setTextFormat(Qt::PlainText);
    if (wrap)
        l->setWordWrap(true);
    place(l, r);
    // A label given no width took its natural width, which already fits its text.
    if (r.width() > 0)
        shrinkToFit(l);
    return l;
}
} // namespace

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect r, const QFont& font,
              Qt::Alignment align)
{
    return placedLabel(parent, name, text, r, font, align, false);
}

QLabel* wrappedLabel(QWidget* parent, const char* name, const QString& text, QRect r, const QFont& font,
                     Qt::Alignment align)
{
    return placedLabel(parent, name, text, r, font, align, true);
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, QRect r, const QFont& font)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1StringView(name));
    b->setFont(font);
    // Keeps a focused button from becoming a dialog's default, so Return presses only a button set
    // as default.
    b->setAutoDefault(false);
    place(b, r);
    shrinkToFit(b);
    return b;
}

QLineEdit* field(QWidget* parent, const char* name, QRect r, const QString& spoken, const QString& mask,
                 Qt::Alignment align)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1StringView(name));
    e->setAccessibleName(spoken);
    e->setAlignment(align);
    // With no mask there is no validator, and the field keeps its default maximum length.
    if (!mask.isEmpty())
        setMask(e, mask);
    place(e, r);
    return e;
}

void setMask(QLineEdit* field, const QString& mask, int maxLength)
{
    // The old validator is deleted first, since each new one is made as a child of the field.
    delete field->validator();
    field->setValidator(mask.isEmpty() ? nullptr : new MaskValidator(mask, field));
    // Each mask position holds one character, so mask "##/##" allows at most 5.
    field->setMaxLength(mask.isEmpty() ? maxLength : int(mask.size()));
}

void fitCentred(QLabel* label, QRect home, int left, int right)
{
    // Doubling the centre keeps the arithmetic in integers. Home at x 100, width 50 gives 250, a
    // centre of 125. With left 60 and right 200, room is min(130, 150) = 130, twice the nearer
    // side's distance. A needed width of 180 becomes 130, placed at x (250 - 130) / 2 = 60.
    const int twiceCentre = 2 * home.left() + home.width();
    const int room = std::min(twiceCentre - 2 * left, 2 * right - twiceCentre);
    // Measured at the full font, so an earlier shrink does not make the text look narrower than it
    // is.
    label->setFont(fullFont(label));
    const int needed = widestLine(label->font(), label->text()) + 4;
    const int width = std::max(home.width(), std::min(needed, room));
    label->setGeometry((twiceCentre - width) / 2, home.y(), width, home.height());
    shrinkToFit(label);
}

namespace {
// Where a label's text is drawn, in its parent's coordinates.
QRect textArea(const QLabel* label)
{
    // The bounding rectangle is laid out inside the contents rectangle with the label's alignment,
    // which gives where the text itself sits rather than the whole widget.
    const QRect text =
        QFontMetrics(label->font()).boundingRect(label->contentsRect(), int(label->alignment()), label->text());
    return text.translated(label->pos());
}
} // namespace

void fitBefore(QLabel* label, int left, const QWidget* next)
{
    label->setFont(fullFont(label));
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2;
    // The text fits when it ends at least 2 pixels before `next`; then only the font is fitted.
    if (label->x() + needed <= next->x() - 2)
        return shrinkToFit(label);
    const int right = next->x() - 3;
    // The label ends 3 pixels before `next`, right-aligned, and starts no further left than
    // `left`. Label at x 10, next at 100, needed 120: right is 97 and x is max(left, -23). With
    // left 5 that gives x 5 and width 92, and the font then shrinks to fit.
    const int x = std::max(left, right - needed);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(x, label->y(), right - x, label->height());
    shrinkToFit(label);
}

void clearOf(QLabel* label, const QLabel* caption, int right)
{
    const QRect taken = textArea(caption);
    // Labels whose drawn text does not overlap the caption's are left where they are.
    if (!textArea(label).intersects(taken))
        return;
    label->setFont(fullFont(label));
    const int x = taken.right() + 5;
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 4;
    // The label starts 5 pixels past the caption's text and stops at `right`. The width is kept at
    // least 1 even when x already lies beyond `right`.
    label->setGeometry(x, label->y(), std::max(1, std::min(needed, right - x)), label->height());
    shrinkToFit(label);
}

QFont fullFont(const QWidget* w)
{
    const QVariant full = w->property("fullFont");
    // Falls back to the current font for a widget shrinkToFit() has never stored.
    return full.isValid() ? full.value<QFont>() : w->font();
}

void shrinkToFit(QWidget* w)
{
    // How much the text needs beyond its room at a font size; <= 0 fits.
    std::function<int(const QFont&)> overflow;
    if (const auto* l = qobject_cast<QLabel*>(w)) {
        if (l->textFormat() == Qt::RichText || l->text().isEmpty())
            return;
        const QRect room = l->contentsRect();
        const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        // Width overflow counts only for unwrapped text. Wrapped text can only run out of height.
        overflow = [l, room, flags](const QFont& f) {
            const QRect needed = QFontMetrics(f).boundingRect(room, flags, l->text());
            return std::max(l->wordWrap() ? 0 : widestLine(f, l->text()) - room.width(),
                            needed.height() - room.height());
        };
    } else if (const auto* b = qobject_cast<QPushButton*>(w)) {
        // The ampersands are removed, since a mnemonic marker draws no glyph.
        const QString text = b->text().remove(u'&');
        const int room = b->width() - b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
        overflow = [text, room](const QFont& f) { return widestLine(f, text) - room; };
    } else if (const auto* g = qobject_cast<QGroupBox*>(w)) {
        // A group box's title gets its width less 12 pixels.
        const int room = g->width() - 12;
        overflow = [g, room](const QFont& f) { return widestLine(f, g->title()) - room; };
    } else {
        return;
    }
    QFont f = fullFont(w);
    // Stored only once, so each later call starts again from the full size instead of shrinking an
    // already smaller font.
    if (!w->property("fullFont").isValid())
        w->setProperty("fullFont", f);
    // Down to half the size (a desktop font made larger, a long translation),
    // never below a readable size.
    const bool pixels = f.pixelSize() > 0;
    const double full = pixels ? f.pixelSize() : f.pointSizeF();
    // A 14-pixel font stops at max(7, 9) = 9 pixels. A 20-point font stops at max(10, 7) = 10
    // points.
    const double smallest = std::max(full * 0.5, pixels ? 9.0 : 7.0);
    // Steps down by 1 pixel or 0.5 point until the text fits or the next step would pass the
    // smallest size. From 14 pixels with a floor of 9 it tries 13 to 9, then stops.
    for (double size = full; overflow(f) > 0 && size - (pixels ? 1 : 0.5) >= smallest;) {
        size -= pixels ? 1 : 0.5;
        if (pixels)
            f.setPixelSize(int(size));
        else
            f.setPointSizeF(size);
    }
    // Set even when nothing was shrunk, so text that fits again gets back its full size.
    w->setFont(f);
}

void fitRow(const QList<QPushButton*>& row, int left, int right)
{
    QList<int> needed;
    bool cramped = false;
    int total = 0;
    for (QPushButton* b : row) {
        const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
        const int text = widestLine(fullFont(b), b->text().remove(u'&')) + margin + 4;
        // A button is never made narrower than it already is.
        needed << std::max(b->width(), text);
        cramped = cramped || text > b->width();
        total += needed.last();
    }
    // A row where every text fits, or a single button, keeps its places.
    if (!cramped || row.size() < 2)
        return;
    constexpr int smallestGap = 6;
    const int room = right - left - total;
    // Fewer than 6 pixels per gap left means even the needed widths do not fit. From 0 to 300,
    // three buttons needing 120, 100 and 90 total 310, which is below the 12 pixels two gaps need.
    // The share is (300 - 12) / 3 = 96, giving 96, 96 and 90.
    if (room < smallestGap * int(row.size() - 1)) {
        // Even side by side they do not fit: each keeps an equal share.
        const int share = (right - left - smallestGap * int(row.size() - 1)) / int(row.size());
        for (int& n : needed)
            n = std::min(n, share);
    }
    int used = 0;
    for (int n : needed)
        used += n;
    // Those widths use 282, so each of the two gaps is 9. The buttons start at 0, 105 and 210, and
    // the last ends at 300. The gap is a double, rounded per button, so the row ends at `right`.
    const double gap = double(right - left - used) / double(row.size() - 1);
    double x = left;
    for (qsizetype i = 0; i < row.size(); ++i) {
        QPushButton* b = row[i];
        b->setGeometry(int(std::lround(x)), b->y(), needed[i], b->height());
        // Restores the full font before shrinking, so a widened button whose text now fits is
        // drawn at full size.
        b->setFont(fullFont(b));
        shrinkToFit(b);
        x += needed[i] + gap;
    }
}

int selectedRow(const QAbstractItemView* view)
{
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    // Only the first selected row is used; the view must have a selection model.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void bringToFront(QWidget* window)
{
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void presentWidgetWindowsAsWindows()
{
    static bool installed = false;
    // A static flag, so the factory is installed once for the whole process.
    if (installed)
        return;
    installed = true;
    // Asked for each class of an object in turn, from its own up to QObject;
    // a QWidget window that reached "QWidget" has no interface of its own.
    QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
        auto* w = qobject_cast<QWidget*>(object);
        if (className == QLatin1StringView("QWidget") && w && w->windowType() == Qt::Window)
            return new QAccessibleWidget(w, QAccessible::Window);
        // Null lets Qt go on to its own interfaces for every other object and class name.
        return nullptr;
    });
}

bool pressDefaultButton(QWidget* window, QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    for (QPushButton* b : buttons) {
        // The first enabled, visible default button in findChildren() order is clicked. A hidden
        // or disabled default lets the key go on.
        if (b->isDefault() && b->isEnabled() && b->isVisibleTo(window)) {
            b->click();
            event->accept();
            return true;
        }
    }
    return false;
}

MaskValidator::MaskValidator(const QString& mask, QObject* parent)
    : QValidator(parent)
    , m_mask(mask)
{
}

namespace {
bool fits(QChar placeholder, QChar c)
{
    switch (placeholder.unicode()) {
    case u'#':
        // Only ASCII digits, since isDigit() also accepts digits of other scripts.
        return c.isDigit() && c.unicode() < 128;
    case u'?':
        // The letters a to z, either case: a password's digest is defined
        // for them, and a sex is M or F.
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    case u'&':
        return c.isPrint();
    default:
        return false;
    }
}
bool isPlaceholder(QChar c)
{
    return c == u'#' || c == u'?' || c == u'&';
}
} // namespace

QValidator::State MaskValidator::validate(QString& input, int& pos) const
{
    // Rebuilds the input against the mask. The result never reports Intermediate, so any prefix of
    // the mask is Acceptable, and every position is optional.
    QString out;
    int newPos = pos;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input[i];
        qsizetype m = out.size();
        // More characters than the mask has positions.
        if (m >= m_mask.size())
            return Invalid;
        if (!isPlaceholder(m_mask[m])) {
            // A literal typed as it stands in the mask is kept as it is.
            if (c == m_mask[m]) {
                out += c;
                continue;
            }
            // Put in the literals that stand before the next placeholder.
            while (m < m_mask.size() && !isPlaceholder(m_mask[m])) {
                out += m_mask[m++];
                // A literal put in before the cursor moves the cursor on with it. Mask "##/##",
                // input "123", cursor 3: the "/" goes in before "3", giving "12/3" with the cursor
                // at 4.
                if (i < pos)
                    ++newPos;
            }
            // The mask ends in literals with no placeholder left for this character.
            if (m >= m_mask.size())
                return Invalid;
        }
        if (!fits(m_mask[m], c))
            return Invalid;
        out += c;
    }
    input = out;
    // Kept within the rebuilt text.
    pos = qMin(newPos, int(out.size()));
    return Acceptable;
}

} // namespace ui
