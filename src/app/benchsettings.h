#pragma once

#include <QObject>
#include <functional>

#include "app/appcontext.h"
#include "app/headmemory.h"
#include "app/measureengine.h"

namespace velmora::app {

// Applying the settings (SetConfig): turns what the controls hold (head
// parameters, offsets, filter, thresholds, head type, sensors) into the
// working values of the bench state and the figures derived from them.
class BenchSettings : public QObject {
    Q_OBJECT
  public:
    BenchSettings(AppContext& ctx, HeadMemory& head, MeasureEngine& engine,
                  std::function<void(const QString&)> logbook, QObject* parent = nullptr);

    void SetConfig();
    // The window caption (the version and the certifying company with its
    // phone and mail, the empty ones left out) and the operator's name on the
    // status bar.
    void showCertifier();
    // The thresholds' "Conferma" and "Default", and leaving the filter fields.
    void KConfirmClick();
    void DefaultParClick();
    void sfilterExit() { SetConfig(); }
    void sfilter1Exit() { SetConfig(); }
    // The head's capacity in the status grid (maximum drone weight and
    // payload, added resistance) and the load bar's range: they follow the
    // configuration, not the job, so a job's clearing puts them back.
    void headCapacity();

  signals:
    // The settings were applied: the thresholds hold their new values.
    void applied();

  private:
    QString inWeightUnit(double grams) const;
    QString inForceUnit(double grams) const;

    AppContext& ctx_;
    HeadMemory& head_;
    MeasureEngine& engine_;
    std::function<void(const QString&)> logbook_;
};

}  // namespace velmora::app
