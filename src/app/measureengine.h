#pragma once

#include <QObject>

#include "app/appcontext.h"
#include "app/linkcontrols.h"
#include "measure/livedisplay.h"
#include "measure/oscilloscope.h"
#include "measure/units.h"
#include "measure/valuechecks.h"

namespace velmora::app {

// The measurement engine as the frame interpreter drives it: the computing
// steps of each frame kind, the display pass, the value checks and the live
// charts, plus the operator's controls of the live display.
class MeasureEngine : public QObject {
    Q_OBJECT
  public:
    MeasureEngine(AppContext& ctx, LinkControls& link, QObject* parent = nullptr);

    void InterpreteA(bool show);
    void InterpreteN();
    void InterpreteM();
    void oscilloscope();
    // One second of a running test (the test timer's step).
    void oneSecond();

    // Snapshots of the live column: Freeze 1, Freeze 2, Clean.
    void frz1Click();
    void frz2Click();
    void frz3Click();
    // Misura > Freeze: stops and restarts the live charts.
    void MenufreezeClick();
    // Clicks on the live grid: normal colours, or the alarm mark (during a test).
    void DBMEASURESClick(int row);
    void DBMEASURESDblClick(int row);

    bool homeActive() const { return display_.pageActive(QStringLiteral("TabHome")); }

    const measure::Units& units() const { return units_; }
    measure::LiveDisplay& display() { return display_; }
    measure::ValueChecks& checks() { return checks_; }
    measure::Oscilloscope& scope() { return scope_; }

    // The automatic zeroing once the head has told its parameters.
    std::function<void()> Azzeramento;

  private:
    AppContext& ctx_;
    LinkControls& link_;
    measure::Units units_;
    measure::LiveDisplay display_;
    measure::ValueChecks checks_;
    measure::Oscilloscope scope_;
};

}  // namespace velmora::app
