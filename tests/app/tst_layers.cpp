// The layers of the source tree: rules and files in core folders that need
// nothing but Qt Core; windows in ui/ folders, each including only the
// windows and dialogs it opens itself.
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTest>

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
    return file.contains(QStringLiteral("/ui/")) || file == u"app/main.cpp";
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
            {QStringLiteral("accounts"), QStringLiteral("log/ui/window1.h")},
            {QStringLiteral("log"), QStringLiteral("passwords/ui/passworddialogs.h")},
            {QStringLiteral("help"), QStringLiteral("update/ui/updatewindow.h")},
        };
        QStringList wrong;
        for (const Include& i : includes()) {
            if (i.system || !i.header.contains(u"/ui/") || i.file.startsWith(u"app/"))
                continue;
            const QString own = subsystem(i.file);
            if (subsystem(i.header) == own || i.header.startsWith(u"app/ui/"))
                continue;
            if (!opens.contains(own, i.header))
                wrong << i.file + QStringLiteral(" includes ") + i.header;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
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
