#pragma once

#include <QObject>
#include <QTimer>
#include <memory>

#include "app/appcontext.h"
#include "app/appearance.h"
#include "app/benchsettings.h"
#include "app/exampleset.h"
#include "app/frameinterpreter.h"
#include "app/headmemory.h"
#include "app/linkcontrols.h"
#include "app/linkfreshness.h"
#include "app/linkwatchdog.h"
#include "app/measureengine.h"
#include "app/safetycutoff.h"
#include "app/textorigins.h"
#include "app/unitcontrols.h"
#include "app/unsavedwork.h"
#include "calib/calibration.h"
#include "calib/connectionlosses.h"
#include "calib/zeroing.h"
#include "cert/certificates.h"
#include "core/backgroundwork.h"
#include "core/language.h"
#include "files/benchconfig.h"
#include "link/receiveloop.h"
#include "measure/stability.h"
#include "runs/analysis.h"
#include "runs/checklist.h"
#include "runs/logbook.h"
#include "runs/testrun.h"
#include "server/serverlink.h"

namespace velmora::app {

// What the orchestrator needs from outside: time, sound, the operator's
// answers, how ports are opened and listed, and the working folder.
struct Services {
    core::Clock& clock;
    core::Beeper& beeper;
    core::Prompts& prompts;
    link::SerialLink::DeviceFactory deviceFactory;
    link::SerialLink::PortLister portLister;
    QString workDir;
    // The name under which the in-program simulated head is offered, if any.
    QString simulatedPort;
    // Tests drive the timers by calling their handlers.
    bool runTimers = true;
    // Where a remembered server password is kept; none: for this session only.
    server::SecretStore* secrets = nullptr;
    // Files of the history are written and read on a worker thread; false:
    // at once on the calling thread (the command line, tests of the logic).
    bool backgroundThreads = true;
};

// The program without its window: the bench state, the controls' storage, the
// grids, the timers and the handlers of start-up, activation, the engineering
// view, the about panel and exit. The window only shows what is here and
// forwards the operator's actions to the handlers.
class Orchestrator : public QObject {
    Q_OBJECT
  public:
    explicit Orchestrator(Services services, QObject* parent = nullptr);
    ~Orchestrator() override;

    // Start-up and activation of the main window.
    void FormCreate();
    void FormActivate();
    // The exit procedure: File > Esci (F12) and the window's close button. A
    // file being written or read on the worker is finished first; unsaved
    // work is asked about.
    void MenuItem16Click() { exitProcedure(ExitAsk::Operator); }
    // The same on a signal: nobody answers, so unsaved work goes to the
    // recovery copy instead.
    void exitOnSignal() { exitProcedure(ExitAsk::NoOne); }
    // The actions that replace the job in hand ask first when it has unsaved
    // changes: File > Nuovo lavoro, Leggi Lavoro, Importa Lavoro, and Start
    // over a test's history.
    void MenuNewWorkClick();
    void MenuItem11Click();
    void MenuItem9Click();
    void startClick();
    // File > Salva config (Ctrl+S): the per-head copy of the configuration.
    void MenuItem13Click();
    // File > Leggi config (Ctrl+L): a configuration chosen by the operator.
    void MenuItem18Click();
    // The history table's "Save" buttons and File > Esporta dati CSV; the
    // files are written on the worker from a copy of the grid's cells.
    void SavetabClick();
    void Button6Click();
    void ExportCSVClick();
    // File > Salva tabella dati: the history as a table file, on its own
    // (the certificate save writes it together with the summary).
    void SaveTableClick();
    // File > Esci veloce (Ctrl+Q): ends at once, saving nothing.
    void EsciVeloceClick();
    // View > Debug (Ctrl+N) and the engineering view it applies.
    void MenuItem10Click();
    void debug();
    // "?" (F1) shows the about panel; a click on it hides it.
    void MenuItem6Click();
    void Panel3Click();
    // Language menu: Italiano, English; lingua applies any language number.
    void MenuItem3Click() { lingua(0); }
    void MenuItem4Click() { lingua(1); }
    void lingua(int language);

    // The receive loop, the link watchdog and the clock.
    void Timer2Timer() { receive_.Timer2Timer(); }
    void Timer3Timer() { watchdog_.Timer3Timer(); }
    void Timer4Timer() { watchdog_.Timer4Timer(); }
    bool Interpreta(const QByteArray& frame) { return interpreter_.Interpreta(frame); }

    void ShowProgress(int percent, const QString& title, const QString& detail, int seconds) {
        waiting_.ShowProgress(percent, title, detail, seconds);
    }
    void AddLogbook(const QString& message) { logbook_.AddLogbook(message); }

    bool testRunning() const { return timer1_.isActive(); }
    QString filePath(const QString& name) const;

