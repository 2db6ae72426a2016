#include "testsupport.h"

#include "accounts/ui/accounts.h"
#include "accounts/memberunits.h"
#include "app/household.h"
#include "core/clock.h"
#include "accounts/module1.h"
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
QList<std::function<void(QDialog*)>>& pendingAnswers()
{
    static QList<std::function<void(QDialog*)>> answers;
    return answers;
}
QDialog* answered = nullptr;

void watchForModal()
{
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
    const int born = today.year() * 12 + today.month() - 1 - months;
    MemberRecord m;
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
    Module1::reset();
    Household::get().openMember()->open(account(), core::Clock::today());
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
    Household::reset();
}

void visitEveryWindow(const PrefsFolder& prefs, const Units::Choice& units,
                      const std::function<void(QWidget*)>& visit)
{
    // Up, stable and down at the end, so that the indicators show each colour.
    QByteArray log;
    for (int i = 0; i < 40; ++i)
        log += QDate(2026, 11, 1).addDays(i).toString(Qt::ISODate).toUtf8() + "\t" +
               QByteArray::number(i < 37 ? 188 - i / 3 : i == 37 ? 176 : i == 38 ? 176 : 175) + "\tnote\n";
    prefs.write(QStringLiteral(".tarnwell-Bob Lee.txt"), log);
    Member bob;
    bob.makeCurrent();
    Household::get().units()->set(bob.name, units);

    Accounts* members = Accounts::instance();
    members->show();
    visit(members);
    QTest::mouseClick(members->findChild<QPushButton*>(QStringLiteral("NewMember")), Qt::LeftButton);
    visit(members);

    Window1* w = Window1::instance();
    w->openMember();
    w->show();
    visit(w);
    w->Chart_Action();
    visit(ChartWindow::existing());
    for (WeightTableWindow* table : {static_cast<WeightTableWindow*>(WeightTable1::instance()),
                                     static_cast<WeightTableWindow*>(WeightTable2::instance())}) {
        table->showFor(bob.account(), false);
        visit(table);
    }
    for (QWidget* side : {static_cast<QWidget*>(Help::instance()), static_cast<QWidget*>(Reference::instance()),
                          static_cast<QWidget*>(AboutBox::instance()), static_cast<QWidget*>(selfTest::instance())}) {
        side->show();
        visit(side);
    }
}

void onNextModal(std::function<void(QDialog*)> answer)
{
    if (pendingAnswers().isEmpty())
        watchForModal();
    pendingAnswers().append(std::move(answer));
}

void press(QDialog* dialog, const char* button)
{
    auto* b = dialog->findChild<QPushButton*>(QLatin1StringView(button));
    if (!b)
        qFatal("no button %s", button);
    QTest::mouseClick(b, Qt::LeftButton);
}

void typeAndPress(QDialog* dialog, const QString& text, const char* button)
{
    auto* field = dialog->findChild<QLineEdit*>();
    field->clear();
    QTest::keyClicks(field, text);
    press(dialog, button);
}

PrefsFolder::PrefsFolder()
{
    qputenv("XDG_CONFIG_HOME", m_dir.path().toUtf8());
    qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
    // Nothing read from another folder is carried over.
    Household::reset();
}

void PrefsFolder::write(const QString& name, const QByteArray& content) const
{
    QFile f(file(name));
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
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool PrefsFolder::exists(const QString& name) const
{
    return QFileInfo::exists(file(name));
}

} // namespace testing
