// What a faulty head sends: numbers that are not numbers, floods of messages,
// noise and frames that all fail their check. The program opens no box, keeps
// its queue of notices short and counts no such port as a head.
#include <QSignalSpy>
#include <random>

#include "sim/operatorconsole.h"
#include "simfixture.h"

namespace velmora::app {
namespace {

namespace names = link::names;

const QString kNoValidFrames = QStringLiteral("The port brings data but no valid frames");

// A value frame of these values with their 16-bit sum as its checksum.
QByteArray valueFrame(char kind, const QList<qint64>& values) {
    qint64 sum = 0;
    QByteArrayList fields;
    for (qint64 v : values) {
        sum += v;
        fields.append(QByteArray::number(v));
    }
    return '[' + QByteArray(1, kind) + fields.join('\t') + '\t' + QByteArray::number(sum & 0xFFFF) +
           ']';
}
// A bench on 12 V.
const QByteArray kGoodEnvironment = valueFrame('A', {1, 45, 21, 1013, 12000, 300, 0});

class HeadStreamTest : public AppFixture {
  protected:
    void SetUp() override {
        create();
        app.lingua(1);
        app.fields().setChecked(names::kLinkCheck, true);
        app.linkState().COUNTER = 5;
        QObject::connect(&app.waiting(), &WaitingPanel::changed, [this] {
            if (app.waiting().isVisible()) {
                notices.append(app.waiting().title());
            }
        });
    }
    // `seconds` of the head sending what `bytes` gives every 100 ms, with the
    // program's timers running.
    void stream(int seconds, const std::function<QByteArray(int tick)>& bytes) {
        for (int tick = 0; tick < seconds * 10; ++tick) {
            if (port() != nullptr) {
                port()->incoming += bytes(tick);
            }
            app.Timer2Timer();
            pass(100);
            if (tick % 10 == 9) {
                app.Timer4Timer();
            }
            if (tick % 20 == 19) {
                app.Timer3Timer();
            }
            mostQueued = qMax(mostQueued, app.waiting().queued());
        }
    }
    bool traced(const QString& text) {
        const QStringList& lines = app.trace().lines();
        return std::any_of(lines.cbegin(), lines.cend(),
                           [&text](const QString& l) { return l.contains(text); });
    }

    QStringList notices;
    int mostQueued = 0;
};

TEST_F(HeadStreamTest, BadNumbersAndFloodsOfMessagesOpenNoBoxAndLeaveTheLinkRunning) {
    // A number the operator typed badly, met when the head's identity applies the settings.
    app.grids()[QStringLiteral("ParamTesta")].setCell(2, 8, QStringLiteral("12a"));
    QList<qint64> fast(12, 0);
    fast[11] = 3000000000;  // a number, but not a whole 32-bit status word
    QList<qint64> all(23, 0);
    all[21] = 10000000000;
    stream(60, [&](int tick) {
        QByteArray bytes = kGoodEnvironment + "[Tx5\t1\t4900]" + valueFrame('N', fast) +
                           valueFrame('M', all) + "[EBattery low]" + "[EMessage " +
                           QByteArray::number(tick) + "]";
        if (tick % 50 == 0) {
            bytes += "[VSeriale: X1#Versione:1#Datafw:2026#]";
        }
        return bytes;
    });
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(' ').toStdString();
    EXPECT_TRUE(prompts.questions.isEmpty());
    EXPECT_TRUE(app.linkState().PORTREADY);
    EXPECT_GT(app.linkState().COUNTER, 0);
    EXPECT_LE(mostQueued, WaitingPanel::kMaxHeadNotices + 1);
    EXPECT_TRUE(notices.contains(QStringLiteral("Too many notices from the head")));
    for (const char* text :
         {"Not a whole number: x5", "Not a whole number: 3000000000",
          "Not a whole number: 10000000000", "Il numero 12a non è un numero valido"}) {
        EXPECT_TRUE(traced(QString::fromUtf8(text))) << text;
    }
    const core::TextGrid& events = app.grids()[QStringLiteral("GStorico2")];
    EXPECT_EQ(events.cell(0, 1), QStringLiteral("---"));
    EXPECT_EQ(events.cell(11, 1), QStringLiteral("4900"));

    // The same number met by the operator's own action is shown to the operator.
    app.headMemory().TestaParametriMisure();
    EXPECT_EQ(prompts.messages,
              QStringList{QStringLiteral("Il numero 12a non è un numero valido")});

    // The exit's notices go ahead of the head's backlog, and the program ends
    // without waiting for it.
    QSignalSpy quit(&app, &Orchestrator::quitRequested);
    app.MenuItem16Click();
    pass(3000 + 5000 + 100);
    EXPECT_EQ(quit.count(), 1);
    EXPECT_GT(app.waiting().queued(), 0);
}

TEST_F(HeadStreamTest, APortOfNoiseOrOfFramesFailingTheirCheckIsNoHead) {
    std::mt19937 random(11);
    const QByteArray badChecksums = QByteArray("[A1\t1\t1\t1\t1\t1\t1\t8]\r\n").repeated(40);
    const std::pair<const char*, std::function<QByteArray(int)>> streams[] = {
        {"line noise",
         [&random](int) {
             QByteArray noise(1100, '\0');
             for (char& c : noise) {
                 c = static_cast<char>(random());
             }
             return noise;
         }},
        {"frames failing their checksum", [&](int) { return badChecksums; }},
    };
    for (const auto& [name, bytes] : streams) {
        // A head that worked, then the port brings only garbage.
        stream(1, [](int) { return kGoodEnvironment; });
        notices.clear();
        QSignalSpy lost(&app.watchdog(), &LinkWatchdog::headLost);
        QSignalSpy found(&app.receiveLoop(), &link::ReceiveLoop::headFound);
        stream(30, bytes);
        // Lost, searched for, opened again and lost again; said once.
        EXPECT_EQ(lost.count(), 2) << name;
        EXPECT_EQ(found.count(), 0) << name;
        EXPECT_EQ(notices.count(kNoValidFrames), 1) << name;
        EXPECT_TRUE(prompts.messages.isEmpty()) << name;
        EXPECT_LE(mostQueued, WaitingPanel::kMaxHeadNotices + 1) << name;
    }
}

using SimulatedHeadStreamTest = SimulatedBench;

TEST_F(SimulatedHeadStreamTest, AHeadWhoseFramesAllFailTheirCheckIsLost) {
    app.lingua(1);
    sim::OperatorConsole console(*head);
    ASSERT_EQ(console.execute(QStringLiteral("damage 1000000")), QStringLiteral("ok"));
    QSignalSpy lost(&app.watchdog(), &LinkWatchdog::headLost);
    // Its answer to the identity request holds together; nothing after it does.
    for (int tick = 0; tick < 10 && app.linkState().PORTREADY; ++tick) {
        run(2000);
        app.Timer3Timer();
    }
    EXPECT_TRUE(app.linkState().TESTALETTA);
    EXPECT_EQ(lost.count(), 1);
    EXPECT_FALSE(app.linkState().PORTREADY);
    EXPECT_EQ(notices.count(kNoValidFrames), 1);
}

}  // namespace
}  // namespace velmora::app
