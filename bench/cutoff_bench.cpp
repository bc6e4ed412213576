// The safety cut-off's latency on a real pseudo-terminal: from the moment the
// all-measures frame that makes a cut-off fire is readable on the port to
// "[RD]" arriving back from the port. The simulated head runs on a thread of
// its own behind the pseudo-terminal's master side, timestamping every frame
// it writes and every command it reads on the same monotonic clock; the
// program (a GUI-free orchestrator with its real timers, the receive tick
// every 100 ms) opens the slave side as its serial port. A drone on the head
// is run below a 5 A limit, then above it, until the program cuts it off;
// then the cut-off is acknowledged and the next round begins. Prints the
// median and the worst of the rounds as a Markdown table.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

#include "app/orchestrator.h"
#include "app/ports.h"
#include "core/batchprompts.h"
#include "core/systemclock.h"
#include "link/fieldnames.h"
#include "measure/cutoff.h"
#include "sim/simulatedhead.h"

// Last: the terminal headers define macros (FF1...) that name bench values.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

using namespace velmora;

constexpr int kRounds = 100;
// Not a divisor of the receive tick's 10 a second, so the frame that fires
// falls at every point of the tick across the rounds.
constexpr double kFramesPerSecond = 23;
constexpr double kLowThrottle = 0.3;   // about 1 A: within the limit
constexpr double kHighThrottle = 0.9;  // about 10 A: beyond it
// Each round runs this long within the limit, and up to a second more at
// random, so its first frame beyond falls anywhere in the receive tick.
constexpr int kWithinMs = 600;

// What the head's thread and the program's share.
struct Shared {
    std::mutex lock;
    QHash<int, qint64> frameWrittenNs;  // by the head's clock field
    QList<qint64> offReadNs;            // each "[RD]" read back
    QList<int> firingClocks;            // the clock field of each frame that fired
    std::atomic<bool> nextRound{true};
    std::atomic<bool> stop{false};
};

// The head: streams its frames into the master side and reads the commands.
void runHead(int master, Shared& shared, const QElapsedTimer& clock) {
    sim::HeadSettings settings;
    settings.framesPerSecond = kFramesPerSecond;
    sim::SimulatedHead head(settings);
    head.model().setDroneWeight(1500);
    qint64 lastMs = clock.elapsed();
    qint64 roundStartMs = -1;
    qint64 withinMs = kWithinMs;
    QByteArray commands;
    while (!shared.stop) {
        if (shared.nextRound.exchange(false)) {
            head.model().setThrottle(kLowThrottle);
            head.model().setRelay(true);
            roundStartMs = clock.elapsed();
            withinMs = kWithinMs + QRandomGenerator::global()->bounded(1000);
        }
        if (roundStartMs >= 0 && clock.elapsed() - roundStartMs >= withinMs) {
            head.model().setThrottle(kHighThrottle);
            roundStartMs = -1;
        }
        const qint64 nowMs = clock.elapsed();
        head.advance(nowMs - lastMs);
        lastMs = nowMs;
        const QByteArray out = head.takeOutput();
        if (!out.isEmpty()) {
            (void)!::write(master, out.constData(), size_t(out.size()));
            const qint64 writtenNs = clock.nsecsElapsed();
            // Each all-measures frame by its clock field (the 23rd value).
            for (qsizetype at = out.indexOf("[M"); at >= 0; at = out.indexOf("[M", at + 1)) {
                const qsizetype end = out.indexOf(']', at);
                const QList<QByteArray> values = out.mid(at + 2, end - at - 2).split('\t');
                if (end > at && values.size() > 22) {
                    std::lock_guard<std::mutex> guard(shared.lock);
                    shared.frameWrittenNs.insert(values.at(22).toInt(), writtenNs);
                }
            }
        }
        pollfd readable{master, POLLIN, 0};
        if (::poll(&readable, 1, 1) > 0 && (readable.revents & POLLIN)) {
            char buffer[256];
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n > 0) {
                const qint64 readNs = clock.nsecsElapsed();
                commands.append(buffer, n);
                head.receive(QByteArray(buffer, int(n)));
                for (qsizetype at = commands.indexOf("[RD]"); at >= 0;
                     at = commands.indexOf("[RD]")) {
                    std::lock_guard<std::mutex> guard(shared.lock);
                    shared.offReadNs.append(readNs);
                    commands.remove(0, at + 4);
                }
                if (commands.size() > 64) {
                    commands = commands.right(8);
                }
            }
        }
    }
}

