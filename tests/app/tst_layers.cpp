// The floors of the source tree, from the bottom: core; the household and
// the subsystems' rules and files, which need nothing but Qt Core; gui, the
// widget helpers; the windows in ui/ folders, each including only the
// windows and dialogs it opens itself; app, which creates the windows and
// wires them together.
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <functional>

namespace {

const QString sources = QStringLiteral(TARNWELL_SOURCE_DIR);

struct Include {
    QString file; // relative to src/
    QString header;
    bool system;
};

QList<Include> includes()
{
    QList<Include> out;
    static const QRegularExpression line(QStringLiteral("^\\s*#\\s*include\\s*([<\"])([^>\"]+)[>\"]"),
                                         QRegularExpression::MultilineOption);
    QDirIterator it(sources, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(path));
        const QString text = QString::fromUtf8(f.readAll());
        const QString file = QDir(sources).relativeFilePath(path);
        for (auto m = line.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            out.append({file, match.captured(2), match.captured(1) == u"<"});
        }
    }
    return out;
}

bool isWindowFile(const QString& file)
{
    return file.contains(QStringLiteral("/ui/")) || file.startsWith(u"gui/") || file.startsWith(u"app/");
}

QString text(const QString& file)
{
    QFile f(sources + u'/' + file);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file));
    return QString::fromUtf8(f.readAll());
}

// A source unit: a .cpp file with its header.
QString unit(const QString& file)
{
    return file.section(u'.', 0, -2);
}

QString folder(const QString& file)
{
    return file.section(u'/', 0, -2);
}

QString subsystem(const QString& file)
{
    return file.section(u'/', 0, 0);
}

} // namespace

class TestLayers : public QObject {
    Q_OBJECT
private slots:
    void coreNeedsNothingButQtCore()
    {
        const QString qtCore = QLibraryInfo::path(QLibraryInfo::HeadersPath) + QStringLiteral("/QtCore/");
        QVERIFY2(QFileInfo::exists(qtCore + QStringLiteral("QString")), qPrintable(qtCore));
        QStringList wrong;
        int checked = 0;
        for (const Include& i : includes()) {
            if (isWindowFile(i.file))
                continue;
            ++checked;
            const bool qtHeader = i.system && i.header.startsWith(u'Q');
            if ((qtHeader && !QFileInfo::exists(qtCore + i.header)) || (!i.system && i.header.contains(u"/ui/")))
                wrong << i.file + QStringLiteral(" includes ") + i.header;
        }
        QVERIFY(checked > 50);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // A window knows the windows it opens and nothing else; the application
    // object wires the rest together.
    void windowsIncludeOnlyWhatTheyOpen()
    {
        const QMultiHash<QString, QString> opens = {
            {QStringLiteral("accounts"), QStringLiteral("passwords/ui/passworddialogs.h")},
            {QStringLiteral("log"), QStringLiteral("passwords/ui/passworddialogs.h")},
            {QStringLiteral("help"), QStringLiteral("update/ui/updatewindow.h")},
        };
        QStringList wrong;
        for (const Include& i : includes()) {
            if (i.system || !i.header.contains(u"/ui/") || i.file.startsWith(u"app/"))
                continue;
            const QString own = subsystem(i.file);
            if (subsystem(i.header) == own || i.header.startsWith(u"gui/"))
                continue;
            if (!opens.contains(own, i.header))
                wrong << i.file + QStringLiteral(" includes ") + i.header;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // Only the application reaches up to the application: the windows are
    // handed what they show and say what happened through signals.
    void onlyTheApplicationIncludesIt()
    {
        QStringList wrong;
        for (const Include& i : includes())
            if (!i.system && i.header.startsWith(u"app/") && !i.file.startsWith(u"app/"))
                wrong << i.file + QStringLiteral(" includes ") + i.header;
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    void windowsDoNotLookUpTheHousehold()
    {
        QStringList wrong;
        QDirIterator it(sources, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = QDir(sources).relativeFilePath(it.next());
            if (!isWindowFile(file) || file.startsWith(u"app/"))
                continue;
            const QString code = text(file);
            for (const char* lookUp : {"Household::get", "App::instance", "household/household.h"})
                if (code.contains(QLatin1StringView(lookUp)))
                    wrong << file + QStringLiteral(" uses ") + QLatin1StringView(lookUp);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // No unit reaches itself again through what it includes.
    void unitsIncludeNoLoop()
    {
        QHash<QString, QSet<QString>> uses;
        QSet<QString> units;
        for (const Include& i : includes()) {
            units.insert(unit(i.file));
            if (!i.system && QFileInfo::exists(sources + u'/' + i.header) && unit(i.header) != unit(i.file))
                uses[unit(i.file)].insert(unit(i.header));
        }
        // Depth-first, with the path kept to name a loop.
        QHash<QString, int> state; // 1 on the path, 2 done
        QStringList path;
        QString loop;
        std::function<void(const QString&)> visit = [&](const QString& u) {
            state[u] = 1;
            path << u;
            for (const QString& next : uses.value(u)) {
                if (!loop.isEmpty())
                    break;
                if (state.value(next) == 1)
                    loop = path.mid(path.indexOf(next)).join(QStringLiteral(" -> ")) + QStringLiteral(" -> ") + next;
                else if (state.value(next) == 0)
                    visit(next);
            }
            path.removeLast();
            state[u] = 2;
        };
        for (const QString& u : std::as_const(units))
            if (state.value(u) == 0 && loop.isEmpty())
                visit(u);
        QVERIFY2(loop.isEmpty(), qPrintable(loop));
    }

    // Folders that include each other both ways are one layer in two places.
    void fewFoldersIncludeEachOther()
    {
        QSet<std::pair<QString, QString>> edges;
        for (const Include& i : includes())
            if (!i.system && QFileInfo::exists(sources + u'/' + i.header) && folder(i.file) != folder(i.header))
                edges.insert({folder(i.file), folder(i.header)});
        QStringList both;
        for (const auto& [from, to] : std::as_const(edges))
            if (from < to && edges.contains({to, from}))
                both << from + QStringLiteral(" <-> ") + to;
        QVERIFY2(both.size() <= 3, qPrintable(both.join(u'\n')));
    }

    // The weight tables and the password dialogs never reach the Members window.
    void nothingReachesTheMembersWindow()
    {
        for (const Include& i : includes())
            if (i.file.startsWith(u"passwords/") || i.file.startsWith(u"tables/") ||
                i.file.startsWith(u"log/"))
                QVERIFY2(!i.header.startsWith(u"accounts/ui/"), qPrintable(i.file));
    }
};

QTEST_GUILESS_MAIN(TestLayers)
#include "tst_layers.moc"
