/*
 * Builds the shared test fixture: sample bench files, a fresh database and lab server per test,
 * and helpers that drive the server either through the program's own client or over raw HTTP.
 * SetUp must run first: it opens the database, starts the server on a free local port, adds the
 * bench account and points the client at the server. The client calls are turned from callbacks
 * into return values by await, with -100 standing for no answer. The HTTP helpers keep no cookies
 * between calls, so a web session travels only in the Web that webLogin returns.
 */
#include "labfixture.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include "server/formencoding.h"

namespace velmora::labserver {

QByteArray sampleSummary(const QString& customer, const QString& serial) {
    // customer fills CustomerName and serial fills Seriale.
    return QStringLiteral(
               "[Measure]\nProgressivo=SAcme\nTolleranzaHovering=50\n"
               "[Operator]\nOperatore=Mario Rossi\nAzienda=Lab Uno\n"
               "[Customer]\nCustomerName=%1\nCustomerAddress=Via Roma 1\n"
               "[Drone]\nBrand=Velo\nModel=X4\nSeriale=%2\nDiaMin=500\nDiaEliche=10\n"
               "NumEliche=4\nBattType=LiPo\nBattVoltage=3\nBatteryCapacity=5000\n"
               "[Certificate]\nData=13/12/2026\nOra=09:30\ndensita aria=1.225\nPesoDrone=1000\n")
        .arg(customer, serial)
        .toUtf8();
}

QByteArray sampleTable() {
    // Time, reason, force Z, X, Y, voltage, current, power, specific power, index.
    return "Tabella dati Velmora\nNome file: sample.vmt\nNumero righe: 5\n"
           "0;Start;1000;0;0;12;1;12;0;0;0;0;\n"
           "10;Max;-500;1;1;11.8;30;354;0;40;0;0;\n"
           "20;Hov;10;0;0;11.9;20;238;0;42;0;0;\n"
           "30;End;0;0;0;12;0;0;0;0;0;0;\n";
}

void LabFixture::SetUp() {
    DatabaseAddress address;
    // A PostgreSQL run skips, with the cluster's reason, when the shared cluster failed to start.
    if (GetParam() == Engine::Postgres) {
        PostgresCluster& cluster = PostgresCluster::instance();
        if (!cluster.running()) {
            GTEST_SKIP() << "no PostgreSQL here: " << cluster.problem().toStdString();
        }
        address = cluster.freshDatabase();
    } else {
        address.driver = QStringLiteral("QSQLITE");
        // The SQLite file sits in the per-test temporary folder, so each test starts from an empty
        // database.
        address.file = dir.filePath(QStringLiteral("lab.sqlite"));
    }
    db = std::make_unique<LabDatabase>();
    QString error;
    ASSERT_TRUE(db->open(address, &error)) << error.toStdString();
    lab = std::make_unique<LabServer>(*db, clock);
    // Port 0 lets the system choose a free port, which url() then carries.
    ASSERT_TRUE(lab->listenOn(QHostAddress::LocalHost, 0));
    // bench/secret is the account the client helpers and webLogin use by default.
    ASSERT_TRUE(
        lab->accounts().add(QStringLiteral("bench"), QStringLiteral("secret"), 20, 51, &error));
    client.setAddress(lab->url());
}

server::LoginReply LabFixture::login(const QString& user, const QString& password) {
    // await runs the event loop until the callback answers; without an answer the reply is {-100,
    // -100}.
    return await<server::LoginReply>([&](auto done) {
               client.VerificaCredenziali({user, password}, done);
           })
        .value_or(server::LoginReply{-100, -100});
}

QString LabFixture::file(const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

int LabFixture::send(const QString& serverName, const QString& fileName, const QByteArray& bytes,
                     const QString& user, const QString& password) {
    const QString path = file(fileName, bytes);
    // -100 stands for no answer, apart from the upload codes compared against upload::kStored.
    return await<int>([&](auto done) {
               client.SendToServer({user, password}, serverName, path, done);
           })
        .value_or(-100);
}

bool LabFixture::sendPair(const QString& serverName, const QByteArray& summary) {
    // The table is sent only when the summary was stored, both under the same server name.
    return send(serverName, QStringLiteral("Test1.vmr"), summary) == upload::kStored &&
           send(serverName, QStringLiteral("Test1.vmt"), sampleTable()) == upload::kStored;
}

HttpAnswer LabFixture::http(const QByteArray& method, const QString& path, const QByteArray& body,
                            const QByteArray& cookies, const QByteArray& type) {
    // url() ends in a slash, so the path's leading slash is dropped: "/login" becomes url() +
    // "login".
    QNetworkRequest request(QUrl(lab->url() + path.mid(1)));
    // Redirects are not followed, so tests see the redirect status and its headers.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // Only the cookies a test hands over are sent.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (!cookies.isEmpty()) {
        request.setRawHeader("Cookie", cookies);
    }
    // Any body, and every POST even without one, gets a content type, form encoding unless type
    // says otherwise.
    if (!body.isEmpty() || method == "POST") {
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          type.isEmpty() ? QByteArray("application/x-www-form-urlencoded") : type);
    }
    QNetworkReply* reply = network.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The wait for the reply is capped at 20 s.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    HttpAnswer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    for (const auto& [name, value] : reply->rawHeaderPairs()) {
        answer.headers.insert(name.toLower(), value);
        if (name.toLower() == "set-cookie") {
            // Qt joins repeated Set-Cookie headers with newlines; splitting restores one entry per
            // cookie.
            answer.cookies = value.split('\n');
        }
    }
    reply->deleteLater();
    return answer;
}

namespace {
// Captures the value of a form's hidden csrf field.
const QRegularExpression kToken(QStringLiteral("name=\"csrf\" value=\"([^\"]+)\""));
}

QByteArray LabFixture::loginToken() {
    const HttpAnswer form = http("GET", QStringLiteral("/"));
    // Empty when the page has no such field.
    return kToken.match(QString::fromUtf8(form.body)).captured(1).toLatin1();
}

LabFixture::Web LabFixture::webLogin(const QString& user, const QString& password) {
    const QByteArray token = loginToken();
    // The token goes both in the form and in the velmora_login cookie, and user and password are
    // URL-encoded.
    const HttpAnswer signedIn = http("POST", QStringLiteral("/login"),
                                     "csrf=" + token + "&user=" + server::EncodeURL(user) +
                                         "&password=" + server::EncodeURL(password),
                                     "velmora_login=" + token);
    Web web;
    for (const QByteArray& cookie : signedIn.cookies) {
        if (cookie.startsWith("velmora_session=")) {
            // Only name=value is kept, the part a Cookie header sends; without a session cookie
            // web.cookie stays empty.
            web.cookie = cookie.left(cookie.indexOf(';'));
        }
    }
    const HttpAnswer list = http("GET", QStringLiteral("/certificates"), {}, web.cookie);
    // The token for later forms is taken from the signed-in list page.
    web.csrf = kToken.match(QString::fromUtf8(list.body)).captured(1).toLatin1();
    return web;
}

qint64 LabFixture::count(const QString& table) {
    // The table names come from the tests themselves.
    QSqlQuery query = db->prepare(QStringLiteral("SELECT COUNT(*) FROM ") + table);
    // -1 when the query fails or returns no row.
    return db->run(query, {}) && query.next() ? query.value(0).toLongLong() : -1;
}

}  // namespace velmora::labserver
