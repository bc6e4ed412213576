#pragma once

#include <gtest/gtest.h>
#include <QCoreApplication>

#include "core/fieldstore.h"
#include "core/textmemo.h"
#include "fakes.h"
#include "link/commandsender.h"
#include "link/seriallink.h"

namespace velmora::link {

// A serial link whose ports are fakes: the test lists ports, decides whether
// they open and looks at what was written.
class LinkFixture : public ::testing::Test {
  protected:
    LinkFixture()
        : serial(
              state, fields, beeper, [this](const QString&) { return makeDevice(); },
              [this] { return ports; }),
          sender(state, serial, clock, trace) {}

    std::unique_ptr<SerialDevice> makeDevice() {
        auto device = std::make_unique<fakes::FakeSerialDevice>(clock);
        device->refuseOpen = refuseOpen;
        device->refuseRts = true;  // like a pseudo-terminal
        lastDevice = device.get();
        ++devicesMade;
        return device;
    }
    fakes::FakeSerialDevice* port() { return static_cast<fakes::FakeSerialDevice*>(serial.HCOM()); }

    LinkState state;
    core::FieldStore fields;
    core::TextMemo trace;
    fakes::RecordingBeeper beeper;
    fakes::FakeClock clock;
    QStringList ports;
    bool refuseOpen = false;
    fakes::FakeSerialDevice* lastDevice = nullptr;
    int devicesMade = 0;
    SerialLink serial;
    CommandSender sender;
};

}  // namespace velmora::link
