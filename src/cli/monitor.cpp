#include "monitor.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTimer>

#include "app/statejson.h"
#include "link/fieldnames.h"

namespace velmora::cli {

namespace names = link::names;

QString parseMonitorOptions(const QStringList& args, Monitor::Options* options) {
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
            if (!ok || options->seconds < 0) {
                return QStringLiteral("--seconds takes a whole number of seconds");
            }
        } else if (a == QLatin1String("--send") && hasValue) {
            options->commands.append(args.at(++i));
        } else {
            return QStringLiteral("unknown or incomplete argument: ") + a;
        }
    }
    if (options->simulate == !options->port.isEmpty()) {
        return QStringLiteral("give either --port PATH or --simulate");
    }
    return {};
}

Monitor::Monitor(app::Orchestrator& app, Options options, QTextStream& out, QObject* parent)
    : QObject(parent), app_(app), options_(std::move(options)), out_(out) {
    connectEvents();
}

void Monitor::print(QJsonObject object) {
    object.insert(QStringLiteral("t"), app_.context().clock.tickMs());
    out_ << QJsonDocument(object).toJson(QJsonDocument::Compact) << '\n';
    out_.flush();
}

void Monitor::connectEvents() {
    app::FrameInterpreter& interpreter = app_.interpreter();
    connect(&interpreter, &app::FrameInterpreter::measured, this, [this](QChar kind) {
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
        if (!commandsSent_) {
            commandsSent_ = true;
            for (const QString& command : std::as_const(options_.commands)) {
                app_.sender().Tx(command);
            }
        }
    });
    connect(&app_.watchdog(), &app::LinkWatchdog::headLost, this, [this] {
        print({{QStringLiteral("event"), QStringLiteral("lost")}});
    });
    connect(&app_.fields(), &core::FieldStore::changed, this, [this](const QString& name) {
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
    app_.FormCreate();
    app_.FormActivate();
    if (!options_.port.isEmpty() && app_.serial().HCOM() == nullptr) {
        return false;
    }
    if (options_.seconds > 0) {
        QTimer::singleShot(options_.seconds * 1000, this, [] { QCoreApplication::exit(0); });
    }
    return true;
}

}  // namespace velmora::cli
