/*
 * Maps the customer, drone and certificate controls and grids to INI sections and keys, and back
 * again. Each KeyField pair ties an INI key to a control name. write walks kDroneWritten, while
 * read, controls and readKeys walk kDroneRead, so a drone key added to one of the two tables is
 * not seen by the code that walks the other. LeggiRiepilogo loads a file and refuses it through
 * isSummary when none of the reader's keys are present. Only after that check does it call read,
 * which restores the Customer, Drone and Certificate sections but not the Measure key or the bench
 * configuration that write also sets.
 */
#include "summaryfile.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cstdio>

#include "core/numberformat.h"
#include "link/conversions.h"

namespace velmora::cert {

namespace {

// Section names. kBattery is not a section: it is the name of the battery list control, whose
// selected index is stored under the Drone key BattVoltage.
const QString kMeasure = QStringLiteral("Measure");
const QString kCustomer = QStringLiteral("Customer");
const QString kDrone = QStringLiteral("Drone");
const QString kCertificate = QStringLiteral("Certificate");
const QString kBattery = QStringLiteral("nvbatt");

using KeyField = std::pair<const char*, const char*>;

// Each pair is the INI key, then the control name in the field store. A null control name marks
// the battery list, which is stored as an index rather than as text.
const KeyField kCustomerKeys[] = {{"CustomerName", "tnomcliente"},
                                  {"CustomerAddress", "tindcliente"},
                                  {"CustomerTel", "ttelcliente"},
                                  {"CustomerMail", "tmailcliente"},
                                  {"CustomerCap", "tcapcliente"}};

// Drone keys in writing order; "BattVoltage" is the battery list's item.
const KeyField kDroneWritten[] = {
    {"Brand", "tmarcadrone"},       {"Model", "tmodellodrone"},
    {"Seriale", "tseriale"},        {"DiaMin", "tdiamin"},
    {"DiaEliche", "tdiaeliche"},    {"NumEliche", "tneliche"},
    {"FrameDiameter", "tframedia"}, {"FrameArm", "tframespess"},
    {"BattType", "tbatttype"},      {"BattVoltage", nullptr},
    {"BattSpunto", "tbattc"},       {"BattSpuntoMax", "tbattcmax"},
    {"BattPeso", "batteryweight"},  {"BatteryCapacity", "tcapbattdrone"}};
// ... and in reading order, with two keys that are read but never written.
const KeyField kDroneRead[] = {{"Brand", "tmarcadrone"},
                               {"Model", "tmodellodrone"},
                               {"DiaMin", "tdiamin"},
                               {"Seriale", "tseriale"},
                               {"FrameDiameter", "tframedia"},
                               {"FrameArm", "tframespess"},
                               {"BattType", "tbatttype"},
                               {"BattVoltage", nullptr},
                               {"BattSpunto", "tbattc"},
                               {"BattSpuntoMax", "tbattcmax"},
                               {"BattPeso", "batteryweight"},
                               {"BatteryVoltage", "tvbattdrone"},
                               {"BatteryCapacity", "tcapbattdrone"},
                               {"NumEliche", "tneliche"},
                               {"DiaEliche", "tdiaeliche"},
                               {"DiaMax", "tdiamax"}};

// The certificate's single fields, between the grids and the measures.
const KeyField kCertificateFields[] = {
    {"Data", "tmisdata"},          {"Ora", "tmisora"},
    {"temperatura aria", "taria"}, {"pressione aria", "tpressione"},
    {"umidita aria", "tumidita"},  {"densita aria", "tdensita"},
    {"Rumorosità", "Rumore"},      {"Rumorosità max", "Rumore1"},
    {"Autonomia", "Autonomia1"},   {"NotaCertificato", "tmisnota"},
    {"PesoDrone", "tpesodrone1"},  {"Payload", "tpayload"}};

// The three grids stored cell by cell, column by column.
struct GridKeys {
    // Key prefix in the file, followed by the row and column as hex digits.
    const char* prefix;
    // Name of the grid in the Grids collection.
    const char* grid;
    // Columns 0 to lastColumn and rows 1 to lastRow are stored, both inclusive, and row 0 never
    // is. BomDrone gives 4 × 15 = 60 keys, and each of the other two gives 6 × 5 = 30.
    int lastColumn;
    int lastRow;
};
const GridKeys kGridKeys[] = {{"BomDrone", "BomDrone", 3, 15},
                              {"ResistenzaCavi", "PerditeDrone", 5, 5},
                              {"ResistenzaConnettori", "PerditeDrone1", 5, 5}};

// Gives a static tr() under the SummaryFile context, so LeggiRiepilogo's message is translated as
// if it came from a member of that class, without SummaryFile being a QObject.
struct Translate {
    Q_DECLARE_TR_FUNCTIONS(velmora::cert::SummaryFile)
};

// Numbered keys: the prefix, then the row (and the column) as two upper-case
// hex digits each. Made in a buffer of their own, as every cell takes one.
QString numberedKey(const char* prefix, int row, int column = -1) {
    // A key is at most a prefix plus four hex digits, so 64 bytes hold every prefix in the tables
    // with room to spare.
    char key[64];
    // Example: prefix BomDrone with row 10 and column 2 gives "BomDrone0A02"; LiveValue with row 1
    // and no column gives "LiveValue01".
    const int n = column < 0 ? std::snprintf(key, sizeof key, "%s%02X", prefix, unsigned(row))
                             : std::snprintf(key, sizeof key, "%s%02X%02X", prefix, unsigned(row),
                                             unsigned(column));
    // snprintf returns the length it wanted, which may exceed what fit, or a negative value on
    // error. The clamp keeps the length within the bytes actually written, so an error gives an
    // empty key.
    return QString::fromLatin1(key, qsizetype(std::clamp(n, 0, int(sizeof key) - 1)));
}
// The key tables are read as UTF-8 because one certificate key holds an accented letter; numbered
// keys stay ASCII and use Latin-1.
QString text(const char* s) {
    return QString::fromUtf8(s);
}

// Every section and key the reader looks for.
QList<std::pair<QString, QString>> readKeys() {
    // Built in the same section order as read walks them, though only membership matters to
    // isSummary.
    QList<std::pair<QString, QString>> keys;
    for (const auto& [key, field] : kCustomerKeys) {
        keys.append({kCustomer, text(key)});
    }
    // kDroneRead is used here, so BatteryVoltage and DiaMax, which write never sets, also count as
    // summary keys.
    for (const auto& [key, field] : kDroneRead) {
        keys.append({kDrone, text(key)});
    }
    for (const GridKeys& g : kGridKeys) {
        // Column outer and row inner, as in write and read: 60 + 30 + 30 grid keys in all.
        for (int column = 0; column <= g.lastColumn; ++column) {
            for (int row = 1; row <= g.lastRow; ++row) {
                keys.append({kCertificate, numberedKey(g.prefix, row, column)});
            }
        }
    }
    for (const auto& [key, field] : kCertificateFields) {
        keys.append({kCertificate, text(key)});
    }
    // Rows 1 to 13, with three keys each, make 39 keys.
    for (int row = 1; row <= 13; ++row) {
        for (const char* prefix : {"LiveValue", "NominalValue", "MaxValue"}) {
            keys.append({kCertificate, numberedKey(prefix, row)});
        }
    }
    // Photo rows start at 0: rows 0 to 9, each with a Pic and a Picd key, make 20 keys.
    for (int row = 0; row <= 9; ++row) {
        keys.append({kCertificate, numberedKey("Pic", row)});
        keys.append({kCertificate, numberedKey("Picd", row)});
    }
    return keys;
}

}  // namespace

// Sets the keys in a fixed sequence: the Measure key, the bench configuration, then the Customer,
// Drone and Certificate keys.
void SummaryFile::write(files::IniFile& ini) const {
    const core::FieldStore& f = fields_;
    // Progressivo is written here, but read never restores it.
    ini.setValue(kMeasure, QStringLiteral("Progressivo"), f.text(QStringLiteral("Progressivo")));
    config_.SalvaCfgBanco(ini);
    for (const auto& [key, field] : kCustomerKeys) {
        ini.setValue(kCustomer, text(key), f.text(text(field)));
    }
    for (const auto& [key, field] : kDroneWritten) {
        ini.setValue(kDrone, text(key),
                     field ? f.text(text(field)) : QString::number(f.itemIndex(kBattery)));
    }
    for (const GridKeys& g : kGridKeys) {
        const core::TextGrid& grid = grids_[text(g.grid)];
        for (int column = 0; column <= g.lastColumn; ++column) {
            for (int row = 1; row <= g.lastRow; ++row) {
                ini.setValue(kCertificate, numberedKey(g.prefix, row, column),
                             grid.cell(column, row));
            }
        }
    }
    for (const auto& [key, field] : kCertificateFields) {
        ini.setValue(kCertificate, text(key), f.text(text(field)));
    }
    // Only columns 1 to 3 of rows 1 to 13 of the measures grid are saved; column 0 and any other
    // row are left out.
    const core::TextGrid& measures = grids_[QStringLiteral("DBMEASURES")];
    for (int row = 1; row <= 13; ++row) {
        ini.setValue(kCertificate, numberedKey("LiveValue", row), measures.cell(1, row));
        ini.setValue(kCertificate, numberedKey("NominalValue", row), measures.cell(2, row));
        ini.setValue(kCertificate, numberedKey("MaxValue", row), measures.cell(3, row));
    }
    // Column 0 goes to the Pic keys and column 1 to the Picd keys, for rows 0 to 9.
    const core::TextGrid& photos = grids_[QStringLiteral("ListaFoto")];
    for (int row = 0; row <= 9; ++row) {
        ini.setValue(kCertificate, numberedKey("Pic", row), photos.cell(0, row));
        ini.setValue(kCertificate, numberedKey("Picd", row), photos.cell(1, row));
    }
}

// A fresh IniFile is filled, so the file holds only what write sets. Both the success flag and
// *error come from save.
bool SummaryFile::SalvaRiepilogo(const QString& path, QString* error) const {
    files::IniFile ini;
    write(ini);
    return ini.save(path, error);
}

// Controls and grids are changed in place through the held references, which is why a const method
// can change them.
void SummaryFile::read(const files::IniFile& ini,
                       const std::function<void(const QString&)>& onInvalid) const {
    core::FieldStore& f = fields_;
    for (const auto& [key, field] : kCustomerKeys) {
        f.setText(text(field), ini.value(kCustomer, text(key), {}));
    }
    for (const auto& [key, field] : kDroneRead) {
        // Only the battery list has a null control name; every other entry is copied as plain
        // text.
        if (field != nullptr) {
            f.setText(text(field), ini.value(kDrone, text(key), {}));
            continue;
        }
        const QString battery = ini.value(kDrone, text(key), QStringLiteral("0"));
        // The text is parsed with the current decimal separator before it becomes the list's
        // selected index.
        f.setItemIndex(kBattery, link::TXTTOINT(battery, core::decimalSeparator(), onInvalid));
    }
    for (const GridKeys& g : kGridKeys) {
        core::TextGrid& grid = grids_[text(g.grid)];
        for (int column = 0; column <= g.lastColumn; ++column) {
            for (int row = 1; row <= g.lastRow; ++row) {
                // Cells are keyed and walked as in write, so a file written by write reads back
                // into the same cells.
                grid.setCell(column, row,
                             ini.value(kCertificate, numberedKey(g.prefix, row, column), {}));
            }
        }
    }
    for (const auto& [key, field] : kCertificateFields) {
        f.setText(text(field), ini.value(kCertificate, text(key), {}));
    }
    core::TextGrid& measures = grids_[QStringLiteral("DBMEASURES")];
    for (int row = 1; row <= 13; ++row) {
        measures.setCell(1, row, ini.value(kCertificate, numberedKey("LiveValue", row), {}));
        measures.setCell(2, row, ini.value(kCertificate, numberedKey("NominalValue", row), {}));
        measures.setCell(3, row, ini.value(kCertificate, numberedKey("MaxValue", row), {}));
    }
    core::TextGrid& photos = grids_[QStringLiteral("ListaFoto")];
    for (int row = 0; row <= 9; ++row) {
        photos.setCell(0, row, ini.value(kCertificate, numberedKey("Pic", row), {}));
        photos.setCell(1, row, ini.value(kCertificate, numberedKey("Picd", row), {}));
    }
}

// Loading comes first, then the key check, then read. read runs only when both pass, so a failed
// call leaves every control as it was.
bool SummaryFile::LeggiRiepilogo(const QString& path, QString* error,
                                 const std::function<void(const QString&)>& onInvalid) const {
    files::IniFile ini;
    if (!ini.load(path)) {
        // *error is optional; a null pointer only skips the message.
        if (error != nullptr) {
            *error = ini.error();
        }
        return false;
    }
    if (!isSummary(ini)) {
        // Read on, it would empty every field and pass for a summary.
        if (error != nullptr) {
            *error = Translate::tr("%1 holds none of the keys of a summary file; it was not read")
                         .arg(QDir::toNativeSeparators(path));
        }
        return false;
    }
    read(ini, onInvalid);
    return true;
}

// Control names in the reader's order, following kDroneRead, with the battery list named by
// kBattery at its null entry. Grid cells are not listed.
QStringList SummaryFile::controls() {
    QStringList names;
    for (const auto& [key, field] : kCustomerKeys) {
        names.append(text(field));
    }
    for (const auto& [key, field] : kDroneRead) {
        names.append(field ? text(field) : kBattery);
    }
    for (const auto& [key, field] : kCertificateFields) {
        names.append(text(field));
    }
    return names;
}

bool SummaryFile::isSummary(const files::IniFile& ini) {
    // Built once on the first call and kept for the rest of the run; C++ makes that first
    // initialisation thread-safe.
    static const QList<std::pair<QString, QString>> keys = readKeys();
    // True as soon as one section and key pair is present. A single key is enough, for example a
    // file holding only CustomerName under Customer.
    return std::any_of(keys.begin(), keys.end(), [&ini](const auto& sectionKey) {
        return ini.contains(sectionKey.first, sectionKey.second);
    });
}

}  // namespace velmora::cert
