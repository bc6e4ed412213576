/*
 * Drives BenchConfig through real files in a temporary folder. Each Bench holds the state, fields
 * and grids the configuration reads into and saves from, plus hooks that count steps and record
 * notices and messages. The tests cover a full round trip, keeping each file's text encoding,
 * letter-case-insensitive names, defaults for values out of range, and building per-head file
 * names. They also cover files that must never be written over: too large, unreadable, a folder, a
 * FIFO, or in a read-only folder. SalvaDati returns 0 on success and -1 on failure; LeggiDati
 * returns false when a file exists but cannot be taken in.
 */
#include "files/benchconfig.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

namespace velmora::files {
namespace {

// A configuration's world: the controls, the grids and the bench state.
struct Bench {
    // config is declared last, so it is built after the members it holds references to. The two
    // grids are then sized so every cell the tests touch exists, up to row 25 of ParamTesta.
    Bench() : config(state, fields, grids, hooks()) {
        grids.add(QStringLiteral("ParamTesta"), 4, 26);
        grids.add(QStringLiteral("ALLARMPAR"), 5, 8);
    }
    // Callbacks in the order the Hooks aggregate takes them: the two step counters, then notices
    // kept as "title|detail" with the number dropped, then messages kept whole.
    BenchConfig::Hooks hooks() {
        return {[this] { ++parameterSteps; }, [this] { ++settingsSteps; },
                [this](const QString& t, const QString& d, int) { notices.append(t + '|' + d); },
                [this](const QString& m) { messages.append(m); }};
    }
    measure::BenchState state;
    core::FieldStore fields;
    core::Grids grids;
    // A successful read runs each step hook once; a missing or unreadable file leaves
    // settingsSteps at 0.
    int parameterSteps = 0;
    int settingsSteps = 0;
    QStringList notices;
    QStringList messages;
    BenchConfig config;
};

// Every test gets its own fresh temporary folder, removed when the fixture goes.
class BenchConfigTest : public ::testing::Test {
  protected:
    QString file(const QString& name) const { return dir.filePath(name); }
    // A file that cannot be opened reads as empty bytes, so a check against expected contents
    // fails instead of crashing.
    QByteArray contents(const QString& name) const {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // An ASSERT inside a helper only leaves the helper; the test goes on, already marked failed.
    void write(const QString& name, const QByteArray& text) const {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QTemporaryDir dir;
};

TEST_F(BenchConfigTest, ASavedFileRestoresEveryKey) {
    Bench a;
    a.state.TIPOLINGUA = 1;
    a.fields.setItemIndex(QStringLiteral("scumf"), 2);  // newtons: offsets stay in grams
    a.fields.setItemIndex(QStringLiteral("PageControl1"), 3);
    a.fields.setText(QStringLiteral("TrackBar1"), QStringLiteral("600"));
    a.fields.setItemIndex(QStringLiteral("SerialChannel"), 2);
    a.fields.setText(QStringLiteral("indirizzoip"), QStringLiteral("127.0.0.1"));
    a.fields.setText(QStringLiteral("porta"), QStringLiteral("8080"));
    a.grids[QStringLiteral("ParamTesta")].setCell(2, 4, QStringLiteral("205"));
    a.grids[QStringLiteral("ParamTesta")].setCell(1, 25, QStringLiteral("00CD"));
    a.fields.setText(QStringLiteral("Acquisizione25"), QStringLiteral("12,5"));
    a.fields.setText(QStringLiteral("acquisizione28"), QStringLiteral("7"));
    a.fields.setChecked(QStringLiteral("CheckBox9"), true);
    a.grids[QStringLiteral("ALLARMPAR")].setCell(3, 6, QStringLiteral("2500"));
    a.fields.setText(QStringLiteral("sfilter"), QStringLiteral("6"));
    a.state.XXGOFFSET = 1.5;
    a.fields.setText(QStringLiteral("toperatore"), QStringLiteral("Anna Rossi"));
    a.fields.setText(QStringLiteral("passw"), QStringLiteral("secret"));
    a.state.OFFSETF1 = 123.25;
    a.state.OFFSETF4 = -7;
    a.state.VPESO = 1234.5;
    a.fields.setText(QStringLiteral("hovRange"), QStringLiteral("15"));
    a.fields.setText(QStringLiteral("NomeFileCertificato"), QStringLiteral("DR-0042"));
    // The first save of a file not yet on disk.
    ASSERT_EQ(a.config.SalvaDati(file(QStringLiteral("Velmora.ini"))), 0);

    const QByteArray saved = contents(QStringLiteral("Velmora.ini"));
    // The file opens with the [Bench] section, and the other sections follow in a fixed order.
    EXPECT_TRUE(saved.startsWith("[Bench]\nVersioneSoftware="));
    EXPECT_LT(saved.indexOf("[Interface]"), saved.indexOf("[BenchWarning]"));
    EXPECT_LT(saved.indexOf("[Operator]"), saved.indexOf("[Measure]"));
    // The key holds the row as two hex digits and then the column: row 25 is 0x19 and column 1 is
    // 01, giving ParamTesta1901.
    EXPECT_TRUE(saved.contains("ParamTesta1901=00CD"));
    // One S or N per numbered checkbox: with only CheckBox9 ticked, the ninth letter is S among
    // 19.
    EXPECT_TRUE(saved.contains("Dotazione=NNNNNNNNSNNNNNNNNNN\n"));
    // The password key is written empty, and the typed password never reaches the file.
    EXPECT_TRUE(saved.contains("Password=\n"));
    EXPECT_FALSE(saved.contains("secret"));

    // A fresh Bench reads the file back, and each value set above must return.
    Bench b;
    b.config.LeggiDati(file(QStringLiteral("Velmora.ini")));
    EXPECT_EQ(b.state.TIPOLINGUA, 1);
    EXPECT_EQ(b.fields.itemIndex(QStringLiteral("scumf")), 2);
    EXPECT_EQ(b.fields.itemIndex(QStringLiteral("PageControl1")), 3);
    EXPECT_EQ(b.fields.text(QStringLiteral("TrackBar1")), QStringLiteral("600"));
    EXPECT_EQ(b.fields.itemIndex(QStringLiteral("SerialChannel")), 2);
    EXPECT_EQ(b.fields.text(QStringLiteral("indirizzoip")), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(b.fields.text(QStringLiteral("porta")), QStringLiteral("8080"));
    EXPECT_EQ(b.grids[QStringLiteral("ParamTesta")].cell(2, 4), QStringLiteral("205"));
    EXPECT_EQ(b.fields.text(QStringLiteral("Acquisizione25")), QStringLiteral("12,5"));
    EXPECT_EQ(b.fields.text(QStringLiteral("acquisizione28")), QStringLiteral("7"));
    EXPECT_TRUE(b.fields.checked(QStringLiteral("CheckBox9")));
    // A checkbox saved as N stays unticked.
    EXPECT_FALSE(b.fields.checked(QStringLiteral("CheckBox1")));
    EXPECT_EQ(b.grids[QStringLiteral("ALLARMPAR")].cell(3, 6), QStringLiteral("2500"));
    EXPECT_EQ(b.fields.text(QStringLiteral("sfilter")), QStringLiteral("6"));
    EXPECT_EQ(b.state.XXGOFFSET, 1.5);
    EXPECT_EQ(b.fields.text(QStringLiteral("toperatore")), QStringLiteral("Anna Rossi"));
    EXPECT_EQ(b.state.OFFSETF1, 123.25);
    EXPECT_EQ(b.state.OFFSETF4, -7);
    EXPECT_EQ(b.state.VPESO, 1234.5);
    EXPECT_EQ(b.fields.text(QStringLiteral("hovRange")), QStringLiteral("15"));
    EXPECT_EQ(b.state.NOMECERTIFICATO, QStringLiteral("DR-0042"));
    // Reading runs each step hook exactly once.
    EXPECT_EQ(b.parameterSteps, 1);
    EXPECT_EQ(b.settingsSteps, 1);
}

// A configuration made on a Windows machine: its accented texts read right and
// saving it writes the same Windows-1252 bytes back. A UTF-8 file stays UTF-8;
// a new file (a per-head copy written for the first time) is UTF-8.
TEST_F(BenchConfigTest, AWindowsFileReadsRightAndIsSavedInItsCodePage) {
    Bench a;
    a.fields.setText(QStringLiteral("TrackBar1"), QStringLiteral("120"));
    a.fields.setText(QStringLiteral("toperatore"), QStringLiteral("Nicolò Bianchi"));
    a.fields.setText(QStringLiteral("tnomecertificatore"), QStringLiteral("Rumorosità & Prove"));
    a.fields.setText(QStringLiteral("Tindirizzocertificatore"),
                     QStringLiteral("Via Università, Forlì"));
    a.fields.setText(QStringLiteral("NomeFileCertificato"), QStringLiteral("Collaudo 5 €"));
    a.grids[QStringLiteral("ALLARMPAR")].setCell(0, 1, QStringLiteral("Tensione ± (mV)"));
    // A new file is written in UTF-8.
    ASSERT_EQ(a.config.SalvaDati(file(QStringLiteral("utf8.ini"))), 0);
    const QByteArray utf8 = contents(QStringLiteral("utf8.ini"));
    ASSERT_TRUE(utf8.contains("Operatore=Nicol\xC3\xB2 Bianchi\n"));
    // The same text re-encoded in the code page stands in for a file made on Windows: ò becomes
    // the single byte F2 and € becomes 80.
    const QByteArray windows =
        core::encodeText(QString::fromUtf8(utf8), core::TextEncoding::Windows1252);
    ASSERT_TRUE(windows.contains("Operatore=Nicol\xF2 Bianchi\n"));
    ASSERT_TRUE(windows.contains("UltimoCertificato=Collaudo 5 \x80\n"));
    write(QStringLiteral("Velmora.ini"), windows);

    Bench b;
    // Read under a lower-case name while the file on disk is Velmora.ini, so the lookup must
    // ignore letter case.
    b.config.LeggiDati(file(QStringLiteral("velmora.ini")));
    EXPECT_EQ(b.fields.text(QStringLiteral("toperatore")), QStringLiteral("Nicolò Bianchi"));
    EXPECT_EQ(b.fields.text(QStringLiteral("tnomecertificatore")),
              QStringLiteral("Rumorosità & Prove"));
    EXPECT_EQ(b.fields.text(QStringLiteral("Tindirizzocertificatore")),
              QStringLiteral("Via Università, Forlì"));
    EXPECT_EQ(b.state.NOMECERTIFICATO, QStringLiteral("Collaudo 5 €"));
    EXPECT_EQ(b.grids[QStringLiteral("ALLARMPAR")].cell(0, 1), QStringLiteral("Tensione ± (mV)"));
    // Saving over the Windows-1252 file must give exactly its old bytes, in the code page.
    ASSERT_EQ(b.config.SalvaDati(file(QStringLiteral("Velmora.ini"))), 0);
    EXPECT_EQ(contents(QStringLiteral("Velmora.ini")).toStdString(), windows.toStdString());

    // A UTF-8 file saved again keeps its UTF-8 bytes unchanged.
    ASSERT_EQ(b.config.SalvaDati(file(QStringLiteral("utf8.ini"))), 0);
    EXPECT_EQ(contents(QStringLiteral("utf8.ini")).toStdString(), utf8.toStdString());
    b.fields.setText(QStringLiteral("Serialetesta"), QStringLiteral("VM4K-2417"));
    // The per-head file is not on disk yet, so it is written in UTF-8, byte for byte like
    // utf8.ini.
    const QString head = b.config.headFileName(true);
    ASSERT_EQ(b.config.SalvaDati(file(head)), 0);
    EXPECT_EQ(contents(head).toStdString(), utf8.toStdString());
}

// Notepad's "Unicode" (UTF-16 with its mark) is read and kept.
TEST_F(BenchConfigTest, AUtf16FileReadsRightAndIsSavedInUtf16) {
    const QString text = QStringLiteral(
        "[Interface]\nLingua=1\n[Operator]\nOperatore=Nicolò Bianchi\n[Measure]\n"
        "UltimoCertificato=Collaudo 5 €\n");
    // The loop runs once per byte order: write, read through the lower-case name, save, then
    // decode again to see which encoding the save kept.
    for (const auto encoding : {core::TextEncoding::Utf16LE, core::TextEncoding::Utf16BE}) {
        write(QStringLiteral("Velmora.ini"), core::encodeText(text, encoding));
        Bench b;
        ASSERT_TRUE(b.config.LeggiDati(file(QStringLiteral("velmora.ini"))));
        EXPECT_EQ(b.state.TIPOLINGUA, 1);
        EXPECT_EQ(b.fields.text(QStringLiteral("toperatore")), QStringLiteral("Nicolò Bianchi"));
        EXPECT_EQ(b.state.NOMECERTIFICATO, QStringLiteral("Collaudo 5 €"));
        ASSERT_EQ(b.config.SalvaDati(file(QStringLiteral("Velmora.ini"))), 0);
        const core::DecodedText saved = core::decodeText(contents(QStringLiteral("Velmora.ini")));
        EXPECT_EQ(saved.encoding, encoding);
        EXPECT_TRUE(saved.text.contains(QStringLiteral("Operatore=Nicolò Bianchi\n")));
    }
}

// Section and key names in any letter case match.
TEST_F(BenchConfigTest, ReadingIgnoresLetterCaseAndKeepsDefaults) {
    write(QStringLiteral("VELMORA.INI"),
          "[interface]\nlingua=1\nultimapagina=7\n[BENCH]\ndotazione=SNS\nPORTA=9\n"
          "[measure]\nos2=5,5\n");
    Bench b;
    b.config.LeggiDati(file(QStringLiteral("velmora.ini")));
    EXPECT_TRUE(b.notices.isEmpty());
    EXPECT_EQ(b.state.TIPOLINGUA, 1);
    EXPECT_EQ(b.fields.itemIndex(QStringLiteral("PageControl1")), 0);  // out of 0..4
    EXPECT_EQ(b.fields.text(QStringLiteral("porta")), QStringLiteral("9"));
    // dotazione=SNS ticks CheckBox1 and CheckBox3 only; F4en4, beyond the three letters given,
    // stays off.
    EXPECT_TRUE(b.fields.checked(QStringLiteral("CheckBox1")));
    EXPECT_FALSE(b.fields.checked(QStringLiteral("CheckBox2")));
    EXPECT_TRUE(b.fields.checked(QStringLiteral("CheckBox3")));
    EXPECT_FALSE(b.fields.checked(QStringLiteral("F4en4")));
    // A decimal comma is accepted: os2=5,5 reads as 5.5 into OFFSETF2.
    EXPECT_EQ(b.state.OFFSETF2, 5.5);
    // Keys the file lacks take the control's default value.
    EXPECT_EQ(b.fields.text(QStringLiteral("sfilter")), QStringLiteral("4"));
    EXPECT_EQ(b.fields.text(QStringLiteral("tlogo")), QStringLiteral("Marchio.jpg"));
    EXPECT_EQ(b.fields.text(QStringLiteral("tRecupero")), QStringLiteral("1"));
    EXPECT_TRUE(b.fields.text(QStringLiteral("indirizzoip")).isEmpty());  // offline by default
}

TEST_F(BenchConfigTest, TheServerAddressIsKeptAndAnOldPasswordLeavesTheFile) {
    Bench a;
    // The server address is saved in [Bench] but is not part of the summary that SalvaCfgBanco
    // writes.
    a.fields.setText(QStringLiteral("ServerUrl"), QStringLiteral("http://127.0.0.1:8080/app"));
    ASSERT_EQ(a.config.SalvaDati(file(QStringLiteral("Velmora.ini"))), 0);
    EXPECT_TRUE(
        contents(QStringLiteral("Velmora.ini")).contains("ServerUrl=http://127.0.0.1:8080/app\n"));
    // Not part of the configuration a certificate's summary carries.
    IniFile summary;
    a.config.SalvaCfgBanco(summary);
    EXPECT_FALSE(summary.contains(QStringLiteral("Bench"), QStringLiteral("ServerUrl")));

    write(QStringLiteral("old.ini"),
          "[Bench]\nIndirizzoIp=192.168.0.1\nServerUrl=http://127.0.0.1:81\n"
          "[Operator]\nUser=bench\nPassword=s3cret&x\nMail=a@b.it\n");
    Bench b;
    QStringList handed;
    BenchConfig::Hooks hooks = b.hooks();
    // Catches the password the reader finds in the file, which should arrive exactly once.
    hooks.oldPassword = [&handed](const QString& p) { handed.append(p); };
    BenchConfig config(b.state, b.fields, b.grids, hooks);
    config.LeggiDati(file(QStringLiteral("old.ini")));
    EXPECT_EQ(handed, QStringList{QStringLiteral("s3cret&x")});
    EXPECT_EQ(b.fields.text(QStringLiteral("ServerUrl")), QStringLiteral("http://127.0.0.1:81"));
    // Reading a file that held a password rewrites it with the key emptied; every other key stays
    // as it was.
    const QByteArray rewritten = contents(QStringLiteral("old.ini"));
    EXPECT_FALSE(rewritten.contains("s3cret"));
    EXPECT_TRUE(rewritten.contains("Password=\n"));
    EXPECT_TRUE(rewritten.contains("IndirizzoIp=192.168.0.1\n"));
    EXPECT_TRUE(rewritten.contains("Mail=a@b.it\n"));
}

TEST_F(BenchConfigTest, TheCutOffsAreKeptInTheirOwnSectionAndAFileWithoutItHasThemOff) {
    namespace controls = measure::cutoffcontrols;
    Bench a;
    a.fields.setChecked(controls::kSwitch, true);
    a.fields.setChecked(controls::kHeadOverload, true);
    a.fields.setText(controls::kFrames, QStringLiteral("5"));
    // Cells in column kColumn at rows 2 and 6 come out as CutOffCurrent and CutOffLoadZ in the
    // expected text below.
    a.grids[QStringLiteral("ALLARMPAR")].setCell(controls::kColumn, 2, QStringLiteral("1"));
    a.grids[QStringLiteral("ALLARMPAR")].setCell(controls::kColumn, 6, QStringLiteral("1"));
    ASSERT_EQ(a.config.SalvaDati(file(QStringLiteral("Velmora.ini"))), 0);
    EXPECT_TRUE(contents(QStringLiteral("Velmora.ini"))
                    .contains("[Safety]\nCutOffOnAlarm=1\nCutOffFrames=5\nCutOffHeadOverload=1\n"
                              "CutOffVoltage=0\nCutOffCurrent=1\nCutOffLoadX=0\nCutOffLoadY=0\n"
                              "CutOffLoadZ=1\n"));
    // The bench's own: a certificate's summary does not carry them.
    IniFile summary;
    a.config.SalvaCfgBanco(summary);
    EXPECT_FALSE(summary.contains(QStringLiteral("Safety"), QStringLiteral("CutOffOnAlarm")));

    // A fresh Bench reads the [Safety] keys back: ticked rows return as "1" and the others as
    // empty cells.
    Bench b;
    b.config.LeggiDati(file(QStringLiteral("Velmora.ini")));
    EXPECT_TRUE(b.fields.checked(controls::kSwitch));
    EXPECT_TRUE(b.fields.checked(controls::kHeadOverload));
    EXPECT_EQ(b.fields.text(controls::kFrames), QStringLiteral("5"));
    for (int row : controls::kRows) {
        EXPECT_EQ(b.grids[QStringLiteral("ALLARMPAR")].cell(controls::kColumn, row),
                  row == 2 || row == 6 ? QStringLiteral("1") : QString())
            << row;
    }

    // An older file, or one a peer wrote: everything off, whatever was on before.
    write(QStringLiteral("old.ini"), "[BenchWarning]\nAllarm0203=5000\n[Safety]\nCutOffFrames=0\n");
    // The same Bench rereads a file whose [Safety] section has only CutOffFrames=0. The switch and
    // head-overload box go off, the frames read as 3, and the grid cell set before is cleared.
    b.config.LeggiDati(file(QStringLiteral("old.ini")));
    EXPECT_FALSE(b.fields.checked(controls::kSwitch));
    EXPECT_FALSE(b.fields.checked(controls::kHeadOverload));
    EXPECT_EQ(b.fields.text(controls::kFrames), QStringLiteral("3"));
    EXPECT_EQ(b.grids[QStringLiteral("ALLARMPAR")].cell(controls::kColumn, 2), QString());
}

// With no file, the one notice names the file and ends with its folder, and no field is changed.
TEST_F(BenchConfigTest, AMissingFileChangesNothingAndSaysWhere) {
    Bench b;
    b.fields.setText(QStringLiteral("porta"), QStringLiteral("1234"));
    b.config.LeggiDati(file(QStringLiteral("velmora.ini")));
    ASSERT_EQ(b.notices.size(), 1);
    EXPECT_TRUE(b.notices.first().contains(QStringLiteral("velmora.ini")));
    EXPECT_TRUE(b.notices.first().endsWith(dir.path()));
    EXPECT_EQ(b.fields.text(QStringLiteral("porta")), QStringLiteral("1234"));
    EXPECT_EQ(b.settingsSteps, 0);
}

TEST_F(BenchConfigTest, AFailedWriteKeepsTheOldFile) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "a read-only folder does not stop root";
    }
    write(QStringLiteral("Velmora.ini"), "[Bench]\nPorta=1\n");
    // Without write permission on the folder, the save cannot go through; the old bytes must still
    // be there afterwards. Root is skipped because it ignores the permission.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    Bench b;
    EXPECT_EQ(b.config.SalvaDati(file(QStringLiteral("Velmora.ini"))), -1);
    // Write permission is put back so the contents can be checked and QTemporaryDir can remove the
    // folder.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(contents(QStringLiteral("Velmora.ini")), QByteArray("[Bench]\nPorta=1\n"));
    EXPECT_EQ(b.messages.size(), 1);
}

TEST_F(BenchConfigTest, AnUnwritablePathKeepsTheOldFileEvenForRoot) {
    // A folder in the way of the file: the write fails before touching anything.
    QDir(dir.path()).mkpath(QStringLiteral("Velmora.ini"));
    Bench b;
    EXPECT_EQ(b.config.SalvaDati(file(QStringLiteral("Velmora.ini"))), -1);
    EXPECT_EQ(b.messages.size(), 1);
    EXPECT_TRUE(QFileInfo(file(QStringLiteral("Velmora.ini"))).isDir());
}

TEST_F(BenchConfigTest, PerHeadFileNames) {
    Bench b;
    b.fields.setText(QStringLiteral("versionefw"), QStringLiteral("5,21"));
    b.fields.setText(QStringLiteral("Serialetesta"), QStringLiteral("VM4K-2417"));
    // With tipot empty, false leaves the type part out, while true keeps its underscore:
    // Testa_5,21_… against Testa__5,21_….
    EXPECT_EQ(b.config.headFileName(false), QStringLiteral("Testa_5,21_VM4K-2417.ini"));
    EXPECT_EQ(b.config.headFileName(true), QStringLiteral("Testa__5,21_VM4K-2417.ini"));
    b.fields.setText(QStringLiteral("tipot"), QStringLiteral("S"));
    EXPECT_EQ(b.config.headFileName(false), QStringLiteral("Testa_S_5,21_VM4K-2417.ini"));
}

// Each '/', '\\', ':' and newline in a head text becomes '_', so "../../etc/x\\y:z\n" turns into
// ".._.._etc_x_y_z_".
TEST_F(BenchConfigTest, TheHeadsTextsArePlainPartsOfTheFileName) {
    Bench b;
    b.fields.setText(QStringLiteral("tipot"), QStringLiteral("S"));
    b.fields.setText(QStringLiteral("versionefw"), QStringLiteral("5,21"));
    b.fields.setText(QStringLiteral("Serialetesta"), QStringLiteral("../../etc/x\\y:z\n"));
    const QString name = b.config.headFileName(true);
    EXPECT_EQ(name, QStringLiteral("Testa_S_5,21_.._.._etc_x_y_z_.ini"));
    // A serial that is only ".." becomes "__", and a 300-character version is cut to 40
    // characters.
    b.fields.setText(QStringLiteral("Serialetesta"), QStringLiteral(".."));
    b.fields.setText(QStringLiteral("versionefw"), QString(300, QLatin1Char('9')));
    EXPECT_EQ(
        b.config.headFileName(true),
        QStringLiteral("Testa_S_") + QString(40, QLatin1Char('9')) + QStringLiteral("___.ini"));

    // Saved where it is asked to be, and nowhere else.
    b.fields.setText(QStringLiteral("Serialetesta"), QStringLiteral("a/b"));
    QDir(dir.path()).mkpath(QStringLiteral("heads"));
    // With serial "a/b", the file lands directly in heads as …_a_b.ini, with no subfolder made.
    ASSERT_EQ(
        b.config.SalvaDati(dir.filePath(QStringLiteral("heads/") + b.config.headFileName(true))),
        0);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("heads"))).entryList(QDir::Files),
              QStringList{QStringLiteral("Testa_S_") + QString(40, QLatin1Char('9')) +
                          QStringLiteral("_a_b.ini")});
}

