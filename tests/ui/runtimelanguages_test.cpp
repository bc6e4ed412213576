// Texts the window writes while it works (after a test and its analysis,
// when the port closes or the head is lost) are in the window's language and
// follow a switch: none reads the same in Italian and in English unless it is
// a name or a unit.
#include <gtest/gtest.h>
#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

#include "languagewalk.h"
#include "simwindow.h"

namespace velmora::ui {
namespace {

class RunTimeLanguagesTest : public ::testing::Test {
  protected:
    using Bench = testing::SimulatedWindow;
    static void click(Bench& b, const char* name) {
        auto* button = b.find<QPushButton>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
    // A short test from the window's Start and End, its analysis and charts.
    static void testAnalysedAndCharted(Bench& b) {
        b.weighDrone(1200);
        b.app.fields().setText(QStringLiteral("TollHovering"), QStringLiteral("100000"));
        b.shortTest(3);
        click(b, "Analisi1");
        b.app.background().finish();
        click(b, "ShowGrafici");
    }
    // The head falls silent with the port open: the watchdog closes it.
    static void headLost(Bench& b) {
        b.app.Timer3Timer();
        b.run(500);
        b.app.linkState().COUNTER = 1;
        b.app.Timer3Timer();
    }

    QTemporaryDir dir;
    fakes::FakeClock clock;
    fakes::ScriptedPrompts prompts;
};

TEST_F(RunTimeLanguagesTest, WhatTheWindowWritesWhileItWorksSpeaksBothLanguages) {
    const std::pair<const char*, std::function<void(Bench&)>> moments[] = {
        {"a test analysed and charted", testAnalysedAndCharted},
        {"the port closed", [](Bench& b) { b.app.serial().OpenPort(QStringLiteral("COM0")); }},
        {"the link closed from the menu",
         [](Bench& b) { b.window->findChild<QAction*>(QStringLiteral("clink"))->trigger(); }},
        {"the head lost", headLost},
    };
    for (const auto& [moment, act] : moments) {
        for (int language : {0, 1}) {
            Bench b(dir.path(), clock, prompts);
            prompts.yesNo.enqueue(true);  // the drone's supply, where asked
            b.app.lingua(language);
            act(b);
            const QStringList same = testing::textsInOneLanguage(b.app, b.window.get());
            EXPECT_TRUE(same.isEmpty()) << moment << " in language " << language << ": "
                                        << same.size() << " texts in one language:\n"
                                        << same.join(QLatin1Char('\n')).toStdString();
        }
    }
}

}  // namespace
}  // namespace velmora::ui
