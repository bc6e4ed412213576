#include "ports.h"

#include "link/qtserialdevice.h"
#include "sim/simulatedheaddevice.h"

namespace velmora::app {

QString simulatedPortName() {
    return QString::fromLatin1(sim::kSimulatedHeadPortName);
}

link::SerialLink::DeviceFactory deviceFactory(std::shared_ptr<sim::SimulatedHead> head) {
    // One simulated head for the whole session: its memory and relay survive
    // closing and reopening the port, as a real head's do.
    if (!head) {
        head = std::make_shared<sim::SimulatedHead>();
    }
    return [head](const QString& name) -> std::unique_ptr<link::SerialDevice> {
        if (name == simulatedPortName()) {
            return std::make_unique<sim::SimulatedHeadDevice>(
                head, sim::SimulatedHeadDevice::Clocking::RealTime);
        }
        return std::make_unique<link::QtSerialDevice>();
    };
}

link::SerialLink::PortLister systemPortLister() {
    return &link::QtSerialDevice::systemPorts;
}

}  // namespace velmora::app
