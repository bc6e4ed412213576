#include "reportcommand.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "app/orchestrator.h"
#include "cli/commonoptions.h"
#include "core/batchprompts.h"
#include "core/offscreen.h"
#include "core/systemclock.h"
#include "files/inifile.h"
#include "render/pdffile.h"
#include "render/picturefile.h"
#include "render/reportpainter.h"
#include "report/chartpage.h"
#include "report/reportpictures.h"
#include "report/resultcharts.h"

namespace velmora::cli {

namespace {

// The step of a certificate's load that reports on its table.
constexpr int kTableNotice = 80;

struct ReportOptions {
    QString certificate;
    QString output;
    // Without --language, the configuration's.
    std::optional<int> language;
    bool charts = false;
    QString dataFolder;
};

// An empty text when the arguments are good, else what is wrong with them.
QString parseReportOptions(const QStringList& args, ReportOptions* o) {
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--language") && i + 1 < args.size()) {
            o->language = parseLanguage(args.at(++i));
            if (!o->language) {
                return QLatin1String(kLanguageProblem);
            }
        } else if (a == QLatin1String("--charts")) {
            o->charts = true;
        } else if (!a.startsWith(QLatin1String("--")) && o->certificate.isEmpty()) {
            o->certificate = a;
        } else if (!a.startsWith(QLatin1String("--")) && o->output.isEmpty()) {
            o->output = a;
        } else {
            return QStringLiteral("unknown or incomplete argument: ") + a;
        }
    }
    return o->output.isEmpty() ? QStringLiteral("report needs a certificate and the PDF to write")
                               : QString();
}

// The settings of the data folder's Velmora.ini, as the window reads them at
// start (the certifier, the units, the language); the file is not written.
// Without a readable file the report goes on with the defaults, and says so.
void readConfiguration(app::Orchestrator& app, const QString& folder, QTextStream& err) {
    const QString path = QDir(folder).filePath(QStringLiteral("Velmora.ini"));
    const QString found = files::BenchConfig::findCaseInsensitive(path);
    files::IniFile ini;
    if (found.isEmpty()) {
        err << "velmora-cli: no configuration " << QDir::toNativeSeparators(path)
            << ": the certifier lines stay empty\n";
    } else if (!ini.load(found)) {
        err << "velmora-cli: " << ini.error() << ": the certifier lines stay empty\n";
    } else {
        app.config().read(ini);
    }
}

int writeReport(const ReportOptions& o, QTextStream& out, QTextStream& err) {
    core::SystemClock clock;
    core::SilentBeeper beeper;
    core::BatchPrompts prompts(
        [&err](const QString& text) { err << "velmora-cli: " << text << '\n'; });
    app::Orchestrator app(app::Services{clock,
                                        beeper,
                                        prompts,
                                        {},
                                        [] { return QStringList(); },
                                        QFileInfo(o.certificate).absolutePath(),
                                        QString(),
                                        false,
                                        nullptr,
                                        false});
    readConfiguration(app, o.dataFolder, err);
    app.lingua(o.language.value_or(app.bench().TIPOLINGUA));
    QString error;
    if (!loadReportJob(app, o.certificate, &error)) {
        err << "velmora-cli: " << error << '\n';
        return 1;
    }
    app.analysis().DataAnalysis();

    render::PdfFile file(o.output);
    const core::TextGrid& history = app.grids()[QStringLiteral("Gstorico")];
    const measure::Units& units = app.engine().units();
    if (!file.open(report::Captions::current().title, &error)) {
        err << "velmora-cli: " << error << '\n';
        return 1;
    }
    report::ReportDocument document = report::ReportDocument::build(
        app.fields(), history, units, file.pageWidth(), render::reportMetrics());
    // The pictures are named as the window names them: in the data folder.
    document.placePictures(report::firstPagePictures(app.fields(), o.dataFolder));
    for (const QString& problem : render::pictureProblems(document.page(0))) {
        err << "velmora-cli: " << problem << ": the report is printed without it\n";
    }
    if (o.charts) {
        document.appendPage(report::chartPage(
            report::buildResultCharts(history, app.fields(), units), file.pageWidth()));
    }
    const int pages = document.pageCount();
    if (!render::writeReportPdf(std::move(document), file, &error)) {
        err << "velmora-cli: " << error << '\n';
        return 1;
    }
    out << QJsonDocument(QJsonObject{{QStringLiteral("pages"), pages}})
               .toJson(QJsonDocument::Compact)
        << '\n';
    return 0;
}

}  // namespace

bool loadReportJob(app::Orchestrator& app, const QString& certificate, QString* error) {
    // Loaded as "Leggi dati" loads it: the summary, the table of the same name, SetDrone.
    const QFileInfo info(certificate);
    const QString folder = info.absolutePath();
    app.bench().CURRENTDIR = folder;
    app.fields().setText(QStringLiteral("PathFilesCertificati"),
                         QDir::toNativeSeparators(folder + QLatin1Char('/')));
    // The table's notice says why it was not read: missing, or refused.
    QString tableProblem;
    const QMetaObject::Connection notices =
        QObject::connect(&app.certificates(), &cert::Certificates::notice,
                         [&tableProblem](int percent, const QString&, const QString& detail, int) {
                             if (percent == kTableNotice) {
                                 tableProblem = detail;
                             }
                         });
    const bool read = app.certificates().loadChosen(info.absoluteFilePath());
    QObject::disconnect(notices);
    if (!read) {
        *error = QStringLiteral("cannot read the certificate: ") + certificate;
        return false;
    }
    // A report without its test's rows would print an empty test as done.
    if (!app.certificates().tableRead()) {
        *error = QStringLiteral("the certificate's table was not read: ") +
                 (tableProblem.isEmpty() ? certificate : tableProblem);
        return false;
    }
    return true;
}

int runReportCommand(int argc, char* argv[]) {
    core::drawWithoutScreen();
    QGuiApplication application(argc, argv);
    // Named as the window is, so both find the same user data folder.
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    ReportOptions options;
    QStringList args = QCoreApplication::arguments().mid(1);
    options.dataFolder = dataFolder(takeDataDirOption(args)).path;
    const QString problem = parseReportOptions(args.mid(1), &options);
    if (!problem.isEmpty()) {
        err << "velmora-cli: " << problem << '\n';
        return 2;
    }
    return writeReport(options, out, err);
}

}  // namespace velmora::cli
