#pragma once

#include "accounts/memberrecord.h"
#include "app/app.h"
#include "app/translations.h"
#include "gui/dialogs.h"
#include "core/units.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtPlugin>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <functional>


class QDialog;

namespace testing {

// Answers the program's message boxes and questions without showing them and
// keeps their exact texts.
class RecordingDialogs : public Dialogs {
public:
    RecordingDialogs() { Dialogs::install(this); }
    ~RecordingDialogs() override { Dialogs::install(nullptr); }

    void message(QWidget*, const QString& text) override
    {
        shown << text;
        if (whenShown)
            whenShown(text);
    }
    bool confirm(QWidget*, const QString& text) override
    {
        shown << text;
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    void error(QWidget*, const QString& text) override { errors << text; }
    Answer alert(QWidget*, const QString& title, const QString& message, const QString& explanation,
                 const QString& alternate) override
    {
        alerts << QStringList{title, message, explanation, alternate};
        return alertAnswers.isEmpty() ? Answer::Cancel : alertAnswers.takeFirst();
    }

    QStringList shown;                             // messages and questions, in order
    QStringList errors;                            // file and network errors
    QList<bool> answers;                           // what confirm() answers next (Cancel when empty)
    QList<QStringList> alerts;                     // title, message, explanation, alternate caption
    QList<Answer> alertAnswers;                    // what alert() answers next (Cancel when empty)
    std::function<void(const QString&)> whenShown; // runs while a message is up
    QStringList fileNames;                         // what the file dialogs answer next (cancel when empty)
    QList<int> choices;                            // what choose() answers next (the last answer when empty)
    int choose(QWidget*, const QString& text, const QStringList& answers) override
    {
        shown << text;
        return choices.isEmpty() ? int(answers.size()) - 1 : choices.takeFirst();
    }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
    }
    QString openFileName(QWidget*, const QString&, const QString&) override
    {
        return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
    }
    QString folderName(QWidget*, const QString&, const QString&) override
    {
        return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
    }
};

// Takes the addresses the program hands to the browser or mail program.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher();
    ~UrlCatcher() override;
    QStringList opened;
public slots:
    void open(const QUrl& url);
};

// Runs `answer` on the next modal dialog once it is shown (the caller then
// starts what opens it, e.g. with a click). Answers queue in order.
void onNextModal(std::function<void(QDialog*)> answer);
// Types `text` into the dialog's entry field and presses the named button.
void typeAndPress(QDialog* dialog, const QString& text, const char* button);
void press(QDialog* dialog, const char* button);

// A member's account, opened in the household as "Member Data" does before
// it shows the Member Data window. The birthday is set so that the member is
// `months` old on the clock's today.
struct Member {
    QString name = QStringLiteral("Bob Lee");
    QString sex = QStringLiteral("M");
    QString feet = QStringLiteral("5");
    QString inches = QStringLiteral("11");
    QString youth = QStringLiteral("False");
    QString goal = QStringLiteral("150");
    qint32 months = 500;
    MemberRecord account() const;
    void makeCurrent() const;
};

// The application object: the test's own, or one made for the household as
// it is, which asks nobody about outside changes.
App* app();

// Destroys every window the program may have made and drops what the
// household held.
void deleteWindows();

class PrefsFolder;
// Shows every window of the program in turn and hands each to `visit` once
// it is shown: the Members window idle and with the New form, Bob Lee's
// Member Data (40 readings, up and down, in `units`) and Weight Chart, both
// weight tables, Help, References, About and the update window.
void visitEveryWindow(const PrefsFolder& prefs, const Units::Choice& units,
                      const std::function<void(QWidget*)>& visit);

// A fresh, empty preferences folder for each test that asks for one, and a
// fresh data folder beside it (where the snapshots go).
class PrefsFolder {
public:
    PrefsFolder();
    QString path() const { return m_dir.path(); }
    QString dataPath() const { return m_data.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    void write(const QString& name, const QByteArray& content) const;
    QByteArray read(const QString& name) const;
    static QByteArray readFile(const QString& path);
    bool exists(const QString& name) const;

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_data;
};

} // namespace testing

// A test program whose preferences, data and runtime folders are temporary
// ones, never the user's. The update check's client, the chart window and
// the printers are built in.
#define TARNWELL_TEST_MAIN(TestClass)                                                                        \
    Q_IMPORT_PLUGIN(NetworkFetcher)                                                                          \
    Q_IMPORT_PLUGIN(ChartWindows)                                                                            \
    Q_IMPORT_PLUGIN(PlatformPrinting)                                                                        \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        QTemporaryDir home, data, runtime;                                                                   \
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());                                                    \
        qputenv("XDG_DATA_HOME", data.path().toUtf8());                                                      \
        qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());                                                 \
        QApplication app(argc, argv);                                                                        \
        QApplication::setQuitOnLastWindowClosed(false);                                                      \
        Translations::install(QLocale(QLocale::English, QLocale::UnitedStates));                             \
        TestClass tc;                                                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
