/*
 * Loads and saves the bench's settings file through an IniFile, moving each key between the file
 * and the field store, the named grids and the bench state. LeggiDati finds the file whatever its
 * letter case, then runs read for the shared keys and readServerKeys and readSafetyKeys for the
 * bench-only ones, and finally the SetConfig hook. SalvaDati builds the file from SalvaCfgBanco
 * plus the server and safety keys, and saves it in the existing file's encoding. The unreadable_
 * map ties the two together: a file that failed to load is recorded with its reason, and it is
 * refused for writing until a later read of it succeeds. Where a range is checked, a value outside
 * it reads as the default, and a real that is not finite or is too large reads as zero.
 */
#include "benchconfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/language.h"
#include "core/numberformat.h"
#include "link/conversions.h"
#include "measure/units.h"

namespace velmora::files {

namespace {

// The head types of the list TipoTesta.
constexpr int kHeadTypes = 4;

// Section names of the file; every value is looked up by section and key together.
const QString kBench = QStringLiteral("Bench");
const QString kInterface = QStringLiteral("Interface");
const QString kWarning = QStringLiteral("BenchWarning");
const QString kOperator = QStringLiteral("Operator");
const QString kMeasure = QStringLiteral("Measure");
// The cut-off: a file without the section has every cut-off off.
const QString kSafety = QStringLiteral("Safety");
// A flag of [Safety] counts as on only when stored as the integer 1; the frames key holds a count.
const QString kSafetySwitch = QStringLiteral("CutOffOnAlarm");
const QString kSafetyFrames = QStringLiteral("CutOffFrames");
const QString kSafetyOverload = QStringLiteral("CutOffHeadOverload");
// The threshold rows that can cut off, by their keys.
const std::pair<const char*, int> kSafetyRows[] = {{"CutOffVoltage", 1},
                                                   {"CutOffCurrent", 2},
                                                   {"CutOffLoadX", 4},
                                                   {"CutOffLoadY", 5},
                                                   {"CutOffLoadZ", 6}};

// Gives this file's messages a tr() under the BenchConfig context, where their translations are
// looked up.
struct Translate {
    Q_DECLARE_TR_FUNCTIONS(BenchConfig)
};

// Interface keys and the radio groups they store.
const std::pair<const char*, const char*> kUnitKeys[] = {
    {"UMtemperatura", "SCUMt"}, {"UMpressione", "scump"}, {"UMdensita", "scumd"},
    {"UMforza", "scumf"},       {"UMpeso", "scumpe"},     {"UMpotenzaspecifica", "scumps"},
    {"UMivm", "scumivm"},       {"UMdistanza", "scumz"}};

// Calibration fields of section Bench, in the order they are read.
const char* const kCalibrationRead[] = {"tpesov15",       "tpesov25",
                                        "acquisizione15", "Acquisizione25",
                                        "tpesov16",       "tpesov26",
                                        "acquisizione16", "acquisizione26",
                                        "tpesov18",       "tpesov28",
                                        "acquisizione18", "acquisizione28",
                                        "tpesov14",       "tpesov24",
                                        "acquisizione14", "acquisizione24",
                                        "acquisizione17", "acquisizione27",
                                        "tcu1",           "tcu2",
                                        "acquisizione19", "tvo"};
// ... and in the order they are written.
const char* const kCalibrationWrite[] = {"tpesov15",       "acquisizione15",
                                         "tpesov25",       "Acquisizione25",
                                         "tpesov16",       "acquisizione16",
                                         "tpesov26",       "acquisizione26",
                                         "tpesov18",       "acquisizione18",
                                         "tpesov28",       "acquisizione28",
                                         "tpesov14",       "acquisizione14",
                                         "tpesov24",       "acquisizione24",
                                         "acquisizione17", "acquisizione27",
                                         "tcu1",           "tcu2",
                                         "acquisizione19", "tvo"};

// Operator keys and their fields; the password is never written in clear.
const std::pair<const char*, const char*> kOperatorKeys[] = {
    {"Operatore", "toperatore"},
    {"Azienda", "tnomecertificatore"},
    {"Indirizzo", "Tindirizzocertificatore"},
    {"Cap", "tcapcertificatore"},
    {"Telefono", "Ttelefonocertificatore"},
    {"Mail", "TMailCertificatore"},
    {"Logo", "tlogo"},
    {"Image", "timmaginefiera"},
    {"User", "User"}};

// The equipment boxes in the order of the letters of "Dotazione".
const char* const kEquipment[12] = {"CheckBox1", "CheckBox2",  "CheckBox3", "CheckBox4",
                                    "CheckBox5", "CheckBox6",  "CheckBox7", "CheckBox8",
                                    "CheckBox9", "CheckBox10", "Newrele",   "F4en4"};

// Grid keys: a prefix and two upper-case hex digits each of row and column.
// Made in a buffer of its own, as every cell of the grids takes one.
QString cellKey(const char* prefix, int row, int column) {
    // Row comes before column, each as at least two hex digits: cellKey("Allarm", 3, 2) gives
    // "Allarm0302".
    char key[64];
    const int n =
        std::snprintf(key, sizeof key, "%s%02X%02X", prefix, unsigned(row), unsigned(column));
    // snprintf returns the length it wanted, or a negative value on error; clamping keeps the
    // count within what the buffer actually holds.
    return QString::fromLatin1(key, qsizetype(std::clamp(n, 0, int(sizeof key) - 1)));
}

// Wraps a Latin-1 name from the tables above as a QString for the field and INI calls.
QString text(const char* name) {
    return QLatin1String(name);
}

// How many units the radio group offers.
int unitCount(const char* group) {
    // Searches the unit tables for the one carrying this group's name. With none found, 0 makes
    // the range in read() 0..-1, which no value meets, so the index reads as 0.
    for (int q = 0; q < measure::kQuantityCount; ++q) {
        const measure::UnitTable& table = measure::unitTable(measure::Quantity(q));
        if (table.group == QLatin1String(group)) {
            return int(table.items.size());
        }
    }
    return 0;
}

// The value, or the fallback when it lies outside first..last.
int within(int value, int first, int last, int fallback) {
    // A value past the range becomes the fallback, not the nearest bound: BaseTempi 7000 against
    // 60..6000 reads as 120, not 6000.
    return value >= first && value <= last ? value : fallback;
}

// Weights and offsets in grams, and the level offsets, are far inside this;
// a larger value in the file is damage, not a setting.
constexpr double kLargestReal = 1e7;

// NaN, infinities and magnitudes above 1e7 read as 0.0; 2e7 becomes 0, while -5e6 is kept.
double sensibleReal(double value) {
    return std::isfinite(value) && std::fabs(value) <= kLargestReal ? value : 0.0;
}

// A head parameter is one 16-bit word of the head's memory, shown signed or
// unsigned; any other text is no parameter and reads as empty.
QString headParameter(const QString& stored) {
    // A text that TXTTOFLOAT rejects, or one outside -32768..65535, reads as empty; an accepted
    // text is kept exactly as stored, not reformatted. "70000" becomes empty.
    const link::FloatResult v = link::TXTTOFLOAT(stored);
    return !v.error && v.value >= -32768 && v.value <= 65535 ? stored : QString();
}

// A text that can stand in a file name: path separators, characters that no
// file system takes and control characters become "_", and it is kept short.
QString fileNamePart(const QString& text) {
    // The text is cut to 40 characters before any replacement, so a 50-character serial keeps only
    // its first 40.
    constexpr qsizetype kLongest = 40;
    QString part = text.left(kLongest);
    for (QChar& c : part) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F ||
            QStringLiteral("/\\:*?\"<>|").contains(c)) {
            c = QLatin1Char('_');
        }
    }
    // A name made only of dots would name a folder.
    if (!part.isEmpty() && part.count(QLatin1Char('.')) == part.size()) {
        // ".." becomes "__". An empty text stays empty; headFileName decides what an empty part
        // means.
        part.fill(QLatin1Char('_'));
    }
    return part;
}

}  // namespace

