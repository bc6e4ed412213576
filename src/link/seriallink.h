#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/fieldstore.h"
#include "core/interfaces.h"
#include "link/linkstate.h"
#include "link/serialdevice.h"

namespace velmora::link {

// The serial port to the head: the list of ports, opening with the head's line
// settings, closing, the automatic search and the connected test. It owns the
// open device (HCOM) and the receive timer Timer2, which runs exactly while a
// port is open.
class SerialLink : public QObject {
    Q_OBJECT
  public:
    using DeviceFactory = std::function<std::unique_ptr<SerialDevice>(const QString& name)>;
    using PortLister = std::function<QStringList()>;

    SerialLink(LinkState& state, core::FieldStore& fields, core::Beeper& beeper,
               DeviceFactory factory, PortLister lister, QObject* parent = nullptr);
    ~SerialLink() override;

    // The ports of the system, comma-separated; refills the port selector and
    // selects its first item.
    QString GetSerialPortNames();
    // Opens the named port, or closes the open one when the name is empty or
    // "COM0". True only when a port was opened and configured.
    bool OpenPort(const QString& name);
    // The automatic search: list the ports and open the first one.
    void cercaporta();

    // A port that is listed as if it were plugged in (the simulated head once
    // chosen), ahead of the system's ports; empty for none.
    void setListedVirtualPort(const QString& name) { virtualPort_ = name; }
    const QString& listedVirtualPort() const { return virtualPort_; }
    // An entry the selector always offers after the system's ports.
    void setOfferedPort(const QString& name) { offeredPort_ = name; }

    SerialDevice* HCOM() const { return device_.get(); }
    QTimer& Timer2() { return timer2_; }
    // How many times a port has been opened; tells one opening from the next.
    int openings() const { return openings_; }
    // Closes and releases the device without touching the status texts.
    void releasePort();

  signals:
    // The open device failed (unplugged, other end closed): the receive loop
    // should look at it now rather than on its next tick.
    void deviceFailed();
    // An open port was closed, for whatever reason: nothing more comes from it.
    void portClosed();

  private:
    void fillSelector(const QStringList& ports);

    LinkState& state_;
    core::FieldStore& fields_;
    core::Beeper& beeper_;
    DeviceFactory factory_;
    PortLister lister_;
    std::unique_ptr<SerialDevice> device_;
    QTimer timer2_;
    QString virtualPort_;
    QString offeredPort_;
    int openings_ = 0;
};

}  // namespace velmora::link