double milliseconds(qint64 ns) {
    return double(ns) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    int master = -1;
    int slave = -1;
    char name[128] = {};
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        std::perror("openpty");
        return 1;
    }
    termios raw{};
    ::tcgetattr(slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave, TCSANOW, &raw);
    const QString port = QString::fromLocal8Bit(name);

    QElapsedTimer clock;
    clock.start();
    Shared shared;
    shared.nextRound = false;
    std::thread head(runHead, master, std::ref(shared), std::cref(clock));

    QTemporaryDir dir;
    core::SystemClock systemClock;
    core::SilentBeeper beeper;
    core::BatchPrompts prompts(
        [](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); });
    app::Orchestrator app(app::Services{systemClock, beeper, prompts, app::deviceFactory(),
                                        [port] { return QStringList{port}; }, dir.path(),
                                        QString()});
    app.FormCreate();
    // The 5 A limit of the thresholds, its cut-off ticked, three frames.
    namespace controls = measure::cutoffcontrols;
    app.grids()[QStringLiteral("ALLARMPAR")].setCell(3, 2, QStringLiteral("5000"));
    app.grids()[QStringLiteral("ALLARMPAR")].setCell(controls::kColumn, 2, QStringLiteral("1"));
    app.fields().setChecked(controls::kSwitch, true);
    app.fields().setText(controls::kFrames, QStringLiteral("3"));
    app.settings().KConfirmClick();
    app.FormActivate();

    int rounds = 0;
    QObject::connect(&app.safety(), &app::SafetyCutOff::cutOff, &app, [&] {
        const int firing = app.grids()[QStringLiteral("StringGrid2")].cell(1, 23).toInt();
        {
            std::lock_guard<std::mutex> guard(shared.lock);
            shared.firingClocks.append(firing);
        }
        ++rounds;
        QTimer::singleShot(300, &app, [&] {
            app.safety().acknowledge();
            if (rounds >= kRounds) {
                QCoreApplication::quit();
            } else {
                shared.nextRound = true;
            }
        });
    });
    // The first round once the bench is zeroed.
    QTimer zeroed;
    QObject::connect(&zeroed, &QTimer::timeout, &app, [&] {
        if (app.bench().BANCOAZZERATO) {
            zeroed.stop();
            shared.nextRound = true;
        }
    });
    zeroed.start(100);
    QTimer::singleShot(kRounds * 4000 + 30000, &app, [] { QCoreApplication::exit(2); });
    const int code = QCoreApplication::exec();
    shared.stop = true;
    head.join();
    ::close(slave);
    ::close(master);

    QList<double> latencies;
    {
        std::lock_guard<std::mutex> guard(shared.lock);
        const qsizetype n = std::min(shared.firingClocks.size(), shared.offReadNs.size());
        for (qsizetype i = 0; i < n; ++i) {
            const auto written = shared.frameWrittenNs.constFind(shared.firingClocks.at(i));
            if (written != shared.frameWrittenNs.constEnd()) {
                latencies.append(milliseconds(shared.offReadNs.at(i) - *written));
            }
        }
    }
    if (code != 0 || latencies.isEmpty()) {
        std::fprintf(stderr, "cut-off bench: %d rounds, %lld timed (exit %d)\n", rounds,
                     static_cast<long long>(latencies.size()), code);
        return 1;
    }
    std::sort(latencies.begin(), latencies.end());
    const double median = latencies.at(latencies.size() / 2);
    std::printf("| Cut-offs | Frames a second | Median | Worst | Best |\n");
    std::printf("|---|---|---|---|---|\n");
    std::printf("| %lld | %.0f | %.1f ms | %.1f ms | %.1f ms |\n",
                static_cast<long long>(latencies.size()), kFramesPerSecond, median,
                latencies.last(), latencies.first());
    return 0;
}
