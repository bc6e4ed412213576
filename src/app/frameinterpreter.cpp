/*
 * Reads one bracketed frame from the measure head and routes it by its second character.
 * Interpreta stamps TRXREADY and raises handlingHeadFrame for the whole call, so invalid numbers
 * only reach the trace. It then checks the brackets, turns dots into commas and dispatches,
 * returning true only for a good A, N or M frame. The measure handlers parse with the link
 * readers, store values in MISURE or MISURE1, mirror their texts into the raw grid, call the
 * optional hooks and emit measured. Failures go through badChecksum or badNumber, which mark the
 * state row, trace the frame and emit rejected. T frames fill the event table at row PSTORICO2, V
 * sets the identity and reapplies the settings, and L and l pass memory words to their hooks.
 */
#include "frameinterpreter.h"

#include <cmath>

#include "core/numberformat.h"
#include "link/conversions.h"
#include "link/fieldnames.h"
#include "measure/samplefilter.h"
#include "measure/units.h"

namespace velmora::app {

namespace names = link::names;
using link::ValueList;

namespace {
const QString kRawGrid = QStringLiteral("StringGrid2");
// Row of the raw grid that holds the outcome of the last frame: "Good! A", "Good! N", "Good M" or
// "Error!".
constexpr int kStateRow = 24;

// Where the values of the environment and fast-measure frames go: the slot of
// MISURE (-1: shown only) and the row of the raw grid.
struct Slot {
    int misure;
    int row;
};
// The A frame's seven values in order: the first goes only to row 23, the second to MISURE[0] and
// row 1, and the last only to row 22.
constexpr Slot kEnvironmentSlots[7] = {{-1, 23}, {0, 1},   {15, 16}, {16, 17},
                                       {17, 18}, {18, 19}, {-1, 22}};
// The N frame's twelve values. The last one's MISURE[21] is overwritten right after with the
// status word read as a whole number.
constexpr Slot kFastSlots[12] = {{-1, 23}, {1, 2}, {2, 3}, {3, 4},   {4, 5},   {5, 6},
                                 {6, 7},   {7, 8}, {8, 9}, {19, 20}, {20, 21}, {21, 22}};
}  // namespace

FrameInterpreter::FrameInterpreter(AppContext& ctx, QObject* parent) : QObject(parent), ctx_(ctx) {}

void FrameInterpreter::setRawRow(int row, const QString& text) {
    if (rawGrid_ == nullptr) {
        rawGrid_ = &ctx_.grids[kRawGrid];
    }
    rawGrid_->setCell(1, row, text);
}

bool FrameInterpreter::Interpreta(const QByteArray& raw) {
    // Stamped before any check, so even a malformed frame counts as something received.
    ctx_.link.TRXREADY = ctx_.clock.tickMs();
    // Whatever the handlers meet while the head's frame is handled, no box opens.
    struct HeadFrameScope {
        int& depth;
        explicit HeadFrameScope(int& d) : depth(d) { ++depth; }
        ~HeadFrameScope() { --depth; }
    } scope(ctx_.handlingHeadFrame);
    if (raw.isEmpty() || raw.front() != '[' || raw.back() != ']') {
        return false;
    }
    QString frame = QString::fromLatin1(raw);
    // The whole frame is changed, so texts later shown or traced from it carry commas too.
    frame.replace(QLatin1Char('.'), QLatin1Char(','));
    // The size is at least 2 here, since the frame starts with [ and ends with ]; "[]" has kind
    // "]" and falls to the default.
    const QChar kind = frame.size() > 1 ? frame.at(1) : QChar();
    switch (kind.toLatin1()) {
        case 'A':
            return environment(frame);
        case 'N':
            return fastMeasures(frame);
        case 'M':
            return allMeasures(frame);
        case 'T':
            headEvent(frame);
            return false;
        case 'V':
            identity(frame);
            return false;
        case 'L':
            memory(frame);
            return false;
        case 'l':
            echo(frame);
            return false;
        case 'E':
            message(frame);
            return false;
        case 'O':
            levelZeroed(frame);
            return false;
        case 's':
            ctx_.trace.append(frame);
            return false;
        default:
            return false;
    }
}

void FrameInterpreter::badChecksum(QChar kind, const QString& frame, const ValueList& list) {
    // A truncated frame is only reported; the state row and the trace are left alone.
    if (list.outcome == ValueList::Outcome::Truncated) {
        emit rejected(kind, QStringLiteral("frame ended before its values"));
        return;
    }
    setRawRow(kStateRow, QStringLiteral("Error!"));
    ctx_.trace.append(frame.left(frame.size() - 1) + QStringLiteral("Checksum:") +
                      link::generalNumber(list.CHECKSUM) + QStringLiteral(" Check:") +
                      link::generalNumber(list.CHECK));
    // A value that is not a number is named in preference to the checksum mismatch.
    emit rejected(kind, list.FLOATERROR ? QStringLiteral("a value is not a number")
                                        : QStringLiteral("checksum %1 does not match %2")
                                              .arg(link::generalNumber(list.CHECKSUM),
                                                   link::generalNumber(list.CHECK)));
}

std::optional<qint32> FrameInterpreter::wholeNumber(const QString& text) const {
    bool valid = true;
    // The error callback only clears the flag, so no box opens and nothing is traced here; the
    // caller decides what follows.
    const qint32 value =
        link::TXTTOINT(text, core::decimalSeparator(), [&valid](const QString&) { valid = false; });
    return valid ? std::optional<qint32>(value) : std::nullopt;
}

void FrameInterpreter::badNumber(QChar kind, const QString& frame, const QString& text) {
    setRawRow(kStateRow, QStringLiteral("Error!"));
    ctx_.trace.append(frame.left(frame.size() - 1) + QStringLiteral(" Not a whole number: ") +
                      text);
    emit rejected(kind, QStringLiteral("%1 is not a whole number").arg(text));
}

bool FrameInterpreter::environment(const QString& frame) {
    const ValueList list = link::readEnvironment(frame);
    if (list.outcome != ValueList::Outcome::Good) {
        badChecksum(QLatin1Char('A'), frame, list);
        return false;
    }
    for (int k = 0; k < 7; ++k) {
        setRawRow(kEnvironmentSlots[k].row, list.texts.at(k));
        if (kEnvironmentSlots[k].misure >= 0) {
            ctx_.bench.MISURE[kEnvironmentSlots[k].misure] = list.values.at(k);
        }
    }
    if (hooks_.InterpreteA) {
        hooks_.InterpreteA(true);
    }
    setRawRow(kStateRow, QStringLiteral("Good! A"));
    emit measured(QLatin1Char('A'));
    return true;
}

bool FrameInterpreter::fastMeasures(const QString& frame) {
    const ValueList list = link::readFastMeasures(frame);
    if (list.outcome != ValueList::Outcome::Good) {
        badChecksum(QLatin1Char('N'), frame, list);
        return false;
    }
    // The status word is a whole number; one that is not makes the frame bad.
    const auto status = wholeNumber(list.texts.at(11));
    if (!status) {
        badNumber(QLatin1Char('N'), frame, list.texts.at(11));
        return false;
    }
    for (int k = 0; k < 12; ++k) {
        setRawRow(kFastSlots[k].row, list.texts.at(k));
        if (kFastSlots[k].misure >= 0) {
            ctx_.bench.MISURE[kFastSlots[k].misure] = list.values.at(k);
        }
    }
    ctx_.bench.MISURE[21] = *status;
    if (hooks_.InterpreteN) {
        hooks_.InterpreteN();
    }
    setRawRow(kStateRow, QStringLiteral("Good! N"));
    // The oscilloscope runs only with both hooks set and the home tab active, after InterpreteN.
    if (hooks_.oscilloscope && hooks_.homeTabActive && hooks_.homeTabActive()) {
        hooks_.oscilloscope();
    }
    emit measured(QLatin1Char('N'));
    return true;
}

bool FrameInterpreter::allMeasures(const QString& frame) {
    const ValueList list = link::readAllMeasures(frame);
    // Each value shows as soon as it is read, so a bad frame still shows its fields.
    measure::BenchState& b = ctx_.bench;
    for (int k = 0; k < list.values.size(); ++k) {
        b.MISURE1[k] = list.values.at(k);
        setRawRow(k + 1, list.texts.at(k));
    }
    if (list.outcome != ValueList::Outcome::Good) {
        badChecksum(QLatin1Char('M'), frame, list);
        return false;
    }
    // The status bits are the low byte of a whole number.
    if (!(std::fabs(b.MISURE1[21]) < 2147483648.0)) {
        badNumber(QLatin1Char('M'), frame, list.texts.at(21));
        return false;
    }
    measure::applySampleFilter(b);
    if (hooks_.InterpreteM) {
        hooks_.InterpreteM();
    }
    setRawRow(kStateRow, QStringLiteral("Good M"));
    // A status of 266 (0x10A) gives STATO 0x0A. Both bits are set, so the accelerometer text is
    // written and then replaced by the load-cells one, which is what shows.
    b.STATO = static_cast<quint8>(static_cast<qint32>(b.MISURE[21]) & 0xFF);
    const QString errorPanel = QStringLiteral("showerr2");
    // Hidden on each good M frame, so an error the head no longer reports disappears.
    ctx_.fields.setVisible(errorPanel, false);
    if (b.STATO & 0x02) {
        ctx_.fields.setText(errorPanel, tr("Accelerometer error"));
        ctx_.fields.setVisible(errorPanel, true);
    }
    if (b.STATO & 0x08) {
        ctx_.fields.setText(errorPanel, tr("Load cells error"));
        ctx_.fields.setVisible(errorPanel, true);
    }
    emit measured(QLatin1Char('M'));
    return true;
}

void FrameInterpreter::headEvent(const QString& frame) {
    const auto fields = link::readEvent(frame);
    // An event the reader cannot split is dropped without trace or notice.
    if (!fields) {
        return;
    }
    const measure::BenchState& b = ctx_.bench;
    core::TextGrid& events = ctx_.grids[QStringLiteral("GStorico2")];
    const int row = b.PSTORICO2;
    // The last row, once written, is the last: the counter cannot go past it.
    if (row >= kMaxEvents && !events.cell(0, kMaxEvents).isEmpty()) {
        eventRefused(frame);
        return;
    }
    using core::fixed;
    using measure::Quantity;
    // An event whose time is not a number keeps its other fields.
    const auto time = wholeNumber((*fields)[0]);
    if (time) {
        // The time is taken modulo 65536 and shown in hundredths, so 12345 becomes "123.45".
        events.setCell(0, row, fixed(static_cast<quint16>(*time) / 100.0, 2));
    } else {
        badNumber(QLatin1Char('T'), frame, (*fields)[0]);
        events.setCell(0, row, QStringLiteral("---"));
    }
    const measure::Units units(ctx_.fields);
    events.setCell(10, row, (*fields)[1]);
    events.setCell(11, row, (*fields)[2]);
    events.setCell(1, row, ctx_.grids[QStringLiteral("Ambiente")].cell(1, 3));
    // Forces, specific power and index in the operator's units.
    events.setCell(2, row, units.show(Quantity::Force, b.VFORZA, 0));
    events.setCell(3, row, units.show(Quantity::Force, b.VFORZAX, 0));
    events.setCell(4, row, units.show(Quantity::Force, b.VFORZAY, 0));
    events.setCell(5, row, fixed(b.TENSIONEDRONE, 1));
    // The current is divided by 1000: with 10.81 V and 13640, the cells read 13.6 and 147.4.
    events.setCell(6, row, fixed(b.CORRENTE / 1000, 1));
    events.setCell(7, row, fixed(b.TENSIONEDRONE * b.CORRENTE / 1000, 1));
    events.setCell(8, row, units.show(Quantity::SpecificPower, b.POTENZASPECIFICA, 0));
    events.setCell(9, row, units.show(Quantity::Index, b.INDICEVM, 2));
    ctx_.beeper.beep(2000, 300);
    // An accepted event re-arms the full-table notice.
    eventsFullSaid_ = false;
    if (row < kMaxEvents) {
        ctx_.bench.PSTORICO2 = row + 1;
        // The grid keeps one row beyond the counter, so the next row to write exists. After
        // writing row 4, the counter is 5 and the grid has 6 rows.
        events.setRows(ctx_.bench.PSTORICO2 + 1);
    }
}

void FrameInterpreter::eventRefused(const QString& frame) {
    // The table keeps what it holds; the event is still in the trace.
    ctx_.trace.append(frame);
    // The notice and the logbook line come once per full spell; later refused events are only
    // traced.
    if (eventsFullSaid_) {
        return;
    }
    eventsFullSaid_ = true;
    ctx_.waiting.ShowProgress(100, tr("Head event table full"),
                              tr("%1 rows: further events go to the trace only").arg(kMaxEvents),
                              3);
    if (hooks_.AddLogbook) {
        hooks_.AddLogbook(QStringLiteral("Tabella eventi testa piena: %1 righe").arg(kMaxEvents));
    }
}

void FrameInterpreter::identity(const QString& frame) {
    const auto id = link::readIdentity(frame);
    if (!id) {
        // Without its identity section a V frame tells nothing about a head
        // (line noise makes such frames): it is only traced.
        ctx_.trace.append(frame);
        emit rejected(QLatin1Char('V'), QStringLiteral("no identity section"));
        return;
    }
    // Only a frame with an identity section counts toward headFrames.
    ++ctx_.link.headFrames;
    ctx_.fields.setText(names::kStatusInfo, frame.mid(1));
    ctx_.fields.setText(QStringLiteral("Serialetesta"), id->serial);
    ctx_.fields.setText(QStringLiteral("versionefw"), id->version);
    ctx_.fields.setText(QStringLiteral("datafw"), id->date);
    ctx_.beeper.beep(2000, 300);
    ctx_.link.RXBUF.clear();
    // SetConfig runs before TESTALETTA is set, so the settings are applied by the time the head
    // counts as read.
    if (hooks_.SetConfig) {
        hooks_.SetConfig();
    }
    ctx_.trace.append(frame);
    ctx_.link.TESTALETTA = true;
}

void FrameInterpreter::memory(const QString& frame) {
    ctx_.trace.append(frame);
    const link::MemoryFrame words = link::readMemory(frame);
    // Both a full set of words and a matching checksum are needed before the hook sees them or
    // headFrames grows.
    if (!words.complete || !words.checksumGood()) {
        // The head's data are not to be trusted: nothing changes, and the
        // watchdog keeps asking.
        badMemoryData(frame);
        emit rejected(QLatin1Char('L'),
                      words.complete ? QStringLiteral("memory checksum word does not match")
                                     : QStringLiteral("memory frame too short for 25 words"));
        return;
    }
    ++ctx_.link.headFrames;
    if (hooks_.memoryFrame) {
        hooks_.memoryFrame(frame, words);
    }
}

void FrameInterpreter::badMemoryData(const QString& frame) {
    ctx_.waiting.ShowProgress(100, QStringLiteral("Dati errati dalla testa di misura"),
                              frame.mid(1), 3, NoticeFrom::Head);
}

void FrameInterpreter::echo(const QString& frame) {
    const link::MemoryFrame words = link::readMemory(frame);
    if (!words.complete) {
        // Missing words would read as 0 and could pass for a written zero.
        ctx_.trace.append(frame);
        badMemoryData(frame);
        emit rejected(QLatin1Char('l'), QStringLiteral("memory frame too short for 25 words"));
        return;
    }
    // Here the checksum only decides the count; the hook receives complete words either way.
    if (words.checksumGood()) {
        ++ctx_.link.headFrames;
    }
    if (hooks_.echoFrame) {
        hooks_.echoFrame(frame, words);
    }
}

void FrameInterpreter::message(const QString& frame) {
    // The text shown starts after "[E" and still ends with the closing bracket.
    ctx_.waiting.ShowProgress(100, tr("Message from head"), frame.mid(2), 3, NoticeFrom::Head);
    ctx_.trace.append(frame);
}

void FrameInterpreter::levelZeroed(const QString& frame) {
    ctx_.waiting.ShowProgress(100, tr("Level zeroed on the measure head"), QString(), 1,
                              NoticeFrom::Head);
    ctx_.beeper.beep(2000, 300);
    ctx_.trace.append(frame);
    ctx_.trace.append(QStringLiteral("Azzerata bolla sulla testa di misura"));
}

}  // namespace velmora::app
