#include "runs/logbook.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>

#include "core/textencoding.h"
#include "fakes.h"

namespace velmora::runs {
namespace {

// A logbook kept on a Windows machine reads right and is saved back in its
// code page with the new lines added; a UTF-8 logbook stays UTF-8 and a new
// logbook is UTF-8.
TEST(Logbook, KeepsTheEncodingOfItsFile) {
    const QString kept = QStringLiteral("01/12/26  10:00  Operatore Nicolò: Rumorosità 5 €\n");
    const struct {
        const char* name;
        std::optional<core::TextEncoding> existing;  // none: no logbook yet
        core::TextEncoding saved;
    } cases[] = {
        {"Windows-1252", core::TextEncoding::Windows1252, core::TextEncoding::Windows1252},
        {"UTF-8", core::TextEncoding::Utf8, core::TextEncoding::Utf8},
        {"UTF-8 with its mark", core::TextEncoding::Utf8WithBom, core::TextEncoding::Utf8WithBom},
        {"new", std::nullopt, core::TextEncoding::Utf8},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Velmora.log"));
        if (c.existing) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(core::encodeText(kept, *c.existing));
        }
        core::TextMemo memo;
        fakes::FakeClock clock;
        Logbook logbook(memo, clock);
        ASSERT_TRUE(logbook.load(path)) << c.name;
        if (c.existing) {
            EXPECT_EQ(memo.lines(), QStringList{kept.chopped(1)}) << c.name;
        }
        logbook.AddLogbook(QStringLiteral("Collaudo di Nicolò"));
        ASSERT_TRUE(logbook.save(path)) << c.name;

        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QString text = (c.existing ? kept : QString()) + memo.lines().last() + '\n';
        EXPECT_EQ(saved.readAll().toStdString(), core::encodeText(text, c.saved).toStdString())
            << c.name;
    }
}

// A folder or a pipe where the logbook belongs is neither read (a pipe would
// hold the read) nor replaced; the lines in memory stay.
TEST(Logbook, OnlyARegularFileIsReadOrReplaced) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("folder.log"));
    const QString pipe = dir.filePath(QStringLiteral("pipe.log"));
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& path : {folder, pipe}) {
        core::TextMemo memo;
        fakes::FakeClock clock;
        Logbook logbook(memo, clock);
        logbook.AddLogbook(QStringLiteral("Avvio programma"));
        EXPECT_FALSE(logbook.load(path)) << path.toStdString();
        EXPECT_EQ(memo.lines().size(), 1);
        EXPECT_FALSE(logbook.save(path)) << path.toStdString();
        EXPECT_FALSE(QFileInfo(path).isFile());
        EXPECT_TRUE(QFileInfo::exists(path));
    }
}

}  // namespace
}  // namespace velmora::runs
