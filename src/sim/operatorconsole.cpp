/*
 * Turns the operator's text lines into calls on a SimulatedHead and its HeadModel, and answers
 * each line with a reply string. execute() splits a line into words and first handles the commands
 * whose arguments are not plain numbers: message, profile, rate line and the on/off switches. It
 * then parses every remaining argument as a number and picks the command by verb and argument
 * count. setProfile() builds a ThrottleProfile from SECONDS:THROTTLE pairs; status() and
 * framesSent() format the model's true values and the head's frame counters. Only quit changes the
 * console's own state.
 */
#include "sim/operatorconsole.h"

#include <optional>
#include <vector>

#include "sim/simulatedhead.h"

namespace velmora::sim {

namespace {

std::optional<double> toNumber(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Only the exact lowercase words match; "ON" or "1" give nullopt.
std::optional<bool> toSwitch(const QString& text) {
    if (text == QLatin1String("on"))
        return true;
    if (text == QLatin1String("off"))
        return false;
    return std::nullopt;
}

const QString kOk = QStringLiteral("ok");

QString error(const QString& reason) {
    return QStringLiteral("error: ") + reason;
}

}  // namespace

QString OperatorConsole::help() {
    return QStringLiteral(
        "weight G | load G | centre X Y | throttle T | profile S:T,...[ repeat] | relay on|off | "
        "tilt R P | supply MV | rate N|line | sent | silent on|off | damage N | badwrite N | "
        "event [P] | message TEXT | identity | status | quit");
}

// An empty or all-blank line returns an empty string, with no reply at all.
QString OperatorConsole::execute(const QString& line) {
    const QString trimmed = line.trimmed();
    const QStringList words = trimmed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    const QString& verb = words.first();
    const int argumentCount = static_cast<int>(words.size()) - 1;
    HeadModel& model = head_.model();

    // The text is cut from the trimmed line rather than rebuilt from the words, so its inner
    // spacing survives; this must come before the number parsing below.
    if (verb == QLatin1String("message")) {
        head_.sendMessage(trimmed.mid(verb.size()).trimmed().toUtf8());
        return kOk;
    }
    // Handled before the number parsing, since pairs such as 2:0.5 are not numbers.
    if (verb == QLatin1String("profile"))
        return setProfile(words);
    // "line" is not a number, so this case must come before the parsing; "rate 10" falls through
    // to it.
    if (verb == QLatin1String("rate") && argumentCount == 1 && words[1] == QLatin1String("line")) {
        head_.streamAtLineLimit();
        return kOk;
    }

    // Commands with one switch argument.
    if (verb == QLatin1String("relay") || verb == QLatin1String("silent")) {
        // Zero or several arguments, or any word other than on/off, give the usage error.
        const auto on = argumentCount == 1 ? toSwitch(words[1]) : std::nullopt;
        if (!on)
            return error(verb + QStringLiteral(" on|off"));
        if (verb == QLatin1String("relay"))
            model.setRelay(*on);
        else
            head_.setSilent(*on);
        return kOk;
    }

    // Commands with numeric arguments.
    std::vector<double> numbers;
    // Every argument must parse, except for event, whose propeller text may be anything; event
    // then reads words[1] itself, and the 0 stored here is not used.
    for (int i = 1; i < words.size(); ++i) {
        const auto value = toNumber(words[i]);
        if (!value && verb != QLatin1String("event"))
            return error(QStringLiteral("not a number: ") + words[i]);
        numbers.push_back(value.value_or(0.0));
    }
    // Requires an exact argument count; a wrong count ends in the final unknown-command error.
    auto needs = [&](std::size_t count) { return numbers.size() == count; };

    // "rate 0" and negative rates fail the > 0 test and get the unknown-command error. damage and
    // badwrite cut their number towards zero, so 2.9 spoils 2 frames.
    if (verb == QLatin1String("weight") && needs(1))
        model.setDroneWeight(numbers[0]);
    else if (verb == QLatin1String("load") && needs(1))
        model.setPlacedLoad(numbers[0]);
    else if (verb == QLatin1String("centre") && needs(2))
        model.setLoadCentre(numbers[0], numbers[1]);
    else if (verb == QLatin1String("throttle") && needs(1))
        model.setThrottle(numbers[0]);
    else if (verb == QLatin1String("tilt") && needs(2))
        model.setTilt(numbers[0], numbers[1]);
    else if (verb == QLatin1String("supply") && needs(1))
        model.setBenchSupplyMillivolts(numbers[0]);
    else if (verb == QLatin1String("rate") && needs(1) && numbers[0] > 0)
        head_.setFrameRate(numbers[0]);
    else if (verb == QLatin1String("damage") && needs(1))
        head_.damageNextFrames(static_cast<int>(numbers[0]));
    else if (verb == QLatin1String("badwrite") && needs(1))
        head_.failNextWrites(static_cast<int>(numbers[0]));
    else if (verb == QLatin1String("event") && argumentCount <= 1)
        head_.sendEvent(argumentCount == 1 ? words[1].toUtf8() : QByteArray("1"));
    else if (verb == QLatin1String("identity") && needs(0))
        head_.sendIdentity();
    else if (verb == QLatin1String("status") && needs(0))
        return status();
    else if (verb == QLatin1String("sent") && needs(0))
        return framesSent();
    else if (verb == QLatin1String("quit") && needs(0))
        quit_ = true;
    else if (verb == QLatin1String("help"))
        return help();
    else
        return error(QStringLiteral("unknown command or wrong arguments; ") + help());
    return kOk;
}

// "repeat" counts only as the last word. Pairs may be spread over several words, each split on
// commas, so "profile 0:0, 5:1 repeat" gives two looping points. Seconds become whole
// milliseconds, truncated: 1.2345 s gives 1234 ms.
QString OperatorConsole::setProfile(const QStringList& words) {
    bool repeat = false;
    std::vector<ThrottleProfile::Point> points;
    for (int i = 1; i < words.size(); ++i) {
        if (i == words.size() - 1 && words[i] == QLatin1String("repeat")) {
            repeat = true;
            continue;
        }
        for (const QString& pair : words[i].split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            // A pair with no colon or more than one fails the check below.
            const QStringList parts = pair.split(QLatin1Char(':'));
            const auto seconds = parts.size() == 2 ? toNumber(parts[0]) : std::nullopt;
            const auto throttle = parts.size() == 2 ? toNumber(parts[1]) : std::nullopt;
            if (!seconds || !throttle)
                return error(QStringLiteral("profile wants SECONDS:THROTTLE pairs, not ") + pair);
            points.push_back({static_cast<qint64>(*seconds * 1000.0), *throttle});
        }
    }
    // "profile" alone or "profile repeat" leaves no points and is refused.
    if (points.empty())
        return error(QStringLiteral("profile wants SECONDS:THROTTLE pairs"));
    head_.model().setThrottleProfile(ThrottleProfile(std::move(points), repeat));
    return kOk;
}

// Counts are kept per kind letter: M all measures, N fast, A environment.
QString OperatorConsole::framesSent() const {
    return QStringLiteral("sent M=%1 N=%2 A=%3")
        .arg(head_.framesSent('M'))
        .arg(head_.framesSent('N'))
        .arg(head_.framesSent('A'));
}

// Elapsed time is shown in seconds with one decimal; the run mode as the number of its RunMode
// value.
QString OperatorConsole::status() const {
    const HeadModel& model = head_.model();
    return QStringLiteral(
               "t=%1 s mode=%2 streaming=%3 silent=%4 relay=%5 demo=%6 throttle=%7 "
               "weight=%8 g load=%9 g thrust=%10 g current=%11 mA battery=%12 mV")
        .arg(head_.elapsedMs() / 1000.0, 0, 'f', 1)
        .arg(static_cast<int>(head_.runMode()))
        .arg(head_.streaming() ? 1 : 0)
        .arg(head_.silent() ? 1 : 0)
        .arg(model.relayOn() ? 1 : 0)
        .arg(model.demo() ? 1 : 0)
        .arg(model.throttle(), 0, 'f', 2)
        .arg(model.droneWeight(), 0, 'f', 0)
        .arg(model.placedLoad(), 0, 'f', 0)
        .arg(model.thrustGrams(), 0, 'f', 0)
        .arg(model.droneCurrentMa(), 0, 'f', 0)
        .arg(model.batteryVoltageMv(), 0, 'f', 0);
}

}  // namespace velmora::sim
