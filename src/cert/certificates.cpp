/*
 * Saves and loads a certificate as a pair of files in the certificates folder, with progress
 * posted through the `notice` signal. SalvataggioProva refuses during a test or while the worker
 * is busy. It asks for a name, checks it, confirms replacement of an existing pair, creates the
 * folder and stores the new name, and only then does writePair copy the job and write both files
 * on the worker. Back on this thread, the Apply step sets the history counter. It then either
 * restores the previous name or goes on to afterPair, which saves the configuration and, while
 * connected, starts the upload. The name field, tableEncoding_ and the bench state are shared with
 * the loading code.
 */
#include "certificates.h"

#include <QDir>
#include <QFileInfo>

#include "cert/certnames.h"
#include "cert/pairsnapshot.h"

namespace velmora::cert {

namespace {
// The field holding the base name. It is set before writing so that the summary and the
// configuration carry it, and it is put back when a save fails.
const QString kName = QStringLiteral("NomeFileCertificato");
const QString kFolder = QStringLiteral("PathFilesCertificati");
}  // namespace

// DroneValues posts its notices at 100 percent and logs only when an AddLogbook hook is set. The
// photo list gets folder() as a function, so it always sees the current folder field.
Certificates::Certificates(measure::BenchState& bench, core::FieldStore& fields, core::Grids& grids,
                           const files::BenchConfig& config, Services services, Hooks hooks,
                           QObject* parent)
    : QObject(parent),
      b_(bench),
      fields_(fields),
      grids_(grids),
      services_(services),
      hooks_(std::move(hooks)),
      summary_(fields, grids, config),
      drone_(bench, fields, grids,
             {[this](const QString& title, const QString& detail, int seconds) {
                  done(100, title, detail, seconds);
              },
              [this](const QString& line) {
                  if (hooks_.AddLogbook) {
                      hooks_.AddLogbook(line);
                  }
              },
              // TXTTOINT hands over the whole message.
              [this](const QString& message) { services_.prompts.message(message); }}),
      photos_(grids, services.prompts, [this] { return folder(); }) {}

// An empty field is filled in and stored. With CURRENTDIR "C:/bench" on Windows, the field becomes
// "C:\\bench\\certificati\\", and the value is returned with forward slashes.
QString Certificates::folder() {
    QString path = fields_.text(kFolder);
    if (path.isEmpty()) {
        path = QDir::toNativeSeparators(b_.CURRENTDIR + QStringLiteral("/certificati/"));
        fields_.setText(kFolder, path);
    }
    return QDir::fromNativeSeparators(path);
}

bool Certificates::refusedDuringTest() {
    // Without a testRunning hook, no test counts as running.
    return hooks_.testRunning && hooks_.testRunning();
}

bool Certificates::refusedWhileWorking() {
    return services_.work.refuse();
}

// Always gives Failed. The empty-name case uses only its notice and returns Cancelled.
Certificates::SaveResult Certificates::notSaved(const QString& reason) {
    done(100, tr("Error in saving data"), reason, 3);
    return SaveResult::Failed;
}

Certificates::SaveResult Certificates::SalvataggioProva(QChar kind) {
    if (refusedDuringTest()) {
        done(100, tr("Cannot save the data during the test"), QString(), 3);
        return SaveResult::Refused;
    }
    if (refusedWhileWorking()) {
        return SaveResult::Refused;
    }
    if (!b_.CURRENTDIR.isEmpty()) {
        QDir::setCurrent(b_.CURRENTDIR);
    }
    const QDir dir(folder());
    // The stored name is offered as the default answer and is restored if writing fails or cannot
    // start.
    const QString previous = fields_.text(kName);
    const auto answer = services_.prompts.inputText(tr("Saving data"), tr("File name"), previous);
    if (!answer) {
        done(100, tr("Error in saving data"), tr("Saving cancelled"), 3);
        return SaveResult::Cancelled;
    }
    const QString name = *answer;
    if (name.isEmpty()) {
        notSaved(tr("No file name given: nothing was written"));
        return SaveResult::Cancelled;
    }
    if (const QString problem = plainNameProblem(name); !problem.isEmpty()) {
        return notSaved(tr("Invalid file name %1: %2").arg(name, problem));
    }
    done(10, tr("Saving"), QString(), 3);
    const QString summaryPath = dir.filePath(name + QStringLiteral(".vmr"));
    const QString tablePath = dir.filePath(name + QStringLiteral(".vmt"));
    // Either file of the pair already existing is enough to ask before replacing.
    if (QFileInfo::exists(summaryPath) || QFileInfo::exists(tablePath)) {
        if (!services_.prompts.askYesNo(
                tr("Data file name already used"),
                tr("The certificate %1 already exists. Replace it?").arg(name))) {
            done(100, tr("Error in saving data"), QString(), 3);
            return SaveResult::Cancelled;
        }
        done(20, QString(), QString(), 1);
        done(20, tr("Files deleting"), QString(), 3);
    }
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(dir.path())) {
        return notSaved(tr("The certificates folder %1 cannot be created")
                            .arg(QDir::toNativeSeparators(dir.path())));
    }
    // The new name goes into both the summary and the configuration.
    fields_.setText(kName, name);
    return writePair(kind, previous, summaryPath, tablePath);
}

