/*
 * Picks the working folder from a set of facts in a fixed order of preference and reports which
 * rule chose it. runningProgramFacts gathers those facts from the live process for
 * chooseDataFolder.
 */
#include "datafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace velmora::core {

namespace {

// Parents above the executable's folder, so four folders are checked in all.
constexpr int kBuildTreeDepth = 3;

bool holdsConfiguration(const QString& dir) {
    // Name filters match without regard to case unless told otherwise.
    return !QDir(dir).entryList({QStringLiteral("Velmora.ini")}, QDir::Files).isEmpty();
}

}  // namespace

bool isBuildTree(const QString& executableDir) {
    QDir dir(executableDir);
    for (int level = 0; level <= kBuildTreeDepth; ++level) {
        if (QFileInfo::exists(dir.filePath(QStringLiteral("CMakeCache.txt")))) {
            return true;
        }
        // cdUp fails at the filesystem root, which ends the walk early.
        if (!dir.cdUp()) {
            break;
        }
    }
    return false;
}

DataFolder chooseDataFolder(const DataFolderFacts& facts) {
    using Reason = DataFolder::Reason;
    if (!facts.option.isEmpty()) {
        // A relative option is resolved against the current folder, for example "data" started in
        // /home/x gives /home/x/data. An absolute option is kept as typed, then cleaned of "." and
        // "..".
        return {QDir::cleanPath(QDir(facts.currentDir).absoluteFilePath(facts.option)),
                Reason::Option};
    }
    const QString here = QDir::cleanPath(facts.currentDir);
    if (holdsConfiguration(here)) {
        return {here, Reason::ConfigurationHere};
    }
    if (isBuildTree(facts.executableDir)) {
        // A build tree works in the current folder, not in the executable's folder.
        return {here, Reason::BuildTree};
    }
    return {QDir::cleanPath(facts.userDataDir), Reason::UserData};
}

DataFolderFacts runningProgramFacts(const QString& option) {
    return {option, QDir::currentPath(), QCoreApplication::applicationDirPath(),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};
}

}  // namespace velmora::core
