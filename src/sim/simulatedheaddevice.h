#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <memory>

#include "link/serialdevice.h"
#include "sim/simulatedhead.h"

namespace velmora::sim {

// Port name under which the program offers the simulated head.
inline constexpr char kSimulatedHeadPortName[] = "Simulated head";

// The simulated head as a port inside the program: what is written goes to
// the head's command input, what the head sends is read back. Any name opens.
// In real time a timer moves the head on with the wall clock; in manual time
// only advance() does, which is what tests use.
class SimulatedHeadDevice final : public link::SerialDevice {
    Q_OBJECT
  public:
    enum class Clocking { RealTime, Manual };

    explicit SimulatedHeadDevice(Clocking clocking = Clocking::RealTime, QObject* parent = nullptr);
    // Shares a head that outlives the device, so that its memory and state
    // survive closing and opening the port again.
    SimulatedHeadDevice(std::shared_ptr<SimulatedHead> head, Clocking clocking,
                        QObject* parent = nullptr);
    ~SimulatedHeadDevice() override;

    bool open(const QString& name) override;
    void close() override;
    bool isOpen() const override { return open_; }
    bool setRts(bool) override { return true; }
    void flush() override {}
    qint64 bytesAvailable() override;
    QByteArray read(qint64 maxBytes) override;
    bool write(const QByteArray& data) override;
    int errorCode() const override { return 0; }
    QString errorString() const override { return {}; }

    // Moves the head on by ms while the port is open; emits readyRead() when
    // bytes are waiting afterwards.
    void advance(qint64 ms);

    SimulatedHead& head() { return *head_; }
    const std::shared_ptr<SimulatedHead>& sharedHead() const { return head_; }

  private:
    void onTick();
    void announceBytes();

    std::shared_ptr<SimulatedHead> head_;
    Clocking clocking_;
    QTimer ticker_;
    QElapsedTimer wallClock_;
    bool open_ = false;
};

}  // namespace velmora::sim
