#pragma once

#include <QSignalSpy>

#include "app/orchestrator.h"

namespace velmora::fakes {

// A certificate save run to its end: the worker is waited for, and the
// outcome is the one the save reports once its files are written.
inline cert::Certificates::SaveResult saveToEnd(app::Orchestrator& app, QChar kind) {
    QSignalSpy saved(&app.certificates(), &cert::Certificates::saved);
    const auto started = app.certificates().SalvataggioProva(kind);
    app.background().finish();
    return saved.isEmpty() ? started : saved.at(0).at(0).value<cert::Certificates::SaveResult>();
}

}  // namespace velmora::fakes
