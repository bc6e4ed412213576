#pragma once

#include <QString>
#include <functional>

#include "core/fieldstore.h"
#include "core/grids.h"
#include "files/inifile.h"
#include "measure/benchstate.h"

namespace velmora::files {

// The bench configuration file ("Velmora.ini" and the per-head copies): every
// setting that survives a restart, read into the controls and the bench state
// and written back in a fixed order of sections and keys.
class BenchConfig {
  public:
    struct Hooks {
        std::function<void()> TestaParametriMisure;
        std::function<void()> SetConfig;
        // A notice on the waiting panel (title, second line, seconds).
        std::function<void(const QString&, const QString&, int)> notice;
        // A message box.
        std::function<void(const QString&)> message;
        // A server password found in clear in an old file; the file is then
        // written back with the key empty.
        std::function<void(const QString&)> oldPassword = {};
    };
    // The setting that holds the web server's address (a URL; empty: offline).
    static inline const QString kServerUrlKey = QStringLiteral("ServerUrl");

    BenchConfig(measure::BenchState& bench, core::FieldStore& fields, core::Grids& grids,
                Hooks hooks);

    // Reads the file (found whatever the letter case of its name) and applies
    // the settings; a missing file changes nothing and says so.
    void LeggiDati(const QString& path);
    // Writes the file; 0 when written, -1 when writing failed (the old file
    // then stays whole).
    int SalvaDati(const QString& path);
    // Writes every stored key into an INI object (also used by the summary file).
    void SalvaCfgBanco(IniFile& ini) const;
    // Reads an INI object as LeggiDati does, without the file and SetConfig.
    void read(const IniFile& ini);

    // The per-head copy: "Testa_" + type + "_" + firmware + "_" + serial + ".ini";
    // with keepSeparator false an empty type also drops its "_".
    QString headFileName(bool keepSeparator) const;
    // The existing file whose name matches without regard to letter case.
    static QString findCaseInsensitive(const QString& path);

  private:
    void readServerKeys(IniFile& ini, const QString& path);
    QString real(double value) const;
    double localeReal(const QString& text) const;

    measure::BenchState& b_;
    core::FieldStore& fields_;
    core::Grids& grids_;
    Hooks hooks_;
};

}  // namespace velmora::files
