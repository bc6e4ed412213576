#pragma once

#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QTextStream>
#include <memory>

#include "app/orchestrator.h"
#include "measure/cutoff.h"

namespace velmora::sim {
class SimulatedHead;
}

namespace velmora::cli {

// `velmora-cli monitor`: runs the link and the orchestrator of the program
// without a window and prints one JSON object per line for every good
// measurement frame (with the bench state) and every link event.
class Monitor : public QObject {
    Q_OBJECT
  public:
    struct Options {
        QString port;  // a device path, or empty with simulate
        bool simulate = false;
        int seconds = 0;  // 0: until interrupted
        QStringList commands;
        // Cut-offs besides those of the configuration, and the frames in a
        // row before one fires (0: the configuration's).
        QList<measure::CutOffLimit> cutOffs;
        int cutOffFrames = 0;
        // Console commands typed into the simulated head at a second from the start.
        struct Console {
            QString command;
            double seconds = 0;
        };
        QList<Console> consoles;
    };

    // head: the simulated head the console commands go to, when simulating.
    Monitor(app::Orchestrator& app, Options options, QTextStream& out,
            sim::SimulatedHead* head = nullptr, QObject* parent = nullptr);
    // Starts the program's link; false when the port asked for could not be
    // opened.
    bool start();

  private:
    void print(QJsonObject object);
    void connectEvents();
    void scheduleConsole();

    app::Orchestrator& app_;
    Options options_;
    QTextStream& out_;
    sim::SimulatedHead* head_;
    bool commandsSent_ = false;
};

// Parses the monitor's arguments; an error text when they do not fit.
QString parseMonitorOptions(const QStringList& args, Monitor::Options* options);

}  // namespace velmora::cli
