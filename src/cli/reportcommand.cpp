#include "reportcommand.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "app/orchestrator.h"
#include "core/batchprompts.h"
#include "core/systemclock.h"
#include "render/pdffile.h"
#include "report/chartpage.h"
#include "report/resultcharts.h"

namespace velmora::cli {

namespace {

struct ReportOptions {
    QString certificate;
    QString output;
    int language = 0;
    bool charts = false;
};

// An empty text when the arguments are good, else what is wrong with them.
QString parseReportOptions(const QStringList& args, ReportOptions* o) {
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--language") && i + 1 < args.size()) {
            bool ok = false;
            o->language = args.at(++i).toInt(&ok);
            if (!ok) {
                return QStringLiteral("--language wants 0 or 1");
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
    app.lingua(o.language);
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
    report::ReportDocument document =
        report::ReportDocument::build(app.fields(), history, units, file.pageWidth());
    if (o.charts) {
        document.appendPage(
            report::chartPage(report::buildResultCharts(history, app.fields(), units),
                              document.captions().title, file.pageWidth()));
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
    if (!app.certificates().loadChosen(info.absoluteFilePath())) {
        *error = QStringLiteral("cannot read the certificate: ") + certificate;
        return false;
    }
    return true;
}

int runReportCommand(int argc, char* argv[]) {
    // The report is drawn with fonts but needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    ReportOptions options;
    const QString problem = parseReportOptions(QCoreApplication::arguments().mid(2), &options);
    if (!problem.isEmpty()) {
        err << "velmora-cli: " << problem << '\n';
        return 2;
    }
    return writeReport(options, out, err);
}

}  // namespace velmora::cli
