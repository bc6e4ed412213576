/*
 * Carries out the fake port's behaviour: opening can be refused with an error code and text, RTS
 * changes and writes are logged with the fake clock's tick, and reads hand out the queued incoming
 * bytes from the front.
 */
#include "fakes.h"

namespace velmora::fakes {

bool FakeSerialDevice::open(const QString& name) {
    openedName = name;
    if (refuseOpen) {
        errorCode_ = 2;
        errorText_ = QStringLiteral("No such file or directory");
        return false;
    }
    open_ = true;
    return true;
}

bool FakeSerialDevice::setRts(bool high) {
    events.append({clock_.tickMs(), high ? QStringLiteral("RTS 1") : QStringLiteral("RTS 0")});
    return !refuseRts;
}

QByteArray FakeSerialDevice::read(qint64 maxBytes) {
    const QByteArray out = incoming.left(maxBytes);
    incoming.remove(0, out.size());
    return out;
}

bool FakeSerialDevice::write(const QByteArray& data) {
    events.append({clock_.tickMs(), QString::fromLatin1(data)});
    return true;
}

void FakeSerialDevice::unplug() {
    open_ = false;
    // From here on bytesAvailable reports -1, and the failed signal reaches listeners at once,
    // before unplug returns.
    failAsking = true;
    errorCode_ = 8;
    errorText_ = QStringLiteral("Resource error");
    emit failed();
}

}  // namespace velmora::fakes
