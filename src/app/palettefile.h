#pragma once

#include <QPalette>
#include <QString>
#include <optional>

// A palette written as an INI file, for desktops that do not hand Qt one:
//   tarnwell -style Fusion --palette dark.ini
// [Active] (or [General]) holds "Role=#rrggbb" lines (Window, WindowText,
// Base, Text, Button, ButtonText, Highlight, ...); [Disabled] and [Inactive]
// change what differs in those states.
namespace PaletteFile {

// Nothing when the file cannot be read or names no colour; `error` says why.
std::optional<QPalette> read(const QString& path, QString* error = nullptr);

} // namespace PaletteFile
