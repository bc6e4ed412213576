// velmora-cli: the bench without its window, for scripts and logging.
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <csignal>

#include "app/ports.h"
#include "cli/analysecommand.h"
#include "cli/certificatecommand.h"
#include "cli/commonoptions.h"
#include "cli/comparecommand.h"
#include "cli/configcommand.h"
#include "cli/monitor.h"
#include "cli/reportcommand.h"
#include "cli/servercommand.h"
#include "core/batchprompts.h"
#include "core/systemclock.h"
#include "link/fieldnames.h"
#include "sim/simulatedhead.h"

namespace {

using velmora::cli::dataFolder;

// One command's part of the usage; a key of two words is a subcommand's, a
// key of one word is printed after the command's subcommands.
struct CommandUsage {
    // Either a one-word command or "command sub" for a subcommand; commandUsage matches on it.
    const char* key;
    const char* text;
};

// The full usage prints the entries in this order. The "server" entry holds only the shared
// password and timeout note, so it comes after both server subcommands, both in the full usage and
// in "server --help".
const CommandUsage kUsage[] = {
    {"ports",
     "  velmora-cli ports\n"
     "      list the serial ports of this system, one per line\n"},
    {"monitor",
     "  velmora-cli monitor (--port PATH | --simulate) [--seconds N] [--send CMD]...\n"
     "                     [--cut-off MEASURE=MAX | MEASURE<MIN]... [--cut-off-frames N]\n"
     "                     [--console \"COMMAND[@SECONDS]\"]...\n"
     "      run the bench link and print one JSON object per line for every good\n"
     "      measurement frame and every link event; --send sends a command such\n"
     "      as [I1] once the head answers; --cut-off switches the drone off\n"
     "      (\"[RD]\") once the measure (current [A], voltage [V], power [W],\n"
     "      thrust, load-x, load-y, load-z [g]) is beyond its limit on N\n"
     "      all-measures frames in a row (default 3, or the configuration's),\n"
     "      besides the cut-offs of the configuration, and prints\n"
     "      {\"event\":\"cut-off\",...}; --console types a command into the\n"
     "      simulated head at that second (\"throttle 0.9@3\")\n"},
    {"config",
     "  velmora-cli config FILE [--write OUT]\n"
     "      read a configuration as the program does at start, print the settings\n"
     "      it applied as JSON, and with --write save it as the program does at exit\n"},
    {"analyse",
     "  velmora-cli analyse FILE.vmt [--density RO] [--tolerance G] [--language 0|1]\n"
     "      analyse a test's table file and print the analysis as JSON\n"},
    {"csv",
     "  velmora-cli csv FILE.vmt OUT.csv\n"
     "      export a test's table file as CSV\n"},
    {"compare",
     "  velmora-cli compare A.vmr B.vmr ... [--bins N] [--language 0|1]\n"
     "                      [--csv OUT.csv] [--pdf OUT.pdf]\n"
     "      read 1 to 8 certificates and print, as JSON, each one's analysis and\n"
     "      performance curves (N bins, 20 by default) in one set of units; --csv\n"
     "      writes the figures side by side, --pdf the charts and figures; a\n"
     "      certificate that cannot be read is named and nothing is written\n"},
    {"report",
     "  velmora-cli report FILE.vmr OUT.pdf [--language 0|1] [--charts]\n"
     "      write a certificate's printed report as a PDF and print {\"pages\": N};\n"
     "      the certifier lines and, without --language, the language come from\n"
     "      the Velmora.ini of the data folder; --charts adds a page with the\n"
     "      result charts; a summary or table that cannot be read writes no PDF\n"},
    {"certificate show",
     "  velmora-cli certificate show FILE.vmr [--language 0|1]\n"
     "      load a certificate as \"Leggi dati\" does and print it as JSON\n"},
    {"certificate save",
     "  velmora-cli certificate save --from FILE.vmr --dir DIR --name NAME [--yes]\n"
     "                              [--language 0|1]\n"
     "                              [--url URL --user U --password-file F]\n"
     "      load a certificate, save it into DIR under NAME and print each notice\n"
     "      as a JSON line; --yes replaces a certificate of that name; with --url\n"
     "      it logs in first and, when connected, sends the certificate to the\n"
     "      server (its answers among the notices); without it, offline\n"},
    {"server login",
     "  velmora-cli server login --url URL --user U --password-file F\n"
     "      log in to the maker's server; prints the code and what it allows\n"},
    {"server send",
     "  velmora-cli server send --url URL --user U --password-file F --name NAME FILE\n"
     "      send a file to the server under NAME; prints the result\n"},
    {"server",
     "      (the password comes from the file F, or standard input with -;\n"
     "      --timeout-ms N sets the timeout, 10000 by default)\n"},
};

// The commands that read the Velmora.ini of the data folder.
bool readsDataFolder(const QString& command) {
    // Only these two commands get the data-folder part in their own usage.
    return command == QLatin1String("monitor") || command == QLatin1String("report");
}

void dataFolderUsage(QTextStream& stream, const QString& dataDirOption, bool everyCommand) {
    // The "Now:" line resolves the folder through the same dataFolder the commands use, so the
    // help shows where the current option, or its absence, actually leads.
    stream << "  --data-dir DIR" << (everyCommand ? " (every command takes it)" : "")
           << "\n"
              "      the folder whose Velmora.ini monitor and report read; without it, the\n"
              "      start folder when that holds a Velmora.ini or the program runs from its\n"
              "      build folder, else the user's data folder (as the window chooses).\n"
              "      Now: "
           << QDir::toNativeSeparators(dataFolder(dataDirOption).path) << '\n';
}

// Returns 0 when help was asked for and 2 when printed because of a bad command line; callers pass
// err in the second case.
int usage(QTextStream& stream, const QString& problem, const QString& dataDirOption) {
    if (!problem.isEmpty()) {
        stream << "velmora-cli: " << problem << '\n';
    }
    stream << "usage:\n";
    for (const CommandUsage& u : kUsage) {
        stream << u.text;
    }
    stream << "  velmora-cli --version | --help\n"
              "  velmora-cli COMMAND --help\n"
              "      the usage of that command\n";
    dataFolderUsage(stream, dataDirOption, true);
    return problem.isEmpty() ? 0 : 2;
}

// The usage of one command (of one subcommand when it is named); false for a
// command there is none of.
bool commandUsage(QTextStream& stream, const QStringList& args, const QString& dataDirOption) {
    const QString command = args.value(0);
    // For "certificate save --help", sub is "certificate save"; for "certificate --help" it
    // becomes "certificate --help", which matches no key.
    const QString sub = command + QLatin1Char(' ') + args.value(1);
    const auto isSub = [&command](const QString& key) {
        return key.startsWith(command + QLatin1Char(' '));
    };
    // True only when the second word names a real subcommand; only then is the listing narrowed to
    // that one entry.
    bool subNamed = false;
    for (const CommandUsage& u : kUsage) {
        subNamed = subNamed || QLatin1String(u.key) == sub;
    }
    QString text;
    for (const CommandUsage& u : kUsage) {
        const QString key = QLatin1String(u.key);
        // A one-word key equal to the command is always included. So "server login --help" prints
        // server login and the shared note, while "server bogus --help" prints both server
        // subcommands and the note.
        if (key == command || (isSub(key) && (!subNamed || key == sub))) {
            text += QLatin1String(u.text);
        }
    }
    // An unknown command yields no text; main then goes on to its normal dispatch, which reports
    // the command as unknown.
    if (text.isEmpty()) {
        return false;
    }
    stream << "usage:\n" << text;
    if (readsDataFolder(command)) {
        dataFolderUsage(stream, dataDirOption, false);
    }
    return true;
}

bool asksForHelp(const QStringList& args) {
    // The flag counts wherever it stands in the given list, e.g. after other options.
    return args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"));
}

// Builds the orchestrator and runs the event loop until a signal or the --seconds timer ends it;
// exit 1 when the port cannot be opened.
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
    // The folder is created before the orchestrator is given it as its working folder.
    const QString workDir = dataFolder(dataDirOption).path;
    QDir().mkpath(workDir);
    const QString simulated = velmora::app::simulatedPortName();
    const QString port = options.port;
    // A simulated head is always made and passed to the device factory, but the Monitor gets it
    // only with --simulate.
    auto head = std::make_shared<velmora::sim::SimulatedHead>();
    velmora::app::Orchestrator app(velmora::app::Services{
        clock, beeper, prompts, velmora::app::deviceFactory(head),
        [port] { return port.isEmpty() ? QStringList() : QStringList{port}; }, workDir, simulated});
    // With --simulate, --port is empty and the lister returns nothing, so the simulated port name
    // is listed as a virtual port instead.
    if (options.simulate) {
        app.serial().setListedVirtualPort(simulated);
    }
    Monitor monitor(app, options, out, options.simulate ? head.get() : nullptr);
    // start fails only when a --port was given and did not open; the reason is read from the link
    // status field.
    if (!monitor.start()) {
        err << "velmora-cli: cannot open the port " << port << ": "
            << app.fields().text(velmora::link::names::kStatusLink) << '\n';
        return 1;
    }
    // SIGINT and SIGTERM end the event loop with exit 0, as the --seconds timer does.
    std::signal(SIGINT, [](int) { QCoreApplication::exit(0); });
    std::signal(SIGTERM, [](int) { QCoreApplication::exit(0); });
    return QCoreApplication::exec();
}

}  // namespace

