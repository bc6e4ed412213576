// The web pages in a real browser: Debian's Chromium, headless, on the lab
// server at 127.0.0.1: log in, switch the language, search, open a
// certificate, download its report, choose two to compare, log out.
#include <QDir>
#include <QFile>
#include <QJsonArray>

#include "headlessbrowser.h"
#include "labfixture.h"

namespace velmora::labserver {
namespace {

using BrowserTest = LabFixture;

// Three certificates are uploaded through the bench client first; later steps depend on their
// order, as the comparison's ids show.
TEST_P(BrowserTest, AUserLogsInSearchesOpensDownloadsComparesAndLogsOut) {
    ASSERT_TRUE(sendPair(QStringLiteral("SAcmeMMMM202612130930")));
    ASSERT_TRUE(sendPair(QStringLiteral("SBetaMMMM202612131000"),
                         sampleSummary(QStringLiteral("Beta Aero"), QStringLiteral("SN-7"))));
    ASSERT_TRUE(sendPair(QStringLiteral("SGammMMMM202612131100"),
                         sampleSummary(QStringLiteral("Gamma"), QStringLiteral("SN-8"))));
    HeadlessBrowser browser;
    QString error;
    // The test skips rather than fails when Chromium is absent.
    if (HeadlessBrowser::executable().isEmpty()) {
        GTEST_SKIP() << "no Chromium here";
    }
    // start reports its reason through error, which is printed when it fails.
    ASSERT_TRUE(browser.start(&error)) << error.toStdString();
    ASSERT_TRUE(browser.open(lab->url()));

    // A wrong password keeps the login form, with its message.
    auto submitLogin = [&](const QString& password) {
        // jsString quotes the password as a JavaScript string literal; navigateBy returns once the
        // page after the submit has loaded, a failed login included.
        return browser.navigateBy(QStringLiteral("document.querySelector('#user').value = 'bench';"
                                                 "document.querySelector('#password').value = %1;"
                                                 "document.querySelector('#login').click()")
                                      .arg(HeadlessBrowser::jsString(password)));
    };
    ASSERT_TRUE(submitLogin(QStringLiteral("wrong")));
    // The #problem element exists only on the form shown after a failed login.
    EXPECT_TRUE(browser.evaluate(QStringLiteral("!!document.querySelector('#problem')")).toBool());
    ASSERT_TRUE(submitLogin(QStringLiteral("secret")));
    EXPECT_EQ(browser.evaluate(QStringLiteral("location.pathname")).toString(),
              QStringLiteral("/certificates"));
    // The session cookie is out of the page's reach.
    EXPECT_FALSE(browser.evaluate(QStringLiteral("document.cookie"))
                     .toString()
                     .contains(QLatin1String("velmora_session")));
    // Four rows for three certificates here and two for the single match below, so the table holds
    // one row besides one per certificate.
    EXPECT_EQ(
        browser.evaluate(QStringLiteral("document.querySelectorAll('#certificates tr').length"))
            .toInt(),
        4);

    // The language switch, remembered on the next pages.
    ASSERT_TRUE(browser.navigateBy(QStringLiteral("document.querySelector('#language').click()")));
    // One click on #language makes the page Italian.
    EXPECT_EQ(browser.evaluate(QStringLiteral("document.documentElement.lang")).toString(),
              QStringLiteral("it"));

    ASSERT_TRUE(
        browser.navigateBy(QStringLiteral("document.querySelector('#search').value = 'beta';"
                                          "document.querySelector('#find').click()")));
    EXPECT_EQ(
        browser.evaluate(QStringLiteral("document.querySelectorAll('#certificates tr').length"))
            .toInt(),
        2);
    // The language survives the page load caused by the search.
    EXPECT_EQ(browser.evaluate(QStringLiteral("document.documentElement.lang")).toString(),
              QStringLiteral("it"));

    // The first link in the filtered table opens the only match, Beta Aero's certificate.
    ASSERT_TRUE(
        browser.navigateBy(QStringLiteral("document.querySelector('#certificates a').click()")));
    EXPECT_TRUE(browser.evaluate(QStringLiteral("document.body.innerText"))
                    .toString()
                    .contains(QLatin1String("Beta Aero")));
    EXPECT_EQ(
        browser.evaluate(QStringLiteral("document.querySelectorAll('#charts svg').length")).toInt(),
        5);
    // A width above 100 shows the curve spans the chart rather than collapsing to a point.
    EXPECT_GT(browser
                  .evaluate(QStringLiteral("document.querySelector('#charts polyline')"
                                           ".getBBox().width"))
                  .toDouble(),
              100.0);

    // The report downloads as a PDF file.
    browser.evaluate(QStringLiteral("document.querySelector('#report').click()"));
    const QString pdf = browser.waitForDownload();
    // The download is named after the certificate's server name with .pdf added.
    ASSERT_EQ(pdf, QStringLiteral("SBetaMMMM202612131000.pdf"));
    QFile file(QDir(browser.downloadFolder()).filePath(pdf));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Five bytes are enough to check the PDF magic.
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));

