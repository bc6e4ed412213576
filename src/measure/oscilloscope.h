#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <array>

namespace velmora::measure {

// The live charts of the Home tab as data: seven series swept from the left
// edge; when the sweep reaches its length (PERIODOOSCILLOSCOPIO samples) all
// series start again empty. The window redraws from these lists on a timer.
class Oscilloscope : public QObject {
    Q_OBJECT
  public:
    enum Series {
        LTENSIONE,      // drone voltage, ChartVoltage, blue
        LTENSIONEBATT,  // battery voltage, ChartVoltage, red
        LCORRENTE,      // current, ChartCorrente, blue
        LPOTENZA,       // power, ChartPotenza, blue
        LSPINTA,        // thrust, ChartSpinta, blue
        LVMI,           // index, ChartVMI, blue
        LVMIS,          // index at standard density, ChartVMI, red
        kSeriesCount
    };
    using Sample = std::array<double, kSeriesCount>;

    static constexpr int kMinPeriod = 60;
    static constexpr int kMaxPeriod = 6000;

    explicit Oscilloscope(QObject* parent = nullptr);

    // oscilloscope: one sample into every series (nothing while frozen).
    void append(const Sample& values);
    // TrackBar1Change: a new sweep length; the next sample restarts the sweep.
    void setPeriod(int samples);
    // Window activation: empty series, sweep of 60 from the left edge.
    void reset();
    void setFrozen(bool frozen) { frozen_ = frozen; }

    bool frozen() const { return frozen_; }
    int PUNTA() const { return punta_; }
    int PERIODOOSCILLOSCOPIO() const { return period_; }
    const QList<QPointF>& points(Series series) const { return points_[series]; }
    // Grows on every change, so a redraw timer can tell whether to redraw.
    quint64 revision() const { return revision_; }
    // The slider's label: the sweep length in seconds at five samples a second.
    static QString periodLabel(int samples);

  signals:
    // The sweep wrapped or was reset: the charts' horizontal axes end at period.
    void restarted(int period);

  private:
    void clear();

    std::array<QList<QPointF>, kSeriesCount> points_;
    int punta_ = 0;
    int period_ = kMinPeriod;
    bool frozen_ = false;
    quint64 revision_ = 0;
};

}  // namespace velmora::measure
