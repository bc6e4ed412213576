// velmora-cli: the bench without its window, for scripts and logging.
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <csignal>

#include "app/ports.h"
#include "cli/analysecommand.h"
#include "cli/certificatecommand.h"
#include "cli/configcommand.h"
#include "cli/monitor.h"
#include "cli/reportcommand.h"
#include "cli/servercommand.h"
#include "core/batchprompts.h"
#include "core/datafolder.h"
#include "core/systemclock.h"
#include "link/fieldnames.h"

namespace {

// The folder whose Velmora.ini the bench reads, chosen as the window chooses it.
velmora::core::DataFolder dataFolder(const QString& option) {
    return velmora::core::chooseDataFolder(velmora::core::runningProgramFacts(option));
}

// Takes "--data-dir DIR" (or "--data-dir=DIR") out of the arguments, wherever it stands.
QString takeDataDirOption(QStringList& args) {
    QString value;
    for (qsizetype i = 0; i < args.size();) {
        if (args[i] == QLatin1String("--data-dir") && i + 1 < args.size()) {
            value = args[i + 1];
            args.remove(i, 2);
        } else if (args[i].startsWith(QLatin1String("--data-dir="))) {
            value = args[i].mid(11);
            args.remove(i);
        } else {
            ++i;
        }
    }
    return value;
}

int usage(QTextStream& stream, const QString& problem, const QString& dataDirOption) {
    if (!problem.isEmpty()) {
        stream << "velmora-cli: " << problem << '\n';
    }
    stream << "usage:\n"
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
              "      export a test's table file as CSV\n"
              "  velmora-cli report FILE.vmr OUT.pdf [--language 0|1] [--charts]\n"
              "      write a certificate's printed report as a PDF and print {\"pages\": N};\n"
              "      --charts adds a page with the result charts\n"
              "  velmora-cli certificate show FILE.vmr [--language 0|1]\n"
              "      load a certificate as \"Leggi dati\" does and print it as JSON\n"
              "  velmora-cli certificate save --from FILE.vmr --dir DIR --name NAME [--yes]\n"
              "                              [--language 0|1]\n"
              "                              [--url URL --user U --password-file F]\n"
              "      load a certificate, save it into DIR under NAME and print each notice\n"
              "      as a JSON line; --yes replaces a certificate of that name; with --url\n"
              "      it logs in first and, when connected, sends the certificate to the\n"
              "      server (its answers among the notices); without it, offline\n"
              "  velmora-cli server login --url URL --user U --password-file F\n"
              "      log in to the maker's server; prints the code and what it allows\n"
              "  velmora-cli server send --url URL --user U --password-file F --name NAME FILE\n"
              "      send a file to the server under NAME; prints the result\n"
              "      (the password comes from the file F, or standard input with -;\n"
              "      --timeout-ms N sets the timeout, 10000 by default)\n"
              "  velmora-cli --version | --help\n"
              "every command takes --data-dir DIR: the folder whose Velmora.ini monitor reads;\n"
              "without it, the start folder when that holds a Velmora.ini or the program runs\n"
              "from its build folder, else the user's data folder (as the window chooses).\n"
              "Now: "
           << QDir::toNativeSeparators(dataFolder(dataDirOption).path) << '\n';
    return problem.isEmpty() ? 0 : 2;
}

int monitor(const QStringList& args, const QString& dataDirOption, QTextStream& out,
            QTextStream& err) {
    using velmora::cli::Monitor;
    Monitor::Options options;
    const QString problem = velmora::cli::parseMonitorOptions(args, &options);
    if (!problem.isEmpty()) {
        return usage(err, problem, dataDirOption);
    }
    velmora::core::SystemClock clock;
    velmora::core::SilentBeeper beeper;
    velmora::core::BatchPrompts prompts([&err](const QString& text) {
        err << text << '\n';
        err.flush();
    });
    const QString workDir = dataFolder(dataDirOption).path;
    QDir().mkpath(workDir);
    const QString simulated = velmora::app::simulatedPortName();
    const QString port = options.port;
    velmora::app::Orchestrator app(velmora::app::Services{
        clock, beeper, prompts, velmora::app::deviceFactory(),
        [port] { return port.isEmpty() ? QStringList() : QStringList{port}; }, workDir, simulated});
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
    if (argc > 1 && qstrcmp(argv[1], "report") == 0) {
        return velmora::cli::runReportCommand(argc, argv);
    }
    QCoreApplication application(argc, argv);
    // Named as the window is, so both find the same user data folder.
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = QCoreApplication::arguments().mid(1);
    const QString dataDirOption = takeDataDirOption(args);
    const QString command = args.value(0);
    if (command == QLatin1String("--version") || command == QLatin1String("-v")) {
        out << "velmora-cli " << VELMORA_VERSION << '\n';
        return 0;
    }
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        return usage(out, {}, dataDirOption);
    }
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
    if (command == QLatin1String("certificate")) {
        return velmora::cli::runCertificateCommand(args.mid(1), out, err);
    }
    if (command == QLatin1String("config")) {
        return velmora::cli::runConfigCommand(args.mid(1), out, err);
    }
    if (command == QLatin1String("server")) {
        return velmora::cli::runServerCommand(args.mid(1), out, err);
    }
    if (command == QLatin1String("monitor")) {
        return monitor(args.mid(1), dataDirOption, out, err);
    }
    return usage(err,
                 command.isEmpty() ? QStringLiteral("no command")
                                   : QStringLiteral("unknown command ") + command,
                 dataDirOption);
}