// Keeps references to the bench state, fields and grids, so all three must outlive this object.
// Every hook is checked before it is called, so any of them may be left empty.
BenchConfig::BenchConfig(measure::BenchState& bench, core::FieldStore& fields, core::Grids& grids,
                         Hooks hooks)
    : b_(bench), fields_(fields), grids_(grids), hooks_(std::move(hooks)) {}

QString BenchConfig::real(double value) const {
    QString t = QString::number(value, 'g', 15);
    return t.replace(QLatin1Char('.'), core::decimalSeparator());
}

// Parses with the display locale after trimming; text it cannot parse gives 0.0.
double BenchConfig::localeReal(const QString& t) const {
    bool ok = false;
    const double v = core::displayLocale().toDouble(t.trimmed(), &ok);
    return ok ? v : 0.0;
}

// A path that exists, even as a folder, comes back as given. Otherwise only the files of its
// folder are compared, ignoring case, and the first match in entryList's order is returned; with
// no match the result is empty.
QString BenchConfig::findCaseInsensitive(const QString& path) {
    const QFileInfo info(path);
    if (info.exists()) {
        return info.filePath();
    }
    const QDir dir = info.dir();
    for (const QString& entry : dir.entryList(QDir::Files)) {
        if (entry.compare(info.fileName(), Qt::CaseInsensitive) == 0) {
            return dir.filePath(entry);
        }
    }
    return {};
}