    // Two chosen in the list go to the comparison.
    ASSERT_TRUE(browser.open(lab->url() + QStringLiteral("certificates")));
    // The first and third checkboxes are ticked; the expected query puts id 3 before id 1, so the
    // list shows the highest id first.
    ASSERT_TRUE(browser.navigateBy(
        QStringLiteral("const boxes = document.querySelectorAll('#certificates input');"
                       "boxes[0].checked = true; boxes[2].checked = true;"
                       "document.querySelector('#compare').click()")));
    EXPECT_EQ(browser.evaluate(QStringLiteral("location.search")).toString(),
              QStringLiteral("?id=3&id=1"));
    // The legend names both, the first chosen the reference; four charts draw
    // a curve of each, and the figures stand side by side (in Italian, as chosen).
    EXPECT_EQ(browser.evaluate(QStringLiteral("document.querySelectorAll('#legend li a').length"))
                  .toInt(),
              2);
    // Gamma, id 3, sits in the first box ticked, so it is the reference.
    EXPECT_TRUE(browser.evaluate(QStringLiteral("document.querySelector('#legend li').innerText"))
                    .toString()
                    .contains(QLatin1String("SGammMMMM202612131100 (riferimento)")));
    EXPECT_EQ(
        browser.evaluate(QStringLiteral("document.querySelectorAll('#charts svg.chart').length"))
            .toInt(),
        4);
    // Eight curves: two on each of the four charts.
    EXPECT_EQ(
        browser.evaluate(QStringLiteral("document.querySelectorAll('#charts polyline').length"))
            .toInt(),
        8);
    EXPECT_GT(browser
                  .evaluate(QStringLiteral("document.querySelector('#charts polyline')"
                                           ".getBBox().width"))
                  .toDouble(),
              100.0);
    // Twelve figure rows are expected, and the second row's header is the Italian label for
    // maximum thrust.
    EXPECT_EQ(
        browser.evaluate(QStringLiteral("document.querySelectorAll('#figures tr').length")).toInt(),
        12);
    EXPECT_EQ(browser
                  .evaluate(QStringLiteral("document.querySelector('#figures tr + tr th')"
                                           ".innerText"))
                  .toString(),
              QStringLiteral("Spinta massima"));

    // After logout the login form shows again.
    ASSERT_TRUE(browser.navigateBy(QStringLiteral("document.querySelector('#logout').click()")));
    EXPECT_TRUE(browser.evaluate(QStringLiteral("!!document.querySelector('#password')")).toBool());
    ASSERT_TRUE(browser.open(lab->url() + QStringLiteral("certificates")));
    // Asking for /certificates without a session ends on the root page.
    EXPECT_EQ(browser.evaluate(QStringLiteral("location.pathname")).toString(),
              QStringLiteral("/"));
}

// The browser run uses SQLite only.
INSTANTIATE_TEST_SUITE_P(Sqlite, BrowserTest, ::testing::Values(Engine::Sqlite), engineName);

}  // namespace
}  // namespace velmora::labserver
