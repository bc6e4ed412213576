#include "helperprocesses.h"

#include <sys/prctl.h>
#include <QFile>
#include <csignal>

namespace velmora::bench {

namespace {

constexpr int kStartMs = 10000;

// Ends a helper: politely first, then for good.
void stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

// A helper ends with the bench, even when the bench does not end well.
void tieToThisProcess(QProcess& process) {
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

// The first line a helper prints: where it can be reached.
QString firstLine(QProcess& process, const QString& program, QString* error) {
    if (!process.waitForStarted(kStartMs)) {
        *error = program + QStringLiteral(": ") + process.errorString();
        return {};
    }
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(kStartMs)) {
            *error = program + QStringLiteral(" printed no address: ") +
                     QString::fromLocal8Bit(process.readAllStandardError());
            return {};
        }
    }
    return QString::fromLocal8Bit(process.readLine()).trimmed();
}

}  // namespace

HeadsimProcess::HeadsimProcess(QObject* parent) : QObject(parent) {
    process_.setObjectName(QStringLiteral("headsim"));
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tieToThisProcess(process_);
}

HeadsimProcess::~HeadsimProcess() {
    stop(process_);
}

bool HeadsimProcess::start(QString* error) {
    process_.start(QStringLiteral(VELMORA_HEADSIM_PATH),
                   {QStringLiteral("--rate"), QStringLiteral("line")});
    portPath_ = firstLine(process_, QStringLiteral("velmora-headsim"), error);
    if (portPath_.isEmpty()) {
        return false;
    }
    connect(&process_, &QProcess::readyReadStandardOutput, this, &HeadsimProcess::readAnswers);
    return true;
}

void HeadsimProcess::tell(const QString& line) {
    process_.write(line.toUtf8() + '\n');
}

void HeadsimProcess::askFramesSent(std::function<void(qint64)> answer) {
    waiting_.append(std::move(answer));
    tell(QStringLiteral("sent"));
}

void HeadsimProcess::readAnswers() {
    pending_ += process_.readAllStandardOutput();
    qsizetype end = -1;
    while ((end = pending_.indexOf('\n')) >= 0) {
        const QByteArray line = pending_.left(end).trimmed();
        pending_.remove(0, end + 1);
        // "sent M=<n> N=<n> A=<n>"; every other answer is an "ok".
        if (!line.startsWith("sent ") || waiting_.isEmpty()) {
            continue;
        }
        const QByteArray count = line.split(' ').value(1).mid(2);
        waiting_.takeFirst()(count.toLongLong());
    }
}

RefserverProcess::~RefserverProcess() {
    stop(process_);
}

bool RefserverProcess::start(int delayMs, QString* error) {
    QFile accounts(dir_.filePath(QStringLiteral("accounts")));
    if (!accounts.open(QIODevice::WriteOnly)) {
        *error = accounts.errorString();
        return false;
    }
    accounts.write(QByteArray(kUser) + '\t' + kPassword + "\t20\n");
    accounts.close();
    // Its log of requests is not wanted here.
    process_.setStandardErrorFile(QProcess::nullDevice());
    tieToThisProcess(process_);
    process_.start(QStringLiteral(VELMORA_REFSERVER_PATH),
                   {QStringLiteral("--accounts"), accounts.fileName(), QStringLiteral("--store"),
                    dir_.filePath(QStringLiteral("store")), QStringLiteral("--delay-ms"),
                    QString::number(delayMs)});
    url_ = firstLine(process_, QStringLiteral("velmora-refserver"), error);
    return !url_.isEmpty();
}

}  // namespace velmora::bench
