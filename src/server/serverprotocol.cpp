/*
 * Builds the form-encoded login and upload request bodies, reads the server's login and upload
 * replies, checks an upload before it is sent and validates the server address. Every upload body
 * starts with the login fields, so both requests carry the credentials. parseLoginReply produces
 * the LoginReply that loginOutcome interprets. uploadProblem returns 0 when an upload may go, and
 * readUploadReply turns the server's answer into a number.
 */
#include "serverprotocol.h"

#include <QFileInfo>

#include "core/numberformat.h"
#include "link/conversions.h"
#include "server/formencoding.h"
#include "server/servertext.h"

namespace velmora::server {

namespace {

// Checks UTF-8 bytes, not characters, so any non-ASCII character fails: its bytes are all 0x80 or
// higher, above both upper bounds used below. Empty text passes.
bool bytesWithin(const QString& text, char lowest, char highest) {
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < static_cast<unsigned char>(lowest) ||
            byte > static_cast<unsigned char>(highest)) {
            return false;
        }
    }
    return true;
}

}  // namespace

QByteArray loginBody(const Credentials& credentials) {
    return "usern=" + EncodeURL(credentials.user) + "&passw=" + EncodeURL(credentials.password);
}

QByteArray uploadBody(const Credentials& credentials, const QString& fileName,
                      const QString& serverName, const QByteArray& base64) {
    return loginBody(credentials) + "&nome=" + EncodeURL(fileName) +
           "&nomecli=" + EncodeURL(serverName) + "&dati=" + EncodeURL(base64);
}

std::optional<LoginReply> parseLoginReply(const QByteArray& body) {
    const QByteArray text = body.trimmed();
    const qsizetype star = text.indexOf('*');
    // The second test catches a star as the last character, so the mid below always has at least
    // one character to read.
    if (star < 0 || star + 1 >= text.size()) {
        return std::nullopt;
    }
    bool ok = false;
    const int code = text.left(star).trimmed().toInt(&ok);
    if (!ok) {
        return std::nullopt;
    }
    // Only the two characters after the star are read. "10*51" gives version 51, while "10*5x"
    // fails toInt and gives version 0 with code 10 kept.
    const int version = text.mid(star + 1, 2).toInt(&ok);
    return LoginReply{code, ok ? version : 0};
}

LoginOutcome loginOutcome(const LoginReply& reply, int ownVersion) {
    // For reply 10*51 and ownVersion 50, all three flags are true. Code 0 or kNoLogin leaves
    // connected false.
    return {reply.code != kNoLogin && reply.code != 0, reply.code == 10,
            reply.version > ownVersion};
}

// The order of checks decides which code a request with several problems gets; for example, an
// empty path is reported before an empty server name.
int uploadProblem(const QString& serverName, const QString& path) {
    if (path.isEmpty()) {
        return result::kNoPath;
    }
    if (serverName.isEmpty()) {
        return result::kNoServerName;
    }
    const QFileInfo file(path);
    if (!file.isFile()) {
        return result::kFileMissing;
    }
    // Only the name part of the path is checked. The range "-" to "~" refuses a blank, "+" or ",".
    if (!bytesWithin(file.fileName(), '-', '~')) {
        return result::kBadFileName;
    }
    if (!bytesWithin(serverName, '-', 'z')) {
        return result::kBadServerName;
    }
    // An empty file is refused here, after the name checks have passed.
    if (file.size() <= 0) {
        return result::kNothingToSend;
    }
    return 0;
}

int readUploadReply(const QByteArray& body, const std::function<void(const QString&)>& onInvalid) {
    const QString text = QString::fromUtf8(body).trimmed();
    // A reply starting with "<" is treated as markup and is never parsed as a number.
    if (text.startsWith(QLatin1Char('<'))) {
        return result::kNotCompleted;
    }
    // The number is read from the reply as it came; the message shows it
    // without the control characters a screen or a log would act on.
    return link::TXTTOINT(text, core::decimalSeparator(), [&](const QString&) {
        // The lambda ignores its argument and builds the message from the whole trimmed reply.
        if (onInvalid) {
            onInvalid(link::invalidNumberMessage(shownServerText(text)));
        }
    });
}

bool isServerUrl(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty() && url.userInfo().isEmpty() && !url.hasQuery() &&
           !url.hasFragment();
}

QUrl endpoint(const QUrl& base, const QString& name) {
    QUrl url = base;
    QString path = url.path();
    if (!path.endsWith(QLatin1Char('/'))) {
        path += QLatin1Char('/');
    }
    url.setPath(path + name);
    return url;
}

}  // namespace velmora::server
