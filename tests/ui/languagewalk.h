#pragma once

#include <QMap>
#include <QStringList>
#include <QWidget>

#include "app/orchestrator.h"
#include "ui/windowtexts.h"

namespace velmora::ui::testing {

// Where and what, for every text of the window that reads the same in
// Italian and in English and is not a name, a unit or a caption kept in one
// wording: an English source text with no Italian, an Italian text that never
// passed through the catalogue, or a text written in one language that a
// switch did not re-set. Leaves the window in English.
inline QStringList textsInOneLanguage(app::Orchestrator& app, QWidget* window) {
    app.lingua(0);
    const QMap<QString, QString> italian = windowTexts(window);
    app.lingua(1);
    const QMap<QString, QString> english = windowTexts(window);
    QStringList same;
    for (auto it = italian.cbegin(); it != italian.cend(); ++it) {
        if (english.value(it.key()) == it.value() && !isLanguageNeutral(it.value())) {
            same.append(it.key() + QStringLiteral(" = ") + it.value());
        }
    }
    return same;
}

}  // namespace velmora::ui::testing
