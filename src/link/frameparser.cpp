#include "frameparser.h"

#include <cmath>

#include "link/conversions.h"

namespace velmora::link {

namespace {

// Cuts fields off the front of a frame's text: each ends at the next TAB or,
// when no TAB is left, before the text's last character (the closing "]").
class FieldCutter {
  public:
    explicit FieldCutter(QStringView text) : rest_(text) {}
    bool empty() const { return rest_.isEmpty(); }
    QStringView next() {
        const qsizetype tab = rest_.indexOf(QLatin1Char('\t'));
        QStringView field;
        if (tab >= 0) {
            field = rest_.left(tab);
            rest_ = rest_.mid(tab + 1);
        } else {
            field = rest_.left(rest_.size() - 1);
            rest_ = {};
        }
        return field;
    }

  private:
    QStringView rest_;
};

const QString kSerialMark = QStringLiteral("Seriale:");
const QString kVersionMark = QStringLiteral("Versione:");
const QString kEquipmentMark = QStringLiteral("EQUIPMENT:");

// The text up to the next "#" (all of it when there is none), and what follows.
QString upToHash(QString text, QString* after) {
    const qsizetype hash = text.indexOf(QLatin1Char('#'));
    if (hash < 0) {
        *after = QString();
        return text;
    }
    *after = text.mid(hash + 1);
    return text.left(hash);
}

std::optional<HeadIdentityText> readIdentitySection(const QString& f, bool memoryFrame) {
    const qsizetype at = f.indexOf(kSerialMark);
    if (at < 0) {
        return std::nullopt;
    }
    HeadIdentityText id;
    QString rest = f.mid(at + kSerialMark.size() + (memoryFrame ? 0 : 1));
    id.serial = upToHash(rest, &rest);
    const qsizetype version = rest.indexOf(kVersionMark);
    if (version >= 0) {
        rest = rest.mid(version + kVersionMark.size());
        if (memoryFrame) {
            id.typeLetter = rest.size() > 1 ? rest.at(1) : QChar();
            rest = rest.mid(2);
        }
        id.version = upToHash(rest, &rest);
        id.date = upToHash(rest.mid(7), &rest);
    }
    return id;
}

}  // namespace

ValueList readValueList(const QString& frame, int count, int guarded, bool liftNegativeSum) {
    ValueList list;
    // Drop the opening "[" and the kind letter.
    FieldCutter fields(QStringView(frame).mid(2));
    list.texts.reserve(count);
    list.values.reserve(count);
    for (int k = 0; k < count; ++k) {
        if (k < guarded && fields.empty()) {
            list.outcome = ValueList::Outcome::Truncated;
            return list;
        }
        const QStringView text = fields.next();
        const FloatResult v = TXTTOFLOAT(text);
        list.FLOATERROR = list.FLOATERROR || v.error;
        list.texts.append(text.toString());
        list.values.append(v.value);
        list.CHECK += v.value;
    }
    const FloatResult checksum = TXTTOFLOAT(fields.next());
    list.FLOATERROR = list.FLOATERROR || checksum.error;
    list.CHECKSUM = checksum.value < 0 ? checksum.value + 65536 : checksum.value;
    if (liftNegativeSum && list.CHECK < 0) {
        list.CHECK += 65536;
    }
    // The low 16 bits of the whole sum, taken on the double itself. From 2^53
    // on the sum of the fields is no longer exact, so it (and an infinite or
    // undefined one) has no low bits to match: the check fails.
    constexpr double kExactWholes = 9007199254740992.0;
    double sum16 = std::fmod(std::trunc(list.CHECK), 65536.0);
    if (sum16 < 0) {
        sum16 += 65536.0;
    }
    const bool exact = std::fabs(list.CHECK) < kExactWholes;
    list.outcome = !list.FLOATERROR && exact && list.CHECKSUM == sum16
                       ? ValueList::Outcome::Good
                       : ValueList::Outcome::BadCheck;
    return list;
}

ValueList readEnvironment(const QString& frame) {
    return readValueList(frame, 7, 7, true);
}
ValueList readFastMeasures(const QString& frame) {
    return readValueList(frame, 12, 12, true);
}
ValueList readAllMeasures(const QString& frame) {
    return readValueList(frame, 23, 21, false);
}

std::optional<std::array<QString, 3>> readEvent(const QString& frame) {
    const QStringView body = QStringView(frame).mid(2);
    if (body.size() <= 1) {
        return std::nullopt;
    }
    FieldCutter fields(body);
    std::array<QString, 3> out;
    for (QString& field : out) {
        field = fields.empty() ? QString() : fields.next().toString();
    }
    return out;
}

MemoryFrame readMemory(const QString& frame) {
    MemoryFrame memory;
    // F is the frame without its "["; word k starts at F position 5k - 3,
    // counting F from 1, so at frame index 5k - 3.
    quint32 sum = 0;
    for (int k = 1; k <= 25; ++k) {
        const auto word = static_cast<quint16>(HEXTODEC(frame.mid(5 * k - 3, 4)));
        memory.words[k - 1] = word;
        sum += word;
    }
    memory.sum = static_cast<quint16>(sum);
    // Word 25 ends at frame index 125 and the closing "]" follows it.
    memory.complete = frame.size() > 5 * 25 - 3 + 4;
    const QString f = frame.mid(1);
    memory.identity = readIdentitySection(f, true);
    const qsizetype serial = f.indexOf(kSerialMark);
    const QString section = serial >= 0 ? f.mid(serial) : f;
    const qsizetype equipment = section.indexOf(kEquipmentMark);
    if (equipment >= 0) {
        const QString flags = section.mid(equipment + kEquipmentMark.size() + 1, 12);
        std::array<bool, 12> fitted{};
        for (int i = 0; i < 12; ++i) {
            fitted[i] = i < flags.size() && flags.at(i) == QLatin1Char('1');
        }
        memory.equipment = fitted;
    }
    return memory;
}

std::optional<HeadIdentityText> readIdentity(const QString& frame) {
    return readIdentitySection(frame.mid(1), false);
}

QString generalNumber(double value) {
    return QString::number(value, 'g', 15);
}

}  // namespace velmora::link
