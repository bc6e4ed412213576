/*
 * Checks that IniFile reads the same file in any of five text encodings and keeps that encoding
 * when saving. Section and key names are looked up regardless of letter case, accented letters
 * included, and a save writes back exactly the bytes that were loaded. A value the loaded code
 * page cannot hold is still kept on the next save, and a file built from nothing is saved as
 * UTF-8. The fixture writes raw bytes into a temporary directory and reads them back, so each save
 * is compared byte for byte.
 */
#include "files/inifile.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace velmora::files {
namespace {

class IniFileTest : public ::testing::Test {
  protected:
    QString file(const char* name) const { return dir.filePath(QLatin1String(name)); }
    // Returns an empty string when the file cannot be opened, so a failed save shows up as a
    // mismatch in the comparison.
    std::string contents(const char* name) const {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }
    // The ASSERT_TRUE inside this void helper ends only the helper on failure; the calling test
    // goes on and fails later on its own checks.
    void write(const char* name, const QByteArray& bytes) const {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // gtest builds a new fixture for each test, so every test gets a fresh directory, which
    // QTemporaryDir removes with its contents when destroyed.
    QTemporaryDir dir;
};

// The same file in each encoding: accented keys and values read right and a
// save writes back the bytes it read.
TEST_F(IniFileTest, AccentedKeysAndValuesRoundTripInTheFilesEncoding) {
    // The run of blank lines and the key containing a space must also come back unchanged for the
    // byte comparison to hold.
    const QString text = QStringLiteral(
        "[Operator]\nOperatore=Nicolò Bianchi\n\n\n"
        "[Certificate]\nRumorosità=62 dB\nRumorosità max=71 dB\nNotaCertificato=Prezzo 5 €\n");
    const core::TextEncoding encodings[] = {
        core::TextEncoding::Windows1252, core::TextEncoding::Utf8, core::TextEncoding::Utf8WithBom,
        core::TextEncoding::Utf16LE, core::TextEncoding::Utf16BE};
    for (const core::TextEncoding encoding : encodings) {
        const QByteArray bytes = core::encodeText(text, encoding);
        // Every pass overwrites the same file, and a new IniFile is made for each pass so nothing
        // read in an earlier encoding carries over.
        write("c.ini", bytes);
        IniFile ini;
        ASSERT_TRUE(ini.load(file("c.ini")));
        // The encoding is found from the bytes alone, since load is given only the path.
        EXPECT_EQ(ini.encoding(), encoding);
        EXPECT_EQ(ini.value(QStringLiteral("operator"), QStringLiteral("Operatore"), {}),
                  QStringLiteral("Nicolò Bianchi"));
        EXPECT_EQ(ini.value(QStringLiteral("Certificate"), QStringLiteral("RUMOROSITà"), {}),
                  QStringLiteral("62 dB"));
        EXPECT_EQ(ini.value(QStringLiteral("Certificate"), QStringLiteral("Rumorosità max"), {}),
                  QStringLiteral("71 dB"));
        ASSERT_TRUE(ini.save(file("c.ini")));
        // The int cast in the failure message shows which encoding's pass went wrong.
        EXPECT_EQ(contents("c.ini"), bytes.toStdString()) << int(encoding);

        // A value the code page cannot hold turns the file into UTF-8 rather than lose it.
        ini.setValue(QStringLiteral("Operator"), QStringLiteral("Operatore"),
                     QStringLiteral("Νικόλαος"));
        // The save runs for every encoding, including the UTF ones that can already hold the Greek
        // name, so only the reread value is checked here.
        ASSERT_TRUE(ini.save(file("c.ini")));
        IniFile back;
        ASSERT_TRUE(back.load(file("c.ini")));
        EXPECT_EQ(back.value(QStringLiteral("Operator"), QStringLiteral("Operatore"), {}),
                  QStringLiteral("Νικόλαος"));
    }
}

TEST_F(IniFileTest, ANewFileIsUtf8WithoutAMark) {
    IniFile ini;
    ini.setValue(QStringLiteral("Operator"), QStringLiteral("Operatore"), QStringLiteral("Nicolò"));
    ASSERT_TRUE(ini.save(file("new.ini")));
    // The ò becomes the two UTF-8 bytes C3 B2, and the file starts directly with the section line.
    EXPECT_EQ(contents("new.ini"), "[Operator]\nOperatore=Nicol\xC3\xB2\n");
}

}  // namespace
}  // namespace velmora::files
