// velmora-refserver: the maker's two endpoints on 127.0.0.1, for trying the
// program's server link and for tests. Prints its address on the first line.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <csignal>

#include "refserver/referenceserver.h"

// Parses the options, loads any accounts file, and copies the options into the server's script. It
// then listens on the loopback address and prints the URL as the only line on standard output,
// logs each request path to standard error, and runs until SIGINT or SIGTERM.
int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-refserver"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A reference web server for Velmora on 127.0.0.1: /checklogin.asp and /send.asp.\n"
        "Uploads are stored decoded as STORE/<server name>/<file name>."));
    parser.addHelpOption();
    // With 0 the system picks a free port, and the printed URL shows which one was chosen.
    const QCommandLineOption port({QStringLiteral("p"), QStringLiteral("port")},
                                  QStringLiteral("Port to listen on (0: a free one)."),
                                  QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption accounts(
        QStringLiteral("accounts"),
        QStringLiteral("Accounts file: user, password, code a line (tab-separated)."),
        QStringLiteral("FILE"));
    const QCommandLineOption store(QStringLiteral("store"),
                                   QStringLiteral("Folder for the uploaded files."),
                                   QStringLiteral("DIR"));
    // The login reply pads this to two digits: 7 is sent as "07".
    const QCommandLineOption version(QStringLiteral("offer-version"),
                                     QStringLiteral("Newest program version the login offers."),
                                     QStringLiteral("N"), QStringLiteral("50"));
    const QCommandLineOption loginReply(QStringLiteral("login-reply"),
                                        QStringLiteral("Answer every login with this text."),
                                        QStringLiteral("TEXT"));
    const QCommandLineOption sendReply(QStringLiteral("send-reply"),
                                       QStringLiteral("Answer every upload with this text."),
                                       QStringLiteral("TEXT"));
    const QCommandLineOption status(QStringLiteral("status"),
                                    QStringLiteral("Answer with this HTTP status (an error page "
                                                   "when not 200)."),
                                    QStringLiteral("CODE"), QStringLiteral("200"));
    // -1 equals ReferenceServer::kNever, which keeps the connection open with no answer.
    const QCommandLineOption delay(QStringLiteral("delay-ms"),
                                   QStringLiteral("Answer after this many ms; -1 never answers."),
                                   QStringLiteral("MS"), QStringLiteral("0"));
    const QCommandLineOption endless(
        QStringLiteral("endless-reply"),
        QStringLiteral("After the reply text, send it again and again: the body never ends."));
    const QCommandLineOption trickle(QStringLiteral("trickle-ms"),
                                     QStringLiteral("Send the body one byte every MS ms."),
                                     QStringLiteral("MS"), QStringLiteral("0"));
    parser.addOptions(
        {port, accounts, store, version, loginReply, sendReply, status, delay, endless, trickle});
    parser.process(application);

    QTextStream err(stderr);
    velmora::refserver::ReferenceServer server;
    // Accounts are read only when the option is given. A bad file stops the program with exit
    // status 1 and the message from loadAccounts, which names the offending line.
    if (parser.isSet(accounts)) {
        QString error;
        if (!server.loadAccounts(parser.value(accounts), &error)) {
            err << "velmora-refserver: " << error << '\n';
            return 1;
        }
    }
    // Without --store the value is empty, and uploads are then only recorded in memory.
    server.setStoreFolder(parser.value(store));
    auto& script = server.script();
    // Text that is not a number reads as 0 for each of these integer settings.
    script.version = parser.value(version).toInt();
    script.status = parser.value(status).toInt();
    script.delayMs = parser.value(delay).toInt();
    script.endless = parser.isSet(endless);
    script.trickleMs = parser.value(trickle).toInt();
    // Left unset, the optional stays empty, and the server computes its replies from the form.
    if (parser.isSet(loginReply)) {
        script.loginReply = parser.value(loginReply).toUtf8();
    }
    if (parser.isSet(sendReply)) {
        script.sendReply = parser.value(sendReply).toUtf8();
    }
    if (!server.listenLocal(quint16(parser.value(port).toUInt()))) {
        err << "velmora-refserver: cannot listen on 127.0.0.1 port " << parser.value(port) << '\n';
        return 1;
    }
    QTextStream out(stdout);
    // Qt::endl flushes, so a parent process reading standard output gets the URL as soon as the
    // server listens.
    out << server.url() << Qt::endl;
    // Request paths go to standard error, which keeps standard output to the single URL line.
    QObject::connect(&server, &velmora::refserver::ReferenceServer::requestReceived,
                     [&err](const QString& path) { err << "request " << path << Qt::endl; });
    // Both handlers end the event loop with status 0, so exec returns normally.
    std::signal(SIGINT, [](int) { QCoreApplication::exit(0); });
    std::signal(SIGTERM, [](int) { QCoreApplication::exit(0); });
    return QCoreApplication::exec();
}
