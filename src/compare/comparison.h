#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "compare/curves.h"
#include "compare/figures.h"
#include "measure/units.h"
#include "runs/tableanalysis.h"

namespace velmora::compare {

inline constexpr int kMostCertificates = 8;

// What a comparison is made with: the bins of each curve and the units every
// value is shown in.
struct Settings {
    int bins = kDefaultBins;
    measure::UnitChoice units;
};

// A certificate's two files as bytes: the summary (".vmr") and the table
// (".vmt") of one base name in one folder. `path` names the certificate as it
// was chosen; the folder tells two of the same name apart.
struct CertificateFiles {
    QString path;
    QString folder;
    QString base;
    QString tablePath;  // names the table in messages
    QByteArray summary;
    QByteArray table;
};

// Reads the pair beside a chosen file (its ".vmr", its ".vmt" or the base
// name): false with the reason (naming the file) when the summary or the table
// is missing or cannot be read. Writes nothing.
bool loadCertificateFiles(const QString& chosen, CertificateFiles* files, QString* problem);

// One certificate of a comparison.
struct CertificateResult {
    QString path;   // as chosen
    QString label;  // the base name, with its folder when another shares it
    bool read = false;
    QString problem;    // why it was not read
    QStringList notes;  // what was read only in part, or is too short to analyse
    QString density;    // the air density (kg/m3) and hovering tolerance (g)
    QString tolerance;  // the summary recorded, as texts
    int rows = 0;       // the history rows read
    runs::AnalysisFigures analysis;
    FigureValues figures;
    Curves curves;
    int skippedRows = 0;
};

// Analyses one certificate's files: the analysis with the density and
// tolerance its summary recorded, the figures and curves in the selected
// units. Runs on any thread.
CertificateResult analyseCertificate(const CertificateFiles& files, const Settings& settings);

// The unit symbols of a comparison, without brackets ("grF", "W", "grF/W").
struct UnitNames {
    QString thrust;
    QString power;
    QString current;
    QString efficiency;
    QString time;
};
UnitNames unitNames(const measure::UnitChoice& units);

// The certificates side by side; the first is the reference.
struct Comparison {
    QList<CertificateResult> certificates;
    Settings settings;

    // The certificates that were read.
    QList<const CertificateResult*> readOnes() const;
};

// Reads and analyses each chosen certificate in turn (at most
// kMostCertificates are taken) and labels them. Runs on any thread.
Comparison compareCertificates(const QStringList& paths, const Settings& settings);
// The same from files already in hand.
Comparison compareFiles(const QList<CertificateFiles>& files, const Settings& settings);
// Gives each certificate its label: its base name (the label it holds), and
// where two share one, their folders too.
void labelCertificates(QList<CertificateResult>& certificates, const QList<QString>& folders);

}  // namespace velmora::compare
