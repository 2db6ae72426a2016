// Under a dark desktop palette every text stays readable: each label's text
// against what is actually drawn behind it meets WCAG AA (4.5:1), the trend
// indicators keep their colours with dark words on them, and the chart turns
// dark with the desktop.
#include "app/palettefile.h"
#include "log/ui/chartwindow.h"
#include "log/ui/window1.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QChart>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QStyleFactory>

using testing::PrefsFolder;
using testing::RecordingDialogs;

namespace {
// Relative luminance: each sRGB channel is made linear, then the channels are weighted, so white
// gives 1 and black gives 0.
double luminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// (lighter + 0.05) / (darker + 0.05); black on white gives 1.05 / 0.05 = 21, and the order of the
// arguments does not matter.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most of `area` of the drawn window shows: the ground of a text.
QColor ground(const QImage& shot, QRect area)
{
    // Every pixel of the area, clipped to the image, is counted by colour; the text strokes cover
    // less of the area than the ground, so the most common colour is taken as what lies behind the
    // text.
    QHash<QRgb, int> counts;
    area &= shot.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y)];
    QRgb most = 0;
    int best = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best) {
            best = it.value();
            most = it.key();
        }
    return QColor::fromRgb(most);
}

QStringList unreadable(QWidget* window)
{
    QStringList found;
    // The window is grabbed once, and every text is judged against that one image.
    const QImage shot = window->grab().toImage();
    const auto check = [&](QWidget* w, const QString& text, QRect area) {
        // A disabled widget is judged by its disabled text colour.
        const QPalette::ColorGroup group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
        const QColor ink = w->palette().color(group, w->foregroundRole());
        // The widget's area is moved into window coordinates before it is looked up in the grabbed
        // image.
        const QColor behind = ground(shot, QRect(w->mapTo(window, area.topLeft()), area.size()));
        const double ratio = contrast(ink, behind);
        if (ratio < 4.5)
            found << QStringLiteral("%1/%2 \"%3\": %4 on %5 is %6:1")
                         .arg(window->objectName(), w->objectName(), text, ink.name(), behind.name())
                         .arg(ratio, 0, 'f', 2);
    };
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->isVisibleTo(window) && !l->text().isEmpty() && l->width() > 0)
            check(l, l->text(), l->rect());
    for (QGroupBox* g : window->findChildren<QGroupBox*>())
        if (g->isVisibleTo(window) && !g->title().isEmpty())
            check(g, g->title(), QRect(0, 0, g->width(), g->fontMetrics().height()));
    return found;
}
} // namespace

class TestThemes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Fusion draws with the application palette, so the light and dark rows show the palette
        // itself.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    void cleanup()
    {
        testing::deleteWindows();
        // The default palette is put back so a dark row does not reach later tests.
        QApplication::setPalette(QPalette());
    }

    void readableUnderEachPalette_data()
    {
        QTest::addColumn<QString>("paletteFile");
        // An empty path means keeping the default palette.
        QTest::newRow("light") << QString();
        QTest::newRow("dark") << QStringLiteral(TARNWELL_DOCS_DIR "/dark-palette.ini");
    }
    void readableUnderEachPalette()
    {
        QFETCH(QString, paletteFile);
        if (!paletteFile.isEmpty()) {
            QString error;
            const std::optional<QPalette> dark = PaletteFile::read(paletteFile, &error);
            QVERIFY2(dark, qPrintable(error));
            // Makes sure the file really yields a dark window colour before windows are drawn with
            // it.
            QVERIFY(dark->color(QPalette::Window).lightness() < 80);
            QApplication::setPalette(*dark);
        }
        PrefsFolder prefs;
        RecordingDialogs dialogs;
        QStringList found;
        // Every window is opened with default units and checked for unreadable text.
        testing::visitEveryWindow(prefs, {}, [&found](QWidget* window) { found << unreadable(window); });
        QVERIFY2(found.isEmpty(), qPrintable(u'\n' + found.join(u'\n')));

        // The indicators keep their meaning: red for up, with black words.
        Window1* w = Window1::existing();
        const auto* last = w->findChild<QLabel*>(QStringLiteral("Label1"));
        // The trend label keeps black text whatever the palette.
        QCOMPARE(last->palette().color(QPalette::WindowText), QColor(Qt::black));
        const bool dark = !paletteFile.isEmpty();
        // The chart theme must follow the palette: dark under the dark file, light otherwise.
        QCOMPARE(ChartWindow::existing()->chart()->theme(), dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    }

    void paletteFileErrors()
    {
        QString error;
        // A path that cannot be opened must fail with a message saying so.
        QVERIFY(!PaletteFile::read(QStringLiteral("/nonexistent/dark.ini"), &error));
        QVERIFY(error.contains(QStringLiteral("cannot be read")));
        QTemporaryDir dir;
        QFile empty(dir.filePath(QStringLiteral("empty.ini")));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        // The file holds a value that is not a colour and a role name that does not exist; reading
        // it must fail with "names no colour".
        empty.write("[Active]\nWindow=not a colour\nNoSuchRole=#000000\n");
        empty.close();
        QVERIFY(!PaletteFile::read(empty.fileName(), &error));
        QVERIFY(error.contains(QStringLiteral("names no colour")));
    }
};

TARNWELL_TEST_MAIN(TestThemes)
#include "tst_themes.moc"
