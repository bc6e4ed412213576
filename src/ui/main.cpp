#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <optional>
#include <string_view>

#include "app/audiobeeper.h"
#include "app/orchestrator.h"
#include "app/ports.h"
#include "core/datafolder.h"
#include "core/stallprobe.h"
#include "core/systemclock.h"
#include "sim/simulatedhead.h"
#include "ui/exitsignals.h"
#include "ui/mainwindow.h"
#include "ui/overlays.h"
#include "ui/probedapplication.h"
#include "ui/qtprompts.h"

namespace {

// --help and --version only print: they are answered before the window system
// is touched, so they work without a display.
bool onlyPrints(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") {
            break;
        }
        if (argument == "-h" || argument == "-?" || argument == "--help" ||
            argument == "--help-all" || argument == "-v" || argument == "--version") {
            return true;
        }
    }
    return false;
}

class CommandLine {
  public:
    CommandLine() {
        parser_.addHelpOption();
        parser_.addVersionOption();
        parser_.addOption(simulate_);
        parser_.addOption(dataDir_);
        parser_.addOption(stallLog_);
    }

    // Reads the arguments, answers --help and --version (and errors) by
    // printing and ending the program, and settles the data folder.
    void process(const QCoreApplication& application) {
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
        parser_.process(application);
    }

    bool simulate() const { return parser_.isSet(simulate_); }
    QString stallLog() const { return parser_.value(stallLog_); }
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
    velmora::core::DataFolder dataFolder_;
};

// Opens the stall log the option names; without the option, or when the file
// cannot be written (said on stderr), the program runs unprobed.
bool openStallLog(const QString& path, QFile& file) {
    if (path.isEmpty()) {
        return false;
    }
    file.setFileName(path);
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

    velmora::ui::ProbedApplication application(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("velmora"));
    // In place before anything is written, so a signal always finds it.
    velmora::ui::ExitSignals exitSignals;
    CommandLine commandLine;
    commandLine.process(application);
    velmora::core::SystemClock clock;
    QFile stallFile;
    std::optional<velmora::core::StallProbe> stallProbe;
    if (openStallLog(commandLine.stallLog(), stallFile)) {
        stallProbe.emplace(stallFile, clock);
        application.watch(*stallProbe);
    }
    const velmora::core::DataFolder& dataFolder = commandLine.dataFolder();
    if (!QDir().mkpath(dataFolder.path)) {
        std::fprintf(stderr, "velmora: cannot create the data folder %s\n",
                     qPrintable(QDir::toNativeSeparators(dataFolder.path)));
    }

    auto simulatedHead = std::make_shared<velmora::sim::SimulatedHead>();
    velmora::app::AudioBeeper beeper;
    velmora::ui::QtPrompts prompts;
    velmora::server::KeychainStore keychain;
    velmora::app::Orchestrator app(
        velmora::app::Services{clock, beeper, prompts, velmora::app::deviceFactory(simulatedHead),
                               velmora::app::systemPortLister(), dataFolder.path,
                               velmora::app::simulatedPortName(), true, &keychain});
    if (commandLine.simulate()) {
        app.serial().setListedVirtualPort(velmora::app::simulatedPortName());
    }
    app.FormCreate();

    velmora::ui::MainWindow window(app);
    window.setSimulatedHead(simulatedHead.get());
    if (auto* about = window.findChild<velmora::ui::AboutPanel*>()) {
        about->setDataFolder(dataFolder);
    }
    prompts.setParent(&window);
    application.nameControls(window);
    QObject::connect(
        &app, &velmora::app::Orchestrator::quitRequested, &application,
        [](int code) { QCoreApplication::exit(code); }, Qt::QueuedConnection);
    velmora::ui::ExitOnSignal exitOnSignal(app);
    QObject::connect(&exitSignals, &velmora::ui::ExitSignals::received, &exitOnSignal,
                     &velmora::ui::ExitOnSignal::onSignal);
    window.showMaximized();
    const int exitCode = QApplication::exec();
    application.finishWatching();
    return exitCode;
}
