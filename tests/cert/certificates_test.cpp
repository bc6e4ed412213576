/*
 * Tests the certificate save path through SalvataggioProva and the pair writer replacePair.
 * SaveTest fills in a job: customer, brand, noise and four history rows. It can also lay down an
 * old pair with known bytes, then script prompt answers by queueing names and yes/no replies. Each
 * test checks the returned SaveResult, the files left in the certificates folder, the sequence of
 * notice titles and whether the configuration hook ran. The last test drives replacePair directly
 * with writers that succeed or fail, for either file, with and without an old pair.
 */
#include "cert/pairwriter.h"
#include "certfixture.h"
#include "files/tablefile.h"

namespace velmora::cert {
namespace {

using Result = Certificates::SaveResult;
// Final title of a successful save while not connected to the server.
const QString kOffline = QStringLiteral("Process of saving completed, no saving on the server");
// Title every failed, refused or cancelled save in these tests ends with.
const QString kNotSaved = QStringLiteral("Error in saving data");

class SaveTest : public CertFixture {
  protected:
    void job() {
        fields.setText(QStringLiteral("tnomcliente"), QStringLiteral("Aero Lab"));
        fields.setText(QStringLiteral("tmarcadrone"), QStringLiteral("Aero"));
        fields.setText(QStringLiteral("Rumore"), QStringLiteral("71"));
        fillHistory(4);
    }
    // An older certificate of that name, byte for byte.
    void oldPair(const QString& name) {
        // These bytes differ from anything a new save writes, so expectOldPair detects any
        // replacement.
        write(inFolder(name + ".vmr"), "[Customer]\nCustomerName=Old\n");
        write(inFolder(name + ".vmt"), "Tabella dati Velmora\nold table\n");
    }
    void expectOldPair(const QString& name) {
        EXPECT_EQ(contents(inFolder(name + ".vmr")), QByteArray("[Customer]\nCustomerName=Old\n"));
        EXPECT_EQ(contents(inFolder(name + ".vmt")),
                  QByteArray("Tabella dati Velmora\nold table\n"));
    }
    QStringList folderEntries() const {
        // Hidden entries and directories are listed too, so a leftover temporary such as
        // ".Test1.vmr.new" would break a comparison.
        return QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs |
                                        QDir::NoDotAndDotDot);
    }
};

TEST_F(SaveTest, ASaveWritesThePairIntoANewFolderAndTheConfiguration) {
    job();
    prompts.inputs.enqueue(QStringLiteral("Test1"));
    ASSERT_FALSE(QFileInfo::exists(folder()));
    // The folder did not exist before this call, so the save must create it.
    EXPECT_EQ(certificates.SalvataggioProva(QLatin1Char('S')), Result::Saved);
    // Exactly two entries are expected, so no temporary or old copy may be left behind.
    EXPECT_EQ(folderEntries(), (QStringList{"Test1.vmr", "Test1.vmt"}));
    EXPECT_TRUE(contents(inFolder("Test1.vmr")).contains("CustomerName=Aero Lab"));
    // The table names the path it was written to, not a temporary.
    EXPECT_TRUE(
        contents(inFolder("Test1.vmt")).contains(("Nome file: " + inFolder("Test1.vmt")).toUtf8()));
    // The configuration is saved once, after both files are written.
    EXPECT_EQ(configurationSaves, 1);
    EXPECT_EQ(fields.text(QStringLiteral("NomeFileCertificato")), QStringLiteral("Test1"));
    EXPECT_EQ(titles(),
              (QStringList{"Saving", "Summary file saving (.vmr)", "Table file saving (.vmt)",
                           "Configuration file saving (Velmora.ini)", kOffline}));
    EXPECT_EQ(notices.last().detail, QStringLiteral("Have a nice day"));
    EXPECT_EQ(notices.last().percent, 100);
    // Offline: nothing goes to the server.
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(SaveTest, ANameInUseIsReplacedOnlyAfterYes) {
    job();
    oldPair(QStringLiteral("Test1"));
    prompts.inputs.enqueue(QStringLiteral("Test1"));
    prompts.yesNo.enqueue(false);
    // Declining returns Cancelled, not Failed, and both old files keep their bytes.
    EXPECT_EQ(certificates.SalvataggioProva(QLatin1Char('S')), Result::Cancelled);
    expectOldPair(QStringLiteral("Test1"));
    EXPECT_EQ(prompts.questions.last(),
              QStringLiteral("Data file name already used | The certificate Test1 already exists. "
                             "Replace it?"));
    EXPECT_EQ(titles().last(), kNotSaved);
    EXPECT_EQ(configurationSaves, 0);

    // The list is cleared so titles() covers only the second attempt.
    notices.clear();
    prompts.inputs.enqueue(QStringLiteral("Test1"));
    prompts.yesNo.enqueue(true);
    EXPECT_EQ(certificates.SalvataggioProva(QLatin1Char('S')), Result::Saved);
    EXPECT_TRUE(contents(inFolder("Test1.vmr")).contains("CustomerName=Aero Lab"));
    EXPECT_TRUE(contents(inFolder("Test1.vmt")).startsWith("Tabella dati Velmora\nNome file: "));
    EXPECT_EQ(folderEntries(), (QStringList{"Test1.vmr", "Test1.vmt"}));
    // The replace path shows a notice with an empty title before "Files deleting".
    EXPECT_EQ(titles().mid(0, 3), (QStringList{"Saving", QString(), "Files deleting"}));
    EXPECT_EQ(titles().last(), kOffline);
}

TEST_F(SaveTest, RefusedNamesWriteNothingAnywhere) {
    job();
    oldPair(QStringLiteral("Test1"));
    // The names cover parent steps, separators of both kinds, a trailing dot, a leading space, a
    // colon, a control character and "..".
    for (const QString& name :
         {QStringLiteral("../Test1"), QStringLiteral("sub/Test1"), QStringLiteral("sub\\Test1"),
          QStringLiteral("Test1."), QStringLiteral(" Test1"), QStringLiteral("Te:st"),
          QStringLiteral("Te\x01st"), QStringLiteral("..")}) {
        notices.clear();
        prompts.inputs.enqueue(name);
        EXPECT_EQ(certificates.SalvataggioProva(QLatin1Char('S')), Result::Failed)
            << name.toStdString();
        // A refused name produces a single notice and nothing else, not even the "Saving" title.
        EXPECT_EQ(titles(), QStringList{kNotSaved}) << name.toStdString();
        EXPECT_TRUE(notices.last().detail.startsWith("Invalid file name"));
    }
    expectOldPair(QStringLiteral("Test1"));
    EXPECT_EQ(folderEntries(), (QStringList{"Test1.vmr", "Test1.vmt"}));
    // "../Test1" would land in the temporary directory itself, so that directory is checked as
    // well.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(configurationSaves, 0);
}

TEST_F(SaveTest, ACancelledOrEmptyNameIsNotASave) {
    job();
    fields.setText(QStringLiteral("NomeFileCertificato"), QStringLiteral("Before"));
    EXPECT_EQ(certificates.SalvataggioProva(QLatin1Char('S')), Result::Cancelled);  // cancelled
    // An empty name counts as a cancel: Cancelled, not Failed.
    prompts.inputs.enqueue(QString());
    EXPECT_EQ(certificates.SalvataggioProva(QLatin1Char('S')), Result::Cancelled);
    EXPECT_EQ(titles(), (QStringList{kNotSaved, kNotSaved}));
    // Neither attempt creates the certificates folder.
    EXPECT_FALSE(QFileInfo::exists(folder()));
    EXPECT_EQ(fields.text(QStringLiteral("NomeFileCertificato")), QStringLiteral("Before"));
    EXPECT_EQ(configurationSaves, 0);
}

TEST_F(SaveTest, AFailedWriteKeepsTheOldPairAndTheOldName) {
    job();
    oldPair(QStringLiteral("Test1"));
    fields.setText(QStringLiteral("NomeFileCertificato"), QStringLiteral("Before"));
    // Something in the way of the summary's temporary.
    QDir().mkpath(inFolder(".Test1.vmr.new"));
    prompts.inputs.enqueue(QStringLiteral("Test1"));
    prompts.yesNo.enqueue(true);
    EXPECT_EQ(certificates.SalvataggioProva(QLatin1Char('S')), Result::Failed);
    expectOldPair(QStringLiteral("Test1"));
    EXPECT_EQ(titles().last(), kNotSaved);
    // The completion title never appears.
    EXPECT_FALSE(titles().contains(kOffline));
    EXPECT_EQ(fields.text(QStringLiteral("NomeFileCertificato")), QStringLiteral("Before"));
    // The configuration is saved only after the pair is written, so it is skipped here.
    EXPECT_EQ(configurationSaves, 0);
}

TEST_F(SaveTest, AFailedConfigurationIsNotCompleted) {
    job();
    // The files get written, but the configuration hook reports failure.
    configurationResult = -1;
    prompts.inputs.enqueue(QStringLiteral("Test1"));
    // A failed configuration save turns the whole save into Failed.
    EXPECT_EQ(certificates.SalvataggioProva(QLatin1Char('S')), Result::Failed);
    EXPECT_EQ(titles().last(), kNotSaved);
    EXPECT_EQ(notices.last().detail, QStringLiteral("Saving configuration file error"));
}

TEST_F(SaveTest, WhileConnectedTheSaveUploadsUnderTheServerName) {
    job();
    state.CONNESSOALSERVER = true;
    // The rows of column 0 are, in order: a plain name, an empty row, a name that leaves the
    // folder and a file that does not exist.
    core::TextGrid& list = grids[QStringLiteral("ListaFoto")];
    list.setCell(0, 0, QStringLiteral("small.jpg"));
    list.setCell(0, 2, QStringLiteral("../outside.jpg"));
    list.setCell(0, 3, QStringLiteral("gone.jpg"));
    prompts.inputs.enqueue(QStringLiteral("Test1"));
    clock.setTick(0);  // 13 December 2026, 09:30
    // With 'C', both the server name and the Progressivo code begin with C.
    EXPECT_EQ(certificates.SalvataggioProva(QLatin1Char('C')), Result::Saved);
    // The trailing space is the separator the upload hook puts between the server name and the
    // file name.
    const QString name = QStringLiteral("CAeroLabM202612130930 ");
    EXPECT_EQ(sent, (QStringList{name + "Test1.vmr", name + "Test1.vmt"}));
    // Progressivo receives the nine-character code without the minute stamp.
    EXPECT_EQ(fields.text(QStringLiteral("Progressivo")), QStringLiteral("CAeroLabM"));
    // One entry per row; a name that leaves the folder is never handed on.
    ASSERT_EQ(photosSent.size(), PhotoList::kRows);
    EXPECT_EQ(photosSent.at(0), inFolder("small.jpg"));
    EXPECT_EQ(photosSent.at(1), QString());
    EXPECT_EQ(photosSent.at(2), QString());
    // A file that does not exist still yields its full path, so existence is not checked at this
    // step.
    EXPECT_EQ(photosSent.at(3), inFolder("gone.jpg"));
    // The save is complete only once the server has answered.
    EXPECT_FALSE(titles().contains(QStringLiteral("Process of saving completed")));
    ASSERT_TRUE(uploadDone);
    // Simulates the server's answer, which completes the save.
    uploadDone();
    EXPECT_EQ(titles().last(), QStringLiteral("Process of saving completed"));
    EXPECT_EQ(notices.last().detail, QStringLiteral("Have a nice day :)"));
}

TEST_F(SaveTest, NothingIsSavedLoadedOrImportedDuringATest) {
    // Set after construction; the hook reads it on each call.
    testRunning = true;
    prompts.inputs.enqueue(QStringLiteral("Test1"));
    prompts.files.enqueue(inFolder("Test1.vmr"));
    EXPECT_EQ(certificates.SalvataggioProva(QLatin1Char('S')), Result::Refused);
    // Load, then import, with the flag still set.
    certificates.MenuItem11Click();
    certificates.MenuItem9Click();
    EXPECT_EQ(titles(), (QStringList{"Cannot save the data during the test",
                                     "Load data is not possible during test",
                                     "Load data is not possible during test"}));
    // The queued name and file are still there, so no prompt was shown.
    EXPECT_EQ(prompts.inputs.size(), 1);
    EXPECT_EQ(prompts.files.size(), 1);
    // The fields were never cleared.
    EXPECT_EQ(cleared, 0);
}

TEST(PairWriter, EveryFailureLeavesTheOldPairWhole) {
    QTemporaryDir dir;
    const QString summary = dir.filePath(QStringLiteral("T.vmr"));
    const QString table = dir.filePath(QStringLiteral("T.vmt"));
    auto put = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    // A FileWriter gets the final path and an error slot. The good one writes "new"; the bad one
    // writes nothing and reports "disk full".
    const FileWriter good = [&](const QString& path, QString*) { return put(path, "new"); };
    const FileWriter bad = [](const QString&, QString* e) {
        *e = QStringLiteral("disk full");
        return false;
    };
    for (bool oldExists : {true, false}) {
        // Either the summary writer or the table writer fails, first with an old pair present and
        // then with none.
        for (const auto& [s, t] : {std::pair{bad, good}, std::pair{good, bad}}) {
            QFile::remove(summary);
            QFile::remove(table);
            if (oldExists) {
                put(summary, "old summary");
                put(table, "old table");
            }
            QString error;
            EXPECT_FALSE(replacePair(summary, table, s, t, &error));
            // The failing writer's message is passed on unchanged.
            EXPECT_EQ(error, QStringLiteral("disk full"));
            EXPECT_EQ(CertFixture::contents(summary), oldExists ? "old summary" : "");
            EXPECT_EQ(CertFixture::contents(table), oldExists ? "old table" : "");
            // Hidden entries are counted too, proving no temporary or old copy remains.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
                      oldExists ? 2 : 0);
        }
    }
    QString error;
    // With both writers succeeding, the old pair is replaced.
    EXPECT_TRUE(replacePair(summary, table, good, good, &error));
    EXPECT_EQ(CertFixture::contents(summary), "new");
    EXPECT_EQ(CertFixture::contents(table), "new");
}

}  // namespace
}  // namespace velmora::cert
