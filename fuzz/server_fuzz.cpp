// Fuzzes the server's replies: any body is read as the answer to a login
// (code "*" version, and what it means) and to an upload (a whole number, an
// error page, or a text shown to the operator).
#include <QByteArray>
#include <cstdint>

#include "server/serverprotocol.h"
#include "server/servertext.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray body =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto reply = server::parseLoginReply(body)) {
        server::loginOutcome(*reply, 51);
    }
    server::readUploadReply(body, [](const QString& shown) { (void)shown.size(); });
    server::shownServerText(QString::fromUtf8(body));
    return 0;
}
