#include <QApplication>
#include <QCommandLineParser>

#include "app/audiobeeper.h"
#include "app/orchestrator.h"
#include "app/ports.h"
#include "core/systemclock.h"
#include "sim/simulatedhead.h"
#include "ui/mainwindow.h"
#include "ui/qtprompts.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption simulate(QStringLiteral("simulate"),
                                      QStringLiteral("Start on the simulated measuring head."));
    parser.addOption(simulate);
    parser.process(application);

    auto simulatedHead = std::make_shared<velmora::sim::SimulatedHead>();
    velmora::core::SystemClock clock;
    velmora::app::AudioBeeper beeper;
    velmora::ui::QtPrompts prompts;
    velmora::app::Orchestrator app(velmora::app::Services{
        clock, beeper, prompts, velmora::app::deviceFactory(simulatedHead),
        velmora::app::systemPortLister(), QString(), velmora::app::simulatedPortName()});
    if (parser.isSet(simulate)) {
        app.serial().setListedVirtualPort(velmora::app::simulatedPortName());
    }
    app.FormCreate();

    velmora::ui::MainWindow window(app);
    window.setSimulatedHead(simulatedHead.get());
    prompts.setParent(&window);
    QObject::connect(
        &app, &velmora::app::Orchestrator::quitRequested, &application,
        [](int code) { QCoreApplication::exit(code); }, Qt::QueuedConnection);
    window.showMaximized();
    return QApplication::exec();
}
