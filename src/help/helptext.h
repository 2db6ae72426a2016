#pragma once

#include <QString>
#include <QStringList>

// The help text of the Help window: twelve paragraphs, an empty line between
// them, no line break at the end.
namespace HelpText {
QStringList paragraphs();
QString text();
} // namespace HelpText
