/*
 * Implements certificate show and certificate save on a windowless Orchestrator held by Session.
 * Session records every notice that the certificate store and the server link emit, and
 * SavePrompts answers each question with values taken from the command line. show loads a summary
 * file and prints the loaded fields, grids and messages as JSON, even when loading fails. save
 * loads a summary, optionally logs in to a server and runs the save; for a connected save it then
 * waits for the server's answer to the upload. A bad --language exits with 2, and any other error
 * exits with 1.
 */
#include "certificatecommand.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/orchestrator.h"
#include "cli/commonoptions.h"
#include "cli/servercommand.h"
#include "core/systemclock.h"
#include "server/serverprotocol.h"

namespace velmora::cli {

namespace {

// The operator's answers to a save: the name given, Yes or No to a name in
// use; messages are kept.
class SavePrompts final : public core::Prompts {
  public:
    // The answer to every yes/no question, set from --yes and false by default.
    bool askYesNo(const QString&, const QString&) override { return yes; }
    // Always Cancel, so any save, discard or cancel question ends as a cancel.
    core::SaveChoice askSaveDiscardCancel(const QString&, const QString&) override {
        return core::SaveChoice::Cancel;
    }
    // Every text prompt gets the --name value; until that is set, prompts get no answer.
    std::optional<QString> inputText(const QString&, const QString&, const QString&) override {
        return name;
    }
    // No file dialog is ever answered.
    std::optional<QString> openFileName(const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> saveFileName(const QString&, const QString&) override {
        return std::nullopt;
    }
    // Messages are only collected here. save prints them on err after the save, and show adds them
    // to its JSON.
    void message(const QString& text) override { messages.append(text); }

    std::optional<QString> name;
    bool yes = false;
    QStringList messages;
};

// The program without a window, working in one folder.
struct Session {
    // The Services refer to clock, beeper and prompts, which are declared before app and therefore
    // built first.
    explicit Session(const QString& folder)
        : app(app::Services{clock,
                            beeper,
                            prompts,
                            {},
                            [] { return QStringList(); },
                            folder,
                            QString(),
                            false,
                            nullptr,
                            false}) {
        app.bench().CURRENTDIR = folder;
        app.fields().setText(QStringLiteral("PathFilesCertificati"),
                             QDir::toNativeSeparators(folder + QLatin1Char('/')));
        // The save's own notices and those of the server link (the login,
        // the uploads with the server's answers), in the order they come.
        const auto keep = [this](int percent, const QString& title, const QString& detail,
                                 int seconds) {
            // Each notice is kept even when nothing prints it. save sets onNotice only after
            // loading, so notices raised during the load are stored but not echoed.
            notices.append(QJsonObject{{QStringLiteral("percent"), percent},
                                       {QStringLiteral("title"), title},
                                       {QStringLiteral("detail"), detail},
                                       {QStringLiteral("seconds"), seconds}});
            if (onNotice) {
                onNotice(notices.last());
            }
        };
        // Both signals feed the same recorder, so notices from the two sources land in one list in
        // the order they are emitted.
        QObject::connect(&app.certificates(), &cert::Certificates::notice, keep);
        QObject::connect(&app.server(), &server::ServerLink::noticeShown, keep);
    }
    // Loads as "Leggi dati"; false with the reason when the summary was not read.
    bool load(const QString& file, QString* reason) {
        // reason must point to a string, and it is written only on failure.
        if (app.certificates().loadChosen(file)) {
            return true;
        }
        *reason = QStringLiteral("the summary file was not read: ") + file;
        // The loop keeps overwriting, so the detail of the last notice at 10 percent replaces the
        // generic reason.
        for (const QJsonObject& n : notices) {
            if (n.value(QStringLiteral("percent")).toInt() == 10) {
                *reason = n.value(QStringLiteral("detail")).toString();
            }
        }
        return false;
    }

