#pragma once

#include <QHash>
#include <QString>
#include <functional>

#include "core/fieldstore.h"
#include "core/grids.h"
#include "files/inifile.h"
#include "measure/benchstate.h"
#include "measure/cutoff.h"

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
    // the settings; true when read. A missing file changes nothing and says
    // so; so does a file that is there but cannot be read (a folder, no
    // permission, an error of the disk), which is then not written over
    // until it has been read. Values outside what their control offers read
    // as their defaults.
    bool LeggiDati(const QString& path);
    // Writes the file; 0 when written, -1 when writing failed (the old file
    // then stays whole) or was refused because the file could not be read.
    int SalvaDati(const QString& path);
    // Why the file was found but could not be read; empty when it was read
    // since, or never failed.
    QString unreadable(const QString& path) const;
    // Writes every stored key into an INI object (also used by the summary file).
    void SalvaCfgBanco(IniFile& ini) const;
    // Reads an INI object as LeggiDati does, without the file and SetConfig.
    void read(const IniFile& ini);

    // The per-head copy: "Testa_" + type + "_" + firmware + "_" + serial + ".ini";
    // with keepSeparator false an empty type also drops its "_". The three
    // come from the head: separators, characters no file system takes and
    // control characters in them become "_", each kept to 40 characters.
    QString headFileName(bool keepSeparator) const;
    // The existing file whose name matches without regard to letter case.
    static QString findCaseInsensitive(const QString& path);

  private:
    void readServerKeys(IniFile& ini, const QString& path);
    // The cut-off's settings ([Safety]) belong to the bench: only the bench's
    // own file holds them, never a certificate's summary.
    void readSafetyKeys(const IniFile& ini);
    void writeSafetyKeys(IniFile& ini) const;
    QString real(double value) const;
    double localeReal(const QString& text) const;

    measure::BenchState& b_;
    core::FieldStore& fields_;
    core::Grids& grids_;
    Hooks hooks_;
    // Files found but not readable, with the reason.
    QHash<QString, QString> unreadable_;
};

}  // namespace velmora::files
