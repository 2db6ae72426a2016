// One computer of a household that a sync tool shares, for the tests:
//   syncpeer <data folder> <yyyy-MM-dd> [add <member> <weight>] [member <first> <last>]...
// Starts the program on that data folder with its clock on that day (the
// preferences, data and runtime folders come from the environment), which
// merges what the sync tool left as every start does; then adds each reading
// through the Member Data window and each member to the household, and ends
// as the program ends. Every message is written to the standard output.
#include "accounts/memberrecord.h"
#include "app/app.h"
#include "app/translations.h"
#include "core/clock.h"
#include "core/textfile.h"
#include "household/household.h"
#include "log/ui/window1.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QLineEdit>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Translations::install(QLocale(QLocale::English, QLocale::UnitedStates));
    const QStringList args = QApplication::arguments();
    if (args.size() < 3)
        return 2;
    testing::RecordingDialogs dialogs;
    dialogs.whenShown = [](const QString& text) { std::printf("%s\n", qPrintable(text)); };
    const QDate day = QDate::fromString(args[2], Qt::ISODate);
    core::Clock::setFixed(QDateTime(day, QTime(9, 0)), QLocale().toString(day, QLocale::ShortFormat));
    if (!core::setDataFolder(args[1]))
        return 3;
    App app;
    app.start();
    for (qsizetype i = 3; i < args.size(); ++i) {
        if (args[i] == u"add" && i + 2 < args.size()) {
            const QString name = args[i + 1];
            for (const MemberRecord& m : Household::get().members()->members())
                if (m.name() == name)
                    app.openMember(m);
            Window1* w = Window1::existing();
            if (!w || Household::get().openMember()->name() != name)
                return 4;
            w->weightField()->setText(args[i + 2]);
            w->AddData_Action();
            i += 2;
        } else if (args[i] == u"member" && i + 2 < args.size()) {
            const QStringList fields{args[i + 1], args[i + 2], QStringLiteral("F"), QStringLiteral("5"),
                                     QStringLiteral("6"), QStringLiteral("1980-01-01"), QStringLiteral("False"),
                                     QStringLiteral("140"), QStringLiteral("90807")};
            if (!Household::get().members()->add(MemberRecord::fromList(fields)).ok())
                return 5;
            i += 2;
        } else {
            return 2;
        }
    }
    for (const QString& e : std::as_const(dialogs.errors))
        std::printf("error: %s\n", qPrintable(e));
    app.quit();
    testing::deleteWindows();
    return dialogs.errors.isEmpty() ? 0 : 6;
}