    measure::BenchState& bench() { return bench_; }
    link::LinkState& linkState() { return link_; }
    core::FieldStore& fields() { return fields_; }
    Grids& grids() { return grids_; }
    core::TextMemo& trace() { return trace_; }
    core::TextMemo& logbookMemo() { return logbookMemo_; }
    WaitingPanel& waiting() { return waiting_; }
    core::BackgroundWork& background() { return background_; }
    link::SerialLink& serial() { return serial_; }
    link::CommandSender& sender() { return sender_; }
    LinkControls& linkControls() { return linkControls_; }
    FrameInterpreter& interpreter() { return interpreter_; }
    LinkWatchdog& watchdog() { return watchdog_; }
    // Whether the values on show are live or old, for the window.
    LinkFreshness& freshness() { return freshness_; }
    link::ReceiveLoop& receiveLoop() { return receive_; }
    MeasureEngine& engine() { return engine_; }
    HeadMemory& headMemory() { return head_; }
    BenchSettings& settings() { return settings_; }
    SafetyCutOff& safety() { return safety_; }
    UnitControls& unitControls() { return unitControls_; }
    files::BenchConfig& config() { return config_; }
    calib::Zeroing& zeroing() { return zeroing_; }
    calib::Calibration& calibration() { return calibration_; }
    calib::ConnectionLosses& losses() { return losses_; }
    runs::TestRun& testRun() { return testRun_; }
    runs::TestAnalysis& analysis() { return analysis_; }
    cert::Certificates& certificates() { return certificates_; }
    measure::StabilityStatistics& stability() { return stability_; }
    Appearance& appearance() { return appearance_; }
    ExampleSet& example() { return example_; }
    runs::FlightChecklist& checklist() { return checklist_; }
    server::ServerLink& server() { return server_; }
    UnsavedWork& unsaved() { return unsaved_; }
    AppContext& context() { return ctx_; }
    QTimer& Timer1() { return timer1_; }
    QTimer& Timer3() { return timer3_; }
    QTimer& Timer4() { return timer4_; }

  signals:
    // The program should end with this exit code.
    void quitRequested(int exitCode);
    // The language changed: every shown text should be retranslated.
    void languageChanged();
    // A test was ended: its history is whole.
    void testEnded();

  private:
    enum class ExitAsk { Operator, NoOne, Answered };
    void exitProcedure(ExitAsk ask);
    // Runs an action that replaces the job: at once while a test or a file
    // holds it up (the action says why it cannot run), else once nothing
    // unsaved would be lost.
    void replacingJob(std::function<void()> action);
    // Installs the catalogue of a language, the text origins ahead of it.
    void applyLanguage(int language);
    void createGrids();
    void setStartTexts();
    runs::TestRun::Hooks testRunHooks();
    cert::Certificates::Hooks certificateHooks();
    void connectSteps();
    // Start-up: opens the port of the configuration, or the simulated head
    // when the program was started on it.
    void openStartPort();
    void applyHeadings();
    void exitNotice(const QString& title, const QString& detail, int seconds);
    void saveGrid(const QString& grid, QChar separator);
    // Writes a file on the worker; a failure is told once it is known.
    void writeInBackground(const QString& name, const QString& path,
                           std::function<bool(QString* error)> write,
                           std::function<void()> then = {});
    void farewell();

    Services services_;
    core::FieldStore fields_;
    measure::BenchState bench_;
    link::LinkState link_;
    Grids grids_;
    core::TextMemo trace_;
    core::TextMemo logbookMemo_;
    WaitingPanel waiting_;
    TextOrigins textOrigins_;
    core::BackgroundWork background_;
    core::Language language_;
    link::SerialLink serial_;
    link::CommandSender sender_;
    AppContext ctx_;
    LinkControls linkControls_;
    runs::Logbook logbook_;
    QTimer timer1_;
    QTimer timer3_;
    QTimer timer4_;
    FrameInterpreter interpreter_;
    LinkFreshness freshness_;
    link::ReceiveLoop receive_;
    LinkWatchdog watchdog_;
    HeadMemory head_;
    MeasureEngine engine_;
    BenchSettings settings_;
    SafetyCutOff safety_;
    UnitControls unitControls_;
    files::BenchConfig config_;
    calib::Zeroing zeroing_;
    calib::Calibration calibration_;
    calib::ConnectionLosses losses_;
    runs::TestRun testRun_;
    runs::TestAnalysis analysis_;
    cert::Certificates certificates_;
    measure::StabilityStatistics stability_;
    Appearance appearance_;
    ExampleSet example_;
    runs::FlightChecklist checklist_;
    server::NoSecretStore noSecrets_;
    server::ServerLink server_;
    UnsavedWork unsaved_;
    bool recoveryOffered_ = false;
    // The exit waits for the server's answer to the logbook's upload.
    bool exitUploading_ = false;
    // The exit waits for the work on the worker to end.
    bool exitWaiting_ = false;
};

}  // namespace velmora::app
