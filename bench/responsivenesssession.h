#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

#include "core/textgrid.h"
#include "helperprocesses.h"
#include "meteredapplication.h"
#include "scriptedanswers.h"

namespace velmora::app {
class Orchestrator;
}
namespace velmora::ui {
class MainWindow;
}

namespace velmora::bench {

// What one operator action of the session cost the window.
struct ActionResult {
    QString name;
    MeteredApplication::Stretch stretch;
    qint64 wallMs = 0;
    // All-measures frames the head sent and the program took in meanwhile;
    // -1 where the program had closed its port.
    qint64 sent = -1;
    qint64 received = -1;
    QString note;  // what went otherwise than scripted
};

// The scripted session: operator actions one after the other on the real
// window, each timed from its handler until the window has settled, with
// the head's frame count asked before and after. It drives the window only
// from its own timer and the window's actions, buttons and prompts, as an
// operator would.
class ResponsivenessSession : public QObject {
    Q_OBJECT
  public:
    struct Parts {
        MeteredApplication& application;
        app::Orchestrator& app;
        ui::MainWindow& window;
        HeadsimProcess& head;
        ScriptedAnswers& answers;
        QString serverUrl;
        QString scratchFolder;  // where exports go
    };

    explicit ResponsivenessSession(Parts parts, QObject* parent = nullptr);

    void start() { ticker_.start(); }
    const QList<ActionResult>& results() const { return results_; }

  signals:
    void finished();

  private:
    struct Step {
        QString name;
        std::function<void()> begin;
        // Null: done once begun; the settling time follows either way.
        std::function<bool()> done;
        int settleMs = 1000;
        int timeoutMs = 60000;
        bool reported = true;  // false: the bench's own preparation
        bool countsFrames = true;
        // After the step: what went otherwise than scripted, if anything.
        std::function<QString()> check;
    };
    enum class Phase { AskBefore, WaitBefore, Running, Settling, WaitAfter };

    void buildSteps();
    void addTabSteps();
    void addTestRunSteps();
    void addCertificateSteps();
    void addServerAndExitSteps();
    void trigger(const QString& actionName);
    void click(const QString& buttonName);
    void tick();
    void beginStep();
    void endStep();
    // The receive loop's handler once more, so that what the head has sent
    // until now is counted as received.
    void drainPort();

    Parts p_;
    QList<Step> steps_;
    QList<ActionResult> results_;
    int current_ = 0;
    // The 65,535-row history the certificate actions work on.
    core::GridCells longHistory_;
    Phase phase_ = Phase::AskBefore;
    QTimer ticker_;
    QElapsedTimer stepClock_;
    qint64 settleStartMs_ = 0;
    bool timedOut_ = false;
    qint64 received_ = 0;
    qint64 sentBefore_ = 0;
    qint64 receivedBefore_ = 0;
    qint64 sentAfter_ = 0;
    qint64 rejected_ = 0;
    qint64 rejectedBefore_ = 0;
    QString lastRejection_;
    QStringList receiveErrors_;
    bool loggedIn_ = false;
    bool uploaded_ = false;
    bool quitRequested_ = false;
};

}  // namespace velmora::bench
