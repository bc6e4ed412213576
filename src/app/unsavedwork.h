#pragma once

#include <QObject>
#include <functional>

#include "cert/certificates.h"
#include "cert/jobchanges.h"
#include "cert/recoverycopy.h"
#include "core/backgroundwork.h"
#include "core/interfaces.h"

namespace velmora::app {

// Keeps the operator's work from being lost: before an action would replace a
// job with unsaved changes it asks save / discard / cancel; while a test runs
// (every minute and at its end) it keeps a recovery copy of the job, offered
// back at the next start when the program ended without saving.
class UnsavedWork : public QObject {
    Q_OBJECT
  public:
    struct Hooks {
        std::function<void(const QString& title, const QString& detail, int seconds)> notice;
        std::function<void(const QString&)> AddLogbook;
    };
    // A recovery copy is written every this many seconds of a running test.
    static constexpr int kRecoveryPeriodS = 60;

    UnsavedWork(core::FieldStore& fields, core::Grids& grids, measure::BenchState& bench,
                core::Prompts& prompts, cert::Certificates& certificates,
                core::BackgroundWork& work, Hooks hooks, QObject* parent = nullptr);

    // Begins to follow the job once every field and grid exists; the
    // recovery copy lives in the data folder.
    void follow(const QString& dataFolder, bool threads);

    bool changed() const { return changes_.changed(); }
    cert::JobChanges& changes() { return changes_; }
    cert::RecoveryCopy& recovery() { return recovery_; }

    // Runs `proceed` when nothing would be lost: at once when the job has no
    // unsaved changes; otherwise after the operator's answer: "Save" runs the
    // certificate save and goes on once the pair is written, "Discard" goes
    // on (and drops the recovery copy), "Cancel" changes nothing.
    void confirm(std::function<void()> proceed);

    // A second of a running test passed (the test's seconds so far).
    void testSecond(int seconds);
    // The test was ended.
    void testEnded() { recovery_.write(); }
    // The program ends on a signal, with no one to ask: the job's unsaved
    // changes stay in the recovery copy.
    void keepForNextStart();
    // At start: a recovery copy newer than the certificate last saved or
    // loaded is offered back; restored, it is the job in hand, unsaved.
    void offerRecovery(const QString& certificatesFolder);

  private:
    void saved(cert::Certificates::SaveResult result);
    void loaded();

    core::FieldStore& fields_;
    measure::BenchState& b_;
    core::Prompts& prompts_;
    cert::Certificates& certificates_;
    core::BackgroundWork& work_;
    Hooks hooks_;
    cert::JobChanges changes_;
    cert::RecoveryCopy recovery_;
    // The job's revision a running save took its copy at.
    quint64 savingRevision_ = 0;
    // What waits for the save the operator chose before going on.
    std::function<void()> afterSave_;
    // The name the restored job had; empty when no restore runs.
    QString restoringName_;
    bool restoring_ = false;
    bool failureSaid_ = false;
};

}  // namespace velmora::app
