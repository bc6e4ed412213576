/*
 * Keeps the port selector filled and opens the device the factory makes, with status texts and a
 * beep. SerialLink owns the device and Timer2, so both exist only while a port is open.
 * releasePort is the one place that stops the timer and drops the device, and it emits portClosed
 * only when PORTREADY was set. OpenPort calls it before every attempt and again after a failed
 * one.
 */
#include "seriallink.h"

#include "link/fieldnames.h"

namespace velmora::link {

SerialLink::SerialLink(LinkState& state, core::FieldStore& fields, core::Beeper& beeper,
                       DeviceFactory factory, PortLister lister, QObject* parent)
    : QObject(parent),
      state_(state),
      fields_(fields),
      beeper_(beeper),
      factory_(std::move(factory)),
      lister_(std::move(lister)) {
    timer2_.setObjectName(QStringLiteral("Timer2"));
    // The 100 ms tick is the receive loop's polling interval; the loop connects its handler to
    // this timer.
    timer2_.setInterval(100);
}

SerialLink::~SerialLink() {
    releasePort();
}

void SerialLink::fillSelector(const QStringList& ports) {
    QStringList items = ports;
    // The offered port is added after the system's ports, and only once.
    if (!offeredPort_.isEmpty() && !items.contains(offeredPort_)) {
        items.append(offeredPort_);
    }
    fields_.setItems(names::kPortSelector, items);
    // Index -1 leaves nothing selected when there are no ports.
    fields_.setItemIndex(names::kPortSelector, items.isEmpty() ? -1 : 0);
    if (!items.isEmpty()) {
        fields_.setText(names::kPortSelector, items.first());
    }
}

QString SerialLink::GetSerialPortNames() {
    QStringList ports = lister_ ? lister_() : QStringList();
    if (!virtualPort_.isEmpty()) {
        // Removing first means the virtual port shows once, at the front, even if the lister also
        // reports it.
        ports.removeAll(virtualPort_);
        ports.prepend(virtualPort_);
    }
    fillSelector(ports);
    return ports.join(QLatin1Char(','));
}

void SerialLink::releasePort() {
    timer2_.stop();
    const bool wasOpen = state_.PORTREADY;
    state_.PORTREADY = false;
    if (device_) {
        // Disconnecting first means a failed() emitted while closing cannot reach deviceFailed.
        device_->disconnect(this);
        device_->close();
        device_.reset();
    }
    // Repeated releases, or releases after a failed open, send no portClosed.
    if (wasOpen) {
        emit portClosed();
    }
}

bool SerialLink::OpenPort(const QString& name) {
    // Bytes left over from the previous port must not join the new port's frames.
    state_.RXBUF.clear();
    if (name.isEmpty() || name == QLatin1String("COM0")) {
        fields_.setText(names::kStatusInfo, QString());
        fields_.setText(names::kStatusLink, tr("Serial port closed"));
        releasePort();
        return false;
    }
    releasePort();
    device_ = factory_ ? factory_(name) : nullptr;
    if (device_ && device_->open(name)) {
        // Pseudo-terminals have no modem lines: a refused RTS is not a failure.
        device_->setRts(false);
        device_->flush();
        connect(device_.get(), &SerialDevice::failed, this, &SerialLink::deviceFailed);
        fields_.setText(names::kStatusPort, name);
        fields_.setText(names::kStatusInfo, QString());
        fields_.setText(names::kStatusLink, tr("Serial port opened 115200,8,2"));
        beeper_.beep(2000, 300);
        state_.PORTREADY = true;
        // The receive loop compares this count with the opening it last heard a head on, so each
        // new opening announces its head again.
        ++openings_;
        timer2_.start();
        return true;
    }
    // With no factory, or when the factory makes no device for this name, the reason given is "No
    // such port".
    const QString reason = device_ ? device_->errorString() : tr("No such port");
    fields_.setText(names::kStatusPort, name);
    fields_.setText(names::kStatusInfo, tr("Error: serial port disconnected"));
    fields_.setText(names::kStatusLink, reason);
    releasePort();
    return false;
}

void SerialLink::cercaporta() {
    const QString list = GetSerialPortNames();
    if (!list.isEmpty()) {
        // GetSerialPortNames has just selected the first item, so this opens the first listed
        // port, which is the virtual port when one is set.
        if (OpenPort(fields_.selectedText(names::kPortSelector))) {
            fields_.setVisible(names::kHeadGroup, true);
            state_.COUNTER = 5;
        }
        return;
    }
    fields_.setVisible(names::kHeadGroup, false);
    // An empty list clears the selector and leaves nothing selected.
    fillSelector({});
    fields_.setText(names::kStatusPort, QStringLiteral("No com"));
    fields_.setText(names::kStatusLink, tr("No serial port available"));
    fields_.setText(names::kLinkPanel, tr("CONNECT"));
}

}  // namespace velmora::link
