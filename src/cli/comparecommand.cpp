/*
 * Implements the compare command and the JSON it prints. The arguments are parsed into options,
 * the certificates are compared, and each unreadable one is reported on stderr. Only when all were
 * read are the optional CSV and then PDF written, and the JSON printed last. The command makes its
 * own offscreen GUI application and applies the chosen language before comparing.
 */
#include "comparecommand.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

#include "cli/analysecommand.h"
#include "cli/commonoptions.h"
#include "compare/comparisonexport.h"
#include "core/language.h"
#include "core/offscreen.h"

namespace velmora::cli {

namespace {

// Defaults apply when an option is absent: language 0, the library's default bin count, and empty
// csv and pdf paths, meaning that file is not written.
struct CompareOptions {
    QStringList certificates;
    int bins = compare::kDefaultBins;
    int language = 0;
    QString csv;
    QString pdf;
};

// An empty text when the arguments are good, else what is wrong with them.
QString parseCompareOptions(const QStringList& args, CompareOptions* o) {
    // An option given last with no value after it falls to the unknown-argument error; any word
    // not starting with -- is a certificate path, kept in the order given.
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--bins") && hasValue) {
            bool ok = false;
            o->bins = args.at(++i).toInt(&ok);
            // Zero, a negative number or text that is not a whole number is refused, e.g. "--bins
            // 0" returns the range message.
            if (!ok || o->bins < 1 || o->bins > compare::kMostBins) {
                return QStringLiteral("--bins takes a whole number from 1 to %1")
                    .arg(compare::kMostBins);
            }
        } else if (a == QLatin1String("--language") && hasValue) {
            const std::optional<int> chosen = parseLanguage(args.at(++i));
            if (!chosen) {
                return QLatin1String(kLanguageProblem);
            }
            o->language = *chosen;
        } else if (a == QLatin1String("--csv") && hasValue) {
            o->csv = args.at(++i);
        } else if (a == QLatin1String("--pdf") && hasValue) {
            o->pdf = args.at(++i);
        } else if (!a.startsWith(QLatin1String("--"))) {
            o->certificates.append(a);
        } else {
            return QStringLiteral("unknown or incomplete argument: ") + a;
        }
    }
    // The count checks run after the loop, so an argument error is reported before a wrong number
    // of certificates.
    if (o->certificates.isEmpty()) {
        return QStringLiteral("compare needs 1 to %1 certificates").arg(compare::kMostCertificates);
    }
    if (o->certificates.size() > compare::kMostCertificates) {
        return QStringLiteral("compare takes at most %1 certificates")
            .arg(compare::kMostCertificates);
    }
    return {};
}

QJsonArray curveJson(const compare::Curve& curve, const char* xKey, const char* yKey) {
    QJsonArray points;
    for (const compare::CurvePoint& p : curve) {
        points.append(QJsonObject{{QLatin1String(xKey), p.x},
                                  {QLatin1String(yKey), p.y},
                                  {QStringLiteral("rows"), p.rows}});
    }
    return points;
}

int compareAndWrite(const CompareOptions& options, QTextStream& out, QTextStream& err) {
    compare::Settings settings;
    settings.bins = options.bins;
    const compare::Comparison comparison =
        compare::compareCertificates(options.certificates, settings);
    bool refused = false;
    // Every certificate is checked rather than stopping at the first failure, so all unreadable
    // paths and all notes reach stderr before the exit code is chosen.
    for (const compare::CertificateResult& c : comparison.certificates) {
        if (!c.read) {
            err << "velmora-cli: " << c.path << ": " << c.problem << '\n';
            refused = true;
        }
        for (const QString& note : c.notes) {
            err << "velmora-cli: " << c.path << ": " << note << '\n';
        }
    }
    if (refused) {
        return 1;
    }
    QString error;
    // If the CSV cannot be written, the PDF is not attempted and nothing goes to stdout.
    if (!options.csv.isEmpty() && !compare::writeFiguresCsv(comparison, options.csv, &error)) {
        err << "velmora-cli: " << error << '\n';
        return 1;
    }
    if (!options.pdf.isEmpty() && !compare::writeComparisonPdf(comparison, options.pdf, &error)) {
        err << "velmora-cli: " << error << '\n';
        return 1;
    }
    out << QJsonDocument(comparisonJson(comparison)).toJson(QJsonDocument::Indented);
    return 0;
}

}  // namespace

QJsonObject comparisonJson(const compare::Comparison& comparison) {
    QJsonArray certificates;
    // Only certificates that were read are listed. Each curve's point keys name what it plots,
    // e.g. efficiency points are {thrust, efficiency, rows}.
    for (const compare::CertificateResult* c : comparison.readOnes()) {
        using namespace compare;
        const QJsonObject curves{
            {QStringLiteral("power"), curveJson(c->curves[PowerCurve], "power", "thrust")},
            {QStringLiteral("current"), curveJson(c->curves[CurrentCurve], "current", "thrust")},
            {QStringLiteral("efficiency"),
             curveJson(c->curves[EfficiencyCurve], "thrust", "efficiency")},
            {QStringLiteral("time"), curveJson(c->curves[TimeCurve], "time", "thrust")}};
        certificates.append(QJsonObject{{QStringLiteral("file"), c->path},
                                        {QStringLiteral("analysis"), analysisJson(c->analysis)},
                                        {QStringLiteral("curves"), curves},
                                        {QStringLiteral("skipped_rows"), c->skippedRows}});
    }
    // The unit names come from the comparison's settings, so one set describes every certificate's
    // figures.
    const compare::UnitNames u = compare::unitNames(comparison.settings.units);
    const QJsonObject units{{QStringLiteral("thrust"), u.thrust},
                            {QStringLiteral("power"), u.power},
                            {QStringLiteral("current"), u.current},
                            {QStringLiteral("efficiency"), u.efficiency},
                            {QStringLiteral("time"), u.time}};
    return {{QStringLiteral("certificates"), certificates}, {QStringLiteral("units"), units}};
}

int runCompareCommand(int argc, char* argv[]) {
    // Called before the application object is made, since the PDF needs a GUI application for
    // fonts but no screen is used.
    core::drawWithoutScreen();
    QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    // --data-dir is removed only so it is not taken for a certificate; mid(1) then skips the word
    // "compare".
    QStringList args = QCoreApplication::arguments().mid(1);
    takeDataDirOption(args);
    CompareOptions options;
    const QString problem = parseCompareOptions(args.mid(1), &options);
    if (!problem.isEmpty()) {
        err << "velmora-cli: " << problem << '\n';
        return 2;
    }
    // The chosen language, 0 without --language, is applied before the comparison is made.
    core::Language shownIn;
    shownIn.apply(options.language);
    return compareAndWrite(options, out, err);
}

}  // namespace velmora::cli
