#pragma once

#include <QStringList>
#include <optional>

#include "core/datafolder.h"

namespace velmora::cli {

// Takes "--data-dir DIR" (or "--data-dir=DIR") out of the arguments, wherever
// it stands; the last one given counts.
QString takeDataDirOption(QStringList& args);

// The folder whose Velmora.ini the bench reads, chosen as the window chooses
// it (an application object must exist).
core::DataFolder dataFolder(const QString& option);

// The value of --language: 0 (Italian) or 1 (English); nothing for any other
// text, which the commands refuse as a bad argument with kLanguageProblem.
std::optional<int> parseLanguage(const QString& value);
inline constexpr const char* kLanguageProblem = "--language takes 0 (Italian) or 1 (English)";

}  // namespace velmora::cli
