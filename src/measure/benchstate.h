#pragma once

#include <QString>
#include <array>

namespace velmora::measure {

// Colours are 32-bit values 0x00BBGGRR.
namespace colours {
inline constexpr quint32 kRosso = 0x007847FA;         // on, alarm
inline constexpr quint32 kVerde = 0x00B7E089;         // off, good
inline constexpr quint32 kTesto = 0x0044546A;         // text and captions
inline constexpr quint32 kCampiNonEdit = 0x00D6DCE4;  // read-only fields, background
inline constexpr quint32 kCampiEdit = 0x00DDEBF7;     // editable fields
inline constexpr quint32 kTestRunRed = 0x000000FF;
// The live measures grid's rows alternate window white and form grey.
inline constexpr quint32 liveRowBackground(int row) {
    return row % 2 == 0 ? 0x00FFFFFF : 0x00F0F0F0;
}
}  // namespace colours

// The bench state: measured, computed, calibration and status values shared by
// the whole program, under their established names. Internal units are fixed:
// forces in grams-force, head voltages in mV, drone voltage in V, current in mA,
// power in W, index in mN/W, resistances in mOhm, temperature in degrees C,
// pressure in mbar, density in kg/m3.
struct BenchState {
    // Raw samples: current (after the filter) and as parsed from the last
    // all-measures frame.
    std::array<double, 26> MISURE{};
    std::array<double, 26> MISURE1{};
    quint8 STATO = 0;

    // Program and view.
    int TIPOLINGUA = 0;
    int VERSIONESOFTWAREN = 50;
    QString CURRENTDIR;
    quint8 MODOVISTA = 2;
    bool BANCOAZZERATO = false;
    quint16 PSTORICO2 = 1;
    double T0 = -1;
    quint16 T = 0;
    qint64 OLDNOW = 0;
    bool CONNESSOALSERVER = false;
    // The certificate that start-up loads.
    QString NOMECERTIFICATO;

    // Colour scheme.
    quint32 ROSSO = colours::kRosso;
    quint32 VERDE = colours::kVerde;
    quint32 COLORETESTO = colours::kTesto;
    quint32 COLOREDESCRIZIONI = colours::kTesto;
    quint32 COLORECAMPINE = colours::kCampiNonEdit;
    quint32 COLORESFONDO = colours::kCampiNonEdit;
    quint32 COLORECAMPIE = colours::kCampiEdit;

    // Sample filter.
    qint32 FILTER = 1;
    quint16 SOGLIANOFILTRO = 0;
    // The filter's memory holds a reading of the head now on the line. False
    // until the first all-measures frame, and again whenever a head is found
    // (a port opened, a lost head heard again): that frame is then taken as it
    // is, so the values do not climb from an old or all-zero memory.
    bool filterSeeded = false;

    // Coefficients and offsets.
    double OFFSTRAIN1 = 0, OFFSTRAIN2 = 0, OFFSTRAIN3 = 0, OFFSTRAIN4 = 0;
    double MSTRAIN1 = 0, MSTRAIN2 = 0, MSTRAIN3 = 0, MSTRAIN4 = 0;
    double MTENSIONE = 0;
    double OFFSETCORRENTE = 0;
    double MCORRENTE = 0;
    long double RESPRIMA = 0, RESTESTA = 0, RESDOPO = 0, RESMISURA = 0;
    double OFFSETF1 = 0, OFFSETF2 = 0, OFFSETF3 = 0, OFFSETF4 = 0;
    double VTESTA = 0;
    double VPESO = 0;
    double VTARA = 0;
    double VCARICO = 0;
    double RECERRORE = 0;
    double XXGOFFSET = 0, YYGOFFSET = 0;
    quint16 MAXFORZACELLE = 0;
    double VBRACCIO = 0;

    // Forces and geometry.
    double F1 = 0, F2 = 0, F3 = 0, F4 = 0;
    double FF1 = 0, FF2 = 0, FF3 = 0;
    double FZ1 = 0, FZ2 = 0, FZ3 = 0;
    double FR1 = 0, FR2 = 0, FR3 = 0;
    double FSUP = 0, FINF = 0, KS = 0, PTARA = 0;
    double VFORZA = 0;
    double SPINTA = 0;
    double VFORZAX = 0, VFORZAY = 0;
    double BFX = 0, BFY = 0, BFXY = 0, BFXYDIREZIONE = 0;

    // Inclination.
    double XG = 0, YG = 0, ZG = 0;
    // Attitude readings and their zero (kept for the zeroing; no frame fills them).
    double ROLL = 0, PITCH = 0, YAW = 0, XC = 0, YC = 0, ZC = 0;
    double OFFSETROLL = 0, OFFSETPITCH = 0, YAWOFFSET = 0;
    double GIROX = 0, GIROY = 0, GIROZ = 0;
    double XOFF = 0, YOFF = 0, ZOFF = 0;
    double BECCHEGGIO = 0, ROLLIO = 0;
    double BX = 0, BY = 0;
    double ALFA1 = 0, ALFA2 = 0, ALFA3 = 0;
    double BFX1 = 0, BFY1 = 0;

    // Environment.
    double UMIDITA = 0;
    double TEMPERATURA = 0;
    double PRESSIONEARIA = 0;
    long double PSAT = 0;
    long double RO = 0;
    double RUMO = 0;

    // Bench capacity (from the head type).
    double MAXPORTATA = 0;
    double PESOTOTALE = 0;

    // Thresholds of the value checks.
    double DELTATENSIONE = 100, ATENSIONEMIN = 0, ATENSIONEMAX = 0;
    double DELTACORRENTE = 100, ACORRENTE = 0;
    double DELTAFORZAX = 0, AFORZAX = 0;
    double DELTAFORZAY = 0, AFORZAY = 0;
    double DELTAFORZA = 0, AFORZAZMIN = 0, AFORZAZMAX = 0;
    double VMAXWEIGHT = 0, VMAXPAYLOAD = 0;
    double DELTATEMPO = 0;
    quint16 HRANGE = 0;

    // Test-run bookkeeping.
    quint16 MODE = 0;
    quint16 PUNTATORESTORICO = 0;
    quint16 NSAMPLES = 0;
    std::array<double, 13> LASTREC{};
    double CORRENTEMAX = 0;
    double PERDITECENTRALINA = 0;

    // Drone geometry and wiring losses.
    double RESCAVI = 0, RESCONN = 0;
    long double ATTTESTA = 0, PERDITEFRAME = 0;

    // Electrical.
    double TENSIONEVM = 0;
    double NCORRENTE = 0;
    double CORRENTE = 0;
    double TENSIONEDRONE = 0;
    double TENSIONEBATTERIA = 0;
    long double POTENZAPERSA = 0;
    double POTENZA = 0;
    double TENSIONEBANCO = 0;
    double CORRENTEBANCO = 0;

    // Index.
    double INDICEVM = 0;
    double POTENZASPECIFICA = 0;
    double VMIS = 0;

    // Flight-test score.
    qint32 SCORE = 0;

    // Test-run accumulators.
    double ENERGIA = 0;
    double CAPACITA = 0;
};

}  // namespace velmora::measure
