#pragma once

#include <QObject>
#include <functional>
#include <limits>

#include "core/fieldstore.h"
#include "core/grids.h"
#include "core/interfaces.h"
#include "measure/benchstate.h"
#include "runs/testrunclock.h"

namespace velmora::runs {

// "12 Sec" under a minute, "mm:ss" from one minute on (minutes may pass 99).
QString SecToTime(int seconds);

// A test run: start, pause and resume, end; the one-second test clock; the
// history of significant samples (Gstorico) and the new job.
class TestRun : public QObject {
    Q_OBJECT
  public:
    struct Hooks {
        std::function<bool()> TestConnesso;
        std::function<void(bool on, bool check)> ReleBanco;
        std::function<void(const QString&)> Tx;
        std::function<void()> SetDrone;
        std::function<void(const QString&, const QString&, int)> notice;
        std::function<void(const QString&)> AddLogbook;
        // The test clock (Timer1) and the receive loop (Timer2).
        std::function<void(bool)> runClock;
        std::function<bool()> clockRunning;
        std::function<void(bool)> runReception;
        std::function<bool()> receptionRunning;
        // Energy and charge of one second.
        std::function<void()> oneSecond;
        // The test was ended (its "End" row is in the history).
        std::function<void()> ended;
        // True, with its notice, while a file of the history is written or
        // read on a worker: the history must not change then.
        std::function<bool()> refusedWhileWorking;
    };

    // The history holds at most this many rows (its row counter's range);
    // further rows are refused and the test goes on.
    static constexpr int kMaxRows =
        std::numeric_limits<decltype(measure::BenchState::PUNTATORESTORICO)>::max();

    TestRun(measure::BenchState& bench, core::FieldStore& fields, core::Grids& grids,
            core::Clock& clock, core::Beeper& beeper, Hooks hooks, QObject* parent = nullptr);

    void startClick();
    void endtest1Click();  // pause / resume
    void endtestClick();   // end
    void TestRunClick();   // suspend / resume reception
    void Timer1Timer();
    void AddStorico(const QString& reason);
    void MenuNewWork();
    void PulisceCampi();
    void cancellariga1(int row);
    // The pause button's caption in the current language.
    void retranslate() { setPauseCaption(b_.MODE == 2); }

  private:
    // The head's time stamp, unwrapped through the test.
    double headStamp();
    void setPauseCaption(bool paused);
    void clearHistory();
    void historyFull();
    bool refusedWhileWorking() {
        return hooks_.refusedWhileWorking && hooks_.refusedWhileWorking();
    }

    measure::BenchState& b_;
    core::FieldStore& fields_;
    core::Grids& grids_;
    core::Clock& clock_;
    core::Beeper& beeper_;
    Hooks hooks_;
    bool fullSaid_ = false;
    HeadStampUnwrap stamps_;
};

}  // namespace velmora::runs
