// The window's responsiveness through a whole scripted session: the real
// main window offscreen, under the program's stall probe, against the
// simulated head streaming at the line's limit in a process of its own and
// the reference server answering slowly on 127.0.0.1. Prints, per operator
// action, the longest delivery of the window's event loop (with the handler
// that ran, and the CPU time the window's thread spent in it, in all and in
// the kernel), the stalls over
// 16 ms, the time the machine's hypervisor took from its cores, and the
// all-measures frames the head sent, received and lost meanwhile, as a
// Markdown table; exits with 1 when an action held the window over 16 ms or
// lost a frame.
#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <limits>

#include "app/orchestrator.h"
#include "app/ports.h"
#include "core/offscreen.h"
#include "core/stallprobe.h"
#include "core/systemclock.h"
#include "helperprocesses.h"
#include "meteredapplication.h"
#include "responsivenesssession.h"
#include "scriptedanswers.h"
#include "ui/mainwindow.h"
#include "ui/reportprinting.h"

namespace {

using namespace velmora;

constexpr int kServerDelayMs = 1500;
constexpr int kWindowWidth = 1920;
constexpr int kWindowHeight = 1080;

QString firstValue(const QString& path, const QString& key) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(key.toLatin1())) {
            return QString::fromLatin1(line.mid(line.indexOf(':') + 1)).trimmed();
        }
    }
    return {};
}

QString loadAverage() {
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly)
               ? QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2)
               : QStringLiteral("unknown");
}

QString frames(qint64 count) {
    return count < 0 ? QStringLiteral("–") : QString::number(count);
}

// What the session is held to: no delivery of the event loop over 16 ms and
// no all-measures frame lost, in every action.
constexpr double kLimitMs = 16.0;

struct Verdict {
    QStringList faults;  // one line per action that missed the limit
};

// The frames lost in each action. A frame on its way at an action's edge
// counts in a later action (under load, several), so what is owed at an
// action's end (frames sent minus received so far) is a loss only where it
// is never made up afterwards: the lowest owed from that action on, less the
// one frame that may be on its way when the port closes at the exit.
QList<qint64> framesLost(const QList<bench::ActionResult>& results) {
    QList<qint64> owed(results.size(), 0);
    qint64 running = 0;
    for (qsizetype i = 0; i < results.size(); ++i) {
        if (results.at(i).sent >= 0) {
            running += results.at(i).sent - results.at(i).received;
            owed[i] = running;
        }
    }
    // The shortfall that stays from each action on.
    QList<qint64> kept(results.size(), 0);
    qint64 lowest = std::numeric_limits<qint64>::max();
    for (qsizetype i = results.size() - 1; i >= 0; --i) {
        if (results.at(i).sent >= 0) {
            lowest = std::min(lowest, owed.at(i));
            kept[i] = std::max<qint64>(0, lowest - 1);
        }
    }
    QList<qint64> lost;
    qint64 before = 0;
    for (qsizetype i = 0; i < results.size(); ++i) {
        if (results.at(i).sent < 0) {
            lost.append(-1);
            continue;
        }
        lost.append(std::max<qint64>(0, kept.at(i) - before));
        before = std::max(before, kept.at(i));
    }
    return lost;
}

