/*
 * Builds a QPalette from an INI file whose keys are ColorRole names and whose values are colour
 * strings; nothing is returned, with the reason in `error`, when the file cannot be read or gives
 * no usable colour.
 */
#include "app/palettefile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaEnum>
#include <QSettings>

namespace PaletteFile {

std::optional<QPalette> read(const QString& path, QString* error)
{
    if (!QFileInfo(path).isReadable()) {
        if (error)
            *error = QCoreApplication::translate("PaletteFile", "The palette file %1 cannot be read.").arg(path);
        return std::nullopt;
    }
    QSettings file(path, QSettings::IniFormat);
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    QPalette palette;
    int colours = 0;
    const auto readGroup = [&](const QString& section, std::optional<QPalette::ColorGroup> group) {
        file.beginGroup(section);
        for (const QString& key : file.childKeys()) {
            bool known = false;
            const int role = roles.keyToValue(key.toLatin1().constData(), &known);
            const QColor colour = QColor::fromString(file.value(key).toString());
            // Unknown role names, colours that do not parse and roles at or past NColorRoles are
            // skipped without a word.
            if (!known || !colour.isValid() || role >= QPalette::NColorRoles)
                continue;
            if (group)
                palette.setColor(*group, QPalette::ColorRole(role), colour);
            else
                palette.setColor(QPalette::ColorRole(role), colour);
            ++colours;
        }
        file.endGroup();
    };
    // General and Active set every colour group, so Inactive and Disabled, read after them, change
    // only their own group: Window=#000000 under Active and Window=#888888 under Disabled leave
    // disabled windows grey.
    readGroup(QStringLiteral("General"), std::nullopt);
    readGroup(QStringLiteral("Active"), std::nullopt);
    readGroup(QStringLiteral("Inactive"), QPalette::Inactive);
    readGroup(QStringLiteral("Disabled"), QPalette::Disabled);
    // Only colours that were accepted are counted, so a file whose every key was skipped counts as
    // naming no colour.
    if (colours == 0) {
        if (error)
            *error = QCoreApplication::translate("PaletteFile", "The palette file %1 names no colour.").arg(path);
        return std::nullopt;
    }
    return palette;
}

} // namespace PaletteFile
