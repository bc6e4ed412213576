// Fuzzes the settings step: any configuration text is read into the
// controls, applied as the program applies it after reading its file, and
// then a good measurement frame goes through the per-sample path with those
// settings.
#include <cstdint>

#include "files/inifile.h"
#include "fuzzbench.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ensureApplication("settings_fuzz");
    fuzz::Program& program = fuzz::program();
    files::IniFile ini;
    if (!ini.loadText(
            QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)))) {
        return 0;
    }
    app::Orchestrator& app = program.app();
    app.config().read(ini);
    app.settings().SetConfig();
    app.Interpreta(
        QByteArrayLiteral("[M48.0\t580\t0\t2430\t405\t1705\t1\t-2\t111\t0\t0\t0\t0\t1\t-1"
                          "\t21.5\t1008.3\t12003\t161\t1\t2048\t0\t3\t20521]"));
    program.settle();
    return 0;
}