// With type "A", firmware "1.2" and serial "S" the name is "Testa_A_1.2_S.ini". With an empty type
// it is "Testa_1.2_S.ini", or "Testa__1.2_S.ini" when keepSeparator is true.
QString BenchConfig::headFileName(bool keepSeparator) const {
    // The three texts come from the head: each is made a plain part of a name.
    const QString type = fileNamePart(fields_.text(QStringLiteral("tipot")));
    return QStringLiteral("Testa_") + type +
           (type.isEmpty() && !keepSeparator ? QString() : QStringLiteral("_")) +
           fileNamePart(fields_.text(QStringLiteral("versionefw"))) + QLatin1Char('_') +
           fileNamePart(fields_.text(QStringLiteral("Serialetesta"))) + QStringLiteral(".ini");
}

bool BenchConfig::LeggiDati(const QString& path) {
    // The name is matched ignoring case, so the file is found as saved on a case-insensitive file
    // system.
    const QString found = findCaseInsensitive(path);
    if (found.isEmpty()) {
        if (hooks_.notice) {
            // Whole sentences, so the notice can be made again after a switch.
            hooks_.notice(Translate::tr("Error: configuration file %1  not found")
                              .arg(QFileInfo(path).fileName()),
                          Translate::tr("The folder is %1").arg(QFileInfo(path).absolutePath()), 3);
        }
        return false;
    }
    IniFile ini;
    // The failure is keyed by the found file's absolute path, so one file has one entry whatever
    // relative form was asked.
    const QString where = QFileInfo(found).absoluteFilePath();
    if (!ini.load(found)) {
        // The file is there but holds settings nobody could read: keep what
        // is in memory, and keep the file from being written over.
        unreadable_.insert(where, ini.error());
        if (hooks_.notice) {
            hooks_.notice(Translate::tr("Error: configuration file %1 cannot be read")
                              .arg(QFileInfo(found).fileName()),
                          ini.error(), 5);
        }
        return false;
    }
    // A successful load clears any earlier failure of the file, which lets SalvaDati write it
    // again.
    unreadable_.remove(where);
    // The shared keys go in first; the bench-only keys follow, and SetConfig runs once all of them
    // are in place.
    read(ini);
    readServerKeys(ini, found);
    readSafetyKeys(ini);
    if (hooks_.SetConfig) {
        hooks_.SetConfig();
    }
    return true;
}

