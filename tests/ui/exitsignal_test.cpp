/*
 * Starts the real program as a child process on Unix, offscreen with the simulated head, and sends
 * it SIGTERM and then SIGINT. For each signal it waits until the stall log exists, sends the
 * signal, and expects a normal exit with code 0. It also expects a written settings file, a
 * logbook ending in Termine programma and a stall log in the expected line format. Files are
 * removed between the two runs, so the second run is judged only on its own output.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>

namespace velmora::ui {
namespace {

QStringList fileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The real program, windowless, on the simulated head in a fresh data folder.
class RunningProgram : public ::testing::Test {
  protected:
    // QT_QPA_PLATFORM=offscreen lets the program run without a display. The argument-less start()
    // for the second signal reuses the program and arguments set here.
    RunningProgram() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(VELMORA_PROGRAM),
                      {QStringLiteral("--simulate"), QStringLiteral("--data-dir"), dir.path(),
                       QStringLiteral("--stall-log"), stallLog()});
    }
    // A program still running after a failed check is killed, so it does not outlive the test.
    ~RunningProgram() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }

    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QString stallLog() const { return path(QStringLiteral("stalls.txt")); }
    // The stall log is opened once the signal handlers are in place.
    bool up() {
        // Returns false if the process never started or if the stall log did not appear within 10
        // s.
        return program.waitForStarted() &&
               QTest::qWaitFor([this] { return QFile::exists(stallLog()); }, 10000);
    }
    void signal(int number) {
        // A finished program has no id; 0 would signal this test's own group.
        ASSERT_GT(program.processId(), 0);
        ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), number), 0);
    }
    void expectCleanEnd() {
        ASSERT_TRUE(program.waitForFinished(15000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_FALSE(fileLines(path(QStringLiteral("Velmora.ini"))).isEmpty());
        const QStringList logbook = fileLines(path(QStringLiteral("Velmora.log")));
        ASSERT_FALSE(logbook.isEmpty());
        EXPECT_TRUE(logbook.last().endsWith(QStringLiteral("Termine programma")))
            << logbook.last().toStdString();
        const QStringList stalls = fileLines(stallLog());
        ASSERT_FALSE(stalls.isEmpty());
        // Every line but the last holds three fields, and the second is a number that must be
        // above 16. The last line reads longest, a number and a word.
        const QRegularExpression stall(QStringLiteral("^\\d+ (\\d+) \\S+$"));
        for (qsizetype i = 0; i + 1 < stalls.size(); ++i) {
            const QRegularExpressionMatch match = stall.match(stalls[i]);
            ASSERT_TRUE(match.hasMatch()) << stalls[i].toStdString();
            EXPECT_GT(match.captured(1).toInt(), 16);
        }
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^longest \\d+ \\S+$"))
                        .match(stalls.last())
                        .hasMatch())
            << stalls.last().toStdString();
    }

    QTemporaryDir dir;
    QProcess program;
};

TEST_F(RunningProgram, EndsThroughTheExitProcedureOnSigtermOrSigint) {
    for (const int number : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(number);
        // The SIGTERM pass uses the process the constructor started; the SIGINT pass needs a fresh
        // start.
        if (number == SIGINT) {
            program.start();
        }
        ASSERT_TRUE(up());
        signal(number);
        expectCleanEnd();
        // If stalls.txt were left in place, up() would return at once on the next pass, before the
        // new program has its handlers in place.
        for (const char* name : {"Velmora.ini", "Velmora.log", "stalls.txt"}) {
            QFile::remove(path(QString::fromLatin1(name)));
        }
    }
}

}  // namespace
}  // namespace velmora::ui
#endif
