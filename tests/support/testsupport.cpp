/*
 * Helpers for widget tests: a polling timer answers queued modal dialogs in order, URL handlers
 * record what would open in a browser, and Member builds an account aged a set number of months on
 * the clock's today. app() makes or reuses the App, deleteWindows() tears down every window before
 * resetting the household, and visitEveryWindow() writes a reading log, opens Bob Lee and shows
 * each window in turn. PrefsFolder points the XDG config and data variables at fresh temporary
 * folders, so the household reads and writes only there.
 */
#include "testsupport.h"

#include "accounts/ui/accounts.h"
#include "app/app.h"
#include "accounts/memberunits.h"
#include "household/household.h"
#include "core/clock.h"
#include "help/ui/help.h"
#include "help/ui/sidewindows.h"
#include "log/ui/chartwindow.h"
#include "log/ui/window1.h"
#include "tables/ui/weighttablewindow.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace testing {

namespace {
// A function-local static, so the queue exists on first use; the timer takes answers from its
// front.
QList<std::function<void(QDialog*)>>& pendingAnswers()
{
    static QList<std::function<void(QDialog*)>> answers;
    return answers;
}
// The dialog already given an answer, so a dialog still up on the next tick is not answered twice;
// it is cleared when that dialog finishes or is destroyed.
QDialog* answered = nullptr;

void watchForModal()
{
    // Parented to qApp, it checks every 5 ms for a visible modal dialog and schedules its own
    // deletion once it takes the last queued answer.
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog == answered || pendingAnswers().isEmpty())
            return;
        answered = dialog;
        QObject::connect(dialog, &QObject::destroyed, [] { answered = nullptr; });
        QObject::connect(dialog, &QDialog::finished, [] { answered = nullptr; });
        const auto answer = pendingAnswers().takeFirst();
        if (pendingAnswers().isEmpty())
            timer->deleteLater();
        answer(dialog);
    });
    timer->start();
}
} // namespace

UrlCatcher::UrlCatcher()
{
    for (const char* scheme : {"http", "https", "mailto"})
        QDesktopServices::setUrlHandler(QLatin1StringView(scheme), this, "open");
}

