#pragma once

#include <QString>
#include <functional>

#include "core/fieldstore.h"
#include "core/grids.h"
#include "files/benchconfig.h"
#include "files/inifile.h"

namespace velmora::cert {

// The summary file of a certificate (".vmr"): the customer code, the whole
// bench configuration, then the customer, drone and certificate data.
class SummaryFile {
  public:
    SummaryFile(core::FieldStore& fields, core::Grids& grids, const files::BenchConfig& config)
        : fields_(fields), grids_(grids), config_(config) {}

    // Writes every key in its order into the INI object.
    void write(files::IniFile& ini) const;
    // SalvaRiepilogo: the file written whole or not at all; false with the
    // reason in *error.
    bool SalvaRiepilogo(const QString& path, QString* error) const;

    // Sets every control of the customer, drone and certificate sections from
    // its key; an absent key empties its control ("0" for the battery list).
    // A battery number that is not a whole number gives onInvalid the message
    // to show.
    void read(const files::IniFile& ini,
              const std::function<void(const QString&)>& onInvalid = {}) const;
    // LeggiRiepilogo: false (nothing changed) when the file cannot be read or
    // holds none of the keys the reader looks for; *error names the file.
    bool LeggiRiepilogo(const QString& path, QString* error,
                        const std::function<void(const QString&)>& onInvalid = {}) const;

    // The names of the controls the reader fills (the battery list included).
    static QStringList controls();
    // Whether an INI object holds any of the keys the reader looks for.
    static bool isSummary(const files::IniFile& ini);

  private:
    core::FieldStore& fields_;
    core::Grids& grids_;
    const files::BenchConfig& config_;
};

}  // namespace velmora::cert
