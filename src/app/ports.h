#pragma once

#include "link/seriallink.h"

namespace velmora::app {

// Opens real serial ports by device path, and the simulated head by its name.
link::SerialLink::DeviceFactory deviceFactory();
// The serial ports of the system.
link::SerialLink::PortLister systemPortLister();
// The name under which the simulated head is offered as a port.
QString simulatedPortName();

}  // namespace velmora::app