void BenchConfig::readServerKeys(IniFile& ini, const QString& path) {
    // A file without the key keeps the address in use.
    fields_.setText(kServerUrlKey,
                    ini.value(kBench, kServerUrlKey, fields_.text(kServerUrlKey)).trimmed());
    // With no password, or no hook to take it, reading stops here and the file is left as it is.
    const QString password = ini.value(kOperator, QStringLiteral("Password"), {});
    if (password.isEmpty() || !hooks_.oldPassword) {
        return;
    }
    // The hook gets the password before the key is emptied, so it is not lost when the file is
    // saved.
    hooks_.oldPassword(password);
    // The password leaves the file at once; the rest of it stays as it was.
    ini.setValue(kOperator, QStringLiteral("Password"), QString());
    // A failed save is only reported; LeggiDati still counts the read as done.
    if (!ini.save(path) && hooks_.message) {
        hooks_.message(ini.error());
    }
}

void BenchConfig::readSafetyKeys(const IniFile& ini) {
    namespace controls = measure::cutoffcontrols;
    // A missing key reads as 0, so a file without [Safety] turns every cut-off off.
    auto on = [&ini](const QString& key) { return ini.integer(kSafety, key, 0) == 1; };
    fields_.setChecked(controls::kSwitch, on(kSafetySwitch));
    fields_.setChecked(controls::kHeadOverload, on(kSafetyOverload));
    // A frame count outside 1..kMaxFrames is stored in the field as kDefaultFrames.
    const int frames = ini.integer(kSafety, kSafetyFrames, measure::CutOffWatch::kDefaultFrames);
    fields_.setText(controls::kFrames,
                    QString::number(within(frames, 1, measure::CutOffWatch::kMaxFrames,
                                           measure::CutOffWatch::kDefaultFrames)));
    core::TextGrid& alarms = grids_[QStringLiteral("ALLARMPAR")];
    for (const auto& [key, row] : kSafetyRows) {
        // Each listed alarm row gets "1" in the cut-off column when its key is on and is emptied
        // otherwise: CutOffLoadX=1 ticks row 4.
        alarms.setCell(controls::kColumn, row, on(text(key)) ? QStringLiteral("1") : QString());
    }
}

void BenchConfig::writeSafetyKeys(IniFile& ini) const {
    namespace controls = measure::cutoffcontrols;
    auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    ini.setValue(kSafety, kSafetySwitch, flag(fields_.checked(controls::kSwitch)));
    bool whole = false;
    // Text that is not a whole number becomes 0, which lies outside 1..kMaxFrames, so "abc" is
    // saved as kDefaultFrames.
    const int frames = fields_.text(controls::kFrames).trimmed().toInt(&whole);
    ini.setValue(kSafety, kSafetyFrames,
                 QString::number(within(whole ? frames : 0, 1, measure::CutOffWatch::kMaxFrames,
                                        measure::CutOffWatch::kDefaultFrames)));
    ini.setValue(kSafety, kSafetyOverload, flag(fields_.checked(controls::kHeadOverload)));
    const core::TextGrid& alarms = grids_[QStringLiteral("ALLARMPAR")];
    // Only a cell holding exactly "1" saves as on; any other text saves "0".
    for (const auto& [key, row] : kSafetyRows) {
        ini.setValue(kSafety, text(key),
                     flag(alarms.cell(controls::kColumn, row) == QLatin1String("1")));
    }
}

