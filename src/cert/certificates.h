#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "cert/dronevalues.h"
#include "cert/photolist.h"
#include "cert/summaryfile.h"
#include "core/backgroundwork.h"
#include "core/fieldstore.h"
#include "core/grids.h"
#include "core/interfaces.h"
#include "files/benchconfig.h"
#include "files/tablefile.h"
#include "measure/benchstate.h"

namespace velmora::cert {

// Certificates: a test kept as a pair of files in the certificates folder
// (the summary ".vmr" and the table ".vmt"), saved, loaded and imported by
// the operator, loaded again at start-up; with the drone's derived values
// and the photo list.
class Certificates : public QObject {
    Q_OBJECT
  public:
    struct Hooks {
        std::function<bool()> testRunning;
        // Clears the job's fields before a certificate is read.
        std::function<void()> PulisceCampi;
        // Writes "Velmora.ini"; 0 when written.
        std::function<int()> saveConfiguration;
        std::function<void(const QString&)> AddLogbook;
        // Sends a saved certificate to the maker's server under the given
        // name: the summary, the table and the photos of the list's rows
        // (plain names of the certificates folder). Used only while
        // connected; `done` runs after the server's last answer.
        std::function<void(const QString& serverName, const QString& summary, const QString& table,
                           const QStringList& photoPaths, std::function<void()> done)>
            upload;
    };
    struct Services {
        core::Prompts& prompts;
        core::Clock& clock;
        // Writes and reads the files off the window's thread, one at a time.
        core::BackgroundWork& work;
    };
    // Running: the files are being written; `saved` tells the outcome.
    enum class SaveResult { Saved, Refused, Cancelled, Failed, Running };
    Q_ENUM(SaveResult)

    Certificates(measure::BenchState& bench, core::FieldStore& fields, core::Grids& grids,
                 const files::BenchConfig& config, Services services, Hooks hooks,
                 QObject* parent = nullptr);

    // "Salva dati" (kind 'S') and "Richiedi certificato" (kind 'C'). The
    // pair is written on a worker; the configuration, the counter of history
    // rows and the upload follow on this thread once it is written.
    SaveResult SalvataggioProva(QChar kind);
    void MenuItem12Click() { SalvataggioProva(QLatin1Char('S')); }
    void RichiedeCertificatoClick() { SalvataggioProva(QLatin1Char('C')); }
    // "Leggi dati": a summary chosen by the operator, then SetDrone.
    void MenuItem11Click();
    // Loads the pair of the chosen file, from that file's folder, then SetDrone;
    // true when the summary was read.
    bool loadChosen(const QString& chosen);
    // "Importa dati": one file read by the reader its content calls for; true
    // when read, or while a table is being read on the worker.
    void MenuItem9Click();
    bool importFile(const QString& path);
    // Loads the pair of a base name from a folder; true when the summary was
    // read. The summary is read at once, the table on the worker; its rows
    // replace the history in one step once all are read.
    bool LeggiCertificato(const QString& name, const QString& folder);
    // Start-up: the certificate of the configuration, the customer code, the
    // first photo; the drone weight just read from the configuration stays.
    void startUp();
    void SetDrone() { drone_.SetDrone(); }
    // Whether the last load read its table: false when the table was missing
    // or refused (or is still being read on the worker).
    bool tableRead() const { return tableRead_; }

    // The certificates folder, set to "certificati" under the working folder
    // when empty.
    QString folder();
    SummaryFile& summary() { return summary_; }
    PhotoList& photos() { return photos_; }

  signals:
    // A notice for the waiting panel.
    void notice(int percent, const QString& title, const QString& detail, int seconds);
    // A save took its copy of the job; what changes from here on is not in it.
    void saving();
    // The outcome of a save whose files were written on the worker.
    void saved(SaveResult result);
    // A load or an import has put what it read in place (the table too).
    void loaded();

  private:
    void done(int percent, const QString& title, const QString& detail, int seconds) {
        emit notice(percent, title, detail, seconds);
    }
    bool refusedDuringTest();
    SaveResult notSaved(const QString& reason);
    bool refusedWhileWorking();
    SaveResult writePair(QChar kind, const QString& previousName, const QString& summaryPath,
                         const QString& tablePath);
    SaveResult afterPair(QChar kind, const QString& summaryPath, const QString& tablePath);
    // The upload of one save under its server name; the save's last notice
    // comes when the server has answered.
    void upload(QChar kind, const QString& summaryPath, const QString& tablePath);
    bool readSummary(const QString& path);
    // Reads a table on the worker; `then` gets whether it was read.
    bool readTable(const QString& path, const QString& shownName, std::function<void()> then = {});

    measure::BenchState& b_;
    core::FieldStore& fields_;
    core::Grids& grids_;
    Services services_;
    Hooks hooks_;
    SummaryFile summary_;
    DroneValues drone_;
    PhotoList photos_;
    bool tableRead_ = false;
    // The table file last read or written and its encoding, which a save over
    // it keeps without reading it again.
    files::KnownEncoding tableEncoding_;
};

}  // namespace velmora::cert
