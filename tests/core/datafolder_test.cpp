#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/datafolder.h"

namespace velmora::core {
namespace {

using Reason = DataFolder::Reason;

// Folders as the program meets them: build trees, installed prefixes, and
// start folders with and without a configuration.
class DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        for (const char* dir :
             {"project/build/src/ui", "project/build/bin", "deep/build/a/b/c/d", "usr/bin",
              "opt/velmora/bin", "empty", "upper", "lower", "folder/Velmora.ini", "backup",
              "home/.local/share/Velmora", "cacheless/build/src/ui"}) {
            ASSERT_TRUE(QDir(root_.path()).mkpath(QString::fromLatin1(dir)));
        }
        for (const char* file :
             {"project/build/CMakeCache.txt", "deep/build/CMakeCache.txt", "upper/VELMORA.INI",
              "lower/velmora.ini", "backup/Velmora.ini.bak"}) {
            QFile f(path(file));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }

    QString path(const char* relative) const {
        return root_.filePath(QString::fromLatin1(relative));
    }

    QTemporaryDir root_;
};

TEST_F(DataFolderTest, OptionThenConfigurationHereThenBuildTreeThenUserData) {
    struct Case {
        const char* option;
        const char* current;
        const char* executable;
        const char* expected;  // relative to the fixture's root, or absolute
        Reason reason;
    };
    const Case cases[] = {
        // The option wins over a configuration here and over a build tree.
        {"/srv/bench", "upper", "project/build/src/ui", "/srv/bench", Reason::Option},
        {"bench2/", "empty", "usr/bin", "empty/bench2", Reason::Option},
        // A configuration in the start folder, whatever its letter case.
        {"", "upper", "usr/bin", "upper", Reason::ConfigurationHere},
        {"", "lower", "opt/velmora/bin", "lower", Reason::ConfigurationHere},
        // Only a file of that name counts, and only that name.
        {"", "folder", "usr/bin", "home/.local/share/Velmora", Reason::UserData},
        {"", "backup", "usr/bin", "home/.local/share/Velmora", Reason::UserData},
        // Run from a build tree: the start folder, as always during development.
        {"", "empty", "project/build/src/ui", "empty", Reason::BuildTree},
        {"", "empty", "project/build/bin", "empty", Reason::BuildTree},
        {"", "empty", "project/build", "empty", Reason::BuildTree},
        // Too far below a cache, or no cache at all: an installed program.
        {"", "empty", "deep/build/a/b/c/d", "home/.local/share/Velmora", Reason::UserData},
        {"", "empty", "cacheless/build/src/ui", "home/.local/share/Velmora", Reason::UserData},
        {"", "empty", "usr/bin", "home/.local/share/Velmora", Reason::UserData},
        {"", "empty", "opt/velmora/bin", "home/.local/share/Velmora", Reason::UserData},
    };
    for (const Case& c : cases) {
        const DataFolderFacts facts{QString::fromLatin1(c.option), path(c.current),
                                    path(c.executable), path("home/.local/share/Velmora")};
        const DataFolder chosen = chooseDataFolder(facts);
        const QString expected = c.expected[0] == '/' ? QString::fromLatin1(c.expected)
                                                      : QDir::cleanPath(path(c.expected));
        SCOPED_TRACE(std::string(c.current) + " from " + c.executable);
        EXPECT_EQ(chosen.path, expected);
        EXPECT_EQ(chosen.reason, c.reason);
    }
}

}  // namespace
}  // namespace velmora::core
