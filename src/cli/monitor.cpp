/*
 * Runs the bench link without a window and prints each event as one compact JSON line stamped with
 * the clock's milliseconds as "t". parseMonitorOptions fills the options. The constructor wires
 * the orchestrator's signals to printers at once, and start then brings the orchestrator up, adds
 * the own cut-off limits, schedules console commands and arms the end timer. The --send commands
 * go out once, the first time the head is found, and the run ends through QCoreApplication::exit.
 */
#include "monitor.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTimer>

#include "app/statejson.h"
#include "link/conversions.h"
#include "link/fieldnames.h"
#include "sim/operatorconsole.h"

namespace velmora::cli {

namespace names = link::names;

QString parseMonitorOptions(const QStringList& args, Monitor::Options* options) {
    // Repeatable options (--send, --cut-off, --console) append; single ones overwrite, so the last
    // --seconds counts.
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--simulate")) {
            options->simulate = true;
        } else if (a == QLatin1String("--port") && hasValue) {
            options->port = args.at(++i);
        } else if (a == QLatin1String("--seconds") && hasValue) {
            bool ok = false;
            options->seconds = args.at(++i).toInt(&ok);
            // Zero is accepted and means no end timer, since start arms it only for a positive
            // count.
            if (!ok || options->seconds < 0) {
                return QStringLiteral("--seconds takes a whole number of seconds");
            }
        } else if (a == QLatin1String("--send") && hasValue) {
            options->commands.append(args.at(++i));
        } else if (a == QLatin1String("--cut-off") && hasValue) {
            QString error;
            const std::optional<measure::CutOffLimit> limit =
                measure::parseCutOffLimit(args.at(++i), &error);
            if (!limit) {
                return error;
            }
            options->cutOffs.append(*limit);
        } else if (a == QLatin1String("--cut-off-frames") && hasValue) {
            bool ok = false;
            options->cutOffFrames = args.at(++i).toInt(&ok);
            if (!ok || options->cutOffFrames < 1 ||
                options->cutOffFrames > measure::CutOffWatch::kMaxFrames) {
                return QStringLiteral("--cut-off-frames takes a whole number from 1 to %1")
                    .arg(measure::CutOffWatch::kMaxFrames);
            }
        } else if (a == QLatin1String("--console") && hasValue) {
            // "COMMAND@SECONDS", or the command alone for the start.
            const QString text = args.at(++i);
            Monitor::Options::Console console{text, 0};
            // The last @ splits, so "throttle 0.9@3" types "throttle 0.9" at second 3. Text
            // without @ runs at second 0 as given, untrimmed.
            const qsizetype at = text.lastIndexOf(QLatin1Char('@'));
            if (at >= 0) {
                const link::FloatResult seconds = link::TXTTOFLOAT(text.mid(at + 1));
                // A seconds part the conversion flags as an error, or a negative one, refuses the
                // whole option.
                if (seconds.error || seconds.value < 0) {
                    return QStringLiteral("--console takes \"COMMAND[@SECONDS]\": ") + text;
                }
                console = {text.left(at).trimmed(), seconds.value};
            }
            options->consoles.append(console);
        } else {
            return QStringLiteral("unknown or incomplete argument: ") + a;
        }
    }
    // Exactly one source is required: both --simulate and --port, or neither, fail this check.
    if (options->simulate == !options->port.isEmpty()) {
        return QStringLiteral("give either --port PATH or --simulate");
    }
    if (!options->consoles.isEmpty() && !options->simulate) {
        return QStringLiteral("--console types into the simulated head: it needs --simulate");
    }
    return {};
}

Monitor::Monitor(app::Orchestrator& app, Options options, QTextStream& out,
                 sim::SimulatedHead* head, QObject* parent)
    : QObject(parent), app_(app), options_(std::move(options)), out_(out), head_(head) {
    connectEvents();
}

// Takes the object by value so the timestamp can be added; the flush after each line keeps the
// output line by line when it is piped.
void Monitor::print(QJsonObject object) {
    object.insert(QStringLiteral("t"), app_.context().clock.tickMs());
    out_ << QJsonDocument(object).toJson(QJsonDocument::Compact) << '\n';
    out_.flush();
}

