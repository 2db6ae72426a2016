#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QValidator>

class QAbstractItemView;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Small builders for the fixed layouts of the windows: every control gets its
// name, place and font in one line.
namespace ui {

QFont font(const QString& family = {}, int pointSize = -1, bool bold = false);
inline QFont arial(int pointSize = -1, bool bold = false)
{
    return font(QStringLiteral("Arial"), pointSize, bold);
}

// A rectangle with width or height 0 takes the control's natural size there.
QLabel* label(QWidget* parent, const char* name, const QString& text, QRect place, const QFont& font,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
// A label whose text wraps at its width: made smaller only when the wrapped
// lines do not fit its height.
QLabel* wrappedLabel(QWidget* parent, const char* name, const QString& text, QRect place, const QFont& font,
                     Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
QPushButton* button(QWidget* parent, const char* name, const QString& text, QRect place, const QFont& font);
// `spoken` is the name a screen reader gives the field (its label's words).
QLineEdit* field(QWidget* parent, const char* name, QRect place, const QString& spoken,
                 const QString& mask = {}, Qt::Alignment align = Qt::AlignLeft);

// Puts another mask on a field ("" takes any text up to `maxLength`).
void setMask(QLineEdit* field, const QString& mask, int maxLength = 32767);

// A label as wide as its text (its widest line) needs, at least as wide as
// `home` and centred on it, but never beyond `left` and `right`.
void fitCentred(QLabel* label, QRect home, int left, int right);

// A text longer than the room its layout gives (a long translation, a larger
// desktop font) is drawn in a smaller font, down to half its size; for
// labels, buttons and group boxes. Call again after changing the text.
void shrinkToFit(QWidget* w);
// A row of buttons from `left` to `right` whose texts need more room than
// their places give (a long translation): the buttons that need it are
// widened and the row spread evenly between the ends, so that no text is
// drawn smaller; only what still does not fit is shrunk. A row whose texts
// fit keeps its places.
void fitRow(const QList<QPushButton*>& row, int left, int right);
// A caption before `next` (a field, another caption) that would run into it
// moves left, no further than `left`, and is made smaller if it must.
void fitBefore(QLabel* label, int left, const QWidget* next);
// A label whose text would run into `caption`'s text moves right of it,
// no further than `right`, and is made smaller if it must.
void clearOf(QLabel* label, const QLabel* caption, int right);
// The font a widget had before it was shrunk.
QFont fullFont(const QWidget* w);

// The selected row of a single-selection list, -1 when none is.
int selectedRow(const QAbstractItemView* view);

// Shows the window, in front and active.
void bringToFront(QWidget* window);

// Windows made of a plain widget (the side windows, the chart, the weight
// tables) are windows to assistive technology, named by their titles, rather
// than bare panes. Once the application object exists; later calls do nothing.
void presentWidgetWindowsAsWindows();

// Return and Enter press the window's enabled default button, as they do in
// dialogs. True when the key was used.
bool pressDefaultButton(QWidget* window, QKeyEvent* event);

// Input masks as the layouts write them: "#" a digit, "?" a letter a-z or A-Z, "&" any
// printable character, anything else itself. Every position is optional, a
// literal is put in by itself when the next placeholder is typed.
class MaskValidator : public QValidator {
public:
    MaskValidator(const QString& mask, QObject* parent);
    State validate(QString& input, int& pos) const override;

private:
    QString m_mask;
};

} // namespace ui
