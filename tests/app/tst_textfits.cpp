// Every text of the fixed-pixel windows fits the room its layout gives it,
// in English and in every shipped language, for each unit a member can
// choose: a text cut off at an edge is a fault a user cannot get around.
#include "accounts/memberunits.h"
#include "accounts/ui/accounts.h"
#include "household/household.h"
#include "app/translations.h"
#include "core/clock.h"
#include "help/ui/help.h"
#include "help/ui/sidewindows.h"
#include "log/logfile.h"
#include "log/ui/chartwindow.h"
#include "log/ui/window1.h"
#include "support/testsupport.h"
#include "tables/ui/weighttablewindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScopeGuard>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

using testing::PrefsFolder;
using testing::RecordingDialogs;

namespace {
// What does not fit: "window/objectName: text (needs N, has M)".
QStringList cutTexts(QWidget* window)
{
    // Collects one line per text that does not fit, in the form given above.
    QStringList cut;
    // Reports only when needed exceeds room: needed 130 with room 120 gives "…needs 130, has 120",
    // while equal values pass.
    const auto check = [&](QWidget* w, const QString& text, int needed, int room) {
        if (needed > room)
            cut << QStringLiteral("%1/%2: \"%3\" needs %4, has %5")
                       .arg(window->objectName(), w->objectName(), text)
                       .arg(needed)
                       .arg(room);
    };
    // Hidden, empty, rich-text and pixmap labels are skipped, because plain font metrics cannot
    // measure what they draw.
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(window) || l->text().isEmpty() || l->textFormat() == Qt::RichText ||
            !l->pixmap().isNull())
            continue;
        const QRect room = l->contentsRect();
        const QFontMetrics fm(l->font());
        // A wrapped label can only grow downwards, so only its height is checked, with the wrap
        // computed inside the label's own contents rectangle.
        if (l->wordWrap()) {
            const QRect needed = fm.boundingRect(room, int(l->alignment()) | Qt::TextWordWrap, l->text());
            check(l, l->text(), needed.height(), room.height());
        } else {
            // An unwrapped label is checked twice: its widest line against the width, for example
            // "a\nbb" measures "bb", and all lines together against the height.
            int widest = 0;
            for (const QString& line : l->text().split(u'\n'))
                widest = std::max(widest, fm.horizontalAdvance(line));
            check(l, l->text(), widest, room.width());
            check(l, l->text(), fm.boundingRect(room, int(l->alignment()), l->text()).height(), room.height());
        }
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        // Hidden, textless and unnamed buttons are left out.
        if (!b->isVisibleTo(window) || b->text().isEmpty() || !b->objectName().size())
            continue;
        QString text = b->text();
        // An ampersand marks an accelerator and is not drawn, so it is removed before measuring.
        text.remove(u'&');
        // A push button needs its text plus the style's button margin; any other button, such as a
        // check box, uses its size hint, which includes its indicator.
        if (qobject_cast<QPushButton*>(b)) {
            const int margin = 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) / 2;
            check(b, text, QFontMetrics(b->font()).horizontalAdvance(text) + margin, b->width());
        } else {
            check(b, text, b->sizeHint().width(), b->width());
        }
    }
    // A group box title needs its text width plus a fixed 12 pixels within the box's width.
    for (QGroupBox* g : window->findChildren<QGroupBox*>())
        if (g->isVisibleTo(window) && !g->title().isEmpty())
            check(g, g->title(), QFontMetrics(g->font()).horizontalAdvance(g->title()) + 12, g->width());
    return cut;
}
// Texts and controls that lie over one another: "window: a over b".
QStringList overlaps(QWidget* window)
{
    // One visible control or label text, with its area in window coordinates so parts from
    // different parents can be compared.
    struct Part {
        QWidget* widget;
        QRect area; // in the window
    };
    QList<Part> parts;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Only visible, named children that are not windows of their own take part.
        if (!w->isVisibleTo(window) || w->objectName().isEmpty() || w->isWindow())
            continue;
        QRect area(w->mapTo(window, QPoint(0, 0)), w->size());
        // Wrapped labels are skipped, and for the rest the text's bounding box is used instead of
        // the whole widget, so spare room in a label never counts as overlap.
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty() || l->wordWrap())
                continue;
            // A label's part is its text, as aligned in its room.
            const QRect text = QFontMetrics(l->font()).boundingRect(l->contentsRect(), int(l->alignment()), l->text());
            area = QRect(l->mapTo(window, text.topLeft()), text.size());
        } else if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLineEdit*>(w)) {
            continue;
        }
        parts.append({w, area});
    }
    QStringList found;
    // Each pair is tested once (j after i); a widget and its ancestor always share area, so such
    // pairs are not reported.
    for (qsizetype i = 0; i < parts.size(); ++i)
        for (qsizetype j = i + 1; j < parts.size(); ++j)
            if (parts[i].area.intersects(parts[j].area) && !parts[i].widget->isAncestorOf(parts[j].widget) &&
                !parts[j].widget->isAncestorOf(parts[i].widget))
                found << QStringLiteral("%1: %2 over %3").arg(window->objectName(), parts[i].widget->objectName(),
                                                            parts[j].widget->objectName());
    return found;
}
} // namespace

