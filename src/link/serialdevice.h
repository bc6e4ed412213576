#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace velmora::link {

// One open connection to the measuring head. The bench link owns exactly one
// while a port is open (HCOM). Implementations: a real serial port, the
// simulated head running inside the program, and fakes in tests.
//
// All calls are non-blocking; the receive loop polls bytesAvailable()/read()
// every 100 ms. A device that fails (adapter unplugged, other end of a
// pseudo-terminal closed) must stop reporting data, set errorCode() and emit
// failed() once; it never loops on the error.
class SerialDevice : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    ~SerialDevice() override = default;

    // Connects to the named port and applies the head's line settings
    // (115200 baud, 8 data bits, no parity, 1 stop bit, no flow control).
    // On failure returns false and leaves the reason in errorString().
    virtual bool open(const QString& name) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Sets the RTS line. Devices without modem lines (pseudo-terminals)
    // return false; that is not a failure of the link.
    virtual bool setRts(bool high) = 0;
    virtual void flush() = 0;

    // Bytes waiting to be read, or -1 when asking fails.
    virtual qint64 bytesAvailable() = 0;
    virtual QByteArray read(qint64 maxBytes) = 0;
    virtual bool write(const QByteArray& data) = 0;

    // 0 means no error.
    virtual int errorCode() const = 0;
    virtual QString errorString() const = 0;

  signals:
    // Data arrived (optional: the receive loop also polls).
    void readyRead();
    // The device failed and has closed itself; errorCode() tells why.
    void failed();
};

}  // namespace velmora::link