// Dispatches each command by its first word. report and compare make their own application, so
// they are recognised on the raw arguments before the core application exists; with --help after
// them they fall through to the usage printed below.
int main(int argc, char* argv[]) {
    // The report runs its own application; --data-dir may stand before it.
    QStringList raw;
    for (int i = 1; i < argc; ++i) {
        raw.append(QString::fromLocal8Bit(argv[i]));
    }
    // Removing --data-dir first lets it stand before the command word, e.g. "velmora-cli
    // --data-dir D report X.vmr Y.pdf" still reaches report.
    velmora::cli::takeDataDirOption(raw);
    if (raw.value(0) == QLatin1String("report") && !asksForHelp(raw.mid(1))) {
        return velmora::cli::runReportCommand(argc, argv);
    }
    if (raw.value(0) == QLatin1String("compare") && !asksForHelp(raw.mid(1))) {
        return velmora::cli::runCompareCommand(argc, argv);
    }
    QCoreApplication application(argc, argv);
    // Named as the window is, so both find the same user data folder.
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = QCoreApplication::arguments().mid(1);
    // The option is taken again from the application's own argument list, this time keeping its
    // value for monitor and the usage text.
    const QString dataDirOption = velmora::cli::takeDataDirOption(args);
    const QString command = args.value(0);
    if (command == QLatin1String("--version") || command == QLatin1String("-v")) {
        out << "velmora-cli " << VELMORA_VERSION << '\n';
        return 0;
    }
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        return usage(out, {}, dataDirOption);
    }
    // "COMMAND --help" prints that command's usage to stdout with exit 0; an unknown command with
    // --help goes on to the error at the end.
    if (args.size() > 1 && asksForHelp(args.mid(1)) && commandUsage(out, args, dataDirOption)) {
        return 0;
    }
    if (command == QLatin1String("ports")) {
        for (const QString& p : velmora::app::systemPortLister()()) {
            out << p << '\n';
        }
        // The simulated port's name follows the system's ports, so it is listed even when the
        // system has none.
        out << velmora::app::simulatedPortName() << '\n';
        return 0;
    }
    if (command == QLatin1String("analyse")) {
        // Each command receives the arguments after its own name.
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
    // Anything else prints the full usage to stderr with exit 2.
    return usage(err,
                 command.isEmpty() ? QStringLiteral("no command")
                                   : QStringLiteral("unknown command ") + command,
                 dataDirOption);
}
