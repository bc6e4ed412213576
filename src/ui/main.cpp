/*
 * Program entry: it first checks the raw arguments for help or version, screenshots and text
 * dumping. Each of these needs a different application object or platform before Qt starts;
 * anything else runs the normal window. CommandLine wraps a QCommandLineParser and settles the
 * data folder from --data-dir and the program's surroundings. The normal path builds the services
 * (clock, beeper, prompts, a device factory that shares one simulated head, the keychain) into the
 * Orchestrator and runs FormCreate. It then builds the MainWindow, connects quit requests and exit
 * signals, and runs the event loop. A stall probe writes to a file when --stall-log opens one.
 */
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "app/audiobeeper.h"
#include "app/orchestrator.h"
#include "app/ports.h"
#include "core/datafolder.h"
#include "core/stallprobe.h"
#include "core/systemclock.h"
#include "measure/units.h"
#include "sim/simulatedhead.h"
#include "ui/exitsignals.h"
#include "ui/mainwindow.h"
#include "ui/overlays.h"
#include "ui/probedapplication.h"
#include "ui/qtprompts.h"
#include "ui/quietwindow.h"
#include "ui/screenshots.h"
#include "ui/windowtexts.h"

namespace {

// Whether one of names is among the options (before a "--").
bool hasOption(int argc, char* argv[], std::initializer_list<std::string_view> names) {
    // Starts at 1 to skip the program name. Only whole arguments match, so "velmora -- --help" and
    // a combined "-hv" both give false.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") {
            break;
        }
        if (std::find(names.begin(), names.end(), argument) != names.end()) {
            return true;
        }
    }
    return false;
}

// --help and --version only print: they are answered before the window system
// is touched, so they work without a display.
bool onlyPrints(int argc, char* argv[]) {
    // True also when another option comes alongside: "velmora --simulate -v" still takes this
    // path.
    return hasOption(argc, argv, {"-h", "-?", "--help", "--help-all", "-v", "--version"});
}

// --dump-texts builds the window on the offscreen platform: it must be chosen
// before the application starts.
bool dumpsTexts(int argc, char* argv[]) {
    return hasOption(argc, argv, {"--dump-texts"});
}

// --screenshots builds the window only to take its pictures.
bool takesScreenshots(int argc, char* argv[]) {
    return hasOption(argc, argv, {"--screenshots"});
}

class CommandLine {
  public:
    // QCommandLineParser::addOption stores a copy, so the hidden flags are set before those two
    // options are added; that is also why these two members are not const.
    CommandLine() {
        parser_.addHelpOption();
        parser_.addVersionOption();
        parser_.addOption(simulate_);
        parser_.addOption(dataDir_);
        parser_.addOption(stallLog_);
        parser_.addOption(dumpTexts_);
        parser_.addOption(language_);
        parser_.addOption(unit_);
        screenshots_.setFlags(QCommandLineOption::HiddenFromHelp);
        windowSize_.setFlags(QCommandLineOption::HiddenFromHelp);
        parser_.addOption(screenshots_);
        parser_.addOption(windowSize_);
    }

    // Reads the arguments, answers --help and --version (and errors) by
    // printing and ending the program, and settles the data folder.
    void process(const QCoreApplication& application) {
        // parse() rather than process() first, so the --data-dir value is known when the
        // description naming the data folder is written. process() then prints help with that
        // description.
        parser_.parse(QCoreApplication::arguments());
        dataFolder_ = velmora::core::chooseDataFolder(
            velmora::core::runningProgramFacts(parser_.value(dataDir_)));
        parser_.setApplicationDescription(
            QStringLiteral("Test bench for multirotor drones.\n\n") +
            velmora::ui::AboutPanel::dataFolderText(dataFolder_) +
            QStringLiteral("\nThe program keeps Velmora.ini, Velmora.log and the certificates "
                           "folder there. It is the start folder when that holds a Velmora.ini or "
                           "the program runs from its build folder, else the user's data folder; "
                           "--data-dir chooses another."));
        // process() prints and ends the program on --help, --version or an unknown option or
        // missing value.
        parser_.process(application);
    }

    bool simulate() const { return parser_.isSet(simulate_); }
    QString stallLog() const { return parser_.value(stallLog_); }
    bool dumpTexts() const { return parser_.isSet(dumpTexts_); }
    // The language number given with --language, or nullopt when the value
    // is not 0 or 1 (said on stderr).
    std::optional<int> language() const {
        // The option's default is "0", so leaving it out gives Italian. Values such as "01", " 1"
        // or "2" are refused.
        const QString value = parser_.value(language_);
        if (value == QLatin1String("0") || value == QLatin1String("1")) {
            return value.toInt();
        }
        std::fprintf(stderr, "velmora: --language takes 0 (Italian) or 1 (English), not %s\n",
                     qPrintable(value));
        return std::nullopt;
    }
    QStringList units() const { return parser_.values(unit_); }
    QString screenshotFolder() const { return parser_.value(screenshots_); }
    QString windowSize() const { return parser_.value(windowSize_); }
    const velmora::core::DataFolder& dataFolder() const { return dataFolder_; }

