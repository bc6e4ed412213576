#pragma once

#include "core/fieldstore.h"
#include "core/grids.h"

namespace velmora::cert {

// The grids of a certificate's pages: the components BomDrone (4 x 16), the
// cables PerditeDrone and the connectors PerditeDrone1 (6 x 6 each), the
// photo list ListaFoto (2 x 10, no heading row); and the battery list nvbatt.
void addCertificateGrids(core::Grids& grids, core::FieldStore& fields);

// The headings of those grids in the current language. The cable grid's
// resistivity column gets its preset only where it is empty, so a language
// change keeps what the operator typed.
void applyCertificateHeadings(core::Grids& grids);

// The battery list's items, "1S  3.7V" ... "6S  22.2V".
QStringList batteryItems();

}  // namespace velmora::cert
