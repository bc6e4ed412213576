#pragma once

#include <QtGlobal>

namespace velmora::core {

// For a program that draws (a PDF, a chart, a window measured by a
// benchmark) but needs no screen: Qt's offscreen platform, unless
// QT_QPA_PLATFORM already chose one. Called before the application object.
inline void drawWithoutScreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

}  // namespace velmora::core
