// velmora-cli: the bench without its window, for scripts and logging.
#include <QCoreApplication>
#include <QTextStream>
#include <csignal>

#include "app/ports.h"
#include "cli/analysecommand.h"
#include "cli/configcommand.h"
#include "cli/monitor.h"
#include "core/batchprompts.h"
#include "core/systemclock.h"
#include "link/fieldnames.h"

namespace {

int usage(QTextStream& err, const QString& problem = {}) {
    if (!problem.isEmpty()) {
        err << "velmora-cli: " << problem << '\n';
    }
    err << "usage:\n"
           "  velmora-cli ports\n"
           "      list the serial ports of this system, one per line\n"
           "  velmora-cli monitor (--port PATH | --simulate) [--seconds N] [--send CMD]...\n"
           "      run the bench link and print one JSON object per line for every good\n"
           "      measurement frame and every link event; --send sends a command such\n"
           "      as [I1] once the head answers\n"
           "  velmora-cli config FILE [--write OUT]\n"
           "      read a configuration as the program does at start, print the settings\n"
           "      it applied as JSON, and with --write save it as the program does at exit\n"
           "  velmora-cli analyse FILE.vmt [--density RO] [--tolerance G] [--language 0|1]\n"
           "      analyse a test's table file and print the analysis as JSON\n"
           "  velmora-cli csv FILE.vmt OUT.csv\n"
           "      export a test's table file as CSV\n";
    return 2;
}

int monitor(const QStringList& args, QTextStream& out, QTextStream& err) {
    using velmora::cli::Monitor;
    Monitor::Options options;
    const QString problem = velmora::cli::parseMonitorOptions(args, &options);
    if (!problem.isEmpty()) {
        return usage(err, problem);
    }
    velmora::core::SystemClock clock;
    velmora::core::SilentBeeper beeper;
    velmora::core::BatchPrompts prompts([&err](const QString& text) {
        err << text << '\n';
        err.flush();
    });
    const QString simulated = velmora::app::simulatedPortName();
    const QString port = options.port;
    velmora::app::Orchestrator app(velmora::app::Services{
        clock, beeper, prompts, velmora::app::deviceFactory(),
        [port] { return port.isEmpty() ? QStringList() : QStringList{port}; }, QString(),
        simulated});
    if (options.simulate) {
        app.serial().setListedVirtualPort(simulated);
    }
    Monitor monitor(app, options, out);
    if (!monitor.start()) {
        err << "velmora-cli: cannot open the port " << port << ": "
            << app.fields().text(velmora::link::names::kStatusLink) << '\n';
        return 1;
    }
    std::signal(SIGINT, [](int) { QCoreApplication::exit(0); });
    std::signal(SIGTERM, [](int) { QCoreApplication::exit(0); });
    return QCoreApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-cli"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const QString command = args.value(0);
    if (command == QLatin1String("ports")) {
        for (const QString& p : velmora::app::systemPortLister()()) {
            out << p << '\n';
        }
        out << velmora::app::simulatedPortName() << '\n';
        return 0;
    }
    if (command == QLatin1String("analyse")) {
        return velmora::cli::runAnalyseCommand(args.mid(1), out, err);
    }
    if (command == QLatin1String("csv")) {
        return velmora::cli::runCsvCommand(args.mid(1), out, err);
    }
    if (command == QLatin1String("config")) {
        return velmora::cli::runConfigCommand(args.mid(1), out, err);
    }
    if (command == QLatin1String("monitor")) {
        return monitor(args.mid(1), out, err);
    }
    return usage(err);
}
