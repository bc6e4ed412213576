#pragma once

#include <QSerialPort>

#include "link/serialdevice.h"

namespace velmora::link {

// A real serial port (USB adapter, COM port or pseudo-terminal).
class QtSerialDevice final : public SerialDevice {
    Q_OBJECT
  public:
    explicit QtSerialDevice(QObject* parent = nullptr);

    bool open(const QString& name) override;
    void close() override;
    bool isOpen() const override { return port_.isOpen(); }
    bool setRts(bool high) override;
    void flush() override;
    qint64 bytesAvailable() override;
    QByteArray read(qint64 maxBytes) override;
    bool write(const QByteArray& data) override;
    int errorCode() const override { return errorCode_; }
    QString errorString() const override { return errorText_; }

    // The serial ports the system offers, by device path.
    static QStringList systemPorts();

  private:
    void onError(QSerialPort::SerialPortError error);
    QString reason(QSerialPort::SerialPortError error) const;

    QSerialPort port_;
    int errorCode_ = 0;
    QString errorText_;
};

}  // namespace velmora::link
