#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "cert/pairwriter.h"
#include "files/fileaccess.h"

namespace velmora::cert {
namespace {

// One pair in a folder of its own, each file telling by its contents which
// save wrote it ("summary old", "table new").
class PairRecoveryTest : public ::testing::Test {
  protected:
    QString at(const QString& name) const { return dir.filePath(name); }
    QString summary() const { return at(QStringLiteral("T.vmr")); }
    QString table() const { return at(QStringLiteral("T.vmt")); }
    void put(const QString& name, const QByteArray& bytes) {
        QFile f(at(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray contents(const QString& path) const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("-");
    }
    static FileWriter writing(const QByteArray& bytes) {
        return [bytes](const QString& path, QString* error) {
            return files::writeWholeFile(path, bytes, error);
        };
    }
    // A save tagged "old", "new"...; a hook may stop it after a step.
    bool save(const QByteArray& tag, const PairStepHook& afterStep = {}) {
        QString error;
        return replacePair(summary(), table(), writing("summary " + tag), writing("table " + tag),
                           &error, afterStep);
    }
    static PairStepHook stopAfter(PairStep step) {
        return [step](PairStep done) { return done != step; };
    }
    // What the next load or save finds: recovery, then the pair as it stands,
    // "summary tag/table tag" with "-" for a missing file.
    QByteArray next(bool bySave) {
        if (bySave) {
            // The next save begins by recovering; stopped right there.
            EXPECT_FALSE(save("next", stopAfter(PairStep::Recovered)));
        } else {
            QString error;
            EXPECT_TRUE(recoverPair(summary(), table(), &error)) << error.toStdString();
        }
        return contents(summary()) + '/' + contents(table());
    }
    QStringList hiddenFiles() const {
        return QDir(dir.path()).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
    }
    void clear() {
        for (const QString& name :
             QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            QFile::remove(at(name));
        }
    }
    QTemporaryDir dir;
};

const PairStep kSteps[] = {PairStep::Recovered, PairStep::SummaryWritten, PairStep::TableWritten,
                           PairStep::SummaryInPlace, PairStep::TableInPlace};

TEST_F(PairRecoveryTest, AStopAfterAnyStepLeavesAWholePairForTheNextLoadOrSave) {
    for (const bool hadPair : {true, false}) {
        for (const PairStep step : kSteps) {
            for (const bool bySave : {false, true}) {
                clear();
                if (hadPair) {
                    ASSERT_TRUE(save("old"));
                }
                EXPECT_FALSE(save("new", stopAfter(step)));
                // From the new table's temporary on, the new pair is the saved one.
                const bool newSaved = step >= PairStep::TableWritten;
                QByteArray expected = newSaved  ? "summary new/table new"
                                      : hadPair ? "summary old/table old"
                                                : "-/-";
                // A first save's summary with nothing to mix with is kept, not deleted.
                if (!hadPair && step == PairStep::SummaryWritten) {
                    expected = "summary new/-";
                }
                const std::string where = "old pair " + std::to_string(hadPair) + ", step " +
                                          std::to_string(int(step)) + ", by save " +
                                          std::to_string(bySave);
                EXPECT_EQ(next(bySave), expected) << where;
                EXPECT_EQ(hiddenFiles(), QStringList()) << where;
            }
        }
    }
}

// The files the program's earlier writer left when it was stopped part-way:
// it wrote the new summary to .T.vmr.new, copied the old table to .T.vmt.old,
// wrote the new table in place, renamed the old summary to .T.vmr.old and the
// new one into place, then removed the two old copies.
TEST_F(PairRecoveryTest, LeftoversOfTheEarlierWriterAreRecoveredNeverDropped) {
    struct Leftovers {
        const char* when;
        std::vector<std::pair<const char*, const char*>> files;
        const char* found;
    };
    const Leftovers cases[] = {
        {"new summary written",
         {{"T.vmr", "summary old"}, {"T.vmt", "table old"}, {".T.vmr.new", "summary new"}},
         "summary old/table old"},
        {"new table written in place",
         {{"T.vmr", "summary old"},
          {"T.vmt", "table new"},
          {".T.vmr.new", "summary new"},
          {".T.vmt.old", "table old"}},
         "summary old/table old"},
        // No T.vmr at all: the state the next save used to delete.
        {"between the summary's renames",
         {{"T.vmt", "table new"},
          {".T.vmr.new", "summary new"},
          {".T.vmr.old", "summary old"},
          {".T.vmt.old", "table old"}},
         "summary old/table old"},
        {"new summary in place",
         {{"T.vmr", "summary new"},
          {"T.vmt", "table new"},
          {".T.vmr.old", "summary old"},
          {".T.vmt.old", "table old"}},
         "summary new/table new"},
        {"one old copy removed",
         {{"T.vmr", "summary new"}, {"T.vmt", "table new"}, {".T.vmt.old", "table old"}},
         "summary new/table new"},
        {"a first save's summary", {{".T.vmr.new", "summary new"}}, "summary new/-"},
        {"a temporary cut short",
         {{"T.vmr", "summary old"}, {"T.vmt", "table old"}, {".T.vmr.new.aB3dE9", "summ"}},
         "summary old/table old"},
    };
    for (const Leftovers& c : cases) {
        for (const bool bySave : {false, true}) {
            clear();
            for (const auto& [name, text] : c.files) {
                put(QLatin1String(name), text);
            }
            EXPECT_EQ(next(bySave), c.found) << c.when << ", by save " << bySave;
            EXPECT_EQ(hiddenFiles(), QStringList()) << c.when;
        }
    }
}

TEST_F(PairRecoveryTest, ANewSummaryBesideALoneOldTableIsNeitherMixedInNorDeleted) {
    put(QStringLiteral("T.vmt"), "table old");
    put(QStringLiteral(".T.vmr.new"), "summary new");
    EXPECT_TRUE(recoverPair(summary(), table()));
    EXPECT_FALSE(QFile::exists(summary()));
    EXPECT_EQ(contents(at(QStringLiteral(".T.vmr.new"))), "summary new");
}

}  // namespace
}  // namespace velmora::cert
