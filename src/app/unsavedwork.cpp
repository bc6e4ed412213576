/*
 * Ties the job's change tracker and its recovery copy to the certificate store. confirm() lets an
 * action run when the job has no unsaved changes or the operator answers save or discard. A chosen
 * save parks the action in afterSave_ until the store's saved signal arrives. The saving signal
 * records the revision the save copies, so saved() marks only that revision as saved. loaded()
 * either marks a freshly loaded job unchanged or, after offerRecovery() started a restore, gives
 * it back its name and marks it changed.
 */
#include "unsavedwork.h"

#include <QDir>
#include <QFileInfo>

namespace velmora::app {

namespace {
// The field that the restored job's certificate name is written back into.
const QString kName = QStringLiteral("NomeFileCertificato");
}

UnsavedWork::UnsavedWork(core::FieldStore& fields, core::Grids& grids, measure::BenchState& bench,
                         core::Prompts& prompts, cert::Certificates& certificates,
                         core::BackgroundWork& work, Hooks hooks, QObject* parent)
    : QObject(parent),
      fields_(fields),
      b_(bench),
      prompts_(prompts),
      certificates_(certificates),
      work_(work),
      hooks_(std::move(hooks)),
      changes_(fields, grids),
      recovery_(certificates.summary(), grids, bench) {
    // The revision is taken when the save starts, not when it ends, so edits made during the save
    // are not counted as saved.
    connect(&certificates_, &cert::Certificates::saving, this,
            [this] { savingRevision_ = changes_.revision(); });
    connect(&certificates_, &cert::Certificates::saved, this, &UnsavedWork::saved);
    connect(&certificates_, &cert::Certificates::loaded, this, &UnsavedWork::loaded);
    connect(&recovery_, &cert::RecoveryCopy::failed, this, [this](const QString& reason) {
        hooks_.AddLogbook(QStringLiteral("Copia di recupero non scritta: ") + reason);
        // Every failure goes to the logbook, but only the first failure in this object's life
        // raises a notice.
        if (!failureSaid_) {
            failureSaid_ = true;
            hooks_.notice(tr("The recovery copy of the test could not be written"), reason, 5);
        }
    });
}

void UnsavedWork::follow(const QString& dataFolder, bool threads) {
    recovery_.setFolder(dataFolder);
    recovery_.setThreads(threads);
    changes_.follow();
}

void UnsavedWork::confirm(std::function<void()> proceed) {
    if (!changes_.changed()) {
        proceed();
        return;
    }
    const core::SaveChoice choice = prompts_.askSaveDiscardCancel(
        tr("Unsaved data"),
        tr("The test and certificate data changed since they were last saved or loaded. Save "
           "them first?"));
    switch (choice) {
        case core::SaveChoice::Cancel:
            return;
        case core::SaveChoice::Discard:
            recovery_.remove();
            proceed();
            return;
        case core::SaveChoice::Save:
            break;
    }
    // The action is stored before the save call, so a saved signal emitted during the call still
    // finds it.
    afterSave_ = std::move(proceed);
    using Result = cert::Certificates::SaveResult;
    const Result result = certificates_.SalvataggioProva(QLatin1Char('S'));
    if (result != Result::Running && result != Result::Saved) {
        afterSave_ = {};  // refused or cancelled: the action waits for another try
    }
}

void UnsavedWork::saved(cert::Certificates::SaveResult result) {
    // The action is cleared whatever the result, so after a failed save it is dropped and the
    // operator must start it again.
    auto next = std::exchange(afterSave_, {});
    if (result != cert::Certificates::SaveResult::Saved) {
        return;
    }
    // For example, a save starts at revision 7 and an edit during the save makes it 8. The job
    // then stays changed.
    changes_.markSavedAt(savingRevision_);
    recovery_.remove();
    if (next) {
        // Once the save's own piece of work has ended, so the action may run.
        work_.whenIdle(std::move(next));
    }
}

void UnsavedWork::loaded() {
    // An ordinary load is the state on disk, so nothing is unsaved.
    if (!restoring_) {
        changes_.markUnchanged();
        return;
    }
    // The restored job is still to be saved, under the name it had.
    restoring_ = false;
    fields_.setText(kName, restoringName_);
    certificates_.SetDrone();
    // Marked changed so that confirm() asks before the restored job is replaced.
    changes_.markChanged();
}

void UnsavedWork::testSecond(int seconds) {
    // A copy is written at seconds 60, 120 and so on, never at 0.
    if (seconds > 0 && seconds % kRecoveryPeriodS == 0) {
        recovery_.write();
    }
}

void UnsavedWork::keepForNextStart() {
    recovery_.finish();
    // A second write and finish happen only when unsaved changes remain.
    if (changes_.changed()) {
        recovery_.write();
        recovery_.finish();
    }
}

void UnsavedWork::offerRecovery(const QString& certificatesFolder) {
    if (!recovery_.exists()) {
        return;
    }
    const QDateTime written = recovery_.writtenAt();
    // A certificate saved after the copy was written holds that work already.
    const QFileInfo lastSaved(
        QDir(certificatesFolder).filePath(b_.NOMECERTIFICATO + QStringLiteral(".vmr")));
    // No offer is made only when a named certificate file exists and is newer. For example, a copy
    // written at 10:00 and a file saved at 10:05 mean no offer.
    if (!b_.NOMECERTIFICATO.isEmpty() && lastSaved.isFile() && lastSaved.lastModified() > written) {
        return;
    }
    const QString name = recovery_.certificateName();
    const QString when = written.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!prompts_.askYesNo(tr("Unsaved test found"),
                           tr("The program ended on %1 without saving a test (certificate "
                              "\"%2\"). Restore it? No discards it.")
                               .arg(when, name))) {
        // Answering no deletes the copy, so it is not offered again at the next start.
        recovery_.remove();
        hooks_.AddLogbook(QStringLiteral("Copia di recupero scartata"));
        return;
    }
    // These flags are read by loaded() when the store signals that the load ended.
    restoring_ = true;
    restoringName_ = name;
    hooks_.AddLogbook(QStringLiteral("Copia di recupero ripristinata"));
    certificates_.LeggiCertificato(cert::RecoveryCopy::kBaseName,
                                   QFileInfo(recovery_.summaryPath()).absolutePath());
}

}  // namespace velmora::app
