/*
 * Runs the certificate save and the table import with work.setThreads(true), so the pair is
 * written and the table read on a worker thread while the test thread stands in for the window.
 * Refusals from BackgroundWork are appended to notices as on the waiting panel, and settled()
 * waits for finished so that the result can be applied. The tests check that a second save, a load
 * or an import is refused while a save runs; that a failed save keeps the old files and the file
 * name field; and that an import replaces the history in one model reset on the grid's own thread.
 */
#include <QSignalSpy>
#include <QThread>

#include "certfixture.h"
#include "core/language.h"
#include "files/tablefile.h"

namespace velmora::cert {
namespace {

using Result = Certificates::SaveResult;

// The pair written and read on the worker thread, as in the window.
class WorkerThreadTest : public CertFixture {
  protected:
    WorkerThreadTest() {
        work.setThreads(true);
        // The window shows refusals on the waiting panel with the rest.
        QObject::connect(&work, &core::BackgroundWork::refused,
                         [this](const QString& title, const QString& detail) {
                             // The 100 and 3 are passed through unchanged; only title and detail
                             // are checked.
                             notices.append({100, title, detail, 3});
                         });
    }

    // Lets the worker end and its result be applied, as the window's event loop would.
    bool settled() {
        QSignalSpy done(&work, &core::BackgroundWork::finished);
        // Returns at once when nothing is running; otherwise it waits up to 10 seconds for
        // finished and is false on timeout.
        return !work.busy() || done.wait(10000);
    }
    core::TextGrid& history() { return grids[QStringLiteral("Gstorico")]; }
};

TEST_F(WorkerThreadTest, ASaveCannotStartTwiceNorALoadMeanwhileAndTheFirstCompletesWhole) {
    fields.setText(QStringLiteral("tnomcliente"), QStringLiteral("Aero Lab"));
    // 3000 history rows keep the first save busy long enough for the calls below to land while it
    // runs.
    fillHistory(3000);
    prompts.inputs.enqueue(QStringLiteral("Long"));
    prompts.inputs.enqueue(QStringLiteral("Other"));
    QSignalSpy saved(&certificates, &Certificates::saved);

    EXPECT_EQ(certificates.SalvataggioProva(QLatin1Char('S')), Result::Running);
    EXPECT_EQ(certificates.SalvataggioProva(QLatin1Char('S')), Result::Refused);
    EXPECT_EQ(notices.last().title, QStringLiteral("Please wait for the work in progress to end"));
    EXPECT_EQ(notices.last().detail, QStringLiteral("Saving the certificate"));
    // "Long" was taken by the first save; the refused one asked nothing, so "Other" is still
    // queued.
    EXPECT_EQ(prompts.inputs.size(), 1);  // the refused save asked nothing
    // Nor may a load or an import replace the history being written.
    EXPECT_FALSE(certificates.LeggiCertificato(QStringLiteral("Long"), folder()));
    EXPECT_FALSE(certificates.importFile(inFolder("Long.vmt")));
    EXPECT_EQ(cleared, 0);
    // Neither the refused load nor the import cleared anything or saved the configuration.
    EXPECT_EQ(configurationSaves, 0);

    ASSERT_TRUE(settled());
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.at(0).at(0).value<Result>(), Result::Saved);
    EXPECT_EQ(configurationSaves, 1);
    EXPECT_EQ(notices.last().title,
              QStringLiteral("Process of saving completed, no saving on the server"));
    const QByteArray table = contents(inFolder("Long.vmt"));
    // 3000 filled rows plus the heading give 3001. A cell holds row*100+column, so row 3000 ends
    // with 300000..300011.
    EXPECT_TRUE(table.contains("Numero righe: 3001\n"));
    EXPECT_TRUE(
        table.endsWith("300000;300001;300002;300003;300004;300005;300006;300007;300008;"
                       "300009;300010;300011;\n"));
    EXPECT_TRUE(contents(inFolder("Long.vmr")).contains("CustomerName=Aero Lab"));
    // Only the final pair remains, with no hidden temporaries beside it.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"Long.vmr", "Long.vmt"}));
}

TEST_F(WorkerThreadTest, AFailureOnTheWorkerKeepsTheOldPairAndSaysTheSaveDidNotEnd) {
    core::Language italian;
    // Italian is applied, which is why the failure notice below is checked in Italian.
    ASSERT_TRUE(italian.apply(0));
    fillHistory(10);
    write(inFolder("Test1.vmr"), "[Customer]\nCustomerName=Old\n");
    write(inFolder("Test1.vmt"), "Tabella dati Velmora\nold table\n");
    fields.setText(QStringLiteral("NomeFileCertificato"), QStringLiteral("Before"));
    // Something in the way of the summary's temporary.
    QDir().mkpath(inFolder(".Test1.vmr.new"));
    prompts.inputs.enqueue(QStringLiteral("Test1"));
    // The yes answers the question about overwriting the existing Test1 pair.
    prompts.yesNo.enqueue(true);
    QSignalSpy saved(&certificates, &Certificates::saved);

    EXPECT_EQ(certificates.SalvataggioProva(QLatin1Char('S')), Result::Running);
    ASSERT_TRUE(settled());
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.at(0).at(0).value<Result>(), Result::Failed);
    // The old pair is left byte for byte because the summary's temporary could not be written.
    EXPECT_EQ(contents(inFolder("Test1.vmr")), QByteArray("[Customer]\nCustomerName=Old\n"));
    EXPECT_EQ(contents(inFolder("Test1.vmt")), QByteArray("Tabella dati Velmora\nold table\n"));
    EXPECT_EQ(notices.last().title, QStringLiteral("Processo di salvataggio non concluso"));
    // The file name field keeps its old value, since the save never finished.
    EXPECT_EQ(fields.text(QStringLiteral("NomeFileCertificato")), QStringLiteral("Before"));
    EXPECT_EQ(configurationSaves, 0);
}

TEST_F(WorkerThreadTest, ALoadedTableReplacesTheHistoryOnThisThreadInOneStepOnceRead) {
    fillHistory(2000);
    QDir().mkpath(folder());
    ASSERT_TRUE(
        files::SalvaTabellaDati(history(), state.PUNTATORESTORICO, inFolder("Long.vmt"), nullptr));
    history().setRows(1);
    state.PUNTATORESTORICO = 0;
    QList<bool> resetOnThisThread;
    QObject::connect(&history(), &QAbstractItemModel::modelAboutToBeReset, [&] {
        resetOnThisThread.append(QThread::currentThread() == history().thread());
    });
    QSignalSpy inserted(&history(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&history(), &QAbstractItemModel::dataChanged);

    EXPECT_TRUE(certificates.importFile(inFolder("Long.vmt")));
    // The import returns while the worker is still reading, and the grid stays untouched until
    // then.
    EXPECT_EQ(history().rows(), 1);  // nothing yet: the table is being read
    EXPECT_EQ(state.PUNTATORESTORICO, 0);
    ASSERT_TRUE(settled());
    EXPECT_EQ(history().rows(), 2001);
    // Row 2000, column 11 holds 2000*100+11.
    EXPECT_EQ(history().cell(11, 2000), QStringLiteral("200011"));
    EXPECT_EQ(state.PUNTATORESTORICO, 2001);
    EXPECT_EQ(resetOnThisThread, QList<bool>{true});
    EXPECT_TRUE(inserted.isEmpty());
    // One reset on the grid's thread and no row inserts or cell changes: the table replaces the
    // history in a single step.
    EXPECT_TRUE(changed.isEmpty());
}

}  // namespace
}  // namespace velmora::cert