Certificates::SaveResult Certificates::writePair(QChar kind, const QString& previousName,
                                                 const QString& summaryPath,
                                                 const QString& tablePath) {
    // Both progress notices are posted before the worker starts.
    done(30, tr("Summary file saving (.vmr)"), QString(), 3);
    done(50, tr("Table file saving (.vmt)"), QString(), 3);
    // The worker gets the summary's text and the history's cells as they
    // stand now; nothing it touches is shared with this thread.
    const PairSnapshot pair = PairSnapshot::take(summary_, grids_, b_, tableEncoding_);
    emit saving();
    // Stays Running until the Apply step sets it. When the work runs inline, the final outcome is
    // already here by the return below; otherwise Running is returned and `saved` later carries
    // the outcome.
    auto result = std::make_shared<SaveResult>(SaveResult::Running);
    const bool started = services_.work.start(tr("Saving the certificate"), [=, this] {
        QString error;
        bool waiting = false;
        quint16 count = 0;
        // `waiting` marks new files written beside the old ones rather than in their place.
        const bool written = pair.write(summaryPath, tablePath, &count, &error, &waiting);
        return core::BackgroundWork::Apply([=, this] {
            // The count the table announces (a filled last row included).
            b_.PUNTATORESTORICO = count;
            if (!written) {
                // The name goes back to what it was, so the fields do not name a pair that was not
                // written.
                fields_.setText(kName, previousName);
                notSaved(waiting ? tr("The new files were written but wait beside the old ones; "
                                      "they take their place at the next load or save: %1")
                                       .arg(error)
                                 : tr("The files were not written, the previous ones are kept: %1")
                                       .arg(error));
                *result = SaveResult::Failed;
            } else {
                // The pair now on disk was written in this encoding, which later saves keep.
                tableEncoding_ = *pair.tableEncoding;
                *result = afterPair(kind, summaryPath, tablePath);
            }
            emit saved(*result);
        });
    });
    // A worker that refused the job leaves no Apply step and no `saved` signal, so the name is
    // restored here.
    if (!started) {
        fields_.setText(kName, previousName);
        return SaveResult::Refused;
    }
    return *result;
}

Certificates::SaveResult Certificates::afterPair(QChar kind, const QString& summaryPath,
                                                 const QString& tablePath) {
    done(70, tr("Configuration file saving (Velmora.ini)"), QString(), 3);
    // A missing hook counts as a written configuration, and only a negative answer fails. By this
    // point the pair itself is already on disk.
    if (hooks_.saveConfiguration && hooks_.saveConfiguration() < 0) {
        return notSaved(tr("Saving configuration file error"));
    }
    // The one place of the upload: only while connected to the maker's server.
    if (!b_.CONNESSOALSERVER || !hooks_.upload) {
        done(100, tr("Process of saving completed, no saving on the server"), tr("Have a nice day"),
             3);
        return SaveResult::Saved;
    }
    // Saved is returned before the server answers, and the last notice comes from the upload's
    // callback.
    upload(kind, summaryPath, tablePath);
    return SaveResult::Saved;
}

void Certificates::upload(QChar kind, const QString& summaryPath, const QString& tablePath) {
    QString code;
    // The kind letter leads the text. With kind 'S' and customer "Blue Sky", the text becomes
    // "SBlueSkyMMMMMMMM" and is cut to "SBlueSkyM", followed by twelve digits of year, month, day,
    // hour and minute. Progressivo gets "SBlueSkyM", which unlike at start-up includes the kind.
    const QString serverName =
        datetostrf(kind + fields_.text(QStringLiteral("tnomcliente")) + QStringLiteral("MMMMMMMM"),
                   services_.clock.now(), &code);
    fields_.setText(QStringLiteral("Progressivo"), code);
    // One entry per row, so the notices name the row of each photo; a name
    // that is not a plain file of the certificates folder stays empty.
    const core::TextGrid& list = grids_[QStringLiteral("ListaFoto")];
    QStringList photoPaths;
    // Empty rows keep an empty entry, so each index in the list matches its row in the photo grid.
    for (int row = 0; row < PhotoList::kRows; ++row) {
        const QString name = list.cell(0, row);
        photoPaths.append(name.isEmpty() ? QString() : photos_.pathOf(name));
    }
    hooks_.upload(serverName, summaryPath, tablePath, photoPaths, [this] {
        done(100, tr("Process of saving completed"), tr("Have a nice day :)"), 3);
    });
}

}  // namespace velmora::cert
