// headsim: the simulated measuring head on a pseudo-terminal. Prints the
// slave device path on its first line; the program under test opens that path
// as its serial port. Operator commands are read from standard input.

#include <unistd.h>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>

#include "ptyheadserver.h"
#include "sim/operatorconsole.h"
#include "sim/simulatedhead.h"

namespace {

// Flushes after each line, so a process reading this program's output through a pipe gets the
// slave path and each console reply at once rather than when the stdio buffer fills.
void printLine(const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Reads operator lines from standard input and runs them on the console.
class StdinReader : public QObject {
  public:
    // The notifier watches descriptor 0 for the reader's whole life. The console is held by
    // reference, so it must outlive the reader, as it does in main, where the reader is declared
    // after it.
    StdinReader(velmora::sim::OperatorConsole& console, QObject* parent)
        : QObject(parent), console_(console), notifier_(STDIN_FILENO, QSocketNotifier::Read) {
        connect(&notifier_, &QSocketNotifier::activated, this, &StdinReader::onReadable);
    }

  private:
    // Reads at most 1024 bytes at a time and runs every complete line in pending_. A partial line
    // waits for its newline: with "ab\ncd" buffered, "ab" runs and "cd" stays.
    void onReadable() {
        char buffer[1024];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // At end of input or on a read error the notifier is turned off. A descriptor at end of
        // file keeps reporting readable, so leaving it on would call this method again and again.
        if (count <= 0) {
            notifier_.setEnabled(false);  // end of input: keep serving
            return;
        }
        pending_.append(buffer, static_cast<qsizetype>(count));
        qsizetype end = -1;
        while ((end = pending_.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending_.left(end));
            // Drops the line and its newline. A carriage return before the newline stays in the
            // text handed to the console.
            pending_.remove(0, end + 1);
            const QString reply = console_.execute(line);
            if (!reply.isEmpty())
                printLine(reply);
            // Quitting takes effect only when control returns to the event loop, so lines already
            // buffered from this read still run.
            if (console_.quitRequested())
                QCoreApplication::quit();
        }
    }

    velmora::sim::OperatorConsole& console_;
    QSocketNotifier notifier_;
    // Bytes after the last newline seen so far.
    QByteArray pending_;
};

}  // namespace

// Order matters here: the options are checked, the head is built, and the pseudo-terminal is
// opened. Only then is its slave path printed as the first output line, before operator input and
// the timers start.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("headsim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Simulated measuring head on a pseudo-terminal. Commands on stdin: ") +
        velmora::sim::OperatorConsole::help());
    parser.addHelpOption();
    const QCommandLineOption rateOption(
        QStringLiteral("rate"),
        QStringLiteral("Measurement frames per second, or \"line\": as many as "
                       "115200 baud carry."),
        QStringLiteral("N"), QStringLiteral("5"));
    const QCommandLineOption seedOption(QStringLiteral("seed"),
                                        QStringLiteral("Seed of the sensor noise."),
                                        QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption silentOption(QStringLiteral("silent-after"),
                                          QStringLiteral("Stop sending after SECONDS."),
                                          QStringLiteral("SECONDS"));
    const QCommandLineOption weightOption(QStringLiteral("weight"),
                                          QStringLiteral("A drone of GRAMS stands on the head."),
                                          QStringLiteral("GRAMS"), QStringLiteral("0"));
    const QCommandLineOption secondsOption(
        QStringLiteral("seconds"), QStringLiteral("Quit after N seconds."), QStringLiteral("N"));
    parser.addOptions({rateOption, seedOption, silentOption, weightOption, secondsOption});
    parser.process(app);

    velmora::sim::HeadSettings settings;
    const QString rate = parser.value(rateOption);
    if (rate == QLatin1String("line"))
        settings.lineLimitBaud = velmora::sim::SimulatedHead::kLineBaud;
    else
        settings.framesPerSecond = rate.toDouble();
    // A seed that is not a number reads as 0.
    settings.seed = parser.value(seedOption).toULongLong();
    if (settings.lineLimitBaud == 0 && settings.framesPerSecond <= 0) {
        std::fputs("headsim: --rate wants a positive number or \"line\"\n", stderr);
        return 2;
    }
    velmora::sim::SimulatedHead head(settings);
    // A weight that is not a number reads as 0 grams.
    head.model().setDroneWeight(parser.value(weightOption).toDouble());

    velmora::sim::PtyHeadServer server(head);
    if (!server.start()) {
        std::fprintf(stderr, "headsim: no pseudo-terminal: %s\n",
                     server.errorString().toLocal8Bit().constData());
        return 1;
    }
    // Printed only after start() succeeds, so a failure leaves the first output line empty and
    // sets exit status 1.
    printLine(server.slavePath());

    velmora::sim::OperatorConsole console(head);
    StdinReader stdinReader(console, &app);

    // Seconds become milliseconds: 1.5 gives a 1500 ms single-shot timer that makes the head
    // silent.
    if (parser.isSet(silentOption))
        QTimer::singleShot(static_cast<int>(parser.value(silentOption).toDouble() * 1000), &app,
                           [&head] { head.setSilent(true); });
    // For example, 0.25 quits after 250 ms. Without this option the program runs until the console
    // asks to quit.
    if (parser.isSet(secondsOption))
        QTimer::singleShot(static_cast<int>(parser.value(secondsOption).toDouble() * 1000), &app,
                           &QCoreApplication::quit);
    return QCoreApplication::exec();
}
