// Accounts: Argon2id hashes, the user commands, and the throttling of
// failed logins per user and per address.
#include <QSqlQuery>

#include "labfixture.h"
#include "labserver/usercommands.h"

namespace velmora::labserver {
namespace {

using AccountsTest = LabFixture;

// Reads the one stored account, the fixture's "bench" with password "secret".
TEST_P(AccountsTest, PasswordsAreKeptOnlyAsArgon2idHashes) {
    QSqlQuery query = db->prepare(QStringLiteral("SELECT password_hash FROM accounts"));
    ASSERT_TRUE(db->run(query, {}) && query.next());
    const QString hash = query.value(0).toString();
    EXPECT_TRUE(hash.startsWith(QLatin1String("$argon2id$"))) << hash.toStdString();
    EXPECT_FALSE(hash.contains(QLatin1String("secret")));
    EXPECT_TRUE(lab->accounts().verify(QStringLiteral("bench"), QStringLiteral("secret")));
    // A trailing space makes a different password; nothing is trimmed.
    EXPECT_FALSE(lab->accounts().verify(QStringLiteral("bench"), QStringLiteral("secret ")));
}

TEST_P(AccountsTest, TheUserCommandsTakeThePasswordFromStandardInput) {
    QString outText;
    QString errText;
    QTextStream out(&outText);
    QTextStream err(&errText);
    // Each call gets its own input stream standing for standard input, while out and err collect
    // the output of every call.
    auto run = [&](const QStringList& args, QString input) {
        QTextStream in(&input);
        return runUserCommand(lab->accounts(), args, in, out, err);
    };
    // Exit code 0 means success; the new account then logs in with code 10.
    EXPECT_EQ(run({"add", "lab2", "--code", "10", "--version", "52"}, "first pw\n"), 0);
    EXPECT_EQ(login(QStringLiteral("lab2"), QStringLiteral("first pw")).code, 10);
    // Adding an existing name fails with 1; adding without --code, below, fails with 2.
    EXPECT_EQ(run({"add", "lab2", "--code", "10"}, "again\n"), 1);
    EXPECT_EQ(run({"add", "lab3"}, "pw\n"), 2);
    EXPECT_EQ(run({"passwd", "lab2"}, "second pw\n"), 0);
    // Login code 0 is a refusal: the old password stopped working after passwd.
    EXPECT_EQ(login(QStringLiteral("lab2"), QStringLiteral("first pw")).code, 0);
    EXPECT_EQ(login(QStringLiteral("lab2"), QStringLiteral("second pw")).code, 10);
    EXPECT_EQ(run({"list"}, {}), 0);
    // Only list has written to out, one tab-separated line per account giving name, code and
    // version.
    EXPECT_EQ(outText, QStringLiteral("bench\t20\t51\nlab2\t10\t52\n"));
    EXPECT_EQ(run({"remove", "lab2"}, {}), 0);
    EXPECT_EQ(login(QStringLiteral("lab2"), QStringLiteral("second pw")).code, 0);
    EXPECT_EQ(run({"remove", "lab2"}, {}), 1);
    // A line with only a newline gives an empty password, which is refused with 1.
    EXPECT_EQ(run({"passwd", "bench"}, "\n"), 1);  // an empty password is refused
}

TEST_P(AccountsTest, TenFailuresAMinuteStopFurtherChecksForThatUserAndThatAddress) {
    ASSERT_TRUE(
        lab->accounts().add(QStringLiteral("other"), QStringLiteral("pw"), 20, 50, nullptr));
    // Every failure comes from the fixture's one client address.
    for (int i = 0; i < LoginThrottle::kMaxFailures; ++i) {
        ASSERT_EQ(login(QStringLiteral("bench"), QStringLiteral("guess%1").arg(i)).code, 0);
    }
    // The right password is not even checked now, for this user or from this address.
    EXPECT_EQ(login(QStringLiteral("bench"), QStringLiteral("secret")).code, 0);
    // "other" has no failures of its own but is blocked by the shared address.
    EXPECT_EQ(login(QStringLiteral("other"), QStringLiteral("pw")).code, 0);
    // One throttled event for each of the two attempts that were not checked.
    EXPECT_EQ(count(QStringLiteral("audit WHERE event = 'login-throttled'")), 2);
    // Once a whole window has passed, the right password is checked and accepted again with code
    // 20.
    clock.advance(LoginThrottle::kWindowMs);
    EXPECT_EQ(login(QStringLiteral("bench"), QStringLiteral("secret")).code, 20);
}

TEST(LoginThrottleTest, FailuresOfOneUserFromManyAddressesCountTogether) {
    fakes::FakeClock clock;
    LoginThrottle throttle(clock);
    for (int i = 0; i < LoginThrottle::kMaxFailures; ++i) {
        // A different address for each failure, one second apart, so no address fails more than
        // once.
        ASSERT_TRUE(throttle.allowed(QStringLiteral("bench"), QStringLiteral("10.0.0.%1").arg(i)));
        throttle.failed(QStringLiteral("bench"), QStringLiteral("10.0.0.%1").arg(i));
        clock.advance(1000);
    }
    EXPECT_FALSE(throttle.allowed(QStringLiteral("bench"), QStringLiteral("10.0.0.99")));
    // The shared count is per user: "other" is still allowed from the new address.
    EXPECT_TRUE(throttle.allowed(QStringLiteral("other"), QStringLiteral("10.0.0.99")));
    // The oldest failure leaves the minute: one more attempt may be checked.
    clock.advance(LoginThrottle::kWindowMs - LoginThrottle::kMaxFailures * 1000 + 1);
    EXPECT_TRUE(throttle.allowed(QStringLiteral("bench"), QStringLiteral("10.0.0.99")));
}

// Every AccountsTest runs once on SQLite and once on PostgreSQL, and engineName names each
// instance.
INSTANTIATE_TEST_SUITE_P(Engines, AccountsTest, ::testing::Values(Engine::Sqlite, Engine::Postgres),
                         engineName);

}  // namespace
}  // namespace velmora::labserver
