#pragma once

#include <gtest/gtest.h>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <optional>

#include "awaitcallback.h"
#include "fakes.h"
#include "labserver/labserver.h"
#include "postgrescluster.h"
#include "server/serverclient.h"

namespace velmora::labserver {

enum class Engine { Sqlite, Postgres };

inline std::string engineName(const ::testing::TestParamInfo<Engine>& info) {
    return info.param == Engine::Sqlite ? "SQLite" : "PostgreSQL";
}

// One HTTP exchange with the server as a browser would have it, redirects
// not followed.
struct HttpAnswer {
    int status = 0;
    QByteArray body;
    QList<QByteArray> cookies;  // the Set-Cookie headers
    QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
    QHash<QByteArray, QByteArray> headers;
};

// A summary and table the bench program could have written: customer Acme
// Drones, a Velo X4 (serial SN-42) weighing 1000 g, a test whose largest
// upward force is 500 g (so a maximum thrust of 1500 g) and one hovering row.
QByteArray sampleSummary(const QString& customer = QStringLiteral("Acme Drones"),
                         const QString& serial = QStringLiteral("SN-42"));
QByteArray sampleTable();

// The lab server on 127.0.0.1 and a free port, over a fresh SQLite file or
// a fresh database of the test PostgreSQL, with the account "bench" (code
// 20) and the program's own client pointed at it.
class LabFixture : public ::testing::TestWithParam<Engine> {
  protected:
    void SetUp() override;

    // The bench client's requests, run to their answer.
    server::LoginReply login(const QString& user, const QString& password);
    int send(const QString& serverName, const QString& fileName, const QByteArray& bytes,
             const QString& user = QStringLiteral("bench"),
             const QString& password = QStringLiteral("secret"));
    // Uploads the sample pair under the server name; true when both stored.
    bool sendPair(const QString& serverName, const QByteArray& summary = sampleSummary());

    HttpAnswer http(const QByteArray& method, const QString& path, const QByteArray& body = {},
                    const QByteArray& cookies = {}, const QByteArray& type = {});
    // A web session for "bench": the Cookie header and the CSRF token.
    struct Web {
        QByteArray cookie;
        QByteArray csrf;
    };
    // The login form's token (its cookie has the same value).
    QByteArray loginToken();
    Web webLogin(const QString& user = QStringLiteral("bench"),
                 const QString& password = QStringLiteral("secret"));
    // How many rows a table holds now.
    qint64 count(const QString& table);
    QString file(const QString& name, const QByteArray& bytes);

    QTemporaryDir dir;
    fakes::FakeClock clock;
    std::unique_ptr<LabDatabase> db;
    std::unique_ptr<LabServer> lab;
    server::ServerClient client;
    QNetworkAccessManager network;
};

}  // namespace velmora::labserver
