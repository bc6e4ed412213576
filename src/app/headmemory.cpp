/*
 * Mirrors the head's parameter memory in the grid ParamTesta, one word per row from 1 to 24:
 * column 1 as hex, column 2 as signed decimal, column 3 as its description, and row 25 as the
 * checksum word. TestaParametriMisure turns the decimal column into bench-state values and Home
 * fields. A received memory frame fills the grid, the identity and the equipment boxes, then
 * applies the grid and calls SetConfig. A write sends column 1 with a 16-bit sum, and its echo is
 * accepted only when each of the 24 words matches column 2.
 */
#include "headmemory.h"

#include "core/numberformat.h"
#include "link/conversions.h"
#include "link/fieldnames.h"

namespace velmora::app {

namespace {
const QString kGrid = QStringLiteral("ParamTesta");
// The equipment boxes in the order of the memory frame's flags.
const char* const kEquipmentBoxes[12] = {"CheckBox1", "CheckBox3",  "CheckBox4", "CheckBox2",
                                         "CheckBox9", "CheckBox5",  "CheckBox6", "CheckBox8",
                                         "CheckBox7", "CheckBox10", "Newrele",   "F4en4"};
// Reads the 16 bits as two's complement: 0xFFFE gives "-2" and 0x7FFF gives "32767".
QString signedWord(quint16 word) {
    return QString::number(qint16(word));
}
}  // namespace

HeadMemory::HeadMemory(AppContext& ctx, QObject* parent) : QObject(parent), ctx_(ctx) {
    // The TipoTesta choices come from headTypes. Their order matches the letters "LSBR" that
    // applyIdentity uses as indexes.
    ctx_.fields.setItems(QStringLiteral("TipoTesta"), headTypes());
}

const QStringList& HeadMemory::headTypes() {
    static const QStringList types{QStringLiteral("Ostrel 1K"), QStringLiteral("Ostrel 4K"),
                                   QStringLiteral("Ostrel 15K"), QStringLiteral("Librant")};
    return types;
}

double HeadMemory::value(int row) const {
    // Parses column 2 of the row. A number that does not parse goes to ctx_.invalidNumber only in
    // wholeValue.
    return link::TXTTOFLOAT(ctx_.grids[kGrid].cell(2, row)).value;
}

qint32 HeadMemory::wholeValue(int row) const {
    return link::TXTTOINT(ctx_.grids[kGrid].cell(2, row), core::decimalSeparator(),
                          [this](const QString& m) { ctx_.invalidNumber(m); });
}

void HeadMemory::TestaParametriMisure() {
    core::TextGrid& grid = ctx_.grids[kGrid];
    // Column 1 is rebuilt from column 2, so a decimal typed into the grid also changes the hex
    // word that writeCommand sends.
    for (int row = 1; row <= 24; ++row) {
        grid.setCell(0, row, QString::number(row));
        grid.setCell(1, row, link::txttohex(grid.cell(2, row)));
    }
    // Offsets, slopes, head weight, maximum force, resistances, current and
    // voltage, arm, correction factor.
    for (int row : {1, 2, 3, 18, 4, 5, 6, 17, 8, 9, 11, 20, 21, 12, 13, 14, 15, 16, 19}) {
        apply(row);
    }
}

void HeadMemory::apply(int row) {
    measure::BenchState& b = ctx_.bench;
    core::FieldStore& f = ctx_.fields;
    const QString text = ctx_.grids[kGrid].cell(2, row);
    // Shows the scaled value with three decimals and returns it, so it can be stored in the bench
    // state. A word of 1234 in row 4 gives 1.234 in both m5 and MSTRAIN1.
    auto slope = [&f](const char* field, double v) {
        f.setText(QLatin1String(field), core::fixed(v, 3));
        return v;
    };
    switch (row) {
        case 1:
            b.OFFSTRAIN1 = value(row);
            f.setText(QStringLiteral("n5"), text);
            break;
        case 2:
            b.OFFSTRAIN2 = value(row);
            f.setText(QStringLiteral("n6"), text);
            break;
        case 3:
            b.OFFSTRAIN3 = value(row);
            f.setText(QStringLiteral("n8"), text);
            break;
        case 18:
            b.OFFSTRAIN4 = value(row);
            f.setText(QStringLiteral("n4"), text);
            break;
        case 4:
            b.MSTRAIN1 = slope("m5", value(row) / 1000);
            break;
        case 5:
            b.MSTRAIN2 = slope("m6", value(row) / 1000);
            break;
        case 6:
            b.MSTRAIN3 = slope("m8", value(row) / 1000);
            break;
        case 17:
            b.MSTRAIN4 = slope("m4", value(row) / 1000);
            break;
        case 8:
            b.VTESTA = wholeValue(row);
            break;
        case 9:
            // The whole value is scaled by 1000 into 16 bits, so 50 becomes 50000. The product has
            // to fit in a quint16.
            b.MAXFORZACELLE = static_cast<quint16>(wholeValue(row) * 1000);
            break;
        case 11:
            // Resistances are stored in hundredths: a word of 250 gives 2.5.
            b.RESTESTA = value(row) / 100;
            break;
        case 20:
            b.RESPRIMA = value(row) / 100;
            break;
        case 21:
            b.RESDOPO = value(row) / 100;
            b.RESMISURA = b.RESTESTA + b.RESPRIMA + b.RESDOPO;
            break;
        case 12:
            b.OFFSETCORRENTE = value(row);
            f.setText(QStringLiteral("n7"), core::fixed(b.OFFSETCORRENTE, 0));
            break;
        case 13:
            b.MCORRENTE = slope("m7", value(row) / 100);
            break;
        case 14:
            b.MTENSIONE = slope("m9", value(row) / 1000);
            break;
        case 15:
            f.setText(QStringLiteral("tpesobraccetto"), text);
            break;
        case 16:
            b.VBRACCIO = value(row);
            break;
        case 19:
            f.setText(QStringLiteral("tRecupero"), core::fixed(value(row) / 1000, 3));
            break;
        default:
            break;
    }
}

void HeadMemory::applyIdentity(const link::HeadIdentityText& id) {
    core::FieldStore& f = ctx_.fields;
    f.setText(QStringLiteral("Serialetesta"), id.serial);
    f.setText(QStringLiteral("versionefw"), id.version);
    f.setText(QStringLiteral("tipot"), QString(id.typeLetter));
    f.setText(QStringLiteral("datafw"), id.date);
    // The letter's position in "LSBR" picks the head type: 'S' gives index 1, "Ostrel 4K". A null
    // letter, or one not in "LSBR", leaves the current selection alone.
    const int type = QStringLiteral("LSBR").indexOf(id.typeLetter);
    if (!id.typeLetter.isNull() && type >= 0) {
        f.setItemIndex(QStringLiteral("TipoTesta"), type);
    }
}

void HeadMemory::applyEquipment(const std::array<bool, 12>& fitted) {
    for (int i = 0; i < 12; ++i) {
        ctx_.fields.setChecked(QLatin1String(kEquipmentBoxes[i]), fitted[i]);
    }
}

QString HeadMemory::headLine() const {
    const core::FieldStore& f = ctx_.fields;
    // Gives, for example, "Ostrel 4K  Ser.:<serial> Rel.:<version> Data:<date>".
    return f.selectedText(QStringLiteral("TipoTesta")) + QStringLiteral("  Ser.:") +
           f.text(QStringLiteral("Serialetesta")) + QStringLiteral(" Rel.:") +
           f.text(QStringLiteral("versionefw")) + QStringLiteral(" Data:") +
           f.text(QStringLiteral("datafw"));
}

void HeadMemory::memoryFrame(const QString&, const link::MemoryFrame& memory) {
    core::TextGrid& grid = ctx_.grids[kGrid];
    // Row 25 receives the frame's checksum word along with the 24 data words.
    for (int row = 1; row <= 25; ++row) {
        const quint16 word = memory.words[row - 1];
        grid.setCell(1, row, link::hexWord(word));
        grid.setCell(2, row, signedWord(word));
    }
    if (memory.identity) {
        applyIdentity(*memory.identity);
    }
    if (memory.equipment) {
        applyEquipment(*memory.equipment);
    }
    // F4en copies CheckBox7, so this line must follow applyEquipment.
    ctx_.fields.setChecked(QStringLiteral("F4en"),
                           ctx_.fields.checked(QStringLiteral("CheckBox7")));
    // Applies the words just written into column 2. The head line is built afterwards, so it shows
    // the new identity.
    TestaParametriMisure();
    const QString line = headLine();
    ctx_.waiting.ShowProgress(100, tr("Data imported from head"), line, 3, NoticeFrom::Head);
    ctx_.fields.setText(link::names::kStatusInfo, line);
    ctx_.link.TESTALETTA = true;
    ctx_.link.RXBUF.clear();
    if (SetConfig) {
        SetConfig();
    }
}

void HeadMemory::echoFrame(const QString& frame, const link::MemoryFrame& memory) {
    core::TextGrid& grid = ctx_.grids[kGrid];
    for (int row = 1; row <= 24; ++row) {
        // At the first word that differs from column 2, an error notice is shown, the receive
        // buffer is cleared, and nothing is applied or beeped.
        if (signedWord(memory.words[row - 1]) != grid.cell(2, row)) {
            ctx_.waiting.ShowProgress(100, QStringLiteral("Errore registrazione"), frame, 3,
                                      NoticeFrom::Head);
            ctx_.link.RXBUF.clear();
            return;
        }
    }
    const char* const offsets[3] = {"n5", "n6", "n8"};
    for (int row = 1; row <= 3; ++row) {
        // Offsets n5, n6 and n8 are shown again from the hex column, read as signed words.
        ctx_.fields.setText(QLatin1String(offsets[row - 1]),
                            signedWord(quint16(link::HEXTODEC(grid.cell(1, row)))));
    }
    ctx_.waiting.ShowProgress(100, tr("Data save on head ok"), QString(), 3, NoticeFrom::Head);
    ctx_.trace.append(frame);
    TestaParametriMisure();
    if (SetConfig) {
        SetConfig();
    }
    ctx_.beeper.beep(2000, 300);
    ctx_.link.RXBUF.clear();
}

QString HeadMemory::writeCommand() const {
    const core::TextGrid& grid = ctx_.grids[kGrid];
    QString command = QStringLiteral("[s");
    quint16 sum = 0;
    for (int row = 1; row <= 24; ++row) {
        command += grid.cell(1, row);
        // The sum wraps modulo 65536 and is written as four uppercase hex digits. If the only
        // nonzero words are 0001 and 0002, the command ends in "0003]".
        sum += quint16(link::HEXTODEC(grid.cell(1, row)));
    }
    return command + QStringLiteral("%1").arg(sum, 4, 16, QLatin1Char('0')).toUpper() +
           QLatin1Char(']');
}

void HeadMemory::ScriviTestaClick() {
    // Rebuilds column 1 from column 2 before the command is built, so the words sent match the
    // decimals shown.
    TestaParametriMisure();
    const QString command = writeCommand();
    ctx_.trace.append(QStringLiteral("tx: ") + command);
    ctx_.sender.Tx(command);
    // The sum starts after "[s" and 24 four-character words, at position 98. This relies on each
    // hex cell being exactly four characters long.
    const QString sum = command.mid(2 + 24 * 4, 4);
    core::TextGrid& grid = ctx_.grids[kGrid];
    grid.setCell(1, 25, sum);
    grid.setCell(2, 25, QString::number(link::HEXTODEC(sum)));
    grid.setCell(3, 25, QStringLiteral("check"));
}

}  // namespace velmora::app
