/*
 * Reads certificate pairs, a .vmr summary and a .vmt table with one base name, and analyses each
 * into a CertificateResult for side-by-side comparison. loadCertificateFiles fetches both files'
 * bytes with size caps. analyseCertificate takes the density and tolerance from the summary, reads
 * the table, runs the history analysis and derives figures and curves; a failure at either step
 * leaves read false with a problem text. compareCertificates and compareFiles do this for at most
 * kMostCertificates, in order, keeping each folder, and labelCertificates then uses those folders
 * to tell equal base names apart.
 */
#include "comparison.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "cert/certnames.h"
#include "cert/summaryfile.h"
#include "core/historyrows.h"
#include "files/fileaccess.h"
#include "files/inifile.h"
#include "files/tablefile.h"
#include "link/conversions.h"

namespace velmora::compare {

using measure::Quantity;

namespace {

// Gives tr() the Comparison context, so the messages here are translated under that name.
struct ComparisonTexts {
    Q_DECLARE_TR_FUNCTIONS(Comparison)
};

// A summary is a configuration with the job's data: far below this.
constexpr qint64 kLargestSummary = 4 * 1024 * 1024;
// As the table reader allows.
constexpr qint64 kLargestTable = 32 * 1024 * 1024;
// The row cap handed to historyRowCount.
constexpr int kMostRows = 65535;
// The hovering tolerance the window starts with, for a summary without one.
const QString kDefaultTolerance = QStringLiteral("10");

// Removes brackets from a unit symbol and trims it: "[grF]" becomes "grF".
QString bare(const QString& symbol) {
    QString s = symbol;
    s.remove(QLatin1Char('['));
    s.remove(QLatin1Char(']'));
    return s.trimmed();
}

// The summary's recorded air density and hovering tolerance, or why it is no summary.
bool readSummary(const CertificateFiles& files, CertificateResult* result) {
    files::IniFile ini;
    // Messages name the .vmr path even when the user chose the .vmt file or the base name.
    const QString shown =
        QDir::toNativeSeparators(QDir(files.folder).filePath(files.base + QStringLiteral(".vmr")));
    // Text that does not parse and a file without summary keys get the same message.
    if (!ini.loadText(files.summary) || !cert::SummaryFile::isSummary(ini)) {
        result->problem =
            ComparisonTexts::tr("%1 holds none of the keys of a summary file").arg(shown);
        return false;
    }
    result->density = ini.value(QStringLiteral("Certificate"), QStringLiteral("densita aria"), {});
    result->tolerance =
        ini.value(QStringLiteral("Measure"), QStringLiteral("TolleranzaHovering"), {}).trimmed();
    // An empty or blank tolerance falls back to the window's starting value.
    if (result->tolerance.isEmpty()) {
        result->tolerance = kDefaultTolerance;
    }
    return true;
}

}  // namespace

bool loadCertificateFiles(const QString& chosen, CertificateFiles* files, QString* problem) {
    const QFileInfo info(chosen);
    files->path = chosen;
    files->folder = info.absolutePath();
    files->base = cert::certificateBase(chosen);
    const QDir dir(files->folder);
    // Both paths come from the base name, so choosing either file of the pair finds the other.
    const QString summaryPath = dir.filePath(files->base + QStringLiteral(".vmr"));
    files->tablePath = dir.filePath(files->base + QStringLiteral(".vmt"));
    // The summary is read first, so a missing summary is reported, with readWholeFile's reason,
    // before the table is looked at.
    if (!files::readWholeFile(summaryPath, kLargestSummary, &files->summary, problem)) {
        return false;
    }
    // Existence is tested separately so the message can name both files; readWholeFile then
    // reports any other read failure.
    if (!QFileInfo(files->tablePath).exists()) {
        *problem = ComparisonTexts::tr("The certificate %1 has no table file %2")
                       .arg(QDir::toNativeSeparators(summaryPath),
                            QDir::toNativeSeparators(files->tablePath));
        return false;
    }
    return files::readWholeFile(files->tablePath, kLargestTable, &files->table, problem);
}

CertificateResult analyseCertificate(const CertificateFiles& files, const Settings& settings) {
    CertificateResult result;
    result.path = files.path;
    result.label = files.base;
    if (!readSummary(files, &result)) {
        return result;
    }
    const files::TableRead table = files::readTableBytes(files.table, files.tablePath, 12);
    if (!table.read) {
        result.problem = table.message.isEmpty()
                             ? ComparisonTexts::tr("%1 is not a table file")
                                   .arg(QDir::toNativeSeparators(files.tablePath))
                             : table.message;
        return result;
    }
    // read becomes true once the table is read, even when notes follow: partly read or short
    // histories are still analysed.
    result.read = true;
    if (!table.message.isEmpty()) {
        result.notes.append(table.message);
    }
    // A table without rows is analysed as an empty grid of the same width.
    const core::GridCells history = table.hasRows ? table.cells : core::GridCells(12, 1);
    const int rows = core::historyRowCount(history, table.rowCount, kMostRows);
    // One less than the counted rows, capped by the grid's rows and never below 0: 5 counted in a
    // 5-row grid gives 4, and 0 counted gives 0.
    result.rows = std::max(0, std::min(rows, history.rows()) - 1);
    // The test uses the count before the subtraction, while the note shows result.rows: 2 counted
    // gives the note "holds 1 row(s)".
    if (rows < 3) {
        result.notes.append(ComparisonTexts::tr("%1 holds %n row(s): too few for the analysis",
                                                nullptr, result.rows)
                                .arg(QDir::toNativeSeparators(files.tablePath)));
    }
    result.analysis =
        runs::analyseHistory(history, table.rowCount, result.density, result.tolerance);
    result.figures = figureValues(result.analysis, settings.units);
    // The drone's weight as the analysis takes it: the load on the head at the first row.
    const double weight = link::TXTTOFLOAT(history.cell(2, 1)).value;
    HistoryCurves curves = historyCurves(history, rows, weight, settings.units,
                                         std::clamp(settings.bins, 1, kMostBins));
    result.curves = std::move(curves.curves);
    result.skippedRows = curves.skippedRows;
    if (result.skippedRows > 0) {
        result.notes.append(ComparisonTexts::tr("%n row(s) without a number left out of the curves",
                                                nullptr, result.skippedRows));
    }
    return result;
}

UnitNames unitNames(const measure::UnitChoice& units) {
    UnitNames n;
    n.thrust = bare(units.symbol(Quantity::Force));
    n.power = bare(units.symbol(Quantity::Power));
    n.current = bare(units.symbol(Quantity::Current));
    n.efficiency = n.thrust + QLatin1Char('/') + n.power;
    n.time = QStringLiteral("s");
    return n;
}

// The pointers point into certificates, so they hold only while that list is left unchanged.
QList<const CertificateResult*> Comparison::readOnes() const {
    QList<const CertificateResult*> read;
    for (const CertificateResult& c : certificates) {
        if (c.read) {
            read.append(&c);
        }
    }
    return read;
}

// Labels are gathered first and written afterwards, so the inner comparison always sees the
// original base names.
void labelCertificates(QList<CertificateResult>& certificates, const QList<QString>& folders) {
    QStringList labels;
    for (int i = 0; i < certificates.size(); ++i) {
        const QString base = certificates.at(i).label;
        bool shared = false;
        bool sameFolderName = false;
        for (int j = 0; j < certificates.size(); ++j) {
            if (j != i && certificates.at(j).label == base) {
                shared = true;
                // Set when any other certificate with the same base sits in a folder with the same
                // last name. With /d/a and /d/b, both holding "test", the labels are "a" +
                // separator + "test" and "b" + separator + "test". With /x/run and /y/run they are
                // the whole folder paths plus "test".
                sameFolderName = sameFolderName || QDir(folders.value(j)).dirName() ==
                                                       QDir(folders.value(i)).dirName();
            }
        }
        QString label = base;
        if (shared) {
            // The folder's name, or its whole path where that too is shared.
            const QString folder = sameFolderName ? QDir::toNativeSeparators(folders.value(i))
                                                  : QDir(folders.value(i)).dirName();
            label = folder + QDir::separator() + base;
        }
        labels.append(label);
    }
    for (int i = 0; i < certificates.size(); ++i) {
        certificates[i].label = labels.at(i);
    }
}

Comparison compareFiles(const QList<CertificateFiles>& files, const Settings& settings) {
    Comparison comparison;
    comparison.settings = settings;
    QList<QString> folders;
    // Files beyond kMostCertificates are dropped without a note.
    for (const CertificateFiles& f : files.mid(0, kMostCertificates)) {
        comparison.certificates.append(analyseCertificate(f, settings));
        folders.append(f.folder);
    }
    labelCertificates(comparison.certificates, folders);
    return comparison;
}

Comparison compareCertificates(const QStringList& paths, const Settings& settings) {
    Comparison comparison;
    comparison.settings = settings;
    QList<QString> folders;
    for (const QString& path : paths.mid(0, kMostCertificates)) {
        CertificateFiles files;
        QString problem;
        if (loadCertificateFiles(path, &files, &problem)) {
            comparison.certificates.append(analyseCertificate(files, settings));
        } else {
            // A refused certificate is still added, with its label and problem, so the list keeps
            // one entry per chosen path in order, and folders stays aligned with it by index.
            CertificateResult refused;
            refused.path = path;
            refused.label = cert::certificateBase(path);
            refused.problem = problem;
            comparison.certificates.append(refused);
        }
        // The folder is taken from the path even when loading failed, keeping it aligned with its
        // entry.
        folders.append(QFileInfo(path).absolutePath());
    }
    labelCertificates(comparison.certificates, folders);
    return comparison;
}

}  // namespace velmora::compare