void BenchConfig::read(const IniFile& ini) {
    core::FieldStore& f = fields_;
    // Values outside what their control offers read as the default.
    const int language = ini.integer(kInterface, QStringLiteral("Lingua"), 0);
    b_.TIPOLINGUA = core::Language::isKnown(language) ? language : 0;
    // Each unit group gets its stored index if the group offers that many units, otherwise 0.
    for (const auto& [key, group] : kUnitKeys) {
        f.setItemIndex(text(group),
                       within(ini.integer(kInterface, text(key), 0), 0, unitCount(group) - 1, 0));
    }
    f.setItemIndex(QStringLiteral("PageControl1"),
                   within(ini.integer(kInterface, QStringLiteral("UltimaPagina"), 0), 0, 4, 0));
    // The time base is kept within 60..6000, and a value outside falls back to 120.
    f.setText(QStringLiteral("TrackBar1"),
              QString::number(within(ini.integer(kInterface, QStringLiteral("BaseTempi"), 120), 60,
                                     6000, 120)));

    f.setItemIndex(QStringLiteral("SerialChannel"),
                   ini.integer(kBench, QStringLiteral("SerialPort"), 1));
    f.setText(QStringLiteral("indirizzoip"), ini.value(kBench, QStringLiteral("IndirizzoIp"), {}));
    f.setText(QStringLiteral("porta"),
              ini.value(kBench, QStringLiteral("Porta"), QStringLiteral("10000")));
    // The head type index must name one of the kHeadTypes entries, else it reads as 0.
    f.setItemIndex(
        QStringLiteral("TipoTesta"),
        within(ini.integer(kBench, QStringLiteral("TipoTesta"), 0), 0, kHeadTypes - 1, 0));
    f.setText(QStringLiteral("tRecupero"),
              ini.value(kBench, QStringLiteral("Compensazione"), QStringLiteral("1")));
    // Head parameters fill columns 1 and 2, rows 1 to 25; a missing key empties the cell, so
    // nothing from an earlier file is left. Only column 2 is checked as a 16-bit word.
    core::TextGrid& params = grids_[QStringLiteral("ParamTesta")];
    for (int column = 1; column <= 2; ++column) {
        for (int row = 1; row <= 25; ++row) {
            const QString stored = ini.value(kBench, cellKey("ParamTesta", row, column), {});
            params.setCell(column, row, column == 2 ? headParameter(stored) : stored);
        }
    }
    // Runs once the parameter grid is filled and before the calibration fields are set.
    if (hooks_.TestaParametriMisure) {
        hooks_.TestaParametriMisure();
    }
    // A missing calibration key reads as "0", except acquisizione19 and tvo, which read as empty.
    for (const char* name : kCalibrationRead) {
        const bool emptyDefault = QLatin1String(name) == QLatin1String("acquisizione19") ||
                                  QLatin1String(name) == QLatin1String("tvo");
        f.setText(text(name),
                  ini.value(kBench, text(name), emptyDefault ? QString() : QStringLiteral("0")));
    }
    // Without the key, every box reads as unchecked. Letter i sets box i only when it is 'S'; a
    // shorter text leaves the remaining boxes unchecked, and letters past the twelfth are ignored.
    const QString equipment =
        ini.value(kBench, QStringLiteral("Dotazione"), QString(16, QLatin1Char('N')));
    for (int i = 0; i < 12; ++i) {
        f.setChecked(text(kEquipment[i]),
                     i < equipment.size() && equipment.at(i) == QLatin1Char('S'));
    }
    // Columns 0 to 3 and rows 1 to 7 come from [BenchWarning]. In LeggiDati, readSafetyKeys then
    // sets its own column of the listed rows.
    core::TextGrid& alarms = grids_[QStringLiteral("ALLARMPAR")];
    for (int column = 0; column <= 3; ++column) {
        for (int row = 1; row <= 7; ++row) {
            alarms.setCell(column, row, ini.value(kWarning, cellKey("Allarm", row, column), {}));
        }
    }
    f.setText(QStringLiteral("sfilter"),
              ini.value(kBench, QStringLiteral("Filtro"), QStringLiteral("4")));
    // These offsets are parsed with the display locale, as real() writes them with the display
    // separator.
    b_.XXGOFFSET = sensibleReal(
        localeReal(ini.value(kBench, QStringLiteral("OffsetXbolla"), QStringLiteral("0"))));
    b_.YYGOFFSET = sensibleReal(
        localeReal(ini.value(kBench, QStringLiteral("OffsetYbolla"), QStringLiteral("0"))));

    // Logo and Image default to picture file names; the other operator keys default to empty. The
    // password is not in this table.
    for (const auto& [key, field] : kOperatorKeys) {
        QString fallback;
        if (QLatin1String(key) == QLatin1String("Logo")) {
            fallback = QStringLiteral("Marchio.jpg");
        } else if (QLatin1String(key) == QLatin1String("Image")) {
            fallback = QStringLiteral("FieraScreen.jpg");
        }
        f.setText(text(field), ini.value(kOperator, text(key), fallback));
    }
    f.setText(QStringLiteral("Progressivo"), ini.value(kMeasure, QStringLiteral("CodCliente"), {}));
    // The last certificate name goes to both the field and the bench state.
    const QString certificate = ini.value(kMeasure, QStringLiteral("UltimoCertificato"), {});
    f.setText(QStringLiteral("NomeFileCertificato"), certificate);
    b_.NOMECERTIFICATO = certificate;
    // OS1 to OS4 are parsed with TXTTOFLOAT and pass through sensibleReal, so a damaged value
    // becomes 0.
    double* offsets[4] = {&b_.OFFSETF1, &b_.OFFSETF2, &b_.OFFSETF3, &b_.OFFSETF4};
    for (int i = 0; i < 4; ++i) {
        *offsets[i] =
            sensibleReal(link::TXTTOFLOAT(ini.value(kMeasure, QStringLiteral("OS%1").arg(i + 1),
                                                    QStringLiteral("0")))
                             .value);
    }
    // Without the key, the weight comes from the current tpesodrone text, and that field itself is
    // left unchanged.
    b_.VPESO = sensibleReal(link::TXTTOFLOAT(ini.value(kMeasure, QStringLiteral("PesoDrone"),
                                                       f.text(QStringLiteral("tpesodrone"))))
                                .value);
    // Both hovering settings default to their current text, so a file without them keeps what is
    // shown.
    f.setText(QStringLiteral("hovRange"), ini.value(kMeasure, QStringLiteral("HoveringRange"),
                                                    f.text(QStringLiteral("hovRange"))));
    f.setText(QStringLiteral("TollHovering"),
              ini.value(kMeasure, QStringLiteral("TolleranzaHovering"),
                        f.text(QStringLiteral("TollHovering"))));
}

