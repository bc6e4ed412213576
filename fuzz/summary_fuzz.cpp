// Fuzzes the certificate summary: any file text is read as "Leggi dati" reads
// a ".vmr" into the customer, drone and certificate controls, and the drone's
// derived values are made from what it read.
#include <cstdint>

#include "fuzzbench.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ensureApplication("summary_fuzz");
    fuzz::Program& program = fuzz::program();
    const QString path = program.put(QStringLiteral("job.vmr"), data, size);
    if (!path.isEmpty()) {
        cert::Certificates& certificates = program.app().certificates();
        QString error;
        if (certificates.summary().LeggiRiepilogo(path, &error, [](const QString&) {})) {
            certificates.SetDrone();
        }
    }
    program.settle();
    return 0;
}