// A value outside what its control offers reads as the default.
struct OutOfRange {
    // name labels the generated test; read pulls one value out of the Bench as text to compare
    // with expected.
    const char* name;
    const char* text;  // the configuration file
    std::function<QString(const Bench&)> read;
    const char* expected;
};

class OutOfRangeTest : public BenchConfigTest, public ::testing::WithParamInterface<OutOfRange> {};

// Each case writes its own file, reads it into a fresh Bench and checks the single value it names.
TEST_P(OutOfRangeTest, ReadsAsTheDefault) {
    const OutOfRange& t = GetParam();
    write(QStringLiteral("velmora.ini"), t.text);
    Bench b;
    ASSERT_TRUE(b.config.LeggiDati(file(QStringLiteral("velmora.ini"))));
    EXPECT_EQ(t.read(b), QLatin1String(t.expected));
}

QString index(const Bench& b, const char* group) {
    return QString::number(b.fields.itemIndex(QLatin1String(group)));
}
// Column 2 of a ParamTesta row: ParamTesta0902 lands in row 9, and 0A02 in row 10.
QString param(const Bench& b, int row) {
    return b.grids[QStringLiteral("ParamTesta")].cell(2, row);
}
QString number(double v) {
    return QString::number(v);
}
// 1 followed by 320 zeros, beyond a double's range of about 1.8e308, so the conversion overflows.
const QByteArray kHugeReal = "1" + QByteArray(320, '0');

