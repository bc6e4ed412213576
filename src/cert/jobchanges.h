#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include "core/fieldstore.h"
#include "core/grids.h"

namespace velmora::cert {

// Whether the job in hand (the history, the customer, drone and certificate
// fields, the component and loss grids, the photo list) changed since it was
// last saved, loaded or begun anew. It follows the fields and grids a
// certificate keeps; headings, colours and the values derived from the drone's
// data are not the operator's work and do not count.
class JobChanges : public QObject {
    Q_OBJECT
  public:
    JobChanges(core::FieldStore& fields, core::Grids& grids, QObject* parent = nullptr);

    // Begins to follow the fields and grids (once they all exist); the job
    // as it stands then counts as unchanged.
    void follow();

    bool changed() const { return changed_; }
    // Grows with every change, so a save can tell whether the job changed
    // again while its files were being written.
    quint64 revision() const { return revision_; }

    // The files hold the job as it stands (a load or a new job).
    void markUnchanged() { setChanged(false); }
    // The files hold the job as it stood at `revision` (a save's snapshot).
    void markSavedAt(quint64 revision);
    // Something not followed here made the job differ from its files.
    void markChanged();

  signals:
    void changedChanged(bool changed);

  private:
    void watchGrid(const QString& name, int firstRow, int lastColumn, bool rowsCount);
    void fieldChanged(const QString& name);
    void setChanged(bool changed);

    core::FieldStore& fields_;
    core::Grids& grids_;
    // The followed fields with their text as last seen.
    QHash<QString, QString> seen_;
    bool changed_ = false;
    quint64 revision_ = 0;
};

}  // namespace velmora::cert
