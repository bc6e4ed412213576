#pragma once

#include <QString>

namespace velmora::core {

// The folder the program works in: "Velmora.ini", "Velmora.log" and the
// certificates folder live there.
struct DataFolder {
    enum class Reason {
        Option,             // given with --data-dir
        ConfigurationHere,  // the current folder already holds a Velmora.ini
        BuildTree,          // the program runs from the build tree it was built in
        UserData,           // an installed program: the user's application data folder
    };
    QString path;
    Reason reason = Reason::UserData;
};

// What the choice rests on.
struct DataFolderFacts {
    QString option;         // --data-dir as typed; empty when not given
    QString currentDir;     // the folder the program was started in
    QString executableDir;  // the folder holding the running executable
    QString userDataDir;    // the user's application data folder
};

// In order: the option (relative to the current folder); the current folder
// when it holds a "Velmora.ini" in any letter case; the current folder when
// the executable runs from a build tree; else the user's data folder.
DataFolder chooseDataFolder(const DataFolderFacts& facts);

// A build tree has a CMakeCache.txt at its root, and the executables sit a few
// folders below it: the executable's folder or one of its three parents holds
// one. An installed prefix (/usr/bin, /opt/...) never does.
bool isBuildTree(const QString& executableDir);

// The facts of the running program (a QCoreApplication must exist): the user
// data folder is QStandardPaths::AppDataLocation under the application name.
DataFolderFacts runningProgramFacts(const QString& option);

}  // namespace velmora::core
