/*
 * Puts a real serial port behind the SerialDevice interface. open applies the head's line settings
 * and, if any step fails, keeps an error code and text and closes the port again. onError turns
 * errors the port reports later into the same code and text. For read, write and resource errors
 * it also closes the port and emits failed() once. The receive loop then sees errorCode() set, or
 * bytesAvailable() at -1, and releases the device.
 */
#include "qtserialdevice.h"

#include <QSerialPortInfo>

namespace velmora::link {

// The common failures in the window's language; the system's own words for
// the rare ones.
QString QtSerialDevice::reason(QSerialPort::SerialPortError error) const {
    switch (error) {
        case QSerialPort::DeviceNotFoundError:
            return tr("The port does not exist");
        case QSerialPort::PermissionError:
            return tr("The port is in use or not permitted");
        case QSerialPort::OpenError:
            return tr("The port is already open");
        case QSerialPort::ResourceError:
            return tr("The port is no longer available");
        default:
            return port_.errorString();
    }
}

QtSerialDevice::QtSerialDevice(QObject* parent) : SerialDevice(parent) {
    connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialDevice::onError);
    connect(&port_, &QSerialPort::readyRead, this, &SerialDevice::readyRead);
}

bool QtSerialDevice::open(const QString& name) {
    errorCode_ = 0;
    errorText_.clear();
    port_.setPortName(name);
    const bool ok =
        port_.open(QIODevice::ReadWrite) && port_.setBaudRate(QSerialPort::Baud115200) &&
        port_.setDataBits(QSerialPort::Data8) && port_.setParity(QSerialPort::NoParity) &&
        port_.setStopBits(QSerialPort::OneStop) && port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!ok) {
        // A settings call can return false while the port still reports NoError; -1 keeps
        // errorCode() non-zero in that case, since 0 means no error.
        errorCode_ = port_.error() == QSerialPort::NoError ? -1 : int(port_.error());
        errorText_ = reason(port_.error());
        // Closing here means a port that opened but could not be configured is never left open.
        port_.close();
        return false;
    }
    // Settings only fail through errorOccurred; a failed open already returned.
    errorCode_ = 0;
    errorText_.clear();
    return true;
}

void QtSerialDevice::close() {
    if (port_.isOpen()) {
        port_.close();
    }
}

bool QtSerialDevice::setRts(bool high) {
    // Refused on pseudo-terminals (UnsupportedOperationError): not a link failure.
    const bool ok = port_.setRequestToSend(high);
    if (!ok) {
        port_.clearError();
    }
    return ok;
}

void QtSerialDevice::flush() {
    port_.clear();
}

qint64 QtSerialDevice::bytesAvailable() {
    // After onError has closed a vanished device this returns -1, which the receive loop reports
    // as a disconnected cable.
    return port_.isOpen() ? port_.bytesAvailable() : -1;
}

QByteArray QtSerialDevice::read(qint64 maxBytes) {
    return port_.read(maxBytes);
}

bool QtSerialDevice::write(const QByteArray& data) {
    // A partial write counts as a failure.
    return port_.write(data) == data.size();
}

void QtSerialDevice::onError(QSerialPort::SerialPortError error) {
    switch (error) {
        case QSerialPort::NoError:
        case QSerialPort::UnsupportedOperationError:
        case QSerialPort::TimeoutError:
            return;
        case QSerialPort::ReadError:
        case QSerialPort::ResourceError:
        case QSerialPort::WriteError:
            // Qt keeps signalling a vanished device in a busy loop: close at once.
            if (errorCode_ != 0) {
                return;
            }
            errorCode_ = int(error);
            errorText_ = reason(error);
            port_.close();
            emit failed();
            return;
        default:
            // Errors that come after the port has closed do not overwrite the reason already
            // recorded.
            if (port_.isOpen()) {
                errorCode_ = int(error);
                errorText_ = reason(error);
            }
            return;
    }
}

QStringList QtSerialDevice::systemPorts() {
    QStringList ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        ports.append(info.systemLocation());
    }
    return ports;
}

}  // namespace velmora::link
