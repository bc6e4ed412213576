#pragma once

#include <QObject>
#include <functional>

#include "app/appcontext.h"

namespace velmora::app {

// View > Esempio: fills the window with a fixed demonstration set (a drone of
// 1160 g at 10.81 V and 13.64 A, its data and an example autonomy). The item's
// check mark flips; unticking it undoes nothing. Refused while a test runs,
// and it asks before it overwrites drone data the operator entered.
class ExampleSet : public QObject {
    Q_OBJECT
  public:
    struct Hooks {
        std::function<bool()> testRunning;
    };
    ExampleSet(AppContext& ctx, Hooks hooks, QObject* parent = nullptr);

    void MenuItem8Click();

    // The drone fields the set fills, with their example texts.
    static const QList<std::pair<QString, QString>>& droneFields();

  private:
    void fill();

    AppContext& ctx_;
    Hooks hooks_;
};

}  // namespace velmora::app