void BenchConfig::SalvaCfgBanco(IniFile& ini) const {
    const core::FieldStore& f = fields_;
    // The running software's version is stored with the settings.
    ini.setValue(kBench, QStringLiteral("VersioneSoftware"),
                 f.text(QStringLiteral("Versionesoftware")));
    ini.setValue(kInterface, QStringLiteral("Lingua"), QString::number(b_.TIPOLINGUA));
    // A group with no selection (index -1) saves as 0.
    for (const auto& [key, group] : kUnitKeys) {
        ini.setValue(kInterface, text(key), QString::number(qMax(0, f.itemIndex(text(group)))));
    }
    ini.setValue(kInterface, QStringLiteral("UltimaPagina"),
                 QString::number(qMax(0, f.itemIndex(QStringLiteral("PageControl1")))));
    ini.setValue(kInterface, QStringLiteral("BaseTempi"), f.text(QStringLiteral("TrackBar1")));

    ini.setValue(kBench, QStringLiteral("SerialPort"),
                 QString::number(f.itemIndex(QStringLiteral("SerialChannel"))));
    ini.setValue(kBench, QStringLiteral("IndirizzoIp"), f.text(QStringLiteral("indirizzoip")));
    ini.setValue(kBench, QStringLiteral("Porta"), f.text(QStringLiteral("porta")));
    // Uses the same key scheme and cell range as read(), so a saved grid reads back cell for cell.
    const core::TextGrid& params = grids_[QStringLiteral("ParamTesta")];
    for (int column = 1; column <= 2; ++column) {
        for (int row = 1; row <= 25; ++row) {
            ini.setValue(kBench, cellKey("ParamTesta", row, column), params.cell(column, row));
        }
    }
    // The same 22 names as kCalibrationRead, only in the order in which each weight is followed by
    // its acquisition.
    for (const char* name : kCalibrationWrite) {
        ini.setValue(kBench, text(name), f.text(text(name)));
    }
    // Twelve letters plus seven 'N' give a 19-character text; read() looks only at the first
    // twelve.
    QString equipment;
    for (const char* box : kEquipment) {
        equipment += f.checked(text(box)) ? QLatin1Char('S') : QLatin1Char('N');
    }
    ini.setValue(kBench, QStringLiteral("Dotazione"), equipment + QString(7, QLatin1Char('N')));
    ini.setValue(kBench, QStringLiteral("Filtro"), f.text(QStringLiteral("sfilter")));
    // These are written with the display separator, to be read back by localeReal.
    ini.setValue(kBench, QStringLiteral("OffsetXbolla"), real(b_.XXGOFFSET));
    ini.setValue(kBench, QStringLiteral("OffsetYbolla"), real(b_.YYGOFFSET));

    const core::TextGrid& alarms = grids_[QStringLiteral("ALLARMPAR")];
    for (int column = 0; column <= 3; ++column) {
        for (int row = 1; row <= 7; ++row) {
            ini.setValue(kWarning, cellKey("Allarm", row, column), alarms.cell(column, row));
        }
    }
    for (const auto& [key, field] : kOperatorKeys) {
        ini.setValue(kOperator, text(key), f.text(text(field)));
    }
    // The login password stays out of the file.
    ini.setValue(kOperator, QStringLiteral("Password"), QString());

    // Written with real(), so a value is saved to fifteen significant digits.
    const double offsets[4] = {b_.OFFSETF1, b_.OFFSETF2, b_.OFFSETF3, b_.OFFSETF4};
    for (int i = 0; i < 4; ++i) {
        ini.setValue(kMeasure, QStringLiteral("OS%1").arg(i + 1), real(offsets[i]));
    }
    ini.setValue(kMeasure, QStringLiteral("HoveringRange"), f.text(QStringLiteral("hovRange")));
    ini.setValue(kMeasure, QStringLiteral("TolleranzaHovering"),
                 f.text(QStringLiteral("TollHovering")));
    // The saved weight is the bench state's value, not the tpesodrone text that read() falls back
    // to.
    ini.setValue(kMeasure, QStringLiteral("PesoDrone"), real(b_.VPESO));
    ini.setValue(kMeasure, QStringLiteral("UltimoCertificato"),
                 f.text(QStringLiteral("NomeFileCertificato")));
    ini.setValue(kMeasure, QStringLiteral("PercorsoCertificati"),
                 f.text(QStringLiteral("PathFilesCertificati")));
}

