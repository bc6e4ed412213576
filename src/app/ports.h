#pragma once

#include <memory>

#include "link/seriallink.h"

namespace velmora::sim {
class SimulatedHead;
}

namespace velmora::app {

// Opens real serial ports by device path, and the simulated head by its name.
// The simulated head, when given, is the one the port reaches.
link::SerialLink::DeviceFactory deviceFactory(std::shared_ptr<sim::SimulatedHead> head = {});
// The serial ports of the system.
link::SerialLink::PortLister systemPortLister();
// The name under which the simulated head is offered as a port.
QString simulatedPortName();

}  // namespace velmora::app
