#include "testsupport.h"

#include <QDir>
#include <QFile>

namespace testing {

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
