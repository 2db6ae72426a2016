// Every window can be used from the keyboard in the order of its layout, and
// a screen reader has a name for every control and words for every colour.
#include "accounts/ui/accounts.h"
#include "app/app.h"
#include "gui/shapes.h"
#include "help/ui/help.h"
#include "help/ui/sidewindows.h"
#include "log/ui/window1.h"
#include "passwords/ui/passworddialogs.h"
#include "household/household.h"
#include "support/testsupport.h"
#include "tables/ui/weighttablewindow.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>

using testing::PrefsFolder;
using testing::RecordingDialogs;

namespace {

// The widgets Tab reaches, in the order it reaches them.
QStringList tabOrder(QWidget* window)
{
    QStringList names;
    QWidget* w = window;
    do {
        w = w->nextInFocusChain();
        if (w != window && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled() &&
            !w->objectName().isEmpty() && !names.contains(w->objectName()))
            names << w->objectName();
    } while (w != window);
    return names;
}

QString spokenName(QWidget* w)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// Controls a screen reader stops at that have no name to say.
QStringList unnamed(QWidget* window)
{
    QStringList missing;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool control = (w->focusPolicy() & Qt::TabFocus) || qobject_cast<QSlider*>(w) ||
                             qobject_cast<ui::FilledRect*>(w);
        if (control && w->isVisibleTo(window) && !w->objectName().isEmpty() &&
            spokenName(w).trimmed().isEmpty())
            missing << w->objectName();
    }
    return missing;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<PrefsFolder> prefs;
    std::unique_ptr<RecordingDialogs> dialogs;
    std::unique_ptr<App> app;

private slots:
    void init()
    {
        prefs = std::make_unique<PrefsFolder>();
        prefs->write(QStringLiteral("tarnwell-accounts.txt"),
                     "Bob\tLee\tM\t5\t11\t1985-01-01\tFalse\t150\t90807\n");
        dialogs = std::make_unique<RecordingDialogs>();
        app = std::make_unique<App>();
        app->start();
    }
    void cleanup()
    {
        testing::deleteWindows();
        app.reset();
        dialogs.reset();
        prefs.reset();
    }

    void membersWindow()
    {
        Accounts* w = Accounts::existing();
        QCOMPARE(tabOrder(w), (QStringList{"ListBox1", "SelectMember", "NewMember", "Edit", "ChangePassword",
                                           "DeleteRow"}));
        QCOMPARE(unnamed(w), QStringList());
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("NewMember")), Qt::LeftButton);
        QCOMPARE(tabOrder(w), (QStringList{"ListBox1", "FirstName", "LastName", "Sex", "Feet", "Inch", "BDay",
                                           "Youth", "MyGoal", "Code", "NewMember"}));
        QCOMPARE(unnamed(w), QStringList());
        QCOMPARE(spokenName(w->findChild<QLineEdit*>(QStringLiteral("BDay"))),
                 QStringLiteral("Birthday, YYYY-MM-DD"));

        // F10 opens the menus.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w, Qt::Key_F10);
        auto* bar = w->findChild<QMenuBar*>(QStringLiteral("MenuBar1"));
        QCOMPARE(bar->activeAction(), bar->actions().first());
    }

    void memberDataWindow()
    {
        Accounts::existing()->selectRow(0);
        QTest::mouseClick(Accounts::existing()->findChild<QPushButton*>(QStringLiteral("SelectMember")),
                          Qt::LeftButton);
        Window1* w = Window1::existing();
        QVERIFY(w->isVisible());
        QCOMPARE(tabOrder(w),
                 (QStringList{"ListBox1", "Weight", "Comment", "AddData", "DeleteRow", "Chart"}));
        QCOMPARE(unnamed(w), QStringList());

        auto* label = w->findChild<QLabel*>(QStringLiteral("Label1"));
        auto* box = w->findChild<ui::FilledRect*>(QStringLiteral("LastRowTrend"));
        QCOMPARE(spokenName(label), QStringLiteral("Last Row Trend: not enough readings"));
        for (const char* weight : {"150", "148"}) {
            w->weightField()->setText(QLatin1StringView(weight));
            w->AddData_Action();
        }
        QCOMPARE(spokenName(label), QStringLiteral("Last Row Trend: Down"));
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description),
                 QStringLiteral("Down"));

        // Space on a row reviews it, as a click does.
        w->listBox()->setFocus();
        w->listBox()->setCurrentIndex(w->log()->index(0, 0));
        w->listBox()->clearSelection();
        QTest::keyClick(w->listBox(), Qt::Key_Space);
        QVERIFY(Household::get().openMember()->isReviewing());
        QCOMPARE(w->selectedRow(), 0);
        QCOMPARE(spokenName(label), QStringLiteral("Last Row Trend: not enough readings"));
    }

    void sideWindows()
    {
        struct Expected {
            QWidget* window;
            QStringList order;
        };
        app->action(QStringLiteral("HelpShow"))->trigger();
        app->action(QStringLiteral("HelpAbout"))->trigger();
        app->action(QStringLiteral("InternetReferencesShow"))->trigger();
        app->action(QStringLiteral("CheckForUpdateCheckNow"))->trigger();
        app->action(QStringLiteral("WeightTableShowTableforAdults"))->trigger();
        VerifyPassword prompt(nullptr, QStringLiteral("6396"));
        const QList<Expected> windows = {
            {Help::existing(), {"TextArea1"}},
            {AboutBox::existing(), {"PushButton1", "PushButton2"}},
            {Reference::existing(), {"Reference1", "Reference2", "Reference3"}},
            {selfTest::existing(), {"PushButton1"}},
            {WeightTable1::existing(), {"Table1", "UseDefaultTable", "CloseWindow"}},
            {&prompt, {"MyCode", "OK", "Cancel"}},
        };
        for (const Expected& e : windows) {
            QVERIFY(e.window);
            QCOMPARE(tabOrder(e.window), e.order);
            QCOMPARE(unnamed(e.window), QStringList());
        }
    }
};

TARNWELL_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