  private:
    QCommandLineParser parser_;
    const QCommandLineOption simulate_{QStringLiteral("simulate"),
                                       QStringLiteral("Start on the simulated measuring head.")};
    const QCommandLineOption dataDir_{
        QStringLiteral("data-dir"),
        QStringLiteral("Keep the configuration, the logbook and the certificates in DIR."),
        QStringLiteral("DIR")};
    const QCommandLineOption stallLog_{
        QStringLiteral("stall-log"),
        QStringLiteral("Write to FILE every time the window was held up for more than 16 ms "
                       "(ms since start, length in ms, the action or timer), and the longest "
                       "at exit."),
        QStringLiteral("FILE")};
    const QCommandLineOption dumpTexts_{
        QStringLiteral("dump-texts"),
        QStringLiteral("Build the window offscreen in the language of --language and the units "
                       "of --unit, print every text it holds as JSON lines {\"name\": ..., "
                       "\"text\": ...} and end, without opening a port or writing a file.")};
    const QCommandLineOption language_{
        QStringLiteral("language"),
        QStringLiteral("With --dump-texts: the language, 0 Italian (the default) or 1 English."),
        QStringLiteral("N"), QStringLiteral("0")};
    const QCommandLineOption unit_{
        QStringLiteral("unit"),
        QStringLiteral("With --dump-texts: choose item INDEX (from 0) of the unit group GROUP "
                       "of the settings tab, e.g. scumf=1; may be repeated."),
        QStringLiteral("GROUP=INDEX")};
    // For reviewing the window's layout in both languages (scripts/screenshots).
    QCommandLineOption screenshots_{
        QStringLiteral("screenshots"),
        QStringLiteral("Save a PNG of every tab in Italian and in English into DIR and end."),
        QStringLiteral("DIR")};
    QCommandLineOption windowSize_{
        QStringLiteral("window-size"),
        QStringLiteral("With --screenshots: the window's size, e.g. 1280x800."),
        QStringLiteral("WxH"), QStringLiteral("1280x800")};
    velmora::core::DataFolder dataFolder_;
};

// Applies one --unit GROUP=INDEX; a group or an index that does not exist is
// said on stderr.
bool chooseUnit(velmora::app::Orchestrator& app, const QString& choice) {
    // "scumf=1" splits into two parts. "scumf", "scumf=" or "a=1=2" give no number or a part count
    // other than two, so the loop never runs and the error is printed.
    const QStringList parts = choice.split(QLatin1Char('='));
    bool isNumber = false;
    const int index = parts.size() == 2 ? parts.at(1).toInt(&isNumber) : -1;
    for (int q = 0; isNumber && q < velmora::measure::kQuantityCount; ++q) {
        const auto quantity = static_cast<velmora::measure::Quantity>(q);
        const velmora::measure::UnitTable& table = velmora::measure::unitTable(quantity);
        // Group names compare without case, so "SCUMF=1" matches too. The index must lie within
        // the group's items.
        if (table.group.compare(parts.at(0), Qt::CaseInsensitive) == 0 && index >= 0 &&
            index < table.items.size()) {
            app.unitControls().choose(quantity, index);
            return true;
        }
    }
    std::fprintf(stderr,
                 "velmora: --unit %s names no unit group item (GROUP=INDEX, e.g. scumf=1)\n",
                 qPrintable(choice));
    return false;
}

// --dump-texts: the window after start-up, in the language and units asked
// for, printed and left at once, so nothing is written at exit.
int dumpTexts(const CommandLine& commandLine, const velmora::core::DataFolder& dataFolder) {
    const std::optional<int> language = commandLine.language();
    // A bad --language ends with 2 before any window is built.
    if (!language) {
        return 2;
    }
    velmora::ui::QuietWindow quiet(dataFolder);
    // The window is shown and its pending events run before the language and units change. After
    // the changes, events run again so the widgets hold the new texts when they are read.
    quiet.window().show();
    QCoreApplication::processEvents();
    quiet.app().lingua(*language);
    for (const QString& choice : commandLine.units()) {
        if (!chooseUnit(quiet.app(), choice)) {
            return 2;
        }
    }
    QCoreApplication::processEvents();
    const QByteArray lines = velmora::ui::windowTextsAsJsonLines(&quiet.window());
    // The bytes go out unchanged and are flushed at once, since the program ends right after.
    std::fwrite(lines.constData(), 1, static_cast<size_t>(lines.size()), stdout);
    std::fflush(stdout);
    return 0;
}