void Monitor::connectEvents() {
    app::FrameInterpreter& interpreter = app_.interpreter();
    connect(&interpreter, &app::FrameInterpreter::measured, this, [this](QChar kind) {
        // Frame lines carry the whole bench state, link state and grids, then the event name and
        // the frame's kind character.
        QJsonObject line = app::benchStateJson(app_.bench(), app_.linkState(), app_.grids());
        line.insert(QStringLiteral("event"), QStringLiteral("frame"));
        line.insert(QStringLiteral("kind"), QString(kind));
        print(line);
    });
    connect(&interpreter, &app::FrameInterpreter::rejected, this,
            [this](QChar kind, const QString& why) {
                print({{QStringLiteral("event"), QStringLiteral("rejected")},
                       {QStringLiteral("kind"), QString(kind)},
                       {QStringLiteral("why"), why}});
            });
    connect(&app_.sender(), &link::CommandSender::sent, this, [this](const QString& command) {
        print({{QStringLiteral("event"), QStringLiteral("sent")},
               {QStringLiteral("command"), command}});
    });
    connect(&app_.receiveLoop(), &link::ReceiveLoop::headFound, this, [this] {
        print({{QStringLiteral("event"), QStringLiteral("found")},
               {QStringLiteral("port"), app_.fields().text(names::kStatusPort)}});
        // Keeps the --send commands from going out again if the head is found a second time, e.g.
        // after being lost.
        if (!commandsSent_) {
            commandsSent_ = true;
            for (const QString& command : std::as_const(options_.commands)) {
                app_.sender().Tx(command);
            }
        }
    });
    connect(&app_.safety(), &app::SafetyCutOff::cutOff, this,
            [this](const measure::CutOffTrip& trip) {
                print({{QStringLiteral("event"), QStringLiteral("cut-off")},
                       {QStringLiteral("measure"), measure::watchedName(trip.limit.measure)},
                       {QStringLiteral("value"), trip.value},
                       {QStringLiteral("limit"), trip.limit.limit},
                       {QStringLiteral("frames"), trip.frames}});
            });
    connect(&app_.watchdog(), &app::LinkWatchdog::headLost, this, [this] {
        print({{QStringLiteral("event"), QStringLiteral("lost")}});
    });
    connect(&app_.fields(), &core::FieldStore::changed, this, [this](const QString& name) {
        // Only the info and link status fields are reported, and a field that became empty prints
        // nothing.
        if (name == names::kStatusInfo || name == names::kStatusLink) {
            const QString text = app_.fields().text(name);
            if (!text.isEmpty()) {
                print({{QStringLiteral("event"), QStringLiteral("status")},
                       {QStringLiteral("text"), text}});
            }
        }
    });
}

bool Monitor::start() {
    // The own limits are set between FormCreate and FormActivate, and the port handle is checked
    // only after FormActivate; a null handle with a --port given means the port did not open.
    app_.FormCreate();
    app_.safety().setOwnLimits(options_.cutOffs, options_.cutOffFrames);
    app_.FormActivate();
    if (!options_.port.isEmpty() && app_.serial().HCOM() == nullptr) {
        return false;
    }
    scheduleConsole();
    if (options_.seconds > 0) {
        // The timer takes the Monitor as its context, so it does not fire once the Monitor is
        // gone.
        QTimer::singleShot(options_.seconds * 1000, this, [] { QCoreApplication::exit(0); });
    }
    return true;
}

void Monitor::scheduleConsole() {
    // Console commands need the simulated head, which is given only with --simulate; the parser
    // already refuses --console without it.
    if (head_ == nullptr) {
        return;
    }
    for (const Options::Console& console : std::as_const(options_.consoles)) {
        // Seconds are rounded to whole milliseconds, e.g. 0.0004 becomes 0 and fires as soon as
        // the loop runs; each command runs through a fresh OperatorConsole on the shared head.
        QTimer::singleShot(qRound(console.seconds * 1000), this, [this, console] {
            const QString reply = sim::OperatorConsole(*head_).execute(console.command);
            print({{QStringLiteral("event"), QStringLiteral("console")},
                   {QStringLiteral("command"), console.command},
                   {QStringLiteral("reply"), reply}});
        });
    }
}

}  // namespace velmora::cli
