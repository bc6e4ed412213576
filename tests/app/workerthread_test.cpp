/*
 * Checks that history saves run on the background worker. SalvataggioProva returns Running, the
 * exit waits for the save, and each action on the history is refused with one refused signal while
 * it runs. longHistory fills Gstorico with rows whose 12 cells read r·100 + c, so a file's last
 * line shows which row ended it. settled() returns at once if the worker is idle; otherwise it
 * waits up to 10 s for its finished signal.
 */
#include <QFile>
#include <QSignalSpy>

#include "appfixture.h"

namespace velmora::app {
namespace {

using Result = cert::Certificates::SaveResult;

// The program with the history's files written and read on the worker.
class WorkerThreadTest : public AppFixture {
  protected:
    void longHistory(int rows) {
        core::TextGrid& history = app.grids()[QStringLiteral("Gstorico")];
        history.setRows(rows + 1);
        for (int r = 1; r <= rows; ++r) {
            for (int c = 0; c < 12; ++c) {
                history.setCell(c, r, QString::number(r * 100 + c));
            }
        }
        // PUNTATORESTORICO is set one past the last filled row.
        app.bench().PUNTATORESTORICO = quint16(rows + 1);
    }
    bool settled() {
        QSignalSpy done(&app.background(), &core::BackgroundWork::finished);
        return !app.background().busy() || done.wait(10000);
    }
    QString certificate(const QString& file) const {
        return dir.filePath(QStringLiteral("certificati/") + file);
    }
    static QByteArray contents(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(WorkerThreadTest, ExitWaitsForARunningSaveThenEndsWithTheFilesWhole) {
    create();
    longHistory(5000);
    prompts.inputs.enqueue(QStringLiteral("Long"));
    QSignalSpy quit(&app, &Orchestrator::quitRequested);
    ASSERT_EQ(app.certificates().SalvataggioProva(QLatin1Char('S')), Result::Running);

    // The exit is deferred while the save runs. A second click does not queue a second exit, so
    // quitRequested is emitted only once.
    app.MenuItem16Click();
    app.MenuItem16Click();  // a second click while waiting changes nothing
    // The exit's own procedure has not begun: no logbook written yet.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Velmora.log"))));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Velmora.log"))));
    // The exit continues through the waiting panel's notices, and 60 s is enough for all of them
    // to expire.
    pass(60000);
    EXPECT_EQ(quit.count(), 1);
    // Row 5000 gives 500000 to 500011, each followed by ';' in the table file.
    EXPECT_TRUE(contents(certificate("Long.vmt"))
                    .endsWith("500000;500001;500002;500003;500004;500005;500006;500007;500008;"
                              "500009;500010;500011;\n"));
    EXPECT_TRUE(QFile::exists(certificate("Long.vmr")));
    // No temporary .new file is left beside the certificate.
    EXPECT_FALSE(QFile::exists(certificate(".Long.vmr.new")));
    EXPECT_TRUE(
        contents(dir.filePath(QStringLiteral("Velmora.ini"))).contains("UltimoCertificato=Long"));
}

TEST_F(WorkerThreadTest, WhileASaveRunsEveryActionOnTheHistoryIsRefusedWithANotice) {
    create();
    longHistory(100);
    prompts.inputs.enqueue(QStringLiteral("Long"));
    ASSERT_EQ(app.certificates().SalvataggioProva(QLatin1Char('S')), Result::Running);
    const QString export_ = dir.filePath(QStringLiteral("export.csv"));
    prompts.files.enqueue(export_);
    QSignalSpy refused(&app.background(), &core::BackgroundWork::refused);
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"another save", [&] { app.certificates().MenuItem12Click(); }},
        {"load", [&] { app.certificates().MenuItem11Click(); }},
        {"import", [&] { app.certificates().MenuItem9Click(); }},
        {"start", [&] { app.testRun().startClick(); }},
        {"new job", [&] { app.testRun().MenuNewWork(); }},
        {"row deletion", [&] { app.testRun().cancellariga1(1); }},
        {"CSV export", [&] { app.ExportCSVClick(); }},
        {"table save", [&] { app.SaveTableClick(); }},
        {"grid save", [&] { app.SavetabClick(); }},
        {"analysis", [&] { app.analysis().Analisi1Click(app.background()); }},
    };
    for (const auto& [name, action] : actions) {
        refused.clear();
        action();
        EXPECT_EQ(refused.count(), 1) << name;
    }
    // None of the ten actions consumed the queued file name, so none reached its file prompt.
    EXPECT_EQ(prompts.files.size(), 1);  // no file was asked for
    EXPECT_EQ(app.grids()[QStringLiteral("Gstorico")].cell(0, 1), QStringLiteral("100"));
    EXPECT_EQ(app.grids()[QStringLiteral("Gstorico")].rows(), 101);
    EXPECT_FALSE(app.testRunning());

    // Once the save is done the export runs, and its file appears when written.
    ASSERT_TRUE(settled());
    // The CSV file ends with row 100, values 10000 to 10011, separated by ';' with none after the
    // last.
    app.ExportCSVClick();
    EXPECT_TRUE(app.background().busy());
    ASSERT_TRUE(settled());
    EXPECT_TRUE(
        contents(export_).endsWith("10000;10001;10002;10003;10004;10005;10006;10007;"
                                   "10008;10009;10010;10011\n"));
}

}  // namespace
}  // namespace velmora::app
