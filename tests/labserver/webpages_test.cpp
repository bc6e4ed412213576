// The web pages over HTTP on 127.0.0.1: sessions, CSRF tokens, escaping,
// injection, the list, the search, the JSON and the size limit.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <QTcpSocket>
#include <QTest>
#include <QThread>

#include "labfixture.h"
#include "server/formencoding.h"

namespace velmora::labserver {
namespace {

using WebPagesTest = LabFixture;

// Holds every character HTML escaping must change (<, >, ', " and &), so one check at 216 covers
// them all.
const QString kScript = QStringLiteral("<script>alert('x')</script>\"&");

TEST_P(WebPagesTest, TheSessionCookieIsHttpOnlyAndStrictAndLogoutEndsIt) {
    const HttpAnswer form = http("GET", QStringLiteral("/"));
    ASSERT_EQ(form.status, 200);
    const Web web = webLogin();
    ASSERT_FALSE(web.cookie.isEmpty());
    ASSERT_FALSE(web.csrf.isEmpty());
    EXPECT_EQ(http("GET", QStringLiteral("/certificates"), {}, web.cookie).status, 200);
    // The cookie as it was set.
    const QByteArray token = loginToken();
    // The login form's token must come back both in the body and in the velmora_login cookie; the
    // two match here, so the login succeeds with a 303 redirect.
    const HttpAnswer signedIn =
        http("POST", QStringLiteral("/login"), "csrf=" + token + "&user=bench&password=secret",
             "velmora_login=" + token);
    EXPECT_EQ(signedIn.status, 303);
    bool found = false;
    // Each Set-Cookie header is searched; the session cookie must carry both HttpOnly and
    // SameSite=Strict.
    for (const QByteArray& cookie : signedIn.cookies) {
        if (cookie.startsWith("velmora_session=")) {
            found = true;
            EXPECT_TRUE(cookie.contains("; HttpOnly")) << cookie.constData();
            EXPECT_TRUE(cookie.contains("; SameSite=Strict")) << cookie.constData();
        }
    }
    EXPECT_TRUE(found);

    EXPECT_EQ(http("POST", QStringLiteral("/logout"), "csrf=" + web.csrf, web.cookie).status, 303);
    // After logout the old cookie no longer opens the API, which answers 403 instead of data.
    EXPECT_EQ(http("GET", QStringLiteral("/api/certificates"), {}, web.cookie).status, 403);
}

// A forged session cookie counts as none: pages redirect to the login at "/", while data endpoints
// (list, PDF, file) answer 403, and no response carries the stored certificate's text.
TEST_P(WebPagesTest, WithoutASessionEveryPageButTheLoginIsRefused) {
    ASSERT_TRUE(sendPair(QStringLiteral("S1")));
    const char* paths[] = {"/certificates", "/certificates/1", "/compare?id=1&id=2"};
    for (const char* path : paths) {
        const HttpAnswer answer =
            http("GET", QString::fromLatin1(path), {}, "velmora_session=forged");
        EXPECT_EQ(answer.status, 303) << path;
        EXPECT_EQ(answer.header("Location"), "/") << path;
        EXPECT_FALSE(answer.body.contains("Acme")) << path;
    }
    const char* data[] = {"/api/certificates", "/certificates/1/report.pdf",
                          "/certificates/1/files/1"};
    for (const char* path : data) {
        const HttpAnswer answer = http("GET", QString::fromLatin1(path));
        EXPECT_EQ(answer.status, 403) << path;
        EXPECT_FALSE(answer.body.contains("Acme")) << path;
    }
}

TEST_P(WebPagesTest, AFormWithoutItsTokenIsRefused) {
    const Web web = webLogin();
    // Logout with a wrong token or none: the session stays.
    EXPECT_EQ(http("POST", QStringLiteral("/logout"), "csrf=wrong", web.cookie).status, 403);
    EXPECT_EQ(http("POST", QStringLiteral("/logout"), {}, web.cookie).status, 403);
    EXPECT_EQ(http("GET", QStringLiteral("/api/certificates"), {}, web.cookie).status, 200);
    // A login posted from elsewhere carries no matching token.
    EXPECT_EQ(http("POST", QStringLiteral("/login"), "user=bench&password=secret").status, 403);
    // The tokens in form and cookie differ by one character, and that alone is enough for a
    // refusal.
    EXPECT_EQ(http("POST", QStringLiteral("/login"), "csrf=abc&user=bench&password=secret",
                   "velmora_login=abd")
                  .status,
              403);
}

// The customer and serial fields and a file name all carry markup; the list, the detail page and a
// search page must show them escaped and never raw.
TEST_P(WebPagesTest, EveryTextOfAnUploadIsEscaped) {
    ASSERT_TRUE(sendPair(QStringLiteral("S1"), sampleSummary(kScript, kScript)));
    ASSERT_EQ(send(QStringLiteral("S1"), QStringLiteral("<b>.jpg"), "jpeg"), upload::kStored);
    const Web web = webLogin();
    for (const QString& path : {QStringLiteral("/certificates"), QStringLiteral("/certificates/1"),
                                QStringLiteral("/certificates?q=%3Cscript")}) {
        const HttpAnswer page = http("GET", path, {}, web.cookie);
        ASSERT_EQ(page.status, 200) << path.toStdString();
        EXPECT_FALSE(page.body.contains("<script")) << path.toStdString();
        EXPECT_FALSE(page.body.contains("<b>")) << path.toStdString();
        EXPECT_TRUE(
            page.body.contains("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;&quot;&amp;"))
            << path.toStdString();
    }
    // The JSON answer keeps the text exactly as uploaded, because JSON quoting, not HTML escaping,
    // applies there.
    const HttpAnswer api = http("GET", QStringLiteral("/api/certificates"), {}, web.cookie);
    EXPECT_EQ(api.header("Content-Type"), "application/json");
    EXPECT_EQ(
        QJsonDocument::fromJson(api.body).array().at(0)[QStringLiteral("customer")].toString(),
        kScript);
}

TEST_P(WebPagesTest, SqlInTheSearchTheLoginAndTheNamesIsOnlyText) {
    ASSERT_TRUE(sendPair(QStringLiteral("S1")));
    const QString attack = QStringLiteral("x'); DROP TABLE certificates; --");
    ASSERT_TRUE(
        sendPair(QStringLiteral("x;DROP-TABLE-certificates;--"), sampleSummary(attack, attack)));
    // Injection in the login gets code 0, the same as any failed login.
    EXPECT_EQ(login(QStringLiteral("bench' --"), QStringLiteral("' OR '1'='1")).code, 0);
    const Web web = webLogin();
    // A quote attack, "%", "_", "!" and a fragment of the attack text; "%" and "_" finding nothing
    // shows they are matched as plain characters and not as wildcards, and only the last search
    // finds a certificate, the one holding the attack.
    const QByteArray search[] = {"%27%20OR%20%271%27%3D%271", "%25", "_", "%21",
                                 "drop%27%29%3B%20table"};
    const int expected[] = {0, 0, 0, 0, 1};
    for (int i = 0; i < 5; ++i) {
        const HttpAnswer api =
            http("GET", QStringLiteral("/api/certificates?q=") + QString::fromLatin1(search[i]), {},
                 web.cookie);
        ASSERT_EQ(api.status, 200);
        EXPECT_EQ(QJsonDocument::fromJson(api.body).array().size(), expected[i])
            << search[i].constData();
    }
    // Both certificates are still stored, so none of the texts above ran as SQL.
    EXPECT_EQ(count(QStringLiteral("certificates")), 2);
    // A malformed page number and a lone quote still give a normal page.
    const HttpAnswer page =
        http("GET", QStringLiteral("/certificates?page=1%27&q=%27"), {}, web.cookie);
    EXPECT_EQ(page.status, 200);
}

// Uploads 52 certificates S00 to S51 to test paging (50 a page, newest first) and word searches
// over several columns.
TEST_P(WebPagesTest, TheListIsNewestFirstFiftyAPageAndSearchesEveryColumn) {
    for (int i = 0; i < 52; ++i) {
        // Each upload a millisecond apart at least, so the order is the upload order.
        ASSERT_EQ(
            send(QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("a.vmr"),
                 sampleSummary(QStringLiteral("Customer %1").arg(i),
                               QStringLiteral("SER%1").arg(i))),
            upload::kStored);
        QThread::msleep(2);
    }
    const Web web = webLogin();
    auto names = [&](const QString& query) {
        QStringList out;
        const HttpAnswer api =
            http("GET", QStringLiteral("/api/certificates?") + query, {}, web.cookie);
        for (const QJsonValue& v : QJsonDocument::fromJson(api.body).array()) {
            out.append(v[QStringLiteral("name")].toString());
        }
        return out;
    };
    // The first page holds 50 and starts with S51, the last upload.
    const QStringList first = names({});
    ASSERT_EQ(first.size(), 50);
    EXPECT_EQ(first.at(0), QStringLiteral("S51"));
    // Page 2 holds the two left over, S01 and S00, still newest first.
    EXPECT_EQ(names(QStringLiteral("page=2")), (QStringList{"S01", "S00"}));
    EXPECT_EQ(names(QStringLiteral("q=ser7")), (QStringList{"S07"}));
    EXPECT_EQ(names(QStringLiteral("q=CUSTOMER+4")).size(), 11);  // 4 and 40 to 49
    EXPECT_EQ(names(QStringLiteral("q=mario")).size(), 50);       // the operator
    EXPECT_EQ(names(QStringLiteral("q=velo+x4")).size(), 50);     // make and model
    EXPECT_EQ(names(QStringLiteral("q=velo+zz")).size(), 0);      // every word must be found
    EXPECT_EQ(names(QStringLiteral("q=elo")).size(), 0);          // a word is found by its start
    EXPECT_EQ(names(QStringLiteral("q=bench")).size(), 50);
    // The HTML page shows the total of 52 and links back to page 1.
    const HttpAnswer page = http("GET", QStringLiteral("/certificates?page=2"), {}, web.cookie);
    EXPECT_TRUE(page.body.contains("52 certificates"));
    EXPECT_TRUE(page.body.contains("href=\"/certificates?page=1\""));
}

TEST_P(WebPagesTest, TheCertificatePageShowsItsChartsPhotosFilesAndReport) {
    ASSERT_TRUE(sendPair(QStringLiteral("S1")));
    ASSERT_EQ(send(QStringLiteral("S1"), QStringLiteral("front.jpg"), "jpeg bytes"),
              upload::kStored);
    const Web web = webLogin();
    const HttpAnswer page = http("GET", QStringLiteral("/certificates/1?lang=it"), {}, web.cookie);
    ASSERT_EQ(page.status, 200);
    // The certificate page is expected to draw five SVG charts.
    EXPECT_EQ(page.body.count("<svg"), 5);
    EXPECT_TRUE(page.body.contains("<polyline"));
    EXPECT_TRUE(page.body.contains("Velo"));
    EXPECT_TRUE(page.body.contains("<html lang=\"it\">"));
    // The photo is served through this certificate's own file URL.
    EXPECT_TRUE(page.body.contains("<img class=\"photo\" src=\"/certificates/1/files/3\""));
    const HttpAnswer photo = http("GET", QStringLiteral("/certificates/1/files/3"), {}, web.cookie);
    EXPECT_EQ(photo.body, "jpeg bytes");
    EXPECT_EQ(photo.header("Content-Type"), "image/jpeg");
    const HttpAnswer pdf =
        http("GET", QStringLiteral("/certificates/1/report.pdf"), {}, web.cookie);
    ASSERT_EQ(pdf.status, 200);
    EXPECT_EQ(pdf.header("Content-Type"), "application/pdf");
    // Every PDF begins with the "%PDF" signature.
    EXPECT_TRUE(pdf.body.startsWith("%PDF"));
    // A file of another certificate is not reached through this one.
    EXPECT_EQ(http("GET", QStringLiteral("/certificates/2/files/3"), {}, web.cookie).status, 404);
}

TEST_P(WebPagesTest, TheComparisonDrawsTheCurvesAndSetsTheFiguresAgainstTheReference) {
    // 1: the sample (maximum thrust 1500 g); 2: the same drone pulling 800 g
    // upward at its most (1800 g), under a name with markup; 3: a summary
    // whose table never came.
    const QString marked = QStringLiteral("S2<i>");
    ASSERT_TRUE(sendPair(QStringLiteral("S1")));
    // The file name holds markup, so the legend must escape it at 341.
    ASSERT_EQ(send(marked, QStringLiteral("Test1.vmr"), sampleSummary()), upload::kStored);
    ASSERT_EQ(send(marked, QStringLiteral("Test1.vmt"),
                   QByteArray(sampleTable()).replace("10;Max;-500", "10;Max;-800")),
              upload::kStored);
    ASSERT_EQ(send(QStringLiteral("S3"), QStringLiteral("Test1.vmr"), sampleSummary()),
              upload::kStored);
    const Web web = webLogin();

    const HttpAnswer page = http("GET", QStringLiteral("/compare?id=1&id=2&id=3"), {}, web.cookie);
    ASSERT_EQ(page.status, 200);
    const QString body = QString::fromUtf8(page.body);
    // Four comparison charts, each named in the titles checked below.
    EXPECT_EQ(
        body.count(QLatin1String("<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\"")), 4);
    for (const char* title :
         {"Thrust against power", "Thrust against current", "Efficiency against thrust",
          "Thrust against time", "Power [W]", "Thrust [grF]", "Efficiency [grF/W]", "Time [s]"}) {
        EXPECT_TRUE(body.contains(QLatin1String(title))) << title;
    }
    // Each chart a line in each certificate's colour: blue the reference, red the other.
    EXPECT_EQ(body.count(QLatin1String("<polyline fill=\"none\" stroke=\"#3277b4\"")), 4);
    EXPECT_EQ(body.count(QLatin1String("<polyline fill=\"none\" stroke=\"#d62728\"")), 4);
    const QRegularExpression legend(QStringLiteral("<ul id=\"legend\">(.*?)</ul>"));
    const QString legendItems = legend.match(body).captured(1);
    // The first id in the query is the reference, marked as such in the legend.
    EXPECT_TRUE(legendItems.contains(QLatin1String(">S1</a> <em>(reference)</em>")));
    EXPECT_TRUE(legendItems.contains(QLatin1String("<a href=\"/certificates/2\">S2&lt;i&gt;</a>")));
    EXPECT_FALSE(body.contains(QLatin1String("<i>")));
    // Certificate 3 has no table to draw, so it is listed apart as unread with its link.
    const QRegularExpression unread(QStringLiteral("<ul id=\"unread\"[^>]*>(.*?)</ul>"));
    EXPECT_TRUE(unread.match(body).captured(1).contains(QLatin1String("/certificates/3\">S3</a>")));
    // The maximum thrust side by side, the other's 20 % over the reference.
    const QRegularExpression thrust(QStringLiteral(
        "<tr><th>Maximum thrust</th><td>grF</td><td class=\"value\">([^<]*)</td>"
        "<td class=\"value\">([^<]*)</td><td class=\"difference\">([^<]*)</td></tr>"));
    const QRegularExpressionMatch row = thrust.match(body);
    ASSERT_TRUE(row.hasMatch()) << page.body.constData();
    EXPECT_EQ(row.captured(1).toDouble(), 1500.0);
    EXPECT_EQ(row.captured(2).toDouble(), 1800.0);
    // (1800 − 1500) / 1500 = 0.2, shown as +20.0 %.
    EXPECT_EQ(row.captured(3), QStringLiteral("+20.0 %"));

    // With the order swapped, 2 becomes the reference: (1500 − 1800) / 1800 ≈ −0.1667, shown as
    // −16.7 %, and the labels come in Italian.
    const HttpAnswer italian =
        http("GET", QStringLiteral("/compare?id=2&id=1&lang=it"), {}, web.cookie);
    ASSERT_EQ(italian.status, 200);
    EXPECT_TRUE(italian.body.contains("<tr><th>Spinta massima</th>"));
    EXPECT_TRUE(italian.body.contains("<em>(riferimento)</em>"));
    EXPECT_TRUE(italian.body.contains(">-16.7 %<")) << "1500 against 1800";
}

// Each bad query must give its status and reason text, never an unescaped script and never a
// chart.
TEST_P(WebPagesTest, AComparisonOfBadIdsIsRefusedWithItsReason) {
    ASSERT_TRUE(sendPair(QStringLiteral("S1")));
    ASSERT_TRUE(sendPair(QStringLiteral("S2")));
    const Web web = webLogin();
    struct Case {
        const char* query;
        int status;
        const char* reason;
    };
    const Case cases[] = {
        {"", 400, "Choose at least two certificates to compare."},
        {"id=1", 400, "Choose at least two certificates to compare."},
        {"id=1&id=1", 400, "Choose at least two certificates to compare."},
        {"id=1&id=abc", 400, "&quot;abc&quot; is not a certificate number."},
        {"id=1&id=-2", 400, "&quot;-2&quot; is not a certificate number."},
        {"id=1&id=99999999999999999999", 400, "is not a certificate number."},
        {"id=%3Cscript%3E&id=1", 400, "&quot;&lt;script&gt;&quot; is not a certificate number."},
        {"id=1&id=2&id=3&id=4&id=5&id=6&id=7&id=8&id=9", 400,
         "Choose at most 8 certificates to compare."},
        {"id=1&id=77", 404, "There is no certificate 77."},
    };
    for (const Case& c : cases) {
        const HttpAnswer page =
            http("GET", QStringLiteral("/compare?") + QString::fromLatin1(c.query), {}, web.cookie);
        EXPECT_EQ(page.status, c.status) << c.query;
        EXPECT_TRUE(page.body.contains(c.reason)) << c.query << "\n" << page.body.constData();
        EXPECT_FALSE(page.body.contains("<script")) << c.query;
        EXPECT_FALSE(page.body.contains("class=\"chart\"")) << c.query;
    }
}

TEST_P(WebPagesTest, ARequestOverTheSizeLimitIsRefusedBeforeItsBodyIsRead) {
    // Lowers the limit to 64 KiB so a 200 KiB upload exceeds it, while the 1000-byte one below
    // stays under it.
    lab->setMaxRequestBytes(64 * 1024);
    const QByteArray big(200 * 1024, 'a');
    EXPECT_EQ(send(QStringLiteral("S1"), QStringLiteral("big.vmt"), big),
              server::result::kNotCompleted);
    EXPECT_EQ(send(QStringLiteral("S1"), QStringLiteral("small.vmt"), QByteArray(1000, 'a')),
              upload::kStored);
    // Only the small upload left a stored file.
    EXPECT_EQ(count(QStringLiteral("files")), 1);
    // Only the headers of a huge request are sent: the refusal comes at once.
    QTcpSocket raw;
    raw.connectToHost(QHostAddress::LocalHost, QUrl(lab->url()).port());
    ASSERT_TRUE(raw.waitForConnected(5000));
    // Content-Length announces 100,000,000 bytes but only a few follow; an answer can come only if
    // the server judges the headers without waiting for the body.
    raw.write(
        "POST /send.asp HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000000\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\n\r\nusern=bench");
    QByteArray answer;
    // Up to 50 rounds of 100 ms; qWait(0) lets queued events run between reads, and the loop stops
    // once the status line and headers have come.
    for (int i = 0; i < 50 && !answer.contains("\r\n\r\n"); ++i) {
        QTest::qWait(0);
        raw.waitForReadyRead(100);
        answer += raw.readAll();
    }
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 413 ")) << answer.constData();
}

// Every test runs twice, once on SQLite and once on PostgreSQL, with engineName naming each
// instance.
INSTANTIATE_TEST_SUITE_P(Engines, WebPagesTest, ::testing::Values(Engine::Sqlite, Engine::Postgres),
                         engineName);

}  // namespace
}  // namespace velmora::labserver
