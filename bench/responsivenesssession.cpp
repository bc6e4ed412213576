/*
 * Drives the main window through a fixed script of operator actions and records for each a timed
 * result the benchmark's main prints. The constructor builds every step up front and subscribes to
 * the interpreter, trace, server and orchestrator signals, which only bump counters and flags.
 * tick(), run by a 10 ms timer, moves the current step through its phases: clear notices and ask
 * the head how many frames it has sent, run the step's begin, poll its done until it holds or
 * times out, wait its settle time, ask the head again, then record. Each question to the head is
 * answered asynchronously, so the WaitBefore and WaitAfter phases idle until the callback moves
 * the script on.
 */
#include "responsivenesssession.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QSlider>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

#include "app/orchestrator.h"
#include "longhistory.h"
#include "measure/oscilloscope.h"
#include "server/serverlink.h"
#include "ui/mainwindow.h"

namespace velmora::bench {

namespace {

// Poll interval of the script: done conditions and settle times are checked at this granularity.
constexpr int kTickMs = 10;
// Settle time each tab stays shown, so its painting falls inside the tab's own action.
constexpr int kTabShownMs = 1500;
// Length of the test run; its step is done when this much has passed since the step began.
constexpr int kTestRunMs = 10000;
const QString kCertificate = QStringLiteral("LongTest");

// Fills the live charts' sweep to its longest, a few samples short of its
// end, as a long watch of the head leaves it (the sweep restarts first).
void fillLongestSweep(measure::Oscilloscope& scope) {
    using Scope = measure::Oscilloscope;
    // Sets the sweep to its longest first, which restarts it, so the samples appended below start
    // from an empty sweep.
    scope.setPeriod(Scope::kMaxPeriod);
    // Stops kMaxPeriod - 10 samples in, so the sweep is full but has not wrapped; each sample
    // carries seven values.
    for (int i = 0; i < Scope::kMaxPeriod - 10; ++i) {
        const double wave = std::sin(i * 0.05) + 0.2 * std::sin(i * 1.7);
        scope.append({16.0 + wave, 16.4 + wave, 20.0 + 8.0 * wave, 320.0 + 120.0 * wave,
                      1200.0 + 400.0 * wave, 6.0 + wave, 6.3 + wave});
    }
}

}  // namespace

ResponsivenessSession::ResponsivenessSession(Parts parts, QObject* parent)
    : QObject(parent), p_(std::move(parts)) {
    ticker_.setObjectName(QStringLiteral("script"));
    ticker_.setInterval(kTickMs);
    connect(&ticker_, &QTimer::timeout, this, &ResponsivenessSession::tick);
    // Only 'M' frames count as received, matching the all-measures frames the head reports as
    // sent.
    connect(&p_.app.interpreter(), &app::FrameInterpreter::measured, this, [this](QChar kind) {
        if (kind == QLatin1Char('M')) {
            ++received_;
        }
    });
    connect(&p_.app.interpreter(), &app::FrameInterpreter::rejected, this,
            [this](QChar kind, const QString& why) {
                // Keeps only the latest reason; the count says how many there were.
                ++rejected_;
                lastRejection_ = QString(kind) + QStringLiteral(": ") + why;
            });
    // The receive loop's own complaints: "Error 2" is an input overrun (more
    // than its budget waiting), after which it lets the port go.
    connect(&p_.app.trace(), &core::TextMemo::lineAppended, this, [this](const QString& line) {
        // Matches exactly "Error " plus one character, e.g. "Error 2"; duplicates are kept once,
        // and the list is cleared at each step's start.
        if (line.startsWith(QLatin1String("Error ")) && line.size() == 7 &&
            !receiveErrors_.contains(line)) {
            receiveErrors_.append(line);
        }
    });
    connect(&p_.app.server(), &server::ServerLink::loginDone, this, [this] { loggedIn_ = true; });
    connect(&p_.app.server(), &server::ServerLink::manualUploadDone, this,
            [this] { uploaded_ = true; });
    connect(&p_.app, &app::Orchestrator::quitRequested, this, [this] { quitRequested_ = true; });
    // The steps' lambdas keep references into the orchestrator's state objects, so those must
    // outlive the session.
    buildSteps();
}

void ResponsivenessSession::trigger(const QString& actionName) {
    // A missing action or button is silently ignored; the step's done condition or check then
    // reports the result.
    if (QAction* action = p_.window.action(actionName)) {
        action->trigger();
    }
}

void ResponsivenessSession::click(const QString& buttonName) {
    if (auto* button = p_.window.findChild<QAbstractButton*>(buttonName)) {
        button->click();
    }
}

void ResponsivenessSession::buildSteps() {
    link::LinkState& link = p_.app.linkState();
    measure::BenchState& bench = p_.app.bench();
    // From the step values used here, the fourth number is the settle time and the fifth the
    // timeout: this step waits up to 30 s for TESTALETTA and BANCOAZZERATO, then settles 1 s.
    steps_.append({QStringLiteral("start-up until the head is zeroed"), [] {},
                   [&link, &bench] { return link.TESTALETTA && bench.BANCOAZZERATO; }, 1000, 30000,
                   true, true, nullptr});
    addTabSteps();
    addTestRunSteps();
    addCertificateSteps();
    addServerAndExitSteps();
}

void ResponsivenessSession::addTabSteps() {
    QTabWidget* tabs = p_.window.tabs();
    steps_.append({QStringLiteral("longest chart sweep"),
                   [this] {
                       // The slider is moved before the sweep is filled, so the window draws the
                       // sweep at its widest setting.
                       if (auto* slider =
                               p_.window.findChild<QSlider*>(QStringLiteral("TrackBar1"))) {
                           slider->setValue(slider->maximum());
                       }
                       fillLongestSweep(p_.app.engine().scope());
                   },
                   nullptr, 200, 1000, false, true, nullptr});
    // One step per tab, named with a 1-based index, e.g. "tab 1 \"Home\"" for index 0.
    for (int i = 0; i < tabs->count(); ++i) {
        const QString name = QStringLiteral("tab %1 \"%2\"").arg(i + 1).arg(tabs->tabText(i));
        steps_.append({name, [tabs, i] { tabs->setCurrentIndex(i); }, nullptr, kTabShownMs, 1000,
                       true, true, nullptr});
    }
    // Not reported, so showing the first tab again does not add a row to the table.
    steps_.append({QStringLiteral("back to the first tab"), [tabs] { tabs->setCurrentIndex(0); },
                   nullptr, 500, 1000, false, true, nullptr});
}

void ResponsivenessSession::addTestRunSteps() {
    measure::BenchState& bench = p_.app.bench();
    steps_.append({QStringLiteral("a drone of 1200 g on the head"),
                   [this] { p_.head.tell(QStringLiteral("weight 1200")); }, nullptr, 3000, 1000,
                   false, true, nullptr});
    // The check runs only if the step did not time out; an empty string means no note.
    steps_.append(
        {QStringLiteral("capture the drone's weight"),
         [this] { click(QStringLiteral("Bcatturapeso")); }, nullptr, 1000, 1000, true, true,
         [&bench] { return bench.VPESO > 0 ? QString() : QStringLiteral("no weight captured"); }});
    steps_.append(
        {QStringLiteral("test run, 10 s with alarms"),
         [this, &bench] {
             // The thresholds and the throttle follow the start click inside the same delivery, so
             // the whole begin is timed as one handler.
             click(QStringLiteral("start"));
             // Thresholds the running drone exceeds: the current row turns
             // red and beeps, the voltage row too.
             bench.ACORRENTE = 0.5;
             bench.ATENSIONEMAX = 1000;
             p_.head.tell(QStringLiteral("throttle 0.65"));
         },
         [this] { return stepClock_.elapsed() >= kTestRunMs; }, 0, kTestRunMs + 1000, true, true,
         [this] {
             // A timeout of kTestRunMs + 1000 leaves one second of slack over the 10 s condition
             // before the step counts as not done.
             return p_.app.testRunning() ? QString() : QStringLiteral("the test did not start");
         }});
    steps_.append({QStringLiteral("end of the test"),
                   [this] {
                       click(QStringLiteral("endtest"));
                       p_.head.tell(QStringLiteral("throttle 0"));
                   },
                   nullptr, 1500, 1000, true, true, nullptr});
}

void ResponsivenessSession::addCertificateSteps() {
    const QDir folder(p_.app.certificates().folder());
    const QDir scratch(p_.scratchFolder);
    core::TextGrid& history = p_.app.grids()[QStringLiteral("Gstorico")];
    // Made before the session starts: filling the grid cell by cell would hold
    // the window long enough for the receive loop to overflow and let the
    // port go, and the frames of the next action would be lost with it.
    longHistory_ = longHistoryCells(history.cells());
    steps_.append({QStringLiteral("a history of 65,535 rows"),
                   [this, &history] {
                       history.replaceCells(longHistory_);
                       // The pointer is set with the rows so the certificate actions below treat
                       // all 65,535 rows as filled.
                       p_.app.bench().PUNTATORESTORICO = kLongHistoryRows;
                   },
                   nullptr, 1000, 1000, false, true, nullptr});
    // Each action is done when its result is there, wherever the work ran:
    // the files written, the history read back into the emptied table.
    const auto exist = [](const QStringList& paths) {
        // The returned lambda copies the paths, so it stays valid after this function's locals are
        // gone.
        return [paths] {
            return std::all_of(paths.begin(), paths.end(),
                               [](const QString& path) { return QFileInfo::exists(path); });
        };
    };
    // A table emptied to one row (the heading) counts as read back once it has more than one.
    const auto historyRead = [&history] { return history.rows() > 1; };
    const QString summary = folder.filePath(kCertificate + QStringLiteral(".vmr"));
    const QString table = folder.filePath(kCertificate + QStringLiteral(".vmt"));
    const QString csv = scratch.filePath(QStringLiteral("export.csv"));
    const struct {
        QString name;
        QString action;
        QString answer;
        std::function<bool()> done;
        bool emptiesHistory;
    } fileActions[] = {
        {QStringLiteral("certificate saved (65,535 rows)"), QStringLiteral("MenuItem12"),
         kCertificate, exist({summary, table}), false},
        {QStringLiteral("certificate loaded"), QStringLiteral("MenuItem11"), summary, historyRead,
         true},
        {QStringLiteral("certificate table imported"), QStringLiteral("MenuItem9"), table,
         historyRead, true},
        {QStringLiteral("CSV export"), QStringLiteral("ExportCSV"), csv, exist({csv}), false},
    };
    // Each entry is copied into its step's lambda, since fileActions ends with this function.
    for (const auto& a : fileActions) {
        if (a.emptiesHistory) {
            // Emptying the history first makes historyRead false until the load has actually put
            // rows back.
            steps_.append({QStringLiteral("history emptied"), [&history] { history.setRows(1); },
                           nullptr, 500, 1000, false, true, nullptr});
        }
        steps_.append({a.name,
                       [this, a] {
                           // The answer is queued just before triggering, after beginStep cleared
                           // leftovers, so the action's dialog receives this path.
                           p_.answers.answers.enqueue(a.answer);
                           trigger(a.action);
                       },
                       a.done, 1500, 60000, true, true, nullptr});
    }
    // The analysis always ends by writing the highest thrust.
    core::FieldStore& fields = p_.app.fields();
    steps_.append({QStringLiteral("analysis"),
                   [this, &fields] {
                       // Clearing the field first makes the done condition wait for this analysis
                       // to write it, not a value left from before.
                       fields.setText(QStringLiteral("spimax"), QString());
                       click(QStringLiteral("Analisi1"));
                   },
                   [&fields] { return !fields.text(QStringLiteral("spimax")).isEmpty(); }, 1000,
                   60000, true, true, nullptr});
    steps_.append({QStringLiteral("result charts"),
                   [this] { click(QStringLiteral("ShowGrafici")); }, nullptr, 1500, 1000, true,
                   true, nullptr});
    // The report prints while the Home tab's live charts draw their longest
    // sweep, the heaviest the window's thread has to share its time with.
    steps_.append({QStringLiteral("the Home tab with the longest sweep"),
                   [this] {
                       p_.window.tabs()->setCurrentIndex(0);
                       fillLongestSweep(p_.app.engine().scope());
                   },
                   nullptr, 500, 1000, false, true, nullptr});
    // The answer is given without an extension; done waits for the same path with ".pdf" added.
    const QString pdf = scratch.filePath(QStringLiteral("report"));
    steps_.append({QStringLiteral("report printed to PDF (1,238 pages)"),
                   [this, pdf] {
                       p_.answers.answers.enqueue(pdf);
                       trigger(QStringLiteral("EsportaPDF"));
                   },
                   exist({pdf + QStringLiteral(".pdf")}), 1000, 300000, true, true, nullptr});
}

void ResponsivenessSession::addServerAndExitSteps() {
    steps_.append({QStringLiteral("login to the server"),
                   [this] {
                       const QString user = QString::fromLatin1(RefserverProcess::kUser);
                       // The address, user and password are set before clicking, so the login uses
                       // the reference server started by main.
                       p_.app.fields().setText(server::ServerLink::kAddressField, p_.serverUrl);
                       p_.app.fields().setText(QStringLiteral("User"), user);
                       p_.app.server().passwords().set(
                           user, QString::fromLatin1(RefserverProcess::kPassword), false);
                       click(QStringLiteral("Connex1"));
                   },
                   [this] { return loggedIn_; }, 1000, 20000, true, true,
                   [this] {
                       return p_.app.bench().CONNESSOALSERVER ? QString()
                                                              : QStringLiteral("not logged in");
                   }});
    const QString table =
        QDir(p_.app.certificates().folder()).filePath(kCertificate + QStringLiteral(".vmt"));
    steps_.append({QStringLiteral("upload of the table to the server"),
                   [this, table] {
                       p_.app.fields().setText(QStringLiteral("tnomcliente"),
                                               QStringLiteral("Aero Lab"));
                       // The answer is the table the earlier save step wrote.
                       p_.answers.answers.enqueue(table);
                       click(QStringLiteral("SendData"));
                   },
                   [this] { return uploaded_; }, 1000, 30000, true, true, nullptr});
    // The exit closes the port first: its frames are not counted.
    steps_.append({QStringLiteral("exit with the logbook's upload"),
                   [this] { trigger(QStringLiteral("MenuItem16")); },
                   [this] { return quitRequested_; }, 0, 60000, true, false, nullptr});
}

void ResponsivenessSession::drainPort() {
    // Runs Timer2Timer once only while PORTREADY holds, before the counters are read, so received_
    // is taken at the same moment as the head's count.
    if (p_.app.linkState().PORTREADY) {
        p_.app.Timer2Timer();
    }
}

void ResponsivenessSession::tick() {
    // After the last step the timer stops and finished is emitted; main quits the event loop on it
    // through a queued connection.
    if (current_ >= steps_.size()) {
        ticker_.stop();
        emit finished();
        return;
    }
    const Step& step = steps_.at(current_);
    switch (phase_) {
        case Phase::AskBefore:
            // Notices left from the last action are clicked away, as an
            // operator does.
            for (int i = 0; i < 100 && !p_.app.waiting().idle(); ++i) {
                p_.app.waiting().PannelloAttesaClick();
            }
            // The phase changes before the question is sent, so ticks that come before the answer
            // do nothing.
            phase_ = Phase::WaitBefore;
            p_.head.askFramesSent([this](qint64 sent) {
                drainPort();
                sentBefore_ = sent;
                receivedBefore_ = received_;
                rejectedBefore_ = rejected_;
                // Receive errors are cleared per step, so each row lists only the errors raised
                // during that action.
                receiveErrors_.clear();
                beginStep();
            });
            break;
        case Phase::Running:
            // A step without a done condition leaves Running on the first tick; otherwise it stays
            // until done holds or the timeout passes.
            if (step.done && !step.done() && stepClock_.elapsed() < step.timeoutMs) {
                break;
            }
            // Done is asked again here, so a step that finished exactly at its timeout is not
            // counted as timed out.
            timedOut_ = step.done && !step.done();
            settleStartMs_ = stepClock_.elapsed();
            phase_ = Phase::Settling;
            break;
        case Phase::Settling:
            if (stepClock_.elapsed() - settleStartMs_ < step.settleMs) {
                break;
            }
            phase_ = Phase::WaitAfter;
            // Steps that count no frames skip the second question to the head and record at once.
            if (!step.countsFrames) {
                endStep();
                break;
            }
            p_.head.askFramesSent([this](qint64 sent) {
                drainPort();
                sentAfter_ = sent;
                endStep();
            });
            break;
        case Phase::WaitBefore:
        case Phase::WaitAfter:
            break;
    }
}

void ResponsivenessSession::beginStep() {
    // The step's handler runs from the script's own timer, and is timed with it.
    QTimer::singleShot(0, &ticker_, [this] {
        // The stretch and the step clock start before begin, so the handler's own work and the
        // settle time fall within the measurement.
        p_.application.beginStretch();
        stepClock_.start();
        phase_ = Phase::Running;
        // Cleared before begin, so a step's queued answer always comes after this clear.
        p_.answers.answers.clear();  // an answer the last step left unasked
        steps_.at(current_).begin();
    });
}

void ResponsivenessSession::endStep() {
    const Step& step = steps_.at(current_);
    if (step.reported) {
        ActionResult result;
        result.name = step.name;
        // Ending the stretch here takes the stolen time up to the record, after the settle and the
        // second frame count.
        p_.application.endStretch();
        result.stretch = p_.application.stretch();
        result.wallMs = stepClock_.elapsed();
        if (step.countsFrames) {
            // For a step that counts no frames, sent and received keep ActionResult's defaults.
            result.sent = sentAfter_ - sentBefore_;
            result.received = received_ - receivedBefore_;
        }
        if (timedOut_) {
            // Whole seconds by integer division, e.g. 60000 ms gives "not done within 60 s"; main
            // treats that note as a failure.
            result.note = QStringLiteral("not done within %1 s").arg(step.timeoutMs / 1000);
        } else if (step.check) {
            result.note = step.check();
        }
        // Rejected frames are appended to any timeout or check note, not in place of it.
        if (rejected_ > rejectedBefore_) {
            result.note += QStringLiteral(" %1 frames rejected (%2)")
                               .arg(rejected_ - rejectedBefore_)
                               .arg(lastRejection_);
        }
        if (!receiveErrors_.isEmpty()) {
            result.note +=
                QStringLiteral(" receive loop: ") + receiveErrors_.join(QStringLiteral(", "));
            if (receiveErrors_.contains(QStringLiteral("Error 2"))) {
                result.note += QStringLiteral(" (input overrun, port let go)");
            }
        }
        // Reported only for steps that count frames, since the exit closes the port by design.
        if (!p_.app.linkState().PORTREADY && step.countsFrames) {
            result.note += QStringLiteral(" the port is closed");
        }
        results_.append(result);
    }
    // Unreported steps advance the same way, only without adding a result.
    ++current_;
    phase_ = Phase::AskBefore;
}

}  // namespace velmora::bench
