#pragma once

#include "core/units.h"

#include <QDialog>

namespace Csv {
struct Import;
}
namespace LogMerge {
struct Merged;
}

// What an import from a file would add, before anything is added: how the
// file was read, the readings that go in, those left out as already in the
// log, and the lines that cannot be read, each weight as the log shows it in
// `unit`. It only answers: Accepted adds.
class ImportPreview : public QDialog {
    Q_OBJECT
public:
    ImportPreview(QWidget* parent, const Csv::Import& import, const LogMerge::Merged& merged, Units::Weight unit);
};