int BenchConfig::SalvaDati(const QString& path) {
    const QString where = QFileInfo(path).absoluteFilePath();
    // Writing is refused only while the failure is recorded and the file still exists; once the
    // file is moved aside, the save goes ahead.
    if (unreadable_.contains(where) && QFileInfo::exists(where)) {
        // What is in memory did not come from this file: writing it would
        // replace the settings the file still holds.
        if (hooks_.message) {
            hooks_.message(
                Translate::tr("%1 was not saved: the file could not be read (%2), so the settings "
                              "in it would be lost. Make the file readable and read it again "
                              "(File > Leggi cfg), or move it aside, then save.")
                    .arg(QDir::toNativeSeparators(where), unreadable_.value(where)));
        }
        return -1;
    }
    IniFile ini;
    // A file made on a Windows machine keeps its code page; a new one is UTF-8.
    ini.setEncoding(core::fileEncoding(findCaseInsensitive(path)));
    SalvaCfgBanco(ini);
    // The server's address belongs to the bench, not to the certificates.
    ini.setValue(kBench, kServerUrlKey, fields_.text(kServerUrlKey));
    // So are its cut-offs.
    writeSafetyKeys(ini);
    // Any failure of the save is reported through the message hook and gives -1.
    if (!ini.save(path)) {
        if (hooks_.message) {
            hooks_.message(ini.error());
        }
        return -1;
    }
    return 0;
}

// The path is resolved ignoring case, as LeggiDati does, so the lookup uses the key under which a
// failure was recorded; with no file found, the given path is used.
QString BenchConfig::unreadable(const QString& path) const {
    const QString found = findCaseInsensitive(path);
    return unreadable_.value(QFileInfo(found.isEmpty() ? path : found).absoluteFilePath());
}

}  // namespace velmora::files
