// Loading, importing and the start-up load of certificates.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "cert/certificates.h"
#include "cert/certnames.h"
#include "cert/pairwriter.h"
#include "core/textencoding.h"
#include "files/tablefile.h"

namespace velmora::cert {

namespace {
const QString kTableTitle = QStringLiteral("Tabella dati Velmora");
const QString kHistory = QStringLiteral("Gstorico");

// The first line of a file in the encoding its bytes show, without its line
// break.
QString firstLine(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // Only the first 512 bytes are decoded, and decodeText picks the encoding from them. If no
    // line break falls within them, indexOf gives -1, and left(-1) keeps the whole decoded start.
    const QString start = core::decodeText(file.read(512)).text;
    return start.left(start.indexOf(QLatin1Char('\n'))).trimmed();
}
}  // namespace

// Messages raised while reading go to the operator's message box. A failed read posts its error at
// 10 percent and returns false, and the caller goes on to the table anyway.
bool Certificates::readSummary(const QString& path) {
    QString error;
    const bool read = summary_.LeggiRiepilogo(
        path, &error, [this](const QString& message) { services_.prompts.message(message); });
    if (!read) {
        done(10, tr("Loading error"), error, 5);
    }
    return read;
}

bool Certificates::readTable(const QString& path, const QString& shownName,
                             std::function<void()> then) {
    // The column count is taken here, before the worker starts, so the worker itself never reaches
    // into the grid.
    const int columns = grids_[kHistory].columns();
    // Cleared first, so tableRead() reads false for as long as the worker runs.
    tableRead_ = false;
    const bool started = services_.work.start(tr("Reading the table"), [=, this] {
        // The read runs off the window's thread. Its result sits in a shared pointer so that the
        // Apply closure can take it by value.
        auto table = std::make_shared<files::TableRead>(files::readTable(path, columns));
        return core::BackgroundWork::Apply([=, this] {
            // Copied out before the table is moved into applyTable below.
            const QString message = table->message;
            tableRead_ = table->read;
            if (tableRead_) {
                // Remembered so that a later save over the same file keeps this encoding without
                // reading the file again.
                tableEncoding_ = {path, table->encoding};
            }
            // applyTable is called whether or not the read succeeded. It hands the history grid
            // and b_.PUNTATORESTORICO what the reader produced.
            files::applyTable(std::move(*table), grids_[kHistory], b_.PUNTATORESTORICO);
            if (!tableRead_) {
                // A refused table says why; a file of another kind gets the general notice.
                done(80, tr("Reading"),
                     message.isEmpty()
                         ? tr("Table data file: %1 is not a table file").arg(shownName)
                         : message,
                     5);
            } else if (!message.isEmpty()) {
                done(80, tr("Reading"), message, 5);
            }
            if (then) {
                then();
            }
        });
    });
    // Run inline, the table has been read by now.
    return started && (services_.work.busy() || tableRead_);
}

bool Certificates::LeggiCertificato(const QString& name, const QString& from) {
    if (name.isEmpty()) {
        done(100, tr("File name missing"), QString(), 3);
        return false;
    }
    if (refusedWhileWorking()) {
        return false;
    }
    // certificateBase drops the folder and a .vmr or .vmt ending, so "D:\\certs\\Test.1.vmr" gives
    // "Test.1". Both files are then looked for in `from`.
    const QString base = certificateBase(name);
    if (const QString problem = plainNameProblem(base); !problem.isEmpty()) {
        done(100, tr("Loading error"), tr("Invalid file name %1: %2").arg(base, problem), 3);
        return false;
    }
    const QDir dir(from);
    fields_.setText(QStringLiteral("NomeFileCertificato"), base);
    done(0, tr("Loading"), tr("File: ") + base, 3);
    // The clearing hook is optional and is skipped when unset.
    if (hooks_.PulisceCampi) {
        hooks_.PulisceCampi();
    }
    photos_.clearPreview();

    const QString summaryName = base + QStringLiteral(".vmr");
    const QString summaryPath = dir.filePath(summaryName);
    const QString tableName = base + QStringLiteral(".vmt");
    const QString tablePath = dir.filePath(tableName);
    // A save cut short leaves its pair to be put in order before it is read.
    if (QString error; !recoverPair(summaryPath, tablePath, &error)) {
        done(5, tr("Loading error"), error, 5);
    }
    bool summaryRead = false;
    // A missing or unreadable summary leaves the return value false but still lets the table be
    // loaded.
    if (!QFileInfo(summaryPath).isFile()) {
        done(10, tr("Loading error"), tr("Summary file: %1 doesn't exist!").arg(summaryName), 5);
    } else if (readSummary(summaryPath)) {
        summaryRead = true;
        done(50, tr("Loading"), tr("Summary file: %1 readed!").arg(summaryName), 3);
    }

    // Without a table file, the completion notices and `loaded` come at once on this thread.
    if (!QFileInfo(tablePath).isFile()) {
        tableRead_ = false;
        done(80, tr("Reading"), tr("Table data file: %1 doesn't exist!").arg(tableName), 5);
        done(100, tr("Reading completed"), QString(), 3);
        emit loaded();
        return summaryRead;
    }
    // With a table file, the completion notice and `loaded` come from the callback once the rows
    // are in place. The return value speaks only for the summary.
    readTable(tablePath, tableName, [this, tableName] {
        if (tableRead_) {
            done(100, tr("Loading"), tr("Table data file: %1 readed!").arg(tableName), 3);
        }
        done(100, tr("Reading completed"), QString(), 3);
        emit loaded();
    });
    return summaryRead;
}

void Certificates::MenuItem11Click() {
    // The test check comes before the busy check, so during a test the operator gets the test
    // notice.
    if (refusedDuringTest()) {
        done(100, tr("Load data is not possible during test"), QString(), 3);
        return;
    }
    if (refusedWhileWorking()) {
        return;
    }
    const auto chosen = services_.prompts.openFileNameIn(
        tr("Load Data"), folder(), tr("Velmora certificate (*.vmr);;All files (*)"));
    if (chosen) {
        loadChosen(*chosen);
    }
}

bool Certificates::loadChosen(const QString& chosen) {
    // The pair is read beside the chosen file.
    const bool read = LeggiCertificato(chosen, QFileInfo(chosen).absolutePath());
    // SetDrone runs even when the summary was not read. It works on the fields as they stand at
    // that moment.
    drone_.SetDrone();
    return read;
}

void Certificates::MenuItem9Click() {
    // The working folder is set before the dialog whenever the configuration names one.
    if (!b_.CURRENTDIR.isEmpty()) {
        QDir::setCurrent(b_.CURRENTDIR);
    }
    if (refusedDuringTest()) {
        done(100, tr("Load data is not possible during test"), QString(), 3);
        return;
    }
    if (refusedWhileWorking()) {
        return;
    }
    const auto chosen = services_.prompts.openFileNameIn(
        tr("Data import"), folder(), tr("Velmora certificate (*.vmr *.vmt);;All files (*)"));
    if (chosen) {
        importFile(*chosen);
    }
}

bool Certificates::importFile(const QString& path) {
    // Checked here too, because importFile can be called without going through the menu.
    if (refusedWhileWorking()) {
        return false;
    }
    const QString shown = QFileInfo(path).fileName();
    // A table file names itself in its first line; anything else must be a
    // summary, or it would empty the customer and drone fields.
    if (firstLine(path) == kTableTitle) {
        return readTable(path, shown, [this] {
            if (tableRead_) {
                emit loaded();
            }
        });
    }
    // Anything that is not a table is loaded as an INI file and must pass isSummary before any
    // field is touched.
    files::IniFile ini;
    if (!ini.load(path) || !SummaryFile::isSummary(ini)) {
        done(100, tr("Loading error"),
             tr("%1 is neither a Velmora summary file nor a table file").arg(shown), 3);
        return false;
    }
    // The summary is read from the INI already loaded, and `loaded` follows at once since no
    // worker is involved.
    summary_.read(ini, [this](const QString& message) { services_.prompts.message(message); });
    emit loaded();
    return true;
}

void Certificates::startUp() {
    // The drone weight comes from the configuration, not from the certificate.
    const double weight = b_.VPESO;
    // The weight's field text is kept along with the bench value, and both are put back after the
    // load.
    const QString weightText = fields_.text(QStringLiteral("tpesodrone"));
    // The drone's derived values as "Leggi dati" leaves them.
    if (LeggiCertificato(b_.NOMECERTIFICATO, folder())) {
        drone_.SetDrone();
    }
    b_.VPESO = weight;
    fields_.setText(QStringLiteral("tpesodrone"), weightText);
    // The customer code is derived only when a customer name was read. For example, "Blue Sky"
    // loses its space, gets eight M's, and is cut to 9 bytes, giving "BlueSkyMM" in Progressivo.
    const QString customer = fields_.text(QStringLiteral("tnomcliente"));
    if (!customer.isEmpty()) {
        QString code;
        datetostrf(customer + QStringLiteral("MMMMMMMM"), services_.clock.now(), &code);
        fields_.setText(QStringLiteral("Progressivo"), code);
    }
    // Runs whether or not the certificate was found.
    photos_.showFirst();
}

}  // namespace velmora::cert
