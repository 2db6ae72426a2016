#pragma once

#include "core/datafile.h"
#include "tables/weighttable.h"

#include <QObject>

class ChangeGuard;

// The two working weight tables. Each is loaded from its file the first time
// anything reads it (the defaults when there is no file) and kept for the
// rest of the run.
class TableStore : public QObject {
    Q_OBJECT
public:
    explicit TableStore(QObject* parent = nullptr);
    // Asked before every change of a table.
    void setGuard(ChangeGuard* guard);

    // The working table, loaded first if need be; `loading` receives the
    // read of the file when this call loaded it.
    WeightTableModel* table(TableKind kind, core::FileRead* loading = nullptr);
    // The working table as it is, loaded or not.
    WeightTableModel* model(TableKind kind) const { return m_tables[index(kind)]; }
    bool isLoaded(TableKind kind) const { return m_loaded[index(kind)]; }

    core::FileResult save(TableKind kind);
    // A change of the table could not be saved yet.
    bool hasUnsaved(TableKind kind) const;
    // Keeps the table as it is in memory in a snapshot, before it is dropped.
    QString setAsideUnsaved(TableKind kind);
    // Back to the defaults in memory; written by the next save. False when
    // the user chose not to do it without a snapshot.
    bool resetToDefaults(TableKind kind);
    // Reads both tables again from their files (after a restore).
    void reload();
    // Reads a loaded table again when another program changed its file,
    // unless a change of ours is waiting to be saved.
    void readOutsideChanges();

signals:
    // A weight was edited or the defaults put back: ideal weights change.
    void changed(TableKind kind);
    // The table was read for the first time.
    void loaded(TableKind kind);

private:
    static int index(TableKind kind) { return kind == TableKind::Adult ? 0 : 1; }

    WeightTableModel* m_tables[2] = {};
    bool m_loaded[2] = {false, false};
    ChangeGuard* m_guard = nullptr;
    core::DataFile m_files[2];
};