// --screenshots DIR [--window-size WxH]: the pictures of every tab, then the
// end, writing nothing but the pictures.
int takeScreenshots(const CommandLine& commandLine, const velmora::core::DataFolder& dataFolder) {
    const QSize size = velmora::ui::parseWindowSize(commandLine.windowSize());
    // An unreadable size ends with 2 before any window is built; the default is 1280x800.
    if (!size.isValid()) {
        std::fprintf(stderr, "velmora: --window-size takes WIDTHxHEIGHT, e.g. 1280x800, not %s\n",
                     qPrintable(commandLine.windowSize()));
        return 2;
    }
    velmora::ui::QuietWindow quiet(dataFolder);
    const int written = velmora::ui::takeScreenshots(quiet, commandLine.screenshotFolder(), size);
    // Exit code 1 when not one picture was written.
    return written > 0 ? 0 : 1;
}

// Opens the stall log the option names; without the option, or when the file
// cannot be written (said on stderr), the program runs unprobed.
bool openStallLog(const QString& path, QFile& file) {
    // An empty path means --stall-log was not given, since that option has no default.
    if (path.isEmpty()) {
        return false;
    }
    file.setFileName(path);
    // Truncate replaces a log left by an earlier run.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "velmora: cannot write the stall log %s: %s\n",
                     qPrintable(QDir::toNativeSeparators(path)), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    if (onlyPrints(argc, argv)) {
        QCoreApplication application(argc, argv);
        CommandLine().process(application);
        return 0;
    }
    // Screenshots are checked before text dumping, so with both options the screenshots are taken.
    if (takesScreenshots(argc, argv)) {
        QApplication application(argc, argv);
        CommandLine commandLine;
        commandLine.process(application);
        return takeScreenshots(commandLine, commandLine.dataFolder());
    }
    if (dumpsTexts(argc, argv)) {
        // The platform must be in the environment before QApplication is constructed, because it
        // picks its platform plugin then.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication application(argc, argv);
        CommandLine commandLine;
        commandLine.process(application);
        return dumpTexts(commandLine, commandLine.dataFolder());
    }

    velmora::ui::ProbedApplication application(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("velmora"));
    // In place before anything is written, so a signal always finds it.
    velmora::ui::ExitSignals exitSignals;
    CommandLine commandLine;
    commandLine.process(application);
    velmora::core::SystemClock clock;
    // stallFile is declared before stallProbe, so the probe is destroyed before the file it writes
    // to.
    QFile stallFile;
    std::optional<velmora::core::StallProbe> stallProbe;
    if (openStallLog(commandLine.stallLog(), stallFile)) {
        stallProbe.emplace(stallFile, clock);
        application.watch(*stallProbe);
    }
    const velmora::core::DataFolder& dataFolder = commandLine.dataFolder();
    // A data folder that cannot be created is only reported; the program goes on.
    if (!QDir().mkpath(dataFolder.path)) {
        std::fprintf(stderr, "velmora: cannot create the data folder %s\n",
                     qPrintable(QDir::toNativeSeparators(dataFolder.path)));
    }

    // The same simulated head is given to the device factory and, as a plain pointer, to the
    // window. The shared pointer keeps it alive until main returns.
    auto simulatedHead = std::make_shared<velmora::sim::SimulatedHead>();
    velmora::app::AudioBeeper beeper;
    velmora::ui::QtPrompts prompts;
    velmora::server::KeychainStore keychain;
    velmora::app::Orchestrator app(
        velmora::app::Services{clock, beeper, prompts, velmora::app::deviceFactory(simulatedHead),
                               velmora::app::systemPortLister(), dataFolder.path,
                               velmora::app::simulatedPortName(), true, &keychain});
    // With --simulate the simulated port is listed among the serial ports.
    if (commandLine.simulate()) {
        app.serial().setListedVirtualPort(velmora::app::simulatedPortName());
    }
    // FormCreate runs before the window is built from the orchestrator.
    app.FormCreate();

    velmora::ui::MainWindow window(app);
    window.setSimulatedHead(simulatedHead.get());
    // When the window has no AboutPanel, the data folder is not shown there.
    if (auto* about = window.findChild<velmora::ui::AboutPanel*>()) {
        about->setDataFolder(dataFolder);
    }
    prompts.setParent(&window);
    application.nameControls(window);
    // Queued, so the exit is carried out from the event loop after the emitting code has returned.
    // QCoreApplication::exit has no effect before exec() runs the loop.
    QObject::connect(
        &app, &velmora::app::Orchestrator::quitRequested, &application,
        [](int code) { QCoreApplication::exit(code); }, Qt::QueuedConnection);
    velmora::ui::ExitOnSignal exitOnSignal(app);
    QObject::connect(&exitSignals, &velmora::ui::ExitSignals::received, &exitOnSignal,
                     &velmora::ui::ExitOnSignal::onSignal);
    window.showMaximized();
    const int exitCode = QApplication::exec();
    // Called after the event loop ends and while the stall probe and its file still exist.
    application.finishWatching();
    return exitCode;
}
