/*
 * Builds a test world around a Certificates object. It wires in bench state, a field store, named
 * grids and a BenchConfig, with a temporary directory whose "certificati" subfolder is set as the
 * certificates path. The hooks replace side effects with records: counters for clears and
 * configuration saves, a list of logbook lines, and an upload hook that keeps the sent file names
 * and photo paths and stores the completion callback. Every notice Certificates emits is appended
 * to `notices`, and titles() projects their titles for assertions.
 */
#pragma once

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "cert/certgrids.h"
#include "cert/certificates.h"
#include "fakes.h"
#include "files/benchconfig.h"

namespace velmora::cert {

// A notice as the waiting panel would show it.
struct Notice {
    int percent;
    QString title;
    QString detail;
    int seconds;
};

// The world of a certificate: the bench state, the controls, the grids and a
// certificates folder in a temporary directory, with scripted answers.
class CertFixture : public ::testing::Test {
  protected:
    // Members are built in declaration order, so every object certificates receives exists before
    // it. The grids are registered only afterwards. The certificates folder itself is not created,
    // so a save test can check that the save makes it.
    CertFixture()
        : config(state, fields, grids, {}),
          work(false),
          certificates(state, fields, grids, config, {prompts, clock, work}, hooks()) {
        grids.add(QStringLiteral("ParamTesta"), 4, 26);
        grids.add(QStringLiteral("ALLARMPAR"), 4, 8);
        grids.add(QStringLiteral("DBMEASURES"), 4, 14);
        grids.add(QStringLiteral("Gstorico"), 12, 1);
        addCertificateGrids(grids, fields);
        state.CURRENTDIR = dir.path();
        // The path field gets a trailing slash, while folder() and inFolder() build paths without
        // one.
        fields.setText(QStringLiteral("PathFilesCertificati"), folder() + QLatin1Char('/'));
        // Notices are appended in the order they are emitted, so titles() and notices.last()
        // follow the latest calls until a test clears the list.
        QObject::connect(&certificates, &Certificates::notice,
                         [this](int p, const QString& t, const QString& d, int s) {
                             notices.append({p, t, d, s});
                         });
    }

    Certificates::Hooks hooks() {
        Certificates::Hooks h;
        // The flag is read at each call, so a test can set testRunning after construction.
        h.testRunning = [this] { return testRunning; };
        // The hook zeroes the drone weight in both state and field, so a test can tell whether the
        // caller restores it afterwards.
        h.PulisceCampi = [this] {
            ++cleared;
            state.VPESO = 0;
            fields.setText(QStringLiteral("tpesodrone"), QStringLiteral("0"));
        };
        // The default of 0 lets saves complete; a test sets -1 to make the configuration step
        // fail.
        h.saveConfiguration = [this] {
            ++configurationSaves;
            return configurationResult;
        };
        h.AddLogbook = [this](const QString& line) { logbook.append(line); };
        // The server's answer comes later: the test runs `uploadDone`.
        h.upload = [this](const QString& serverName, const QString& summary, const QString& table,
                          const QStringList& photoPaths, std::function<void()> done) {
            // Only file names are kept, each prefixed with the server name and a space, so paths
            // of any folder compare alike.
            sent.append(serverName + QLatin1Char(' ') + QFileInfo(summary).fileName());
            sent.append(serverName + QLatin1Char(' ') + QFileInfo(table).fileName());
            photosSent = photoPaths;
            // The callback is kept rather than run, so the save stays unfinished until the test
            // calls uploadDone.
            uploadDone = std::move(done);
        };
        return h;
    }

    QString folder() const { return dir.filePath(QStringLiteral("certificati")); }
    QString inFolder(const QString& name) const { return folder() + QLatin1Char('/') + name; }

  public:
    static QByteArray contents(const QString& path) {
        QFile f(path);
        // A missing or unreadable file yields an empty array, so comparing with "" also checks
        // that the file is absent.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString& path, const QByteArray& bytes) {
        // Missing parent folders are created first. A failed open ends only this helper, because a
        // fatal gtest assertion returns from the current function.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

  protected:
    QStringList titles() const {
        QStringList out;
        for (const Notice& n : notices) {
            out.append(n.title);
        }
        return out;
    }
    // A history of `rows` samples, as a test run leaves it.
    void fillHistory(int rows) {
        // Row 0 is left as it is, and rows 1 to `rows` get the text r*100+c: row 2, column 3 holds
        // "203".
        core::TextGrid& history = grids[QStringLiteral("Gstorico")];
        history.setRows(rows + 1);
        for (int r = 1; r <= rows; ++r) {
            for (int c = 0; c < 12; ++c) {
                history.setCell(c, r, QStringLiteral("%1").arg(r * 100 + c));
            }
        }
        // The pointer is one past the last sample row. Four rows give 5, the value the load tests
        // expect back.
        state.PUNTATORESTORICO = quint16(rows + 1);
    }

    QTemporaryDir dir;
    fakes::FakeClock clock;
    fakes::ScriptedPrompts prompts;
    measure::BenchState state;
    core::FieldStore fields;
    core::Grids grids;
    files::BenchConfig config;
    bool testRunning = false;
    int cleared = 0;
    int configurationSaves = 0;
    int configurationResult = 0;
    QStringList logbook;
    QStringList sent;
    QStringList photosSent;
    std::function<void()> uploadDone;
    QList<Notice> notices;
    // Inline unless a test asks for the worker thread.
    core::BackgroundWork work;
    Certificates certificates;
};

}  // namespace velmora::cert
