/*
 * Owns one model per table kind for the whole run and loads each lazily: table() reads the file
 * once, guarded by m_loaded, and the other methods force a fresh read by clearing that flag and
 * calling table() again. Saving goes straight to the DataFile, or through the ChangeGuard when one
 * is set. Each path here that reloads or resets rows emits changed, so users of the ideal weights
 * can follow.
 */
#include "tables/tablestore.h"

#include "backup/changeguard.h"

TableStore::TableStore(QObject* parent)
    : QObject(parent)
{
    for (TableKind kind : {TableKind::Adult, TableKind::Youth}) {
        auto* model = new WeightTableModel(kind, this);
        m_tables[index(kind)] = model;
        // Each model's edits reach changed with its kind, so listeners need not connect to both
        // models.
        connect(model, &WeightTableModel::weightEdited, this, [this, kind] { emit changed(kind); });
    }
}

WeightTableModel* TableStore::table(TableKind kind, core::FileRead* loading)
{
    WeightTableModel* model = m_tables[index(kind)];
    if (!m_loaded[index(kind)]) {
        // The flag is set before reading, so a failed read is not tried again on later calls; only
        // a missing file gives the defaults, any other result parses whatever data came back.
        m_loaded[index(kind)] = true;
        const core::FileRead read = m_files[index(kind)].read(WeightTables::path(kind));
        if (read.status == core::FileRead::Missing)
            model->resetToDefaults();
        else
            model->setRows(WeightTables::parse(read.data));
        if (loading)
            *loading = read;
        emit loaded(kind);
    }
    return model;
}

core::FileResult TableStore::save(TableKind kind)
{
    const QByteArray text = WeightTables::format(table(kind)->rows());
    core::DataFile& file = m_files[index(kind)];
    if (!m_guard)
        return file.write(WeightTables::path(kind), text);
    // The callback handed to the guard drops the loaded flag, reads the file again and announces
    // the change.
    return m_guard->save(file, WeightTables::path(kind), text, [this, kind] {
        m_loaded[index(kind)] = false;
        table(kind);
        emit changed(kind);
    });
}

bool TableStore::hasUnsaved(TableKind kind) const
{
    return m_files[index(kind)].hasUnsaved();
}

QString TableStore::setAsideUnsaved(TableKind kind)
{
    if (!m_guard || !hasUnsaved(kind))
        return {};
    return m_guard->setAside(WeightTables::path(kind),
                          m_files[index(kind)].encoded(WeightTables::format(table(kind)->rows())),
                          tr("changes to a weight table that could not be saved"));
}

void TableStore::setGuard(ChangeGuard* guard)
{
    m_guard = guard;
    // Every edit asks beforeEdit first; with no guard, edits go ahead.
    for (WeightTableModel* model : m_tables)
        model->beforeEdit = [this] { return !m_guard || m_guard->beforeChange(); };
}

bool TableStore::resetToDefaults(TableKind kind)
{
    const QString purpose = kind == TableKind::Adult ? tr("before putting back the default adult table")
                                                     : tr("before putting back the default youth table");
    if (m_guard && !m_guard->beforeLoss(purpose))
        return false;
    table(kind)->resetToDefaults();
    emit changed(kind);
    return true;
}

void TableStore::readOutsideChanges()
{
    for (TableKind kind : {TableKind::Adult, TableKind::Youth}) {
        core::DataFile& file = m_files[index(kind)];
        // Skipped: tables never read, tables with a change still to save, and files that did not
        // change on disk.
        if (!m_loaded[index(kind)] || file.hasUnsaved() || !file.changedOnDisk(WeightTables::path(kind)))
            continue;
        m_loaded[index(kind)] = false;
        table(kind);
        emit changed(kind);
    }
}

void TableStore::reload()
{
    for (TableKind kind : {TableKind::Adult, TableKind::Youth}) {
        // Tables never read stay unread; they read the file fresh on first use anyway.
        if (!m_loaded[index(kind)])
            continue;
        m_loaded[index(kind)] = false;
        table(kind);
        emit changed(kind);
    }
}
