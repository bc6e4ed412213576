/*
 * Runs one login or send request against a server from the command line and prints the outcome as
 * a single JSON line. parse checks the arguments into ServerOptions. readPasswordFile takes the
 * password only when parsing succeeded, and both steps report through one problem text, so the
 * first failure is the one printed, with exit 1. runServerCommand then sets up a ServerClient,
 * sends its notices to the error stream, and blocks in a local event loop until the request's
 * callback prints the reply and quits the loop.
 */
#include "servercommand.h"

#include <QEventLoop>
#include <QFile>
#include <cstdio>

#include "measure/benchstate.h"
#include "server/serverclient.h"

namespace velmora::cli {

namespace {

// The parsed arguments; timeoutMs keeps the client's default when --timeout-ms is not given.
struct ServerOptions {
    QString command;
    QString url;
    QString user;
    QString passwordFile;
    QString name;
    QString file;
    int timeoutMs = server::ServerClient::kDefaultTimeoutMs;
};

// The options, or the reason they do not fit.
QString parse(const QStringList& args, ServerOptions* o) {
    // value(0) gives an empty string for an empty list, so no arguments at all end in the "needs
    // login or send" error rather than an out-of-range read.
    o->command = args.value(0);
    if (o->command != QLatin1String("login") && o->command != QLatin1String("send")) {
        return QStringLiteral("server needs login or send");
    }
    const bool send = o->command == QLatin1String("send");
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        // An option that needs a value but comes last falls through to the unknown or incomplete
        // error; for example "login --url" on its own.
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--url") && hasValue) {
            o->url = args.at(++i);
        } else if (a == QLatin1String("--user") && hasValue) {
            o->user = args.at(++i);
        } else if (a == QLatin1String("--password-file") && hasValue) {
            o->passwordFile = args.at(++i);
        } else if (a == QLatin1String("--name") && hasValue && send) {
            o->name = args.at(++i);
        } else if (a == QLatin1String("--timeout-ms") && hasValue) {
            bool ok = false;
            // toInt fails on text that is not a number; "0" or "-5" parse but are refused by the
            // positive check.
            o->timeoutMs = args.at(++i).toInt(&ok);
            if (!ok || o->timeoutMs <= 0) {
                return QStringLiteral("--timeout-ms needs a positive number");
            }
        } else if (send && o->file.isEmpty() && !a.startsWith(QLatin1String("--"))) {
            o->file = a;
        } else {
            return QStringLiteral("unknown or incomplete argument: ") + a;
        }
    }
    // These checks run after the loop in this order, so a bad URL is reported before a missing
    // password file.
    if (!server::isServerUrl(o->url)) {
        return QStringLiteral("--url needs an http:// or https:// address with a host");
    }
    if (o->passwordFile.isEmpty()) {
        return QStringLiteral("--password-file needs a file, or - for standard input");
    }
    if (send && (o->name.isEmpty() || o->file.isEmpty())) {
        return QStringLiteral("send needs --name SERVERNAME and a FILE");
    }
    return {};
}

// Writes a bool as a JSON literal, because the output lines are put together by hand.
const char* flag(bool value) {
    return value ? "true" : "false";
}

}  // namespace

std::optional<QString> readPasswordFile(const QString& path, QString* problem) {
    QFile file;
    // "-" opens standard input through the same QFile, so both sources are read the same way; the
    // comma expression sets the name before opening.
    const bool opened = path == QLatin1String("-")
                            ? file.open(stdin, QIODevice::ReadOnly)
                            : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened) {
        *problem = QStringLiteral("cannot read the password file ") + path;
        return std::nullopt;
    }
    QByteArray line = file.readLine();
    // Strips every trailing line end, so "secret\r\n" becomes "secret".
    while (line.endsWith('\n') || line.endsWith('\r')) {
        line.chop(1);
    }
    if (line.isEmpty()) {
        *problem = QStringLiteral("the password file is empty: nothing is sent");
        return std::nullopt;
    }
    return QString::fromUtf8(line);
}

int runServerCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    ServerOptions o;
    QString problem = parse(args, &o);
    std::optional<QString> password;
    // The password is read only after the arguments passed, so bad arguments never consume
    // standard input.
    if (problem.isEmpty()) {
        password = readPasswordFile(o.passwordFile, &problem);
    }
    if (!problem.isEmpty()) {
        err << "velmora-cli: " << problem << '\n';
        return 1;
    }
    server::ServerClient client;
    client.setAddress(o.url);
    client.setTimeoutMs(o.timeoutMs);
    client.hooks().notice = [&err](int, const QString& title, const QString& detail, int) {
        err << title << (detail.isEmpty() ? QString() : QStringLiteral(" ") + detail) << '\n';
    };
    client.hooks().invalidNumber = [&err](const QString& message) { err << message << '\n'; };
    // password holds a value here: every failure of readPasswordFile set problem, which returned
    // above.
    const server::Credentials who{o.user, *password};
    QEventLoop loop;
    if (o.command == QLatin1String("login")) {
        client.VerificaCredenziali(who, [&](server::LoginReply reply) {
            const server::LoginOutcome outcome =
                server::loginOutcome(reply, measure::BenchState().VERSIONESOFTWAREN);
            out << "{\"code\": " << reply.code << ", \"connected\": " << flag(outcome.connected)
                << ", \"certificates\": " << flag(outcome.certificates)
                << ", \"update\": " << flag(outcome.update) << "}\n";
            loop.quit();
        });
    } else {
        client.SendToServer(who, o.name, o.file, [&](int result) {
            out << "{\"result\": " << result << "}\n";
            loop.quit();
        });
    }
    // Blocks until the request's callback calls quit.
    loop.exec();
    out.flush();
    err.flush();
    // The exit code is 0 whatever the server answered; the answer is only in the printed JSON.
    return 0;
}

}  // namespace velmora::cli
