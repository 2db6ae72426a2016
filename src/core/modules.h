#pragma once

#include <QObject>
#include <QPluginLoader>
#include <QString>

namespace core {

// The parts of the program that live in modules of their own beside it (in
// its plugin folder, relative to the program in the build as installed), so
// that no start loads the libraries they bring. A module is loaded when
// first asked for and stays loaded to the end of the run; one built into
// the program (a test's) is found first.

// Where the module `fileName` of a program in `programFolder` is.
QString modulePath(const QString& programFolder, const QString& fileName);
// The instance of the module `fileName` beside this program; nothing when it
// cannot be loaded, and `why` says why.
QObject* loadedModule(const QString& fileName, QString* why);

// The module that gives the interface I.
template <class I> I* module(const QString& fileName, QString* why)
{
    for (QObject* built : QPluginLoader::staticInstances())
        if (auto* m = qobject_cast<I*>(built))
            return m;
    QObject* loaded = loadedModule(fileName, why);
    auto* m = qobject_cast<I*>(loaded);
    if (loaded && !m)
        *why = QStringLiteral("%1 is not the module expected").arg(fileName);
    return m;
}

} // namespace core
