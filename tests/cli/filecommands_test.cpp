// velmora-cli on damaged, missing and odd files: exit codes and messages.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Describes one refused or odd call: its arguments, the expected exit code (1 for a file problem,
// 2 for a bad argument, 0 where a warning is enough), a piece of stderr, and a file that must not
// exist afterwards.
struct Refusal {
    // This also becomes the test's name suffix through the lambda at the instantiation, so it may
    // hold only letters, digits and underscores.
    const char* name;
    QStringList args;  // run in a folder holding the files below
    int exitCode;
    // A piece of the error output (the messages of the files speak the
    // program's language, Italian by default).
    const char* says;
    const char* absent;  // a file that must not be there afterwards, or ""
};

class CommandLineManners : public ::testing::TestWithParam<Refusal> {
  protected:
    // Every case runs against the same set of files. These are a good table, one whose header
    // count is 2147483647, one that declares 40 rows and holds one, and an INI that is not a
    // table. The rest are job.vmr without its table, a refused pair whose table has the huge
    // count, a 20 MiB big.ini, a folder and a FIFO.
    void SetUp() override {
        put("good.vmt",
            "Tabella dati Velmora\nNome file: x\nNumero righe: 3\n"
            "0.00;;1000;0;0;10;10;100;0;0;0;Start;\n"
            "10.00;;-5;0;0;11;18;200;0;40;0;Hovering;\n");
        put("overflowing.vmt", "Tabella dati Velmora\nNome file: x\nNumero righe: 2147483647\n");
        put("short.vmt",
            "Tabella dati Velmora\nNome file: x\nNumero righe: 40\n"
            "0.00;;1000;0;0;10;10;100;0;0;0;Start;\n");
        put("summary.ini", "[Measure]\nProgressivo=1\n");
        put("job.vmr", "[Customer]\nCustomerName=Aero Lab\n");
        put("refused.vmr", "[Customer]\nCustomerName=Aero Lab\n");
        put("refused.vmt", "Tabella dati Velmora\nNome file: x\nNumero righe: 2147483647\n");
        QFile big(dir.filePath(QStringLiteral("big.ini")));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // Resizing gives big.ini its 20 MiB without writing any text, so its size afterwards shows
        // nothing was written over it.
        ASSERT_TRUE(big.resize(qint64(20) * 1024 * 1024));
        big.close();
        QDir(dir.path()).mkpath(QStringLiteral("folder"));
        // mkfifo is POSIX, so this suite needs a POSIX system. With no reader, a command that
        // opened the FIFO for writing would block, and the 10 s wait would fail the case.
        ASSERT_EQ(mkfifo(dir.filePath(QStringLiteral("fifo")).toLocal8Bit().constData(), 0600), 0);
    }
    void put(const char* name, const QByteArray& text) {
        QFile file(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QTemporaryDir dir;
};

// The CLI runs in the temporary folder so that the relative names in args find the files made in
// SetUp.
TEST_P(CommandLineManners, RefusesWithAClearWord) {
    const Refusal& t = GetParam();
    QProcess cli;
    cli.setWorkingDirectory(dir.path());
    cli.start(QStringLiteral(VELMORA_CLI_PATH), t.args);
    ASSERT_TRUE(cli.waitForFinished(10000));
    const QByteArray err = cli.readAllStandardError();
    EXPECT_EQ(cli.exitCode(), t.exitCode) << err.toStdString();
    EXPECT_TRUE(err.contains(t.says)) << err.toStdString();
    // An empty absent name skips this check.
    if (*t.absent != 0) {
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QLatin1String(t.absent))));
    }
    // Nothing odd was replaced by a file, nothing large was written over.
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
    EXPECT_FALSE(QFileInfo(dir.filePath(QStringLiteral("fifo"))).isFile());
    EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("big.ini"))).size(), qint64(20) * 1024 * 1024);
}