// UMforza 4 is kept but 5 falls back to 0. BaseTempi 10, below the sweep range, reads as 120. A
// head parameter of 3000000 leaves its cell empty, while -5 is kept. The last lambda names each
// case from its name field.
INSTANTIATE_TEST_SUITE_P(
    Configurations, OutOfRangeTest,
    ::testing::Values(
        OutOfRange{"UnitBeyondItsList", "[Interface]\nUMforza=5\n",
                   [](const Bench& b) { return index(b, "scumf"); }, "0"},
        OutOfRange{"UnitInRange", "[Interface]\nUMforza=4\n",
                   [](const Bench& b) { return index(b, "scumf"); }, "4"},
        OutOfRange{"UnitEmpty", "[Interface]\nUMpeso=\n",
                   [](const Bench& b) { return index(b, "scumpe"); }, "0"},
        OutOfRange{"UnitNegative", "[Interface]\nUMtemperatura=-1\n",
                   [](const Bench& b) { return index(b, "SCUMt"); }, "0"},
        OutOfRange{"UnknownLanguage", "[Interface]\nLingua=7\n",
                   [](const Bench& b) { return QString::number(b.state.TIPOLINGUA); }, "0"},
        OutOfRange{"HugeInteger", "[Interface]\nBaseTempi=1e308\n",
                   [](const Bench& b) { return b.fields.text(QStringLiteral("TrackBar1")); },
                   "120"},
        OutOfRange{"SweepTooShort", "[Interface]\nBaseTempi=10\n",
                   [](const Bench& b) { return b.fields.text(QStringLiteral("TrackBar1")); },
                   "120"},
        OutOfRange{"UnknownHeadType", "[Bench]\nTipoTesta=9\n",
                   [](const Bench& b) { return index(b, "TipoTesta"); }, "0"},
        OutOfRange{"HeadParameterBeyondAWord", "[Bench]\nParamTesta0902=3000000\n",
                   [](const Bench& b) { return param(b, 9); }, ""},
        OutOfRange{"HeadParameterNotANumber", "[Bench]\nParamTesta0902=abc\n",
                   [](const Bench& b) { return param(b, 9); }, ""},
        OutOfRange{"HeadParameterNegative", "[Bench]\nParamTesta0902=-5\n",
                   [](const Bench& b) { return param(b, 9); }, "-5"},
        OutOfRange{"HeadParameterRowInHexLetters", "[Bench]\nParamTesta0A02=123\n",
                   [](const Bench& b) { return param(b, 10); }, "123"},
        OutOfRange{"HugeOffset", "[Measure]\nOS1=" + kHugeReal + "\n",
                   [](const Bench& b) { return number(b.state.OFFSETF1); }, "0"},
        OutOfRange{"HugeDroneWeight", "[Measure]\nPesoDrone=" + kHugeReal + "\n",
                   [](const Bench& b) { return number(b.state.VPESO); }, "0"},
        OutOfRange{"HugeLevelOffset", "[Bench]\nOffsetXbolla=1e308\n",
                   [](const Bench& b) { return number(b.state.XXGOFFSET); }, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BenchConfigTest, AFileThatCannotBeReadIsKeptAndNotWrittenOver) {
    // Too large to be a configuration: a case that stops root too.
    QFile big(file(QStringLiteral("Velmora.ini")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write("[Bench]\nPorta=1\n");
    // Padded with zero bytes to 20 MiB. The size limit applies whoever runs the test, root
    // included.
    ASSERT_TRUE(big.resize(qint64(20) * 1024 * 1024));
    big.close();
    Bench b;
    b.fields.setText(QStringLiteral("porta"), QStringLiteral("1234"));
    EXPECT_FALSE(b.config.LeggiDati(file(QStringLiteral("velmora.ini"))));
    ASSERT_EQ(b.notices.size(), 1);
    EXPECT_TRUE(b.notices.first().contains(QStringLiteral("cannot be read")));
    EXPECT_TRUE(b.notices.first().contains(QStringLiteral("too large")));
    EXPECT_EQ(b.fields.text(QStringLiteral("porta")), QStringLiteral("1234"));
    EXPECT_EQ(b.settingsSteps, 0);
    // unreadable gives the same "too large" reason for the path.
    EXPECT_TRUE(b.config.unreadable(file(QStringLiteral("Velmora.ini"))).contains("too large"));

    // The file that could not be read is refused for writing and keeps its full size; the one
    // message says it was not saved.
    EXPECT_EQ(b.config.SalvaDati(file(QStringLiteral("Velmora.ini"))), -1);
    ASSERT_EQ(b.messages.size(), 1);
    EXPECT_TRUE(b.messages.first().contains(QStringLiteral("was not saved")));
    EXPECT_EQ(QFileInfo(file(QStringLiteral("Velmora.ini"))).size(), qint64(20) * 1024 * 1024);
    // Another file is written as ever.
    EXPECT_EQ(b.config.SalvaDati(file(QStringLiteral("Testa_1.ini"))), 0);

    // Once moved aside, the name is free again.
    ASSERT_TRUE(
        QFile::rename(file(QStringLiteral("Velmora.ini")), file(QStringLiteral("old.ini"))));
    // With nothing left at that name, SalvaDati writes it and returns 0.
    EXPECT_EQ(b.config.SalvaDati(file(QStringLiteral("Velmora.ini"))), 0);
}

TEST_F(BenchConfigTest, AFolderInPlaceOfTheFileIsNotAnEmptyConfiguration) {
    QDir(dir.path()).mkpath(QStringLiteral("velmora.ini"));
    Bench b;
    // A folder at the file's name is reported as a folder rather than read as an empty
    // configuration, and saving leaves it in place.
    EXPECT_FALSE(b.config.LeggiDati(file(QStringLiteral("velmora.ini"))));
    ASSERT_EQ(b.notices.size(), 1);
    EXPECT_TRUE(b.notices.first().contains(QStringLiteral("folder")));
    EXPECT_EQ(b.config.SalvaDati(file(QStringLiteral("velmora.ini"))), -1);
    EXPECT_TRUE(QFileInfo(file(QStringLiteral("velmora.ini"))).isDir());
}

TEST_F(BenchConfigTest, AFileWithoutReadPermissionIsNotWrittenOver) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads any file";
    }
    write(QStringLiteral("Velmora.ini"), "[Bench]\nPorta=1\n");
    // Write-only for its owner: reading fails, and the unread file must then be refused by
    // SalvaDati, not replaced.
    QFile::setPermissions(file(QStringLiteral("Velmora.ini")), QFile::WriteOwner);
    Bench b;
    EXPECT_FALSE(b.config.LeggiDati(file(QStringLiteral("Velmora.ini"))));
    EXPECT_EQ(b.config.SalvaDati(file(QStringLiteral("Velmora.ini"))), -1);
    // Read permission is put back so contents can check that the old bytes survived.
    QFile::setPermissions(file(QStringLiteral("Velmora.ini")),
                          QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(contents(QStringLiteral("Velmora.ini")), QByteArray("[Bench]\nPorta=1\n"));
}

TEST_F(BenchConfigTest, TheWriterRefusesAFifo) {
    // A plain write-only open of a FIFO blocks until a reader appears, so SalvaDati must turn it
    // down and return -1 with one message, leaving the FIFO in place.
    ASSERT_EQ(mkfifo(file(QStringLiteral("Velmora.ini")).toLocal8Bit().constData(), 0600), 0);
    Bench b;
    EXPECT_EQ(b.config.SalvaDati(file(QStringLiteral("Velmora.ini"))), -1);
    ASSERT_EQ(b.messages.size(), 1);
    EXPECT_TRUE(b.messages.first().contains(QStringLiteral("not a regular file")));
    EXPECT_FALSE(QFileInfo(file(QStringLiteral("Velmora.ini"))).isFile());
}

}  // namespace
}  // namespace velmora::files
