/*
 * Checks, without any network, the helpers the server client builds its requests and reads its
 * replies with: form encoding and decoding of values, the layout of an upload body, reading a
 * whole file as Base64, parsing the login reply, and deciding which addresses are usable and how
 * script names join them. Each test walks a table of inputs and expected results. Encoding is
 * checked as a round trip through decodeFormValue, and the upload body by parsing it back with
 * parseForm.
 */
#include "server/formencoding.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include "server/serverprotocol.h"

namespace velmora::server {
namespace {

// Letters, digits and _-.*@ pass unchanged, a space becomes +, and every other byte becomes %XX of
// its UTF-8 form, so ò, bytes C3 B2, gives %C3%B2.
TEST(EncodeURL, KeepsPlainNamesAndEncodesEverythingElse) {
    const struct {
        QString text;
        QByteArray encoded;
    } cases[] = {
        {QStringLiteral("a b+c/="), "a+b%2Bc%2F%3D"},
        {QStringLiteral("Bench_01-x.y*z@maker"), "Bench_01-x.y*z@maker"},
        {QStringLiteral("p&s=w+o%rd x"), "p%26s%3Dw%2Bo%25rd+x"},
        {QStringLiteral("~!'()"), "%7E%21%27%28%29"},
        {QStringLiteral("Nicolò"), "Nicol%C3%B2"},
        {QString(), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeURL(c.text), c.encoded) << c.text.toStdString();
        // Decoding gives back the UTF-8 bytes of the original text.
        EXPECT_EQ(decodeFormValue(c.encoded), c.text.toUtf8()) << c.encoded.toStdString();
    }
}

// The password carries & and =, which must not split the form; the data value is Base64 text and
// comes last in the body.
TEST(EncodeURL, ABodyParsesBackIntoItsParameters) {
    const QByteArray body =
        uploadBody({QStringLiteral("bench"), QStringLiteral("a&b=c")}, QStringLiteral("t.vmr"),
                   QStringLiteral("SAcmeMMMM202612130930"), "+/8=");
    const auto form = parseForm(body);
    EXPECT_EQ(form.value("passw"), "a&b=c");
    EXPECT_EQ(form.value("dati"), "+/8=");
    EXPECT_EQ(form.value("nomecli"), "SAcmeMMMM202612130930");
    EXPECT_TRUE(body.endsWith("&dati=%2B%2F8%3D"));
}

TEST(FileToBase64, EncodesTheWholeFileAndRefusesAnEmptyOrMissingOne) {
    QTemporaryDir dir;
    const QString full = dir.filePath(QStringLiteral("full.bin"));
    const QString empty = dir.filePath(QStringLiteral("empty.bin"));
    QFile f(full);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(3000, '\xfb'));
    f.close();
    QFile e(empty);
    ASSERT_TRUE(e.open(QIODevice::WriteOnly));
    e.close();

    const auto encoded = FileToBase64(full);
    ASSERT_TRUE(encoded.has_value());
    // The Base64 of 3000 bytes, 4000 characters, holds no line break.
    EXPECT_FALSE(encoded->contains('\n'));
    EXPECT_EQ(QByteArray::fromBase64(*encoded), QByteArray(3000, '\xfb'));
    // An empty file has nothing to send and gives no value, as a missing one does.
    EXPECT_FALSE(FileToBase64(empty).has_value());
    EXPECT_FALSE(FileToBase64(dir.filePath(QStringLiteral("none"))).has_value());
}

TEST(LoginReply, ReadsTheCodeAndTheTwoVersionDigits) {
    // A reply is code*version; only two version digits are read, so 5199 gives 51, surrounding
    // blanks and CR LF are ignored, a non-numeric version reads 0, and a reply without a numeric
    // code or without anything after * gives nothing.
    const struct {
        QByteArray reply;
        std::optional<std::pair<int, int>> read;
    } cases[] = {
        {"10*51", std::pair(10, 51)},
        {"20*50", std::pair(20, 50)},
        {"0*50", std::pair(0, 50)},
        {"10*5199", std::pair(10, 51)},
        {" 20*50\r\n", std::pair(20, 50)},
        {"20*x", std::pair(20, 0)},
        {"10", std::nullopt},
        {"10*", std::nullopt},
        {"*50", std::nullopt},
        {"ok*50", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto reply = parseLoginReply(c.reply);
        ASSERT_EQ(reply.has_value(), c.read.has_value()) << c.reply.toStdString();
        if (reply) {
            EXPECT_EQ(reply->code, c.read->first) << c.reply.toStdString();
            EXPECT_EQ(reply->version, c.read->second) << c.reply.toStdString();
        }
    }
}

TEST(ServerAddress, TakesHttpOrHttpsWithAHostAndAnOptionalPortAndPath) {
    const struct {
        const char* url;
        bool usable;
    } cases[] = {
        {"http://127.0.0.1:8080", true},
        {"https://server.example/velmora", true},
        {"http://127.0.0.1:8080/app/", true},
        {"", false},
        {"127.0.0.1:8080", false},
        {"ftp://127.0.0.1", false},
        {"http://", false},
        {"http://u:p@127.0.0.1", false},
        {"http://127.0.0.1/x?y=1", false},
    };
    // Only http or https with a host, no user info and no query is usable.
    for (const auto& c : cases) {
        EXPECT_EQ(isServerUrl(QString::fromLatin1(c.url)), c.usable) << c.url;
    }
    // endpoint appends the script to the address's path, so /app gives /app/send.asp and no path
    // gives /checklogin.asp.
    EXPECT_EQ(endpoint(QUrl(QStringLiteral("http://127.0.0.1:81/app")), QStringLiteral("send.asp")),
              QUrl(QStringLiteral("http://127.0.0.1:81/app/send.asp")));
    EXPECT_EQ(
        endpoint(QUrl(QStringLiteral("http://127.0.0.1:81")), QStringLiteral("checklogin.asp")),
        QUrl(QStringLiteral("http://127.0.0.1:81/checklogin.asp")));
}

}  // namespace
}  // namespace velmora::server
