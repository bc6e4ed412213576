// velmora-server: the lab's certificate server. Benches log in and upload as
// to the maker's server; people browse the certificates on its web pages.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <csignal>

#include "core/offscreen.h"
#include "core/systemclock.h"
#include "labserver/labserver.h"
#include "labserver/usercommands.h"

namespace {

using namespace velmora::labserver;

struct Options {
    QString data;
    QString database;
    QString passwordFile;
    QString listen = QStringLiteral("127.0.0.1");
    quint16 port = 0;
    // The default in MB, rounded down from the server's default byte limit by integer division.
    qint64 maxRequestMb = LabServer::kDefaultMaxRequestBytes / (1024 * 1024);
    QStringList rest;
};

const char* const kUsage =
    "usage: velmora-server --data DIR [--database postgresql://USER@HOST:PORT/DB]\n"
    "                      [--password-file FILE] [--listen ADDR] [--port N]\n"
    "                      [--max-request-mb N]\n"
    "       velmora-server user add NAME --code N [--version V] | user passwd NAME |\n"
    "                      user remove NAME | user list   (with --data or --database)\n"
    "The password of an account is read from standard input; the database's from\n"
    "PGPASSWORD or --password-file. Without --listen the server listens on 127.0.0.1.\n";

// The options wherever they stand; the words that are not options stay in rest.
bool parse(const QStringList& args, Options* o, QString* problem) {
    // Options may stand anywhere, and each one that takes a value consumes the next argument, so
    // "--port 8080" moves i on by two. An option with no value after it falls to the
    // unknown-option branch outside a user command.
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        const bool hasValue = i + 1 < args.size();
        bool ok = true;
        if (a == QLatin1String("--data") && hasValue) {
            o->data = args.at(++i);
        } else if (a == QLatin1String("--database") && hasValue) {
            o->database = args.at(++i);
        } else if (a == QLatin1String("--password-file") && hasValue) {
            o->passwordFile = args.at(++i);
        } else if (a == QLatin1String("--listen") && hasValue) {
            o->listen = args.at(++i);
        } else if (a == QLatin1String("--port") && hasValue) {
            // A number out of range such as 70000 still parses, but ok turns false, so parse
            // returns before the truncated port is used.
            const uint port = args.at(++i).toUInt(&ok);
            ok = ok && port <= 65535;
            o->port = quint16(port);
        } else if (a == QLatin1String("--max-request-mb") && hasValue) {
            // Zero, negatives and non-numbers are refused.
            o->maxRequestMb = args.at(++i).toLongLong(&ok);
            ok = ok && o->maxRequestMb > 0;
        } else if (a.startsWith(QLatin1String("--")) && o->rest.value(0) != QLatin1String("user")) {
            *problem = QStringLiteral("unknown or incomplete option: ") + a;
            return false;
        } else {
            // Plain words are kept for the command. Once the first kept word is "user",
            // unrecognised options such as --code and --version are kept too, for the user command
            // to read.
            o->rest.append(a);
        }
        if (!ok) {
            *problem = QStringLiteral("not a valid value for ") + a;
            return false;
        }
    }
    return true;
}

// Creates the data folder first, then resolves the address from --data or --database. When a
// password file is given, its first line, trimmed, replaces the address's password.
bool openDatabase(const Options& o, LabDatabase& db, QString* error) {
    if (!o.data.isEmpty() && !QDir().mkpath(o.data)) {
        *error = QStringLiteral("cannot create the data folder ") + o.data;
        return false;
    }
    std::optional<DatabaseAddress> address = databaseAddress(o.data, o.database, error);
    if (!address) {
        return false;
    }
    if (!o.passwordFile.isEmpty()) {
        QFile file(o.passwordFile);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read the password file ") + o.passwordFile;
            return false;
        }
        address->password = QString::fromUtf8(file.readLine()).trimmed();
    }
    return db.open(*address, error);
}

}  // namespace

int main(int argc, char* argv[]) {
    velmora::core::drawWithoutScreen();
    QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-server"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments().mid(1);
    // Help is answered before parsing, so it works even beside otherwise invalid options.
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        out << kUsage;
        return 0;
    }
    Options options;
    QString problem;
    if (!parse(args, &options, &problem)) {
        err << "velmora-server: " << problem << '\n' << kUsage;
        // Exit code 2 marks a usage error and 1 a failure while running, the same codes the user
        // command returns.
        return 2;
    }
    LabDatabase db;
    // The database is opened in both modes, so user commands also need --data or --database.
    if (!openDatabase(options, db, &problem)) {
        err << "velmora-server: " << problem << '\n';
        return 1;
    }
    // A first word "user" runs one account command and exits instead of serving.
    if (options.rest.value(0) == QLatin1String("user")) {
        Accounts accounts(db);
        QTextStream input(stdin);
        return runUserCommand(accounts, options.rest.mid(1), input, out, err);
    }
    if (!options.rest.isEmpty()) {
        err << "velmora-server: unknown command: " << options.rest.join(QLatin1Char(' ')) << '\n'
            << kUsage;
        return 2;
    }
    velmora::core::SystemClock clock;
    LabServer server(db, clock);
    // The MB option becomes bytes here; for example, 16 gives 16 × 1024 × 1024 = 16777216.
    server.setMaxRequestBytes(options.maxRequestMb * 1024 * 1024);
    // A --listen text that does not parse gives a null address, which is reported like a failed
    // listen.
    const QHostAddress address(options.listen);
    if (address.isNull() || !server.listenOn(address, options.port)) {
        err << "velmora-server: cannot listen on " << options.listen << " port " << options.port
            << '\n';
        return 1;
    }
    // The server's URL is printed on standard output once it listens.
    out << server.url() << Qt::endl;
    // SIGINT and SIGTERM end the event loop with code 0, so exec returns and the objects above are
    // destroyed normally.
    std::signal(SIGINT, [](int) { QCoreApplication::exit(0); });
    std::signal(SIGTERM, [](int) { QCoreApplication::exit(0); });
    return QCoreApplication::exec();
}
