// Fuzzes the configuration reader: any file text is read into the controls,
// the grids and the bench state. The bench is made once; a read sets every
// key it knows from the file or its default, so no input leaves anything for
// the next.
#include <QCoreApplication>
#include <cstdint>

#include "files/benchconfig.h"

namespace {

using namespace velmora;

struct Bench {
    Bench() : config(state, fields, grids, {}) {
        grids.add(QStringLiteral("ParamTesta"), 4, 26);
        grids.add(QStringLiteral("ALLARMPAR"), 5, 8);
    }
    measure::BenchState state;
    core::FieldStore fields;
    core::Grids grids;
    files::BenchConfig config;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "config_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static Bench bench;
    files::IniFile ini;
    if (ini.loadText(
            QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)))) {
        bench.config.read(ini);
    }
    return 0;
}
