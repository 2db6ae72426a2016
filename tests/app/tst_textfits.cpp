// Every text of the fixed-pixel windows fits the room its layout gives it,
// in English and in every shipped language, for each unit a member can
// choose: a text cut off at an edge is a fault a user cannot get around.
#include "accounts/memberunits.h"
#include "accounts/ui/accounts.h"
#include "app/household.h"
#include "app/ui/translations.h"
#include "core/clock.h"
#include "help/ui/help.h"
#include "help/ui/sidewindows.h"
#include "log/logfile.h"
#include "log/ui/chartwindow.h"
#include "log/ui/window1.h"
#include "support/testsupport.h"
#include "tables/ui/weighttablewindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

using testing::PrefsFolder;
using testing::RecordingDialogs;

namespace {
// What does not fit: "window/objectName: text (needs N, has M)".
QStringList cutTexts(QWidget* window)
{
    QStringList cut;
    const auto check = [&](QWidget* w, const QString& text, int needed, int room) {
        if (needed > room)
            cut << QStringLiteral("%1/%2: \"%3\" needs %4, has %5")
                       .arg(window->objectName(), w->objectName(), text)
                       .arg(needed)
                       .arg(room);
    };
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(window) || l->text().isEmpty() || l->textFormat() == Qt::RichText ||
            !l->pixmap().isNull())
            continue;
        const QRect room = l->contentsRect();
        const QFontMetrics fm(l->font());
        if (l->wordWrap()) {
            const QRect needed = fm.boundingRect(room, int(l->alignment()) | Qt::TextWordWrap, l->text());
            check(l, l->text(), needed.height(), room.height());
        } else {
            int widest = 0;
            for (const QString& line : l->text().split(u'\n'))
                widest = std::max(widest, fm.horizontalAdvance(line));
            check(l, l->text(), widest, room.width());
        }
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(window) || b->text().isEmpty() || !b->objectName().size())
            continue;
        QString text = b->text();
        text.remove(u'&');
        if (qobject_cast<QPushButton*>(b)) {
            const int margin = 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) / 2;
            check(b, text, QFontMetrics(b->font()).horizontalAdvance(text) + margin, b->width());
        } else {
            check(b, text, b->sizeHint().width(), b->width());
        }
    }
    for (QGroupBox* g : window->findChildren<QGroupBox*>())
        if (g->isVisibleTo(window) && !g->title().isEmpty())
            check(g, g->title(), QFontMetrics(g->font()).horizontalAdvance(g->title()) + 12, g->width());
    return cut;
}
} // namespace

class TestTextFits : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<PrefsFolder> prefs;
    std::unique_ptr<RecordingDialogs> dialogs;

private slots:
    void init()
    {
        prefs = std::make_unique<PrefsFolder>();
        dialogs = std::make_unique<RecordingDialogs>();
        core::Clock::setFixed(QDateTime(QDate(2026, 12, 13), QTime(9, 30)), QStringLiteral("12/13/26"));
    }
    void cleanup()
    {
        testing::deleteWindows();
        Translations::install(QLocale(QLocale::English, QLocale::UnitedStates));
        QLocale::setDefault(QLocale::c());
        dialogs.reset();
        prefs.reset();
    }

    void everyTextFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("height");
        for (const char* language : {"en_US", "de_DE", "fr_FR", "es_ES"})
            for (int weight : {0, 1, 2})
                QTest::addRow("%s, weight unit %d", language, weight)
                    << QString::fromLatin1(language) << weight << (weight == 1 ? 1 : 0);
    }
    void everyTextFits()
    {
        QFETCH(QString, language);
        QFETCH(int, weight);
        QFETCH(int, height);
        const QLocale locale(language);
        Translations::install(locale);
        QLocale::setDefault(locale);

        QByteArray log;
        for (int i = 0; i < 40; ++i)
            log += QDate(2026, 11, 1).addDays(i).toString(Qt::ISODate).toUtf8() + "\t" +
                   QByteArray::number(188 - i / 3) + "\tnote\n";
        prefs->write(LogFile::fileName(QStringLiteral("Bob Lee")), log);
        testing::Member bob;
        bob.makeCurrent();
        Household::get().units()->set(QStringLiteral("Bob Lee"), {Units::Weight(weight), Units::Height(height)});

        QStringList cut;
        Accounts* members = Accounts::instance();
        members->show();
        cut << cutTexts(members);
        QTest::mouseClick(members->findChild<QPushButton*>(QStringLiteral("NewMember")), Qt::LeftButton);
        cut << cutTexts(members);

        Window1* w = Window1::instance();
        w->openMember();
        w->show();
        cut << cutTexts(w);
        w->Chart_Action();
        cut << cutTexts(ChartWindow::existing());

        for (WeightTableWindow* table : {static_cast<WeightTableWindow*>(WeightTable1::instance()),
                                         static_cast<WeightTableWindow*>(WeightTable2::instance())}) {
            table->showFor(bob.account(), false);
            cut << cutTexts(table);
        }
        for (QWidget* side : {static_cast<QWidget*>(Help::instance()), static_cast<QWidget*>(Reference::instance()),
                              static_cast<QWidget*>(AboutBox::instance()),
                              static_cast<QWidget*>(selfTest::instance())}) {
            side->show();
            cut << cutTexts(side);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(u'\n' + cut.join(u'\n')));
    }
};

TARNWELL_TEST_MAIN(TestTextFits)
#include "tst_textfits.moc"
