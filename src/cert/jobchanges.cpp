#include "jobchanges.h"

#include "cert/summaryfile.h"

namespace velmora::cert {

namespace {
const QString kBattery = QStringLiteral("nvbatt");

// A field's content as far as the job is concerned: the battery list's
// choice, every other field's text.
QString content(const core::FieldStore& fields, const QString& name) {
    return name == kBattery ? QString::number(fields.itemIndex(name)) : fields.text(name);
}
}  // namespace

JobChanges::JobChanges(core::FieldStore& fields, core::Grids& grids, QObject* parent)
    : QObject(parent), fields_(fields), grids_(grids) {}

void JobChanges::follow() {
    for (const QString& name : SummaryFile::controls()) {
        seen_.insert(name, content(fields_, name));
    }
    // Computed from the drone's data again after every load and at each start.
    for (const char* derived : {"tvbattdrone", "tdiamax"}) {
        seen_.remove(QLatin1String(derived));
    }
    connect(&fields_, &core::FieldStore::changed, this, &JobChanges::fieldChanged);
    watchGrid(QStringLiteral("Gstorico"), 1, -1, true);
    watchGrid(QStringLiteral("BomDrone"), 1, 3, false);
    // Column 5 of the loss grids is each row's resistance, computed from the rest.
    watchGrid(QStringLiteral("PerditeDrone"), 1, 4, false);
    watchGrid(QStringLiteral("PerditeDrone1"), 1, 4, false);
    watchGrid(QStringLiteral("ListaFoto"), 0, 1, false);
    markUnchanged();
}

void JobChanges::watchGrid(const QString& name, int firstRow, int lastColumn, bool rowsCount) {
    if (!grids_.contains(name)) {
        return;
    }
    core::TextGrid& grid = grids_[name];
    connect(&grid, &QAbstractItemModel::dataChanged, this,
            [this, firstRow, lastColumn](const QModelIndex& from, const QModelIndex& to,
                                         const QList<int>& roles) {
                const bool text = roles.isEmpty() || roles.contains(Qt::DisplayRole);
                const bool inJob =
                    to.row() >= firstRow && (lastColumn < 0 || from.column() <= lastColumn);
                if (text && inJob) {
                    markChanged();
                }
            });
    if (rowsCount) {
        connect(&grid, &QAbstractItemModel::rowsInserted, this, &JobChanges::markChanged);
        connect(&grid, &QAbstractItemModel::rowsRemoved, this, &JobChanges::markChanged);
        connect(&grid, &QAbstractItemModel::modelReset, this, &JobChanges::markChanged);
    }
}

void JobChanges::fieldChanged(const QString& name) {
    const auto seen = seen_.find(name);
    if (seen == seen_.end()) {
        return;
    }
    QString now = content(fields_, name);
    if (now == *seen) {
        return;  // its colour, visibility or list changed, not what it holds
    }
    *seen = std::move(now);
    markChanged();
}

void JobChanges::markChanged() {
    ++revision_;
    setChanged(true);
}

void JobChanges::markSavedAt(quint64 revision) {
    if (revision == revision_) {
        setChanged(false);
    }
}

void JobChanges::setChanged(bool changed) {
    if (changed_ == changed) {
        return;
    }
    changed_ = changed;
    emit changedChanged(changed);
}

}  // namespace velmora::cert