UrlCatcher::~UrlCatcher()
{
    for (const char* scheme : {"http", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QLatin1StringView(scheme));
}

void UrlCatcher::open(const QUrl& url)
{
    opened << url.toString();
}

MemberRecord Member::account() const
{
    const QDate today = core::Clock::today();
    // Months are counted from year 0. With today in March 2026 and months 500: 2026*12+3-1-500 =
    // 23814, so the birthday is 23814/12 = 1984 and month 23814%12+1 = 7, giving 1984-07-01.
    const int born = today.year() * 12 + today.month() - 1 - months;
    MemberRecord m;
    // The first word is the first name and the rest is the last name, which is empty for a
    // one-word name.
    m[MemberRecord::First] = name.section(u' ', 0, 0);
    m[MemberRecord::Last] = name.section(u' ', 1);
    m[MemberRecord::Sex] = sex;
    m[MemberRecord::Ft] = feet;
    m[MemberRecord::In] = inches;
    m[MemberRecord::Birthday] = QDate(born / 12, born % 12 + 1, 1).toString(Qt::ISODate);
    m[MemberRecord::Youth] = youth;
    m[MemberRecord::Wt] = goal;
    m[MemberRecord::PW] = Passwords::noPasswordMarker();
    return m;
}

void Member::makeCurrent() const
{
    Household::get().openMember()->open(account(), core::Clock::today());
}

App* app()
{
    // Reuses an existing instance, so the guard settings below are made only for an App created
    // here.
    if (App* existing = App::instance())
        return existing;
    // Wired to this household: it goes when the household is started again.
    // Nobody is asked about outside changes, as for a window on its own.
    auto* made = new App;
    made->setParent(qApp);
    Household::get().guard()->askWhichVersion = nullptr;
    Household::get().guard()->askToGoOn = nullptr;
    QObject::connect(&Household::get(), &QObject::destroyed, made, [made] { delete made; });
    return made;
}

void deleteWindows()
{
    delete ChartWindow::existing();
    delete Window1::existing();
    delete Accounts::existing();
    delete WeightTable1::existing();
    delete WeightTable2::existing();
    delete Help::existing();
    delete Reference::existing();
    delete AboutBox::existing();
    delete selfTest::existing();
    // The household is reset only after every window is gone.
    Household::reset();
}

void visitEveryWindow(const PrefsFolder& prefs, const Units::Choice& units,
                      const std::function<void(QWidget*)>& visit)
{
    // Up, stable and down at the end, so that the indicators show each colour.
    QByteArray log;
    // Forty days from 2026-11-01: 188 falling by one every three days (i = 36 gives 176), then
    // 176, 176 and 175.
    for (int i = 0; i < 40; ++i)
        log += QDate(2026, 11, 1).addDays(i).toString(Qt::ISODate).toUtf8() + "\t" +
               QByteArray::number(i < 37 ? 188 - i / 3 : i == 37 ? 176 : i == 38 ? 176 : 175) + "\tnote\n";
    prefs.write(QStringLiteral(".tarnwell-Bob Lee.txt"), log);
    Member bob;
    bob.makeCurrent();
    Household::get().units()->set(bob.name, units);

    Accounts* members = testing::app()->members();
    members->show();
    visit(members);
    // Clicking NewMember opens the New form, which is visited as a second state of the same
    // window.
    QTest::mouseClick(members->findChild<QPushButton*>(QStringLiteral("NewMember")), Qt::LeftButton);
    visit(members);

    Window1* w = testing::app()->memberData();
    w->openMember();
    w->show();
    visit(w);
    w->Chart_Action();
    visit(ChartWindow::existing());
    // The casts give both entries one type, so the braced list can deduce a single element type.
    for (WeightTableWindow* table : {static_cast<WeightTableWindow*>(testing::app()->adultTable()),
                                     static_cast<WeightTableWindow*>(testing::app()->youthTable())}) {
        table->showFor(bob.account(), false);
        visit(table);
    }
    for (QWidget* side : {static_cast<QWidget*>(testing::app()->help()), static_cast<QWidget*>(testing::app()->references()),
                          static_cast<QWidget*>(testing::app()->about()), static_cast<QWidget*>(testing::app()->updateCheck())}) {
        side->show();
        visit(side);
    }
}

void onNextModal(std::function<void(QDialog*)> answer)
{
    // A watcher is started only when the queue is empty, because a running one keeps serving the
    // queue until it takes the last answer.
    if (pendingAnswers().isEmpty())
        watchForModal();
    pendingAnswers().append(std::move(answer));
}

void press(QDialog* dialog, const char* button)
{
    auto* b = dialog->findChild<QPushButton*>(QLatin1StringView(button));
    // A missing button aborts the whole test run rather than failing one test.
    if (!b)
        qFatal("no button %s", button);
    QTest::mouseClick(b, Qt::LeftButton);
}

void typeAndPress(QDialog* dialog, const QString& text, const char* button)
{
    // Takes the first line edit found and clears it, so the typed text replaces anything already
    // there.
    auto* field = dialog->findChild<QLineEdit*>();
    field->clear();
    QTest::keyClicks(field, text);
    press(dialog, button);
}

PrefsFolder::PrefsFolder()
{
    // These variables are set before the reset so that the household reloads from the new folders.
    qputenv("XDG_CONFIG_HOME", m_dir.path().toUtf8());
    qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
    // Nothing read from another folder is carried over.
    Household::reset();
}

void PrefsFolder::write(const QString& name, const QByteArray& content) const
{
    QFile f(file(name));
    // A failed open or a short write aborts the run.
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        qFatal("cannot write test fixture");
}

QByteArray PrefsFolder::read(const QString& name) const
{
    return readFile(file(name));
}

QByteArray PrefsFolder::readFile(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file reads as an empty array, the same result as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool PrefsFolder::exists(const QString& name) const
{
    return QFileInfo::exists(file(name));
}

} // namespace testing