class TestTextFits : public QObject {
    Q_OBJECT
private:
    // Each test gets a fresh folder and dialog recorder from init, and cleanup frees them.
    std::unique_ptr<PrefsFolder> prefs;
    std::unique_ptr<RecordingDialogs> dialogs;

private slots:
    void init()
    {
        prefs = std::make_unique<PrefsFolder>();
        dialogs = std::make_unique<RecordingDialogs>();
        // A fixed clock keeps every date the windows show the same on every run.
        core::Clock::setFixed(QDateTime(QDate(2026, 12, 13), QTime(9, 30)), QStringLiteral("12/13/26"));
    }
    void cleanup()
    {
        // The windows are closed and the English translation and C locale are put back, so the
        // next test does not inherit a language.
        testing::deleteWindows();
        Translations::install(QLocale(QLocale::English, QLocale::UnitedStates));
        QLocale::setDefault(QLocale::c());
        dialogs.reset();
        prefs.reset();
    }

    // One row per language and weight unit 0, 1 and 2; the height unit is 1 only with weight unit
    // 1, so "de_DE, weight unit 1" uses height 1 and the other rows use 0.
    void everyTextFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("fontScale");
        for (const char* language : {"en_US", "de_DE", "fr_FR", "es_ES"})
            for (int weight : {0, 1, 2})
                QTest::addRow("%s, weight unit %d", language, weight)
                    << QString::fromLatin1(language) << weight << (weight == 1 ? 1 : 0) << 1.0;
        // The desktop's font made half as large again.
        for (const char* language : {"en_US", "de_DE"})
            QTest::addRow("%s, font at 150%%", language) << QString::fromLatin1(language) << 1 << 1 << 1.5;
    }
    void everyTextFits()
    {
        QFETCH(QString, language);
        QFETCH(int, weight);
        QFETCH(int, height);
        QFETCH(double, fontScale);
        const QFont desktopFont = QApplication::font();
        // The guard puts the desktop font back even when a failed check returns early.
        auto restoreFont = qScopeGuard([desktopFont] { QApplication::setFont(desktopFont); });
        QFont larger = desktopFont;
        // For example, a 9 pt font becomes 13.5 pt at scale 1.5.
        larger.setPointSizeF(desktopFont.pointSizeF() * fontScale);
        QApplication::setFont(larger);
        const QLocale locale(language);
        Translations::install(locale);
        QLocale::setDefault(locale);

        QStringList cut, shrunk;
        // Every window is opened with the row's units; texts that are cut off or overlapping are
        // gathered, and any widget whose "fullFont" property differs from the font it now uses
        // counts as shrunk to fit.
        testing::visitEveryWindow(*prefs, {Units::Weight(weight), Units::Height(height)}, [&](QWidget* window) {
            cut << cutTexts(window) << overlaps(window);
            for (QWidget* w : window->findChildren<QWidget*>())
                if (w->property("fullFont").isValid() && w->property("fullFont").value<QFont>() != w->font())
                    shrunk << w->objectName();
        });
        // English at the desktop's usual size is drawn as it always was.
        if (language == u"en_US" && fontScale == 1.0)
            QVERIFY2(shrunk.isEmpty(), qPrintable(shrunk.join(u',')));
        // Starting with a newline puts every problem on a line of its own in the failure output.
        QVERIFY2(cut.isEmpty(), qPrintable(u'\n' + cut.join(u'\n')));
    }
};

TARNWELL_TEST_MAIN(TestTextFits)
#include "tst_textfits.moc"
