#include "testsupport.h"

#include "accounts/accounts.h"
#include "accounts/module1.h"
#include "help/help.h"
#include "help/sidewindows.h"
#include "log/chartwindow.h"
#include "log/window1.h"
#include "tables/weighttablewindow.h"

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

void Member::makeCurrent() const
{
    Module1::reset();
    Module1::MyName = name;
    Module1::MySex = sex;
    Module1::MyFoot = feet;
    Module1::MyInch = inches;
    Module1::MyYouth = youth;
    Module1::MyWtGoal = goal;
    Module1::Months = months;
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
}

void PrefsFolder::write(const QString& name, const QByteArray& content) const
{
    QFile f(file(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        qFatal("cannot write test fixture");
}

QByteArray PrefsFolder::read(const QString& name) const
{
    QFile f(file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool PrefsFolder::exists(const QString& name) const
{
    return QFileInfo::exists(file(name));
}

} // namespace testing
