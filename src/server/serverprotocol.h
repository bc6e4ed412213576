#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace velmora::server {

// The results of an upload that did not reach the server's answer, in the
// order they are checked.
namespace result {
constexpr int kNoPath = -5;         // the file path is empty
constexpr int kNoServerName = -6;   // the server name is empty
constexpr int kFileMissing = -1;    // the file does not exist
constexpr int kBadFileName = -4;    // a byte of the file name outside "-" .. "~"
constexpr int kBadServerName = -7;  // a byte of the server name outside "-" .. "z"
constexpr int kNothingToSend = -3;  // the file is empty or cannot be read
constexpr int kNotCompleted = -2;   // no connection, no answer in time, not a success
}  // namespace result

// The login code when there is no usable answer.
constexpr int kNoLogin = -1;

struct Credentials {
    QString user;
    QString password;
};

// The two requests, every parameter form-encoded.
QByteArray loginBody(const Credentials& credentials);
QByteArray uploadBody(const Credentials& credentials, const QString& fileName,
                      const QString& serverName, const QByteArray& base64);

// A login reply: code "*" version ("10*51"). Nothing when it is unusable:
// no "*", nothing after it, or a code that is not a whole number. A version
// that is not a number reads 0.
struct LoginReply {
    int code = kNoLogin;
    int version = 0;
};
std::optional<LoginReply> parseLoginReply(const QByteArray& body);

// What a login's answer means: connected unless there was no usable answer
// (kNoLogin) or the operator was refused (0); certificate requests allowed
// with code 10; a newer program offered.
struct LoginOutcome {
    bool connected = false;
    bool certificates = false;
    bool update = false;
};
LoginOutcome loginOutcome(const LoginReply& reply, int ownVersion);

// The checks an upload passes before anything is sent; 0 when it may go.
int uploadProblem(const QString& serverName, const QString& path);

// An upload's answer read as a whole number with the program's integer
// parser; a text that is not a number gives 0 and its message to
// onInvalid, which shows the reply as shownServerText makes it. An HTML
// page (an error page of a web server) is kNotCompleted.
int readUploadReply(const QByteArray& body, const std::function<void(const QString&)>& onInvalid);

// Whether a text is a server address the program may use: http or https, a
// host, an optional port and path prefix, nothing else. Empty is offline.
bool isServerUrl(const QString& text);
// The endpoint ("checklogin.asp", "send.asp") under the address's path.
QUrl endpoint(const QUrl& base, const QString& name);

}  // namespace velmora::server
