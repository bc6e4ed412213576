/*
 * Builds and wires the whole application. It owns the bench and link state, the fields, grids and
 * services, constructs each part in member order with lambdas that call back into other members,
 * then connects timers and signals. FormCreate runs the start-up sequence: directory,
 * configuration, language, port, logbook, login and finally the timers. FormActivate retries the
 * link on each activation. Menu actions that replace the current job go through replacingJob.
 * exitProcedure is a re-entrant chain: it waits for background work, may ask about unsaved
 * changes, saves files, may upload the logbook, and at last emits quitRequested.
 */
#include "orchestrator.h"

#include <QDir>

#include "app/headings.h"
#include "app/runtimetexts.h"
#include "cert/certgrids.h"
#include "cert/certnames.h"
#include "files/tablefile.h"
#include "link/fieldnames.h"

namespace velmora::app {

namespace names = link::names;

namespace {
// The trace keeps its last lines, each cut to a length no frame of the head reaches.
constexpr int kTraceLines = 5000;
constexpr int kTraceLineLength = 1000;
const QString kVersionCaption = QStringLiteral("Velmora  Rel.5.0  15/12/2018");
const QString kLogFile = QStringLiteral("Velmora.log");
// Tabs of the engineering view.
const QStringList kEngineeringTabs{QStringLiteral("TabSheet2"), QStringLiteral("TabSheet9"),
                                   QStringLiteral("TabCalibrazione"), QStringLiteral("text1")};
}  // namespace

// Members are built in declaration order. Several lambdas handed to earlier parts capture this and
// name later members such as logbook_, settings_ and server_, so those lambdas may only be called
// once construction has finished.
Orchestrator::Orchestrator(Services services, QObject* parent)
    : QObject(parent),
      services_(std::move(services)),
      trace_(kTraceLines, kTraceLineLength),
      waiting_(services_.clock),
      serial_(link_, fields_, services_.beeper, services_.deviceFactory, services_.portLister),
      sender_(link_, serial_, services_.clock, trace_),
      ctx_{bench_,   link_,           fields_,          grids_,
           trace_,   services_.clock, services_.beeper, services_.prompts,
           waiting_, serial_,         sender_,          {}},
      linkControls_(ctx_),
      logbook_(logbookMemo_, services_.clock),
      interpreter_(ctx_),
      freshness_(link_, services_.clock, fields_),
      receive_(link_, serial_, fields_, trace_,
               [this](const QByteArray& frame) {
                   // Each frame goes to the interpreter. Only a frame it accepts refreshes the
                   // link freshness, and the verdict is returned to the receive loop.
                   const bool good = interpreter_.Interpreta(frame);
                   if (good) {
                       freshness_.goodFrame();
                   }
                   return good;
               }),
      watchdog_(ctx_, linkControls_, freshness_, timer3_),
      head_(ctx_),
      engine_(ctx_, linkControls_),
      settings_(ctx_, head_, engine_, [this](const QString& m) { logbook_.AddLogbook(m); }),
      safety_(ctx_, {[this] { return testRunning(); },
                     [this](const QString& line) { logbook_.AddLogbook(line); }}),
      unitControls_(ctx_,
                    {[this] { lingua(bench_.TIPOLINGUA); }, [this] { settings_.SetConfig(); }}),
      config_(bench_, fields_, grids_,
              {[this] { head_.TestaParametriMisure(); }, [this] { settings_.SetConfig(); },
               [this](const QString& title, const QString& detail, int seconds) {
                   waiting_.ShowProgress(100, title, detail, seconds);
               },
               [this](const QString& text) { services_.prompts.message(text); },
               [this](const QString& password) {
                   // A password taken from the configuration is handed to the server's password
                   // store, under the name currently in the User field.
                   server_.passwords().adoptOld(fields_.text(QStringLiteral("User")), password);
               }}),
      zeroing_(bench_, fields_, grids_, services_.prompts, services_.beeper,
               {[this] { return linkControls_.TestConnesso(); }, [this] { return testRunning(); },
                [this] { settings_.SetConfig(); }, [this] { head_.TestaParametriMisure(); },
                [this](const QString& command) { sender_.Tx(command); },
                [this](const QString& title, const QString& detail, int seconds) {
                    waiting_.ShowProgress(100, title, detail, seconds);
                }}),
      calibration_(bench_, fields_, grids_, services_.prompts,
                   {[this] { settings_.SetConfig(); }, [this] { head_.ScriviTestaClick(); },
                    [this](const QString& line) { logbook_.AddLogbook(line); }}),
      losses_(bench_, fields_, grids_,
              [this](const QString& title, const QString& detail, int seconds) {
                  waiting_.ShowProgress(100, title, detail, seconds);
              }),
      testRun_(bench_, fields_, grids_, services_.clock, services_.beeper, testRunHooks()),
      analysis_(bench_, fields_, grids_, engine_.units(),
                [this](const QString& text) { services_.prompts.message(text); }),
      certificates_(bench_, fields_, grids_, config_,
                    {services_.prompts, services_.clock, background_}, certificateHooks()),
      stability_(bench_, fields_),
      appearance_(ctx_),
      example_(ctx_, {[this] { return testRunning(); }}),
      checklist_(bench_, fields_, grids_, services_.beeper, services_.prompts,
                 {[this] { return testRunning(); },
                  [this](const QString& title, const QString& detail, int seconds) {
                      waiting_.ShowProgress(100, title, detail, seconds);
                  },
                  [this] { link_.TIMETEST = 0; }}),
      server_(bench_, fields_, services_.prompts,
              services_.secrets != nullptr ? *services_.secrets : noSecrets_,
              {[this](int percent, const QString& title, const QString& detail, int seconds) {
                   waiting_.ShowProgress(percent, title, detail, seconds);
               },
               [this](const QString& line) { logbook_.AddLogbook(line); },
               [this] {
                   // The progressive code is built from the customer name with a fixed suffix plus
                   // the current time, and is written into Progressivo.
                   QString code;
                   cert::datetostrf(
                       fields_.text(QStringLiteral("tnomcliente")) + QStringLiteral("MMMMMMMM"),
                       services_.clock.now(), &code);
                   fields_.setText(QStringLiteral("Progressivo"), code);
               }}),
      unsaved_(fields_, grids_, bench_, services_.prompts, certificates_, background_,
               {[this](const QString& title, const QString& detail, int seconds) {
                    waiting_.ShowProgress(100, title, detail, seconds);
                },
                [this](const QString& line) { logbook_.AddLogbook(line); }}) {
    // Timer3 drives the watchdog and Timer4 the clock; they start only at the end of FormCreate,
    // and only when runTimers is set.
    connect(&timer3_, &QTimer::timeout, &watchdog_, &LinkWatchdog::Timer3Timer);
    connect(&timer4_, &QTimer::timeout, &watchdog_, &LinkWatchdog::Timer4Timer);
    // A lost head makes the receive loop forget it. A closed port also marks the values old, as
    // the watchdog's loss does.
    connect(&watchdog_, &LinkWatchdog::headLost, &receive_, &link::ReceiveLoop::forgetHead);
    connect(&receive_, &link::ReceiveLoop::noValidFrames, &watchdog_, &LinkWatchdog::noValidFrames);
    connect(&serial_, &link::SerialLink::portClosed, &freshness_, &LinkFreshness::headGone);
    // A head newly on the line seeds the sample filter with its first reading.
    connect(&receive_, &link::ReceiveLoop::awaitingHead, this,
            [this] { bench_.filterSeeded = false; });
    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer3_.setObjectName(QStringLiteral("Timer3"));
    timer4_.setObjectName(QStringLiteral("Timer4"));
    // All three timers tick every second at first; the watchdog later switches Timer3 between 2 s
    // and 8 s.
    timer1_.setInterval(1000);
    timer3_.setInterval(1000);
    timer4_.setInterval(1000);
    // Applied before the grids and texts are made, so the first headings come out translated;
    // FormCreate applies the language again once the configuration has been read.
    applyLanguage(bench_.TIPOLINGUA);
    linkControls_.setSimulatedPort(services_.simulatedPort);
    createGrids();
    setStartTexts();
    connectSteps();
    background_.setThreads(services_.backgroundThreads);
    // Work the background runner refuses shows its reason for 3 s.
    connect(&background_, &core::BackgroundWork::refused, &waiting_,
            [this](const QString& title, const QString& detail) {
                waiting_.ShowProgress(100, title, detail, 3);
            });
    connect(&certificates_, &cert::Certificates::notice, &waiting_,
            [this](int percent, const QString& title, const QString& detail, int seconds) {
                waiting_.ShowProgress(percent, title, detail, seconds);
            });
    // Edits in the ListaFoto grid keep the certificate's photo list in step.
    connect(&grids_[QStringLiteral("ListaFoto")], &QAbstractItemModel::dataChanged,
            &certificates_.photos(), &cert::PhotoList::followList);
    // Requesting an official certificate needs a login that allows it.
    fields_.setVisible(QStringLiteral("RichiedeCertificato"), false);
    // Panel3 starts hidden; MenuItem6Click shows it and Panel3Click hides it again.
    fields_.setVisible(QStringLiteral("Panel3"), false);
    fields_.setVisible(QStringLiteral("TestRun"), false);
    fields_.setVisible(names::kHeadGroup, false);
    // The panel starts on CONNECT, which LinkFreshness leaves alone because it does not begin with
    // "RX: ".
    fields_.setText(names::kLinkPanel, tr("CONNECT"));
    fields_.setText(QStringLiteral("LLINK"), QStringLiteral("LINK"));
}

Orchestrator::~Orchestrator() {
    // The port is released when the orchestrator is destroyed.
    serial_.releasePort();
}

QString Orchestrator::filePath(const QString& name) const {
    // Files resolve in the bench's current directory once FormCreate has set it, and in the
    // services' work directory before that. For example, with CURRENTDIR still empty, the log file
    // resolves inside workDir.
    return QDir(bench_.CURRENTDIR.isEmpty() ? services_.workDir : bench_.CURRENTDIR).filePath(name);
}

void Orchestrator::connectSteps() {
    // Hooks set after construction: the interpreter's frame steps, the engine's zeroing, the value
    // checks, the test clock and the history path. All are in place before FormCreate starts the
    // timers.
    FrameInterpreter::Hooks& frames = interpreter_.hooks();
    frames.InterpreteA = [this](bool show) { engine_.InterpreteA(show); };
    frames.InterpreteN = [this] { engine_.InterpreteN(); };
    // An all-measures frame also goes to the safety cut-off, after the engine has computed and
    // judged it.
    frames.InterpreteM = [this] {
        engine_.InterpreteM();
        safety_.allMeasuresFrame();
    };
    frames.oscilloscope = [this] { engine_.oscilloscope(); };
    frames.homeTabActive = [this] { return engine_.homeActive(); };
    frames.memoryFrame = [this](const QString& f, const link::MemoryFrame& m) {
        head_.memoryFrame(f, m);
    };
    frames.echoFrame = [this](const QString& f, const link::MemoryFrame& m) {
        head_.echoFrame(f, m);
    };
    frames.SetConfig = [this] { settings_.SetConfig(); };
    frames.AddLogbook = [this](const QString& m) { logbook_.AddLogbook(m); };
    engine_.Azzeramento = [this] { zeroing_.Azzeramento(); };
    head_.SetConfig = [this] { settings_.SetConfig(); };

    measure::ValueChecks::Hooks& checks = engine_.checks().hooks();
    checks.beep = [this](int hz, int ms) { services_.beeper.beep(hz, ms); };
    checks.AddLogbook = [this](const QString& m) { logbook_.AddLogbook(m); };
    // ctx_.AddStorico is assigned further down in this method; the test keeps a call made before
    // that from doing anything.
    checks.AddStorico = [this](const QString& reason) {
        if (ctx_.AddStorico) {
            ctx_.AddStorico(reason);
        }
    };
    checks.testRunning = [this] { return testRunning(); };
    checks.stabilityStatistics = [this] { stability_.update(); };
    stability_.setNotice([this](const QString& title, const QString& detail) {
        waiting_.ShowProgress(100, title, detail, 3);
    });
    // Timer1 is the test clock: the test run starts and stops it through the runClock hook.
    connect(&timer1_, &QTimer::timeout, &testRun_, &runs::TestRun::Timer1Timer);
    ctx_.AddStorico = [this](const QString& reason) { testRun_.AddStorico(reason); };
    ctx_.relayMayGoOn = [this] { return safety_.relayMayGoOn(); };
    // Every applied setting reaches the safety cut-off.
    connect(&settings_, &BenchSettings::applied, &safety_, &SafetyCutOff::apply);
}

// The test run reaches the link, the sender, the timers and the certificates only through these
// hooks. runReception starts or stops the serial link's Timer2.
runs::TestRun::Hooks Orchestrator::testRunHooks() {
    runs::TestRun::Hooks hooks;
    hooks.TestConnesso = [this] { return linkControls_.TestConnesso(); };
    hooks.ReleBanco = [this](bool on, bool check) { linkControls_.ReleBanco(on, check); };
    hooks.Tx = [this](const QString& command) { sender_.Tx(command); };
    hooks.notice = [this](const QString& title, const QString& detail, int seconds) {
        waiting_.ShowProgress(100, title, detail, seconds);
    };
    hooks.AddLogbook = [this](const QString& line) { logbook_.AddLogbook(line); };
    hooks.runClock = [this](bool on) { on ? timer1_.start() : timer1_.stop(); };
    hooks.clockRunning = [this] { return timer1_.isActive(); };
    hooks.runReception = [this](bool on) {
        on ? serial_.Timer2().start() : serial_.Timer2().stop();
    };
    hooks.receptionRunning = [this] { return serial_.Timer2().isActive(); };
    // Each test second steps the engine, then passes the elapsed T to the unsaved-work tracker.
    hooks.oneSecond = [this] {
        engine_.oneSecond();
        unsaved_.testSecond(bench_.T);
    };
    // At the end of a test the tracker is told first, then testEnded is emitted.
    hooks.ended = [this] {
        unsaved_.testEnded();
        emit testEnded();
    };
    hooks.SetDrone = [this] { certificates_.SetDrone(); };
    hooks.refusedWhileWorking = [this] { return background_.refuse(); };
    return hooks;
}

cert::Certificates::Hooks Orchestrator::certificateHooks() {
    cert::Certificates::Hooks hooks;
    hooks.testRunning = [this] { return testRunning(); };
    // Clearing the fields is followed by recomputing the head capacity.
    hooks.PulisceCampi = [this] {
        testRun_.PulisceCampi();
        settings_.headCapacity();
    };
    hooks.saveConfiguration = [this] {
        // The result of SalvaDati is passed on, so the certificate side can tell a failed save.
        return config_.SalvaDati(filePath(QStringLiteral("Velmora.ini")));
    };
    hooks.AddLogbook = [this](const QString& line) { logbook_.AddLogbook(line); };
    hooks.upload = [this](const QString& serverName, const QString& summary, const QString& table,
                          const QStringList& photoPaths, std::function<void()> done) {
        // The done callback is handed on to the server's upload.
        server_.uploadCertificate({serverName, summary, table, photoPaths}, std::move(done));
    };
    return hooks;
}

void Orchestrator::setStartTexts() {
    // The fields' texts as the window starts with them.
    const std::pair<const char*, const char*> texts[] = {{"tRecupero", "1,021"},
                                                         {"sfilter", "10"},
                                                         {"sfilter1", "1000"},
                                                         {"hovRange", "10"},
                                                         {"TollHovering", "10"}};
    for (const auto& [name, text] : texts) {
        fields_.setText(QLatin1String(name), QLatin1String(text));
    }
    fields_.setItemIndex(QStringLiteral("TipoTesta"), 0);
    fields_.setText(QStringLiteral("Versionesoftware"), kVersionCaption);
    // The alarm panels and marks of the head picture show only during an alarm.
    for (const char* name : {"showerr", "showerr1", "showerr2", "Sha1", "sha2", "sha3", "Sha4",
                             "lsha1", "lsha2", "lsha3", "lsha4", "Label2"}) {
        fields_.setVisible(QLatin1String(name), false);
    }
    fields_.setText(QStringLiteral("PageControl1"), QStringLiteral("TabHome"));
    // The value checks take their default parameters last, after the texts above are in place.
    engine_.checks().DefaultParClick();
}

void Orchestrator::createGrids() {
    // Each grid is added with columns then rows. DBMEASURES has 4 columns (headings, live, two
    // freezes) and 14 rows (heading plus 13), which matches the row loops of the freeze handlers.
    grids_.add(QStringLiteral("DBMEASURES"), 4, 14);
    grids_.add(QStringLiteral("DBSTATUS"), 2, 8);
    grids_.add(QStringLiteral("Gstorico"), 12, 1).setEditable(true);
    grids_.add(QStringLiteral("gstorico1"), 11, 9);
    core::TextGrid& thresholds = grids_.add(QStringLiteral("ALLARMPAR"), 5, 8);
    thresholds.setEditable(true);
    // The ALLARMPAR grid carries tick cells at the cut-off controls' column and rows.
    thresholds.setTickCells(measure::cutoffcontrols::kColumn, measure::cutoffcontrols::kRows);
    grids_.add(QStringLiteral("DBMEASURES1"), 4, 11);
    grids_.add(QStringLiteral("Ambiente"), 2, 7);
    grids_.add(QStringLiteral("StringGrid2"), 2, 25);
    grids_.add(QStringLiteral("GStorico2"), 12, 2);
    grids_.add(QStringLiteral("ParamTesta"), 4, 26).setEditable(true, 2);
    cert::addCertificateGrids(grids_, fields_);
    // Headings come last, once every grid exists.
    applyHeadings();
}

void Orchestrator::applyHeadings() {
    // Headings and captions take their unit names from the engine's units; lingua calls
    // applyHeadings again so they follow a language change.
    applyGridHeadings(grids_, engine_.units());
    applyReadOutCaptions(fields_, grids_, engine_.units());
    cert::applyCertificateHeadings(grids_);
    core::TextGrid& raw = grids_[QStringLiteral("StringGrid2")];
    const QStringList rawHeadings{tr("Measures"),
                                  tr("humidity"),
                                  tr("Noise"),
                                  QStringLiteral("Strain4"),
                                  QStringLiteral("Strain1"),
                                  QStringLiteral("Strain2"),
                                  QStringLiteral("Strain3"),
                                  QStringLiteral("Acc.X"),
                                  QStringLiteral("Acc.Y"),
                                  QStringLiteral("Acc.Z"),
                                  tr("Compass X"),
                                  tr("Compass Y"),
                                  tr("Compass Z"),
                                  QStringLiteral("Gyro X"),
                                  QStringLiteral("Gyro Y"),
                                  QStringLiteral("Gyro Z"),
                                  tr("Air temp."),
                                  tr("Pressure"),
                                  tr("Bench voltage"),
                                  tr("Bench current"),
                                  tr("Drone voltage"),
                                  tr("Drone current"),
                                  tr("Status")};
    // Labels run down column 0 from row 0, so "Measures" and "Value" form the heading row.
    for (int row = 0; row < rawHeadings.size(); ++row) {
        raw.setCell(0, row, rawHeadings.at(row));
    }
    raw.setCell(1, 0, tr("Value"));

    core::TextGrid& events = grids_[QStringLiteral("GStorico2")];
    const QStringList eventHeadings{
        tr("Time"),       tr("Noise"),           tr("Load Z"),   tr("Load X"),
        tr("Load Y"),     tr("Voltage"),         tr("Current"),  tr("Power"),
        tr("Spec.power"), QStringLiteral("VMI"), tr("Propell."), tr("Speed")};
    // The event headings run across row 0, one in each of the 12 columns.
    for (int column = 0; column < eventHeadings.size(); ++column) {
        events.setCell(column, 0, eventHeadings.at(column));
    }

    core::TextGrid& params = grids_[QStringLiteral("ParamTesta")];
    params.setCell(0, 0, QStringLiteral("#EE"));
    params.setCell(1, 0, QStringLiteral("Hex"));
    params.setCell(2, 0, QStringLiteral("Dec"));
    params.setCell(3, 0, tr("Parameter"));
}

// Start-up sequence: the state is reset, then the working directory, appearance, configuration,
// language, recovery follow-up, port, logbook and login are set up, and the timers start last.
void Orchestrator::FormCreate() {
    measure::BenchState& b = bench_;
    link_.TESTALETTA = false;
    b.BANCOAZZERATO = false;
    b.PSTORICO2 = 1;
    b.T0 = -1;
    b.VERSIONESOFTWAREN = 50;
    fields_.setText(QStringLiteral("Versionesoftware"), kVersionCaption);

    // An empty work directory falls back to the process's current directory. The process then
    // moves there, so relative paths resolve in it.
    b.CURRENTDIR = services_.workDir.isEmpty() ? QDir::currentPath() : services_.workDir;
    QDir::setCurrent(b.CURRENTDIR);
    fields_.setText(QStringLiteral("PathFilesCertificati"),
                    QDir::toNativeSeparators(b.CURRENTDIR + QStringLiteral("/certificati/")));
    // The full layout, where the three-way view cycle lands at start.
    b.MODOVISTA = 0;
    appearance_.applyScheme();
    link_.RXBUF.clear();
    b.FILTER = 1;
    // Read after CURRENTDIR is set, since filePath now uses it.
    config_.LeggiDati(filePath(QStringLiteral("velmora.ini")));

    // Messages from here on speak the stored language.
    applyLanguage(b.TIPOLINGUA);
    // The certificate saved last, with its customer code and first photo.
    unsaved_.follow(b.CURRENTDIR, services_.backgroundThreads);
    certificates_.startUp();
    // The seconds without data count from here, before the port is opened.
    freshness_.start();
    openStartPort();
    // With COUNTER at 0, the watchdog begins by searching for ports every 8 s rather than counting
    // down.
    link_.COUNTER = 0;
    // Shows or hides the engineering controls according to MenuItem10's check mark.
    debug();
    b.T = 0;
    fields_.setColour(QStringLiteral("TestRun"), measure::colours::kTestRunRed);
    fields_.setVisible(QStringLiteral("TestRun"), false);
    b.OLDNOW = services_.clock.tickMs();

    // A first start has no logbook yet: it begins empty.
    if (!logbook_.load(filePath(kLogFile))) {
        waiting_.ShowProgress(100, tr("Log file error"), filePath(kLogFile), 3);
    }
    // The cas field is shown only while the bench is not connected to the server.
    fields_.setVisible(QStringLiteral("cas"), !b.CONNESSOALSERVER);
    // Retranslates everything on show now that the grids and texts exist.
    lingua(b.TIPOLINGUA);
    logbook_.AddLogbook(QStringLiteral("Avvio programma"));
    // The login runs on its own; the answer comes while the program works.
    server_.startUp();
    settings_.KConfirmClick();

    // Without runTimers, Timer3Timer and Timer4Timer run only when called directly.
    if (services_.runTimers) {
        timer3_.start();
        timer4_.start();
    }
}

void Orchestrator::openStartPort() {
    // The port chosen last time, else the first the system offers.
    const int chosen = fields_.itemIndex(names::kPortSelector);
    // The list of port names is discarded here. The index read before the call is restored only if
    // it still falls inside the selector's items.
    serial_.GetSerialPortNames();
    if (chosen >= 0 && chosen < fields_.items(names::kPortSelector).size()) {
        fields_.setItemIndex(names::kPortSelector, chosen);
    }
    // Started on the simulated head (--simulate lists it first): that one.
    const QString listed = serial_.listedVirtualPort();
    if (!listed.isEmpty()) {
        fields_.setItemIndex(names::kPortSelector, 0);
        serial_.OpenPort(listed);
        return;
    }
    // The configuration keeps the port as a place in the list, which the
    // simulated head (offered after the system's ports) may happen to hold:
    // the system's ports are opened from it, the simulated head is not.
    const QString port = fields_.selectedText(names::kPortSelector);
    // If the saved index now lands on the simulated head, nothing is opened and the operator
    // chooses.
    if (!port.isEmpty() && port != services_.simulatedPort) {
        serial_.OpenPort(port);
    }
}

void Orchestrator::FormActivate() {
    // Every activation of the window runs the link panel's connect action.
    linkControls_.LFrequenzaRxClick();
    // The recovery offer is made once per run, and only when background work is idle.
    if (!recoveryOffered_) {
        // Once the certificate of the start-up is in place.
        recoveryOffered_ = true;
        background_.whenIdle([this] { unsaved_.offerRecovery(certificates_.folder()); });
    }
}

void Orchestrator::replacingJob(std::function<void()> action) {
    // During a test or background work no question is asked: the action runs at once.
    if (testRunning() || background_.busy()) {
        action();
        return;
    }
    // Otherwise the unsaved-work tracker's confirm step decides whether the action runs.
    unsaved_.confirm(std::move(action));
}

void Orchestrator::MenuNewWorkClick() {
    replacingJob([this] {
        testRun_.MenuNewWork();
        // Marked unchanged only when no background work is under way.
        if (!background_.busy()) {
            unsaved_.changes().markUnchanged();  // an empty job holds nothing to lose
        }
    });
}

void Orchestrator::MenuItem11Click() {
    replacingJob([this] { certificates_.MenuItem11Click(); });
}

void Orchestrator::MenuItem9Click() {
    replacingJob([this] { certificates_.MenuItem9Click(); });
}

void Orchestrator::startClick() {
    // A start replaces the history only.
    if (bench_.PUNTATORESTORICO == 0) {
        testRun_.startClick();
        return;
    }
    replacingJob([this] { testRun_.startClick(); });
}

void Orchestrator::debug() {
    const bool on = fields_.checked(QStringLiteral("MenuItem10"));
    // The link check box, its label and MenuItem40 follow MenuItem10, as do the engineering tabs;
    // TabSheet8 follows ShowFlightTest alone.
    for (const QString& name :
         {names::kLinkCheck, QStringLiteral("LLINK"), QStringLiteral("MenuItem40")}) {
        fields_.setVisible(name, on);
    }
    for (const QString& tab : kEngineeringTabs) {
        fields_.setVisible(tab, on);
    }
    fields_.setVisible(QStringLiteral("TabSheet8"),
                       fields_.checked(QStringLiteral("ShowFlightTest")));
}

void Orchestrator::MenuItem10Click() {
    const QString item = QStringLiteral("MenuItem10");
    // The check mark is the state; each click inverts it and applies it.
    fields_.setChecked(item, !fields_.checked(item));
    debug();
}

void Orchestrator::MenuItem6Click() {
    fields_.setVisible(QStringLiteral("Panel3"), true);
}

void Orchestrator::Panel3Click() {
    fields_.setVisible(QStringLiteral("Panel3"), false);
}

void Orchestrator::applyLanguage(int language) {
    language_.apply(language);
    // Behind the catalogue it would not hear of the texts it answers.
    textOrigins_.reinstall();
}

void Orchestrator::lingua(int language) {
    bench_.TIPOLINGUA = language;
    RunTimeTexts shown(fields_);
    // The notices on show are recorded before the catalogue changes, so the waiting panel can
    // translate them again afterwards.
    const TextOrigins::Shown notices = textOrigins_.shownNow();
    applyLanguage(language);
    // Fields, notices, headings, the test run, the clock and the analysis are then redone in the
    // new language, and languageChanged tells everyone else.
    shown.retranslate();
    waiting_.retranslate([&notices](const QString& text) { return notices.again(text); });
    applyHeadings();
    testRun_.retranslate();
    watchdog_.showClock();
    analysis_.retranslate();
    emit languageChanged();
}

void Orchestrator::exitNotice(const QString& title, const QString& detail, int seconds) {
    // A language with no texts shows no notices at exit.
    if (core::Language::isKnown(bench_.TIPOLINGUA)) {
        waiting_.ShowProgress(100, title, detail, seconds);
    }
}

void Orchestrator::exitProcedure(ExitAsk ask) {
    // Further calls while an upload or a wait is pending do nothing, so a repeated exit request
    // cannot start a second chain.
    if (exitUploading_ || exitWaiting_) {
        return;
    }
    if (background_.busy()) {
        // A certificate being written is finished whole before anything else.
        exitWaiting_ = true;
        exitNotice(tr("Waiting for the work in progress to end"), background_.running(), 1);
        background_.whenIdle([this, ask] {
            exitWaiting_ = false;
            exitProcedure(ask);
        });
        return;
    }
    // A running test blocks the exit; the operator has to end it and exit again.
    if (testRunning()) {
        exitNotice(tr("End the test before quit"), QString(), 1);
        return;
    }
    // NoOne keeps unsaved work for the next start without asking. Operator asks only when
    // something changed, and the answer re-enters as Answered, which skips the question.
    if (ask == ExitAsk::NoOne) {
        unsaved_.keepForNextStart();
    } else if (ask == ExitAsk::Operator && unsaved_.changed()) {
        unsaved_.confirm([this] { exitProcedure(ExitAsk::Answered); });
        return;
    }
    serial_.OpenPort(QStringLiteral("COM0"));
    exitNotice(tr("Saving configuration file"), QString(), 1);
    config_.SalvaDati(filePath(config_.headFileName(true)));
    // Only the main configuration's result decides here: a negative return keeps the program open.
    if (config_.SalvaDati(filePath(QStringLiteral("Velmora.ini"))) < 0) {
        // The program stays open so nothing is lost.
        exitNotice(tr("Saving configuration file error"), QString(), 3);
        return;
    }
    // The closing line is added before the save so that it ends up in the file. A failed log save
    // is shown but does not stop the exit.
    logbook_.AddLogbook(QStringLiteral("Termine programma"));
    exitNotice(tr("Saving log file"), QString(), 1);
    if (!logbook_.save(filePath(kLogFile))) {
        exitNotice(tr("Saving log file error"), filePath(kLogFile), 3);
    }
    // Offline or without a password nothing is sent; otherwise the exit
    // waits for the server's answer or the client's timeout.
    exitUploading_ = server_.uploadLogbook(filePath(kLogFile), [this](int result) {
        exitUploading_ = false;
        if (result < 0) {
            exitNotice(tr("Server connection error ") + QString::number(result), QString(), 3);
        }
        farewell();
    });
    if (exitUploading_) {
        exitNotice(tr("Server connection"), QString(), 1);
        return;
    }
    // Nothing was sent, so the farewell follows at once.
    farewell();
}

void Orchestrator::farewell() {
    exitNotice(tr("Thank you to have worked with me"), tr("have a nice day :)"), 3);
    // quitRequested is emitted only after the program's own notices, the farewell included, have
    // been shown.
    waiting_.whenOwnNoticesShown([this] { emit quitRequested(0); });
}

void Orchestrator::EsciVeloceClick() {
    // The quick exit emits quitRequested directly, with no saving and no checks.
    emit quitRequested(0);
}

void Orchestrator::MenuItem13Click() {
    const QString path = filePath(config_.headFileName(false));
    // A failure has said why in its own box.
    if (config_.SalvaDati(path) == 0) {
        waiting_.ShowProgress(100, tr("Configuration saved"), QDir::toNativeSeparators(path), 2);
    }
}

void Orchestrator::MenuItem18Click() {
    // The dialog opens in the bench's current directory; when it returns no file, nothing is read.
    QDir::setCurrent(bench_.CURRENTDIR);
    const auto chosen = services_.prompts.openFileName(
        tr("Load config"), tr("Configurazione Velmora (*.ini);;Tutti i files (*)"));
    if (chosen) {
        config_.LeggiDati(*chosen);
    }
}

}  // namespace velmora::app
