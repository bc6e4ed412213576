// velmora-cli monitor against headsim on a real pseudo-terminal.
#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

TEST(MonitorCommand, PrintsJsonLinesFromAPseudoTerminalHead) {
    QProcess headsim;
    headsim.start(QStringLiteral(VELMORA_HEADSIM_PATH), {});
    ASSERT_TRUE(headsim.waitForReadyRead(5000));
    const QString path = QString::fromLocal8Bit(headsim.readLine()).trimmed();

    QProcess monitor;
    monitor.start(
        QStringLiteral(VELMORA_CLI_PATH),
        {QStringLiteral("monitor"), QStringLiteral("--port"), path, QStringLiteral("--seconds"),
         QStringLiteral("2"), QStringLiteral("--send"), QStringLiteral("[I2]")});
    ASSERT_TRUE(monitor.waitForFinished(10000));
    EXPECT_EQ(monitor.exitCode(), 0) << monitor.readAllStandardError().toStdString();
    headsim.kill();
    headsim.waitForFinished(2000);

    QMap<QString, int> events;
    QMap<QString, int> kinds;
    for (const QByteArray& line : monitor.readAllStandardOutput().split('\n')) {
        if (line.isEmpty()) {
            continue;
        }
        QJsonParseError error{};
        const QJsonObject object = QJsonDocument::fromJson(line, &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        const QString event = object.value(QStringLiteral("event")).toString();
        ++events[event];
        if (event == QLatin1String("frame")) {
            ++kinds[object.value(QStringLiteral("kind")).toString()];
            EXPECT_EQ(object.value(QStringLiteral("MISURE")).toArray().size(), 26);
        }
        if (event == QLatin1String("found")) {
            EXPECT_EQ(object.value(QStringLiteral("port")).toString(), path);
        }
    }
    EXPECT_EQ(events.value(QStringLiteral("found")), 1);
    EXPECT_GE(events.value(QStringLiteral("frame")), 3);
    EXPECT_GE(events.value(QStringLiteral("sent")), 1);
    // After "[I2]" the head sends environment frames only.
    EXPECT_GE(kinds.value(QStringLiteral("A")), 1);
}

TEST(MonitorCommand, RefusesArgumentsThatDoNotFit) {
    QProcess monitor;
    monitor.start(QStringLiteral(VELMORA_CLI_PATH), {QStringLiteral("monitor")});
    ASSERT_TRUE(monitor.waitForFinished(5000));
    EXPECT_EQ(monitor.exitCode(), 2);
    EXPECT_TRUE(monitor.readAllStandardError().contains("--port PATH or --simulate"));
}

}  // namespace