    core::SystemClock clock;
    core::SilentBeeper beeper;
    SavePrompts prompts;
    app::Orchestrator app;
    QList<QJsonObject> notices;
    std::function<void(const QJsonObject&)> onNotice;
};

// Bounds are inclusive, and cell takes the column first; for example, rows(g, 1, 13, 1, 3) gives
// 13 arrays of three cells each.
QJsonArray rows(const core::TextGrid& grid, int firstRow, int lastRow, int firstColumn,
                int lastColumn) {
    QJsonArray out;
    for (int r = firstRow; r <= lastRow; ++r) {
        QJsonArray row;
        for (int c = firstColumn; c <= lastColumn; ++c) {
            row.append(grid.cell(c, r));
        }
        out.append(row);
    }
    return out;
}

QJsonObject shown(Session& s) {
    core::FieldStore& f = s.app.fields();
    QJsonObject fields;
    // The names the summary and drone readers fill, plus the certificate file name.
    QStringList names = cert::SummaryFile::controls() + cert::DroneValues::controls();
    names.append(QStringLiteral("NomeFileCertificato"));
    for (const QString& name : names) {
        // The battery list is shown by the text of its selected item rather than by text().
        fields.insert(name, name == QLatin1String("nvbatt") ? f.selectedText(name) : f.text(name));
    }
    QJsonObject grids;
    for (const char* name : {"BomDrone", "PerditeDrone", "PerditeDrone1", "ListaFoto"}) {
        const core::TextGrid& g = s.app.grids()[QLatin1String(name)];
        // These four grids are dumped whole, from row 0 to rows() - 1.
        grids.insert(QLatin1String(name), rows(g, 0, g.rows() - 1, 0, g.columns() - 1));
    }
    grids.insert(QStringLiteral("DBMEASURES"),
                 rows(s.app.grids()[QStringLiteral("DBMEASURES")], 1, 13, 1, 3));
    QJsonArray messages;
    for (const QJsonObject& n : s.notices) {
        const QString detail = n.value(QStringLiteral("detail")).toString();
        const QString title = n.value(QStringLiteral("title")).toString();
        // A notice with a detail shows as "title | detail"; all notices come before the prompt
        // messages.
        messages.append(detail.isEmpty() ? title : title + QStringLiteral(" | ") + detail);
    }
    for (const QString& m : s.prompts.messages) {
        messages.append(m);
    }
    return {{QStringLiteral("fields"), fields},
            {QStringLiteral("grids"), grids},
            {QStringLiteral("history_rows"), s.app.grids()[QStringLiteral("Gstorico")].rows()},
            {QStringLiteral("messages"), messages}};
}

int show(const QStringList& args, QTextStream& out, QTextStream& err) {
    QString file;
    int language = 0;
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--language") && i + 1 < args.size()) {
            const std::optional<int> chosen = parseLanguage(args.at(++i));
            if (!chosen) {
                err << "velmora-cli: " << kLanguageProblem << '\n';
                return 2;
            }
            language = *chosen;
        } else if (file.isEmpty() && !args.at(i).startsWith(QLatin1String("--"))) {
            // Made absolute so the session folder and the load agree whatever the current
            // directory is.
            file = QFileInfo(args.at(i)).absoluteFilePath();
        } else {
            err << "velmora-cli: unknown or incomplete argument: " << args.at(i) << '\n';
            return 1;
        }
    }
    if (file.isEmpty()) {
        err << "velmora-cli: certificate show needs one summary file\n";
        return 1;
    }
    Session session(QFileInfo(file).absolutePath());
    session.app.lingua(language);
    QString reason;
    const bool read = session.load(file, &reason);
    // The JSON is printed before the failure check, so a failed load still shows what the controls
    // hold.
    out << QJsonDocument(shown(session)).toJson(QJsonDocument::Indented);
    if (!read) {
        err << "velmora-cli: " << reason << '\n';
        return 1;
    }
    return 0;
}

// Where a connected save logs in; no address: the save stays offline.
struct ServerAccount {
    // An empty url means an offline save, and user and password file are then refused.
    QString url;
    QString user;
    QString passwordFile;
    QString password;
};

// Checks the server options and reads the password; the reason when they do
// not fit.
QString readAccount(ServerAccount* account) {
    // Without a url, the options fit only when user and password file are both absent as well.
    if (account->url.isEmpty()) {
        return account->user.isEmpty() && account->passwordFile.isEmpty()
                   ? QString()
                   : QStringLiteral("--user and --password-file need --url");
    }
    if (!server::isServerUrl(account->url)) {
        return QStringLiteral("--url needs an http:// or https:// address with a host");
    }
    if (account->user.isEmpty() || account->passwordFile.isEmpty()) {
        return QStringLiteral(
            "--url needs --user and --password-file (a file, or - for "
            "standard input)");
    }
    QString problem;
    // On failure the password is left empty and problem carries the reason; an empty return means
    // the options fit.
    const std::optional<QString> password = readPasswordFile(account->passwordFile, &problem);
    account->password = password.value_or(QString());
    return problem;
}

// Logs in as F10 does and waits for the server's code.
void logIn(Session& session, const ServerAccount& account) {
    core::FieldStore& fields = session.app.fields();
    server::ServerLink& link = session.app.server();
    fields.setText(server::ServerLink::kAddressField, account.url);
    fields.setText(QStringLiteral("User"), account.user);
    // The password is stored before the click so that the login can use it.
    link.passwords().set(account.user, account.password, false);
    QEventLoop loop;
    // Connected before the click so that an answer arriving later quits the loop.
    QObject::connect(&link, &server::ServerLink::loginDone, &loop, &QEventLoop::quit);
    link.Connex1Click();
    // If the login has already finished inside Connex1Click, loginDone has fired before exec and
    // the loop would never quit. The loop therefore runs only while a login is still running.
    if (link.loginRunning()) {
        loop.exec();
    }
}

int save(const QStringList& args, QTextStream& out, QTextStream& err) {
    ServerAccount account;
    QString from;
    QString folder;
    QString name;
    bool yes = false;
    int language = 0;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--from") && hasValue) {
            from = args.at(++i);
        } else if (a == QLatin1String("--dir") && hasValue) {
            folder = args.at(++i);
        } else if (a == QLatin1String("--name") && hasValue) {
            name = args.at(++i);
        } else if (a == QLatin1String("--language") && hasValue) {
            const std::optional<int> chosen = parseLanguage(args.at(++i));
            if (!chosen) {
                err << "velmora-cli: " << kLanguageProblem << '\n';
                return 2;
            }
            language = *chosen;
        } else if (a == QLatin1String("--yes")) {
            yes = true;
        } else if (a == QLatin1String("--url") && hasValue) {
            account.url = args.at(++i);
        } else if (a == QLatin1String("--user") && hasValue) {
            account.user = args.at(++i);
        } else if (a == QLatin1String("--password-file") && hasValue) {
            account.passwordFile = args.at(++i);
        } else {
            err << "velmora-cli: unknown or incomplete argument: " << a << '\n';
            return 1;
        }
    }
    // --name must appear among the arguments, though its value may be empty.
    if (from.isEmpty() || folder.isEmpty() || !args.contains(QStringLiteral("--name"))) {
        err << "velmora-cli: certificate save needs --from FILE.vmr, --dir DIR and --name NAME\n";
        return 1;
    }
    if (const QString problem = readAccount(&account); !problem.isEmpty()) {
        err << "velmora-cli: " << problem << '\n';
        return 1;
    }
    const QString dir = QFileInfo(folder).absoluteFilePath();
    Session session(dir);
    session.app.lingua(language);
    QString reason;
    if (!session.load(QFileInfo(from).absoluteFilePath(), &reason)) {
        err << "velmora-cli: " << reason << '\n';
        return 1;
    }
    // The prompt answers are set after loading, so the load never sees them.
    session.prompts.name = name;
    session.prompts.yes = yes;
    // From here on, every notice is printed as one compact JSON line and flushed at once.
    session.onNotice = [&out](const QJsonObject& notice) {
        out << QJsonDocument(notice).toJson(QJsonDocument::Compact) << '\n';
        out.flush();
    };
    if (!account.url.isEmpty()) {
        logIn(session, account);
    }
    // A connected save ends when the server has answered its last upload.
    bool uploaded = false;
    QEventLoop uploading;
    // Connected before the save starts, so an upload answered during SalvataggioProva sets
    // uploaded and the wait below is skipped.
    QObject::connect(&session.app.server(), &server::ServerLink::certificateUploaded, &uploading,
                     [&] {
                         uploaded = true;
                         uploading.quit();
                     });
    const auto result = session.app.certificates().SalvataggioProva(QLatin1Char('S'));
    // Waits only for a saved certificate on a connected session whose upload has not been answered
    // yet.
    if (result == cert::Certificates::SaveResult::Saved && session.app.bench().CONNESSOALSERVER &&
        !uploaded) {
        uploading.exec();
    }
    // Collected prompt messages go to err after the save, one per line.
    for (const QString& m : session.prompts.messages) {
        err << m << '\n';
    }
    return result == cert::Certificates::SaveResult::Saved ? 0 : 1;
}

}  // namespace

int runCertificateCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    // value(0) gives an empty string when no arguments are given, which falls through to the
    // error.
    const QString sub = args.value(0);
    if (sub == QLatin1String("show")) {
        return show(args.mid(1), out, err);
    }
    if (sub == QLatin1String("save")) {
        return save(args.mid(1), out, err);
    }
    err << "velmora-cli: certificate needs show or save\n";
    return 1;
}

}  // namespace velmora::cli