Verdict printTable(const QList<bench::ActionResult>& results, const QString& loadAtStart,
                   const QStringList& messages) {
    QTextStream out(stdout);
    out << "Machine: " << firstValue(QStringLiteral("/proc/cpuinfo"), QStringLiteral("model name"))
        << ", " << QThread::idealThreadCount() << " cores, "
        << firstValue(QStringLiteral("/proc/meminfo"), QStringLiteral("MemTotal")) << "; Qt "
        << qVersion() << ", " << VELMORA_BUILD_TYPE << " build; window " << kWindowWidth << " x "
        << kWindowHeight << " on the offscreen platform\n"
        << "Load average (1, 5, 15 min): " << loadAtStart << " at the start, " << loadAverage()
        << " at the end\n\n"
        << "| Action | Time (s) | Longest (ms) | Its CPU (ms) | Of it kernel (ms) | Handler | "
           "Stalls > 16 ms | Stolen (ms) | Frames sent | Received | Lost | Note |\n"
        << "|---|---:|---:|---:|---:|---|---:|---:|---:|---:|---:|---|\n";
    const QList<qint64> lost = framesLost(results);
    Verdict verdict;
    qint64 sent = 0;
    qint64 received = 0;
    qint64 countedMs = 0;
    for (qsizetype i = 0; i < results.size(); ++i) {
        const bench::ActionResult& r = results.at(i);
        out << "| " << r.name << " | " << QString::number(r.wallMs / 1000.0, 'f', 1) << " | "
            << QString::number(r.stretch.longestMs, 'f', 1) << " | "
            << QString::number(r.stretch.longestCpuMs, 'f', 1) << " | "
            << QString::number(r.stretch.longestKernelMs, 'f', 1) << " | `" << r.stretch.handler
            << "` | " << r.stretch.stalls << " | "
            << (r.stretch.stolenMs < 0 ? QStringLiteral("–")
                                       : QString::number(r.stretch.stolenMs, 'f', 0))
            << " | " << frames(r.sent) << " | " << frames(r.received) << " | " << frames(lost.at(i))
            << " | " << r.note.trimmed() << " |\n";
        if (r.sent >= 0) {
            sent += r.sent;
            received += r.received;
            countedMs += r.wallMs;
        }
        QStringList missed;
        if (r.stretch.longestMs > kLimitMs) {
            missed.append(QStringLiteral("held the window %1 ms (%2)")
                              .arg(r.stretch.longestMs, 0, 'f', 1)
                              .arg(r.stretch.handler));
        }
        if (lost.at(i) > 0) {
            missed.append(QStringLiteral("lost %1 frames").arg(lost.at(i)));
        }
        if (r.note.contains(QLatin1String("not done within"))) {
            missed.append(r.note.trimmed());
        }
        if (!missed.isEmpty()) {
            verdict.faults.append(r.name + QStringLiteral(": ") +
                                  missed.join(QStringLiteral(", ")));
        }
    }
    out << "\nAll-measures frames: " << sent << " sent, " << received << " received ("
        << QString::number(countedMs > 0 ? sent * 1000.0 / countedMs : 0.0, 'f', 1)
        << " a second sent); a frame on its way at an action's edge counts in the next.\n";
    for (const QString& message : messages) {
        out << "Message box: " << message << '\n';
    }
    if (verdict.faults.isEmpty()) {
        out << "\nPassed: every action at or under " << kLimitMs << " ms, no frame lost.\n";
    } else {
        out << "\nFailed:\n";
        for (const QString& fault : verdict.faults) {
            out << "- " << fault << '\n';
        }
    }
    return verdict;
}

}  // namespace

int main(int argc, char* argv[]) {
    core::drawWithoutScreen();
    bench::MeteredApplication application(argc, argv);
    // The window closes at the exit; the session still reports it.
    QApplication::setQuitOnLastWindowClosed(false);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Drives the main window through a scripted session against velmora-headsim at the "
        "line's limit and velmora-refserver answering slowly, and prints per action the "
        "longest delivery of the window's event loop and the frames sent and received."));
    parser.addHelpOption();
    const QCommandLineOption stallLogOption(QStringLiteral("stall-log"),
                                            QStringLiteral("Keep the stall probe's lines in FILE."),
                                            QStringLiteral("FILE"));
    parser.addOption(stallLogOption);
    parser.process(application);
    const QString loadAtStart = loadAverage();

    QTemporaryDir dataFolder;
    QDir(dataFolder.path()).mkpath(QStringLiteral("exports"));
    QString error;
    bench::HeadsimProcess head;
    bench::RefserverProcess server;
    if (!head.start(&error) || !server.start(kServerDelayMs, &error)) {
        std::fprintf(stderr, "velmora_bench_responsiveness: %s\n", qPrintable(error));
        return 2;
    }

    core::SystemClock clock;
    QBuffer stallLog;
    stallLog.open(QIODevice::ReadWrite);
    core::StallProbe probe(stallLog, clock);
    application.watchWith(probe, stallLog);

    core::SilentBeeper beeper;
    bench::ScriptedAnswers answers;
    const QString port = head.portPath();
    app::Orchestrator app(app::Services{clock, beeper, answers, app::deviceFactory(),
                                        [port] { return QStringList{port}; }, dataFolder.path(),
                                        QString(), true, nullptr});
    app.FormCreate();
    ui::MainWindow window(app);
    application.nameControls(window);
    // The PDF export's file dialog is answered from the script, without the
    // result-charts page (the report of the session is page 1 and the table).
    if (auto* printing = window.findChild<ui::ReportPrinting*>()) {
        printing->setExportDialog(
            [&answers](const QString& title, const QString& filter, bool& withCharts) {
                withCharts = false;
                return answers.saveFileName(title, filter);
            });
    }
    window.resize(kWindowWidth, kWindowHeight);
    window.show();

    bench::ResponsivenessSession session({application, app, window, head, answers, server.url(),
                                          dataFolder.filePath(QStringLiteral("exports"))});
    QObject::connect(&session, &bench::ResponsivenessSession::finished, &application,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    session.start();
    QApplication::exec();
    application.finish();

    const Verdict verdict = printTable(session.results(), loadAtStart, answers.messages);
    if (parser.isSet(stallLogOption)) {
        QFile file(parser.value(stallLogOption));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(stallLog.data());
        }
    }
    // Usable as a check: 1 when an action held the window too long or lost
    // frames, 2 when the session could not run at all.
    return verdict.faults.isEmpty() ? 0 : 1;
}
