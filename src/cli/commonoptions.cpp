/*
 * Argument helpers shared by the commands: pulling the data-folder option out of an argument list,
 * choosing the folder from its value, and checking a language number.
 */
#include "commonoptions.h"

#include "core/language.h"

namespace velmora::cli {

QString takeDataDirOption(QStringList& args) {
    QString value;
    // The index moves on only when nothing was removed, so the argument that slides into place i
    // is checked next; a bare --data-dir with no value after it stays in the list.
    for (qsizetype i = 0; i < args.size();) {
        if (args[i] == QLatin1String("--data-dir") && i + 1 < args.size()) {
            value = args[i + 1];
            args.remove(i, 2);
        } else if (args[i].startsWith(QLatin1String("--data-dir="))) {
            value = args[i].mid(11);
            args.remove(i);
        } else {
            ++i;
        }
    }
    return value;
}

core::DataFolder dataFolder(const QString& option) {
    return core::chooseDataFolder(core::runningProgramFacts(option));
}

std::optional<int> parseLanguage(const QString& value) {
    bool ok = false;
    const int language = value.toInt(&ok);
    if (!ok || !core::Language::isKnown(language)) {
        return std::nullopt;
    }
    return language;
}

}  // namespace velmora::cli
