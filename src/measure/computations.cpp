/*
 * Turns the raw sample array MISURE into the bench state's environment, electrical, tilt and force
 * values, plus read-only helpers for the display. computeMeasures derives the electrical chain,
 * filtered tilt and calibrated gauge forces, then calls CalcolaFxyz, which needs those set and
 * yields the SPINTA that the index after it reads.
 */
#include "computations.h"

#include <cmath>

namespace velmora::measure {

void computeEnvironment(BenchState& b) {
    b.TENSIONEBANCO = b.MISURE[17];
    b.CORRENTEBANCO = b.MISURE[18];
    b.PRESSIONEARIA = std::nearbyint(b.MISURE[16]);  // halves to even
    b.TEMPERATURA = b.MISURE[15];
    b.UMIDITA = b.MISURE[0];
    const long double tk = b.TEMPERATURA + 273.15L;
    // exp(x · ln 10) is 10^x; at 20 °C tk is 293.15, the exponent 150 / 257.3 ≈ 0.583 and PSAT ≈
    // 611 × 3.83 ≈ 2339.
    b.PSAT = 611 * std::exp((7.5L * tk - 2048.625L) / (tk - 35.85L) * std::log(10.0L));
    const long double vapour = b.UMIDITA * b.PSAT / 100;
    // Moist air as dry-air plus vapour partial densities, the pressure taken from hPa to Pa; at
    // 1013 hPa, 15 °C and humidity 0 this gives 101300 / (287.05 × 288.15) ≈ 1.225.
    b.RO = (100 * b.PRESSIONEARIA - vapour) / (287.05L * tk) + vapour / (461.495L * tk);
    if (b.RO < 0.5L || b.RO > 2) {
        b.RO = 1.225L;
    }
}

void computeMeasures(BenchState& b, const Fitted& fitted, double recovery) {
    b.RUMO = b.MISURE[1] * 0.14888 - 43.995;
    b.TENSIONEVM = b.MTENSIONE * b.MISURE[19];
    b.NCORRENTE = b.MISURE[20];
    b.CORRENTE = (b.NCORRENTE - b.OFFSETCORRENTE) * b.MCORRENTE;
    b.TENSIONEDRONE = b.TENSIONEVM / 1000 - double((b.RESDOPO + b.RESTESTA) * b.CORRENTE / 1000000);
    b.TENSIONEBATTERIA = double(b.CORRENTE * b.RESPRIMA / 1000000) + b.TENSIONEVM / 1000;
    b.POTENZAPERSA = b.CORRENTE * (b.CORRENTE * b.RESMISURA) / 1000000000;
    b.POTENZA = b.CORRENTE * b.TENSIONEDRONE / 1000;
    // The status word's low byte; a value no status word can hold gives no flags.
    const double status = b.MISURE[21];
    b.STATO = std::fabs(status) < 2147483648.0
                  ? static_cast<quint8>(static_cast<qint64>(status) & 0xFF)
                  : quint8(0);

    if (fitted.accelerometer) {
        // Running average over FILTER samples, 0 counting as 1 so there is no smoothing and no
        // division by zero; depth 4, old XG 100 and sample 200 give 125.
        const double depth = b.FILTER == 0 ? 1 : b.FILTER;
        b.XG = ((depth - 1) * b.XG + b.MISURE[6]) / depth;
        b.YG = ((depth - 1) * b.YG + b.MISURE[7]) / depth;
        b.ZG = ((depth - 1) * b.ZG + b.MISURE[8]) / depth;
        b.BECCHEGGIO = std::trunc((b.YG - b.YYGOFFSET) * 0.5173);
        b.ROLLIO = std::trunc((b.XG - b.XXGOFFSET) * 0.5173);
    } else {
        b.BECCHEGGIO = 0;
        b.ROLLIO = 0;
    }

    b.F1 = (b.MISURE[3] - b.OFFSTRAIN1) * b.MSTRAIN1;
    b.F2 = (b.MISURE[4] - b.OFFSTRAIN2) * b.MSTRAIN2;
    b.F3 = (b.MISURE[5] - b.OFFSTRAIN3) * b.MSTRAIN3;
    if (fitted.lowerGauge) {
        b.F4 = (b.MISURE[2] - b.OFFSTRAIN4) * b.MSTRAIN4;
    } else {
        b.F4 = 0;
        b.OFFSETF4 = 0;
    }
    // Needs the tilt and F1–F4 set above, and must run before the index below, which reads the
    // SPINTA it sets.
    CalcolaFxyz(b, recovery);

    // Both bounds are strict.
    if (std::fabs(b.POTENZA) > 10 && std::fabs(b.SPINTA) > 40) {
        // Thrust in grams × 9.8 per watt: SPINTA −500 at 100 W gives 49, and POTENZASPECIFICA 100
        // × 1000 / 500 = 200.
        b.INDICEVM = std::fabs(b.SPINTA * 9.8 / b.POTENZA);
        b.POTENZASPECIFICA = std::fabs(b.POTENZA * 1000 / b.SPINTA);
    } else {
        b.INDICEVM = 0;
        b.POTENZASPECIFICA = 0;
    }
    // Scales the index by 1.225^1.5 / RO^1.5, so at RO 1.225 VMIS equals INDICEVM and thinner air
    // raises it.
    b.VMIS = b.RO > 0 ? double(b.INDICEVM * kStandardDensityFactor / (std::sqrt(b.RO) * b.RO))
                      : b.INDICEVM;
}

void CalcolaFxyz(BenchState& b, double recovery) {
    // Angles go to radians with kPi 3.14; ALFA2 is the angle whose cosine is cos(pitch) ×
    // cos(roll), and ALFA3 is its negative.
    b.BX = b.ROLLIO * kPi / 180;
    b.BY = b.BECCHEGGIO * kPi / 180;
    b.ALFA1 = b.BY;
    b.ALFA2 = std::acos(std::cos(b.BY) * std::cos(b.BX));
    b.ALFA3 = -b.ALFA2;

    b.FF1 = std::trunc(b.F1 - b.OFFSETF1);
    b.FF2 = std::trunc(b.F2 - b.OFFSETF2);
    b.FF3 = std::trunc(b.F3 - b.OFFSETF3);
    const double cA = std::fabs(std::cos(b.ALFA1));
    const double cB = std::fabs(std::cos(b.ALFA2));
    const double cC = std::fabs(std::cos(b.ALFA3));
    b.FZ1 = b.FF1 / cA;
    b.FZ2 = b.FF2 / cB;
    b.FZ3 = b.FF3 / cC;
    b.FR1 = std::fabs(std::tan(b.ALFA1)) * b.FF1;
    b.FR2 = std::fabs(std::tan(b.ALFA2)) * b.FF2;
    b.FR3 = std::fabs(std::tan(b.ALFA3)) * b.FF3;

    b.FSUP = b.F1 + b.F2 + b.F3;
    b.FINF = b.F4;
    b.PTARA = b.OFFSETF1 + b.OFFSETF2 + b.OFFSETF3 - b.OFFSETF4 - b.VTESTA;
    b.KS = b.F4 * 1.73205 + b.FSUP;
    b.RECERRORE = recovery;
    // Resultant of the three corrected cells less the lower gauge relative to its zero, times the
    // recovery factor; thrust then removes VPESO.
    b.VFORZA = (b.FZ1 + b.FZ2 + b.FZ3 - b.F4 + b.OFFSETF4) * b.RECERRORE;
    b.SPINTA = b.VFORZA - b.VPESO;

    // 0.866 and 0.5 are sin 60° and cos 60°, projecting cells 120° apart onto the x and y axes.
    b.VFORZAX = -(cC * b.FR3 - cB * b.FR2) * 0.866;
    b.VFORZAY = cA * b.FR1 - (cC * b.FR3 + cB * b.FR2) * 0.5;

    b.BFX = b.FF3 - b.FF2;
    b.BFY = b.FF1 - (b.FF3 + b.FF2) * 0.5;
    b.BFXY = std::sqrt(b.BFX * b.BFX + b.BFY * b.BFY);
    // Degrees from +y turning toward +x: BFX 100, BFY 100 give 90 − 45 = 45; BFX −100, BFY 100
    // give 270 + 45 = 315.
    if (b.BFX == 0) {
        b.BFXYDIREZIONE = b.BFY > 0 ? 0 : 180;
    } else if (b.BFX > 0) {
        b.BFXYDIREZIONE = 90 - std::atan(b.BFY / b.BFX) * 180 / kPi;
    } else {
        b.BFXYDIREZIONE = 270 - std::atan(b.BFY / b.BFX) * 180 / kPi;
    }
    if (b.BFXY < 20) {
        b.BFXYDIREZIONE = 0;
    }
}

double rawHeadWeight(const BenchState& b) {
    return b.FSUP - b.FINF - b.VTESTA - b.PTARA;
}

LevelPositions levelPositions(const BenchState& b) {
    LevelPositions p{};
    const double u = b.ROLLIO * 10;
    const double v = b.BECCHEGGIO * 10;
    // Ten pixels per unit of tilt around a centre of 130 across and 260 down, with pitch moving it
    // up; ROLLIO 3 gives left 160, and 10 or more pins it at 250.
    p.bollaLeft = std::fabs(u) < 100 ? int(std::trunc(u + 130)) : (u > 0 ? 250 : 10);
    p.bollaTop = std::fabs(v) < 100 ? int(std::trunc(260 - v)) : (v >= 0 ? 100 : 336);
    const double fu = b.BFX / 5;
    const double fv = b.BFY / 5;
    // The force bubble moves one pixel per 5 of horizontal force; beyond 500 either way it is
    // pinned at 248 or 48 across, and at 124 or 324 down.
    p.bolla2Left = std::fabs(fu) < 100 ? int(std::trunc(fu + 130)) : (fu > 0 ? 248 : 48);
    p.bolla2Top = std::fabs(fv) < 100 ? int(std::trunc(260 - fv)) : (fv >= 0 ? 124 : 324);
    return p;
}

long double AttenuazioneTesta(long double r1, long double r2, long double d, qint32 n) {
    if (n <= 0) {
        return -1;
    }
    if (d <= 0) {
        return -2;
    }
    if (r2 <= 0) {
        return -3;
    }
    if (r1 <= 0) {
        return -4;
    }
    if (r2 > d) {
        return -10;
    }
    const long double x0 = (d * d + r1 * r1 - r2 * r2) / (2 * d);
    if (x0 > r1) {
        return 0;
    }
    if (x0 < 0) {
        return -10;
    }
    const long double y0 = std::sqrt(r1 * r1 - x0 * x0);
    const long double alpha = std::acos(x0 / r1);
    const long double beta = std::asin(y0 / r2);
    // Overlap lens area; with r1 = r2 = d = 1, α = β ≈ 1.047 and y0 ≈ 0.866, so the lens is ≈
    // 1.228 and the result ≈ (3.14 − 1.228) / 3.14 ≈ 0.61.
    const long double lens = r1 * r1 * alpha + r2 * r2 * beta - y0 * d;
    const long double disc = 3.14L * r2 * r2;
    return (disc - lens) / disc;
}

void oneSecondStep(BenchState& b) {
    b.ENERGIA += b.POTENZA / 3600;
    b.CAPACITA += b.CORRENTE / 3600;
}

}  // namespace velmora::measure