// AnalyseCutShort exits 0 but still names short.vmt on stderr, and 1e3 is refused as a tolerance.
// ConfigUnreadableNotWrittenOver reads and writes the same big.ini, which must keep its size. The
// report and save cases also check that no PDF or saved folder is left behind.
INSTANTIATE_TEST_SUITE_P(
    Files, CommandLineManners,
    ::testing::Values(
        Refusal{"AnalyseMissing", {"analyse", "missing.vmt"}, 1, "missing.vmt", ""},
        Refusal{"AnalyseFolder", {"analyse", "folder"}, 1, "folder", ""},
        Refusal{
            "AnalyseOverflowingCount", {"analyse", "overflowing.vmt"}, 1, "overflowing.vmt, ", ""},
        Refusal{"AnalyseAnotherKindOfFile",
                {"analyse", "summary.ini"},
                1,
                "not a table file: summary.ini",
                ""},
        Refusal{"AnalyseCutShort", {"analyse", "short.vmt"}, 0, "short.vmt", ""},
        Refusal{"NegativeTolerance",
                {"analyse", "good.vmt", "--tolerance", "-1"},
                2,
                "--tolerance",
                ""},
        Refusal{"ToleranceNotANumber",
                {"analyse", "good.vmt", "--tolerance", "1e3"},
                2,
                "--tolerance",
                ""},
        Refusal{"UnknownLanguage", {"analyse", "good.vmt", "--language", "5"}, 2, "--language", ""},
        Refusal{
            "LanguageNotANumber", {"analyse", "good.vmt", "--language", "en"}, 2, "--language", ""},
        Refusal{"CsvIntoAFifo", {"csv", "good.vmt", "fifo"}, 1, "fifo", ""},
        Refusal{"CsvOntoAFolder", {"csv", "good.vmt", "folder"}, 1, "folder", ""},
        Refusal{"CsvIntoAMissingFolder",
                {"csv", "good.vmt", "nowhere/out.csv"},
                1,
                "nowhere/out.csv",
                ""},
        Refusal{"CsvOfADamagedTable",
                {"csv", "overflowing.vmt", "out.csv"},
                1,
                "2147483647",
                "out.csv"},
        Refusal{"ConfigFolder", {"config", "folder", "--write", "folder"}, 1, "folder", ""},
        Refusal{"ConfigUnreadableNotWrittenOver",
                {"config", "big.ini", "--write", "big.ini"},
                1,
                "big.ini",
                ""},
        Refusal{
            "ConfigWrittenOntoAFifo", {"config", "summary.ini", "--write", "fifo"}, 1, "fifo", ""},
        Refusal{"ReportWithoutItsTable", {"report", "job.vmr", "job.pdf"}, 1, "job.vmt", "job.pdf"},
        Refusal{"ReportOfARefusedTable",
                {"report", "refused.vmr", "refused.pdf"},
                1,
                "2147483647",
                "refused.pdf"},
        Refusal{"ReportInAnUnknownLanguage",
                {"report", "good.vmt", "out.pdf", "--language", "2"},
                2,
                "--language",
                "out.pdf"},
        Refusal{"ShowInAnUnknownLanguage",
                {"certificate", "show", "job.vmr", "--language", "-1"},
                2,
                "--language",
                ""},
        Refusal{"SaveInAnUnknownLanguage",
                {"certificate", "save", "--from", "job.vmr", "--dir", "saved", "--name", "n",
                 "--language", "en"},
                2,
                "--language",
                "saved"},
        Refusal{"MonitorOnAPortThatIsNotThere",
                {"monitor", "--port", "/dev/velmora-no-such-port", "--seconds", "5"},
                1,
                "cannot open the port /dev/velmora-no-such-port",
                ""}),
    [](const auto& info) { return std::string(info.param.name); });

// COMMAND --help: that command's usage on standard output, and nothing else done.
TEST(CommandHelp, EachCommandGivesItsOwnUsage) {
    // Each case lists the command line, the texts its usage must show, and texts of other commands
    // it must not show.
    const struct {
        QStringList args;
        QStringList says;
        QStringList absent;
    } cases[] = {
        {{"report", "--help"}, {"velmora-cli report FILE.vmr OUT.pdf", "--data-dir DIR"}, {"csv"}},
        {{"certificate", "--help"}, {"certificate show", "certificate save"}, {"server login"}},
        {{"certificate", "save", "-h"}, {"certificate save"}, {"certificate show"}},
        {{"server", "send", "--help"}, {"server send", "--password-file"}, {"server login"}},
        {{"analyse", "x.vmt", "--help"}, {"velmora-cli analyse FILE.vmt"}, {"monitor"}},
        {{"monitor", "--help"}, {"velmora-cli monitor", "--data-dir DIR"}, {"analyse"}},
    };
    // --help or -h after the command words wins: analyse x.vmt --help prints usage even though
    // this test creates no x.vmt.
    for (const auto& c : cases) {
        QProcess cli;
        cli.start(QStringLiteral(VELMORA_CLI_PATH), c.args);
        ASSERT_TRUE(cli.waitForFinished(10000));
        const QByteArray out = cli.readAllStandardOutput();
        EXPECT_EQ(cli.exitCode(), 0) << c.args.join(' ').toStdString();
        // Usage goes to stdout starting with usage: and a newline, the exit code is 0, and stderr
        // stays empty.
        EXPECT_TRUE(out.startsWith("usage:\n")) << out.toStdString();
        for (const QString& text : c.says) {
            EXPECT_TRUE(out.contains(text.toUtf8()))
                << c.args.join(' ').toStdString() << ": " << text.toStdString();
        }
        for (const QString& text : c.absent) {
            EXPECT_FALSE(out.contains(text.toUtf8()))
                << c.args.join(' ').toStdString() << ": " << text.toStdString();
        }
        EXPECT_TRUE(cli.readAllStandardError().isEmpty());
    }
}

}  // namespace
