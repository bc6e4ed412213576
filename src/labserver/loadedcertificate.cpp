/*
 * Reads one uploaded certificate by running the bench application's own loading and analysis on
 * it. The constructor writes the summary bytes, and the table bytes when given, into dir_'s
 * folder. It then points an app::Orchestrator at that folder and loads the summary there. facts(),
 * shownFields(), charts() and reportPdf() read the resulting fields and history grid. problem_
 * holds why the certificate could not be read fully, and the table-based values are produced only
 * when the table was read.
 */
#include "loadedcertificate.h"

#include <QDir>
#include <QFile>

#include "files/inifile.h"
#include "render/pdffile.h"
#include "render/reportpainter.h"
#include "report/chartpage.h"
#include "report/reportdocument.h"

namespace velmora::labserver {

namespace {

// The summary and the table share this base name, so they sit side by side as certificate.vmr and
// certificate.vmt.
const QString kBase = QStringLiteral("certificate");

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A file that cannot be opened, or a short write, counts as a failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Builds the application's services from this object's clock, beeper and prompts and the given
// folder. The other members get empty, null or false values.
app::Services services(core::Clock& clock, core::Beeper& beeper, core::Prompts& prompts,
                       const QString& folder) {
    return app::Services{clock,  beeper,    prompts, {},      [] { return QStringList(); },
                         folder, QString(), false,   nullptr, false};
}

}  // namespace

// A decimal comma is taken like a point, so "12,5" gives 12.5. Text that does not parse, such as
// "1.234,5", gives no value rather than 0.
std::optional<double> decimalValue(const QString& text) {
    bool ok = false;
    const double value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

LoadedCertificate::LoadedCertificate(const QByteArray& summary, const QByteArray& table,
                                     int language)
    : app_(services(clock_, beeper_, prompts_, dir_.path())) {
    const QString folder = dir_.path();
    const QString summaryPath = QDir(folder).filePath(kBase + QStringLiteral(".vmr"));
    // The table file is written only when table bytes were given. Any failure to write stops here,
    // with problem_ set and nothing loaded.
    if (!dir_.isValid() || !writeFile(summaryPath, summary) ||
        (!table.isEmpty() &&
         !writeFile(QDir(folder).filePath(kBase + QStringLiteral(".vmt")), table))) {
        problem_ = QStringLiteral("no room to read the certificate");
        return;
    }
    // The summary carries the bench's configuration: the certifier, the units.
    files::IniFile ini;
    // The configuration is applied before loading, so the summary is read with its own certifier
    // and units. An unreadable INI leaves the defaults.
    if (ini.loadText(summary)) {
        app_.config().read(ini);
    }
    app_.lingua(language);
    app_.bench().CURRENTDIR = folder;
    app_.fields().setText(QStringLiteral("PathFilesCertificati"),
                          QDir::toNativeSeparators(folder + QLatin1Char('/')));
    summaryRead_ = app_.certificates().loadChosen(summaryPath);
    // The table counts as read only when the summary was read too.
    tableRead_ = summaryRead_ && app_.certificates().tableRead();
    // The checks run in order, so problem_ names the first missing piece. Only a fully read
    // certificate is analysed.
    if (!summaryRead_) {
        problem_ = QStringLiteral("the summary file does not read as a certificate summary");
    } else if (table.isEmpty()) {
        problem_ = QStringLiteral("no table file yet");
    } else if (!tableRead_) {
        problem_ = QStringLiteral("the table file does not read as a certificate table");
    } else {
        app_.analysis().DataAnalysis();
    }
}

CertificateFacts LoadedCertificate::facts() const {
    // fields() is called on a non-const orchestrator, hence the cast. The store is only read here.
    const core::FieldStore& f = const_cast<app::Orchestrator&>(app_).fields();
    auto text = [&f](const char* name) { return f.text(QLatin1String(name)).trimmed(); };
    // The summary facts are always filled in, trimmed. The measured ones stay empty, with samples
    // at 0, unless the table was read.
    CertificateFacts facts{text("tnomcliente"),
                           text("tmarcadrone"),
                           text("tmodellodrone"),
                           text("tseriale"),
                           text("tmisdata"),
                           text("toperatore"),
                           std::nullopt,
                           std::nullopt,
                           {},
                           {},
                           0};
    if (tableRead_) {
        // Example: a spimax of "1,25" gives 1.25, while an empty or non-numeric field leaves
        // maxThrust empty.
        facts.maxThrust = decimalValue(text("spimax"));
        facts.payload = decimalValue(text("paymax"));
        facts.energyWh = text("TEnergiaConsumata");
        facts.duration = text("TDurataProva");
        facts.samples = text("ncamp").toInt();
    }
    return facts;
}

QList<std::pair<QString, QString>> LoadedCertificate::shownFields() const {
    const core::FieldStore& f = const_cast<app::Orchestrator&>(app_).fields();
    static const char* const kShown[] = {
        "tnomcliente", "tindcliente",    "tmarcadrone",    "tmodellodrone", "tseriale",
        "tneliche",    "tdiaeliche",     "tbatttype",      "tcapbattdrone", "tmisdata",
        "tmisora",     "taria",          "tpressione",     "tumidita",      "tdensita",
        "tpesodrone1", "tmisnota",       "ncamp",          "TDurataProva",  "TEnergiaConsumata",
        "Tcapacita",   "Ttensionemedia", "Tcorrentemedia", "Tpotenzamedia", "tivms",
        "spimax",      "paymax",         "PowerIndex",     "PowerIndex1",
    };
    QList<std::pair<QString, QString>> out;
    for (const char* name : kShown) {
        // Every name in kShown is listed in that order, with its text untrimmed, even when the
        // text is empty.
        out.append({QLatin1String(name), f.text(QLatin1String(name))});
    }
    return out;
}

report::ResultCharts LoadedCertificate::charts() const {
    auto& app = const_cast<app::Orchestrator&>(app_);
    // The charts come from the Gstorico history grid together with the fields and the engine's
    // units.
    return report::buildResultCharts(app.grids()[QStringLiteral("Gstorico")], app.fields(),
                                     app.engine().units());
}

std::optional<QByteArray> LoadedCertificate::reportPdf(QString* error) {
    // Without a read table there is no report, and the error is problem_, which says why.
    if (!tableRead_) {
        *error = problem_;
        return std::nullopt;
    }
    // The PDF is written to a file in the certificate's folder, and its bytes are then read back
    // from that file.
    const QString path = QDir(dir_.path()).filePath(QStringLiteral("report.pdf"));
    render::PdfFile file(path);
    if (!file.open(report::Captions::current().title, error)) {
        return std::nullopt;
    }
    const core::TextGrid& history = app_.grids()[QStringLiteral("Gstorico")];
    const measure::Units& units = app_.engine().units();
    report::ReportDocument document = report::ReportDocument::build(
        app_.fields(), history, units, file.pageWidth(), render::reportMetrics());
    // The chart page comes after the report's own pages.
    document.appendPage(report::chartPage(charts(), file.pageWidth()));
    if (!render::writeReportPdf(std::move(document), file, error)) {
        return std::nullopt;
    }
    QFile written(path);
    // Failing to read the written file back reports the file's own error.
    if (!written.open(QIODevice::ReadOnly)) {
        *error = written.errorString();
        return std::nullopt;
    }
    return written.readAll();
}

}  // namespace velmora::labserver
