#pragma once

#include <QObject>
#include <functional>

#include "app/appcontext.h"
#include "measure/units.h"

namespace velmora::app {

// The unit groups of the settings tab and their four presets. A changed
// choice re-labels the captions and re-applies the settings, so values shown
// by the settings step follow the new units at once.
class UnitControls : public QObject {
    Q_OBJECT
  public:
    struct Hooks {
        std::function<void()> lingua;     // rebuild the captions
        std::function<void()> SetConfig;  // apply the settings
    };
    UnitControls(AppContext& ctx, Hooks hooks, QObject* parent = nullptr);

    // Any unit group but air density was clicked.
    void SCUMtClick();
    // A unit group's selection changed.
    void SCUMtSelectionChanged();
    // The operator chose item index in the group of the quantity.
    void choose(measure::Quantity quantity, int index);

    void ButtonMKSClick();
    void ButtonCGSClick();
    void ButtonImperialeClick();
    void ButtonConsuetudinarioClick();

  private:
    // Sets eight groups; each one that really changes runs its handlers.
    void preset(const int (&choices)[8]);
    void clearEnvironment();

    AppContext& ctx_;
    Hooks hooks_;
};

}  // namespace velmora::app
