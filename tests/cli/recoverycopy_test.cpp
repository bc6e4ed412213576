// velmora-cli certificate show reads the program's recovery copy as it reads
// any certificate.
#include <gtest/gtest.h>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "app/orchestrator.h"
#include "fakes.h"

namespace velmora {
namespace {

TEST(RecoveryCopyCommand, ShowReadsTheRecoveryCopy) {
    // The temporary folder is declared outside the inner block, so the recovery copy written there
    // is still on disk after the orchestrator and fakes are destroyed and the command-line program
    // runs.
    QTemporaryDir dir;
    {
        fakes::FakeClock clock;
        fakes::RecordingBeeper beeper;
        fakes::ScriptedPrompts prompts;
        // The data folder given here is the temporary folder, and the command below reads
        // "Velmora-recovery.vmr" from it, so the recovery write has to put its file under this
        // path with that name.
        app::Orchestrator app(app::Services{clock,
                                            beeper,
                                            prompts,
                                            {},
                                            [] { return QStringList(); },
                                            dir.path(),
                                            QString(),
                                            false,
                                            nullptr,
                                            false});
        app.FormCreate();
        app.fields().setText(QStringLiteral("tnomcliente"), QStringLiteral("Aero Lab"));
        app.testRun().AddStorico(QStringLiteral("Start"));
        app.testRun().AddStorico(QStringLiteral("End"));
        // The write happens inside the block, before the closing brace destroys the orchestrator,
        // so the file is complete before another process opens it.
        app.unsaved().recovery().write();
    }
    QProcess cli;
    cli.start(QStringLiteral(VELMORA_CLI_PATH),
              {QStringLiteral("certificate"), QStringLiteral("show"),
               dir.filePath(QStringLiteral("Velmora-recovery.vmr"))});
    // Waits at most ten seconds, so a hanging command fails the test instead of blocking it.
    ASSERT_TRUE(cli.waitForFinished(10000));
    // On a non-zero exit the program's standard error is printed with the failure.
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    // Output that is not JSON gives a null document and an empty object, so the expectations below
    // fail instead of crashing.
    const QJsonObject shown = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    EXPECT_EQ(shown.value(QStringLiteral("fields")).toObject().value(QStringLiteral("tnomcliente")),
              QStringLiteral("Aero Lab"));
    // The Start and End entries give at least two rows, and greater-or-equal lets any further rows
    // pass.
    EXPECT_GE(shown.value(QStringLiteral("history_rows")).toInt(), 2);
}

}  // namespace
}  // namespace velmora
