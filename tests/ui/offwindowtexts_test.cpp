/*
 * Checks that texts shown outside the main window change with the language: the prompts' modal
 * dialogs, the simulated head's console and the report captions. Each test hands
 * sameInBothLanguages a gatherer that returns a map from key to text. The fixture applies language
 * 0 and gathers, applies language 1 and gathers again, then lists every key whose text did not
 * change and is not language-neutral. Each gatherer builds its dialogs, console or captions inside
 * itself, after the language is applied, so every run reads fresh texts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "core/language.h"
#include "report/captions.h"
#include "sim/simulatedhead.h"
#include "ui/qtprompts.h"
#include "ui/simulatorconsole.h"
#include "ui/windowtexts.h"

namespace velmora::ui {
namespace {

// Texts that live outside the main window: dialogs, the simulated head's
// console and the printed report. Each is taken in Italian and in English;
// a text that reads the same in both, and is no name or unit, was left in
// one language.
class OffWindowTextsTest : public ::testing::Test {
  protected:
    // Take is any callable returning a QMap of key to text, and it is called once per language. An
    // entry 'x' that reads 'Salva' in both runs is reported as 'x = Salva', unless
    // isLanguageNeutral accepts the text.
    template <typename Take>
    QStringList sameInBothLanguages(Take take) {
        // The order only decides which language's text appears in the report. Italian is read
        // first, so the listed values are the Italian ones.
        language.apply(0);
        const QMap<QString, QString> italian = take();
        language.apply(1);
        const QMap<QString, QString> english = take();
        // The comparison walks only the Italian keys, so equal key lists are needed for no English
        // text to go unchecked. An empty map would pass trivially, hence the second check.
        EXPECT_EQ(italian.keys(), english.keys());
        EXPECT_FALSE(italian.isEmpty());
        QStringList same;
        for (auto it = italian.cbegin(); it != italian.cend(); ++it) {
            if (english.value(it.key()) == it.value() && !isLanguageNeutral(it.value())) {
                same.append(it.key() + QStringLiteral(" = ") + it.value());
            }
        }
        return same;
    }

    // The texts of the modal dialog ask opens, read while it is open, then
    // closed as the operator's Escape would.
    static QMap<QString, QString> dialogTexts(const std::function<void()>& ask) {
        QMap<QString, QString> texts;
        // The single-shot fires from the event loop that the modal dialog runs while ask() is
        // blocked. The dialog's texts are read, then it is closed, which lets ask() return with
        // the map filled.
        QTimer::singleShot(0, [&texts] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                texts = windowTexts(dialog);
                dialog->close();
            }
        });
        ask();
        return texts;
    }

    core::Language language;
    // One prompts object serves both language runs.
    QtPrompts prompts;
};

TEST_F(OffWindowTextsTest, OurDialogsSpeakBothLanguages) {
    // The three dialogs are merged into one map. Where keys repeat, the later insert replaces the
    // earlier text.
    const QStringList same = sameInBothLanguages([this] {
        QMap<QString, QString> texts;
        texts.insert(
            dialogTexts([this] { prompts.askYesNo(QStringLiteral("t"), QStringLiteral("q")); }));
        texts.insert(dialogTexts(
            [this] { prompts.inputText(QStringLiteral("t"), QStringLiteral("p"), QString()); }));
        texts.insert(dialogTexts(
            [this] { prompts.askSaveDiscardCancel(QStringLiteral("t"), QStringLiteral("q")); }));
        return texts;
    });
    EXPECT_TRUE(same.isEmpty()) << same.join(QLatin1Char('\n')).toStdString();
}

TEST_F(OffWindowTextsTest, TheSimulatedHeadsConsoleSpeaksBothLanguages) {
    // The head outlives both consoles, and each run builds a new console on it after the language
    // is set.
    sim::SimulatedHead head;
    const QStringList same = sameInBothLanguages([&head] {
        SimulatorConsole console(head);
        QMap<QString, QString> texts = windowTexts(&console);
        // The console's commands and their help are typed words of the
        // simulator, the same in every language.
        texts.removeIf(
            [](const auto& t) { return t.key().endsWith(QLatin1String(":placeholder")); });
        return texts;
    });
    EXPECT_TRUE(same.isEmpty()) << same.join(QLatin1Char('\n')).toStdString();
}

TEST_F(OffWindowTextsTest, TheReportsCaptionsSpeakBothLanguages) {
    const QStringList same = sameInBothLanguages([] {
        // current() is read inside the gatherer, so each run gets the captions of the language
        // just applied.
        const report::Captions c = report::Captions::current();
        // A table of pointers to members lets one loop read every caption. A caption added to
        // Captions but left out of this table is not checked.
        const QString report::Captions::*const fields[] = {&report::Captions::title,
                                                           &report::Captions::certifier,
                                                           &report::Captions::operatorCaption,
                                                           &report::Captions::customer,
                                                           &report::Captions::drone,
                                                           &report::Captions::brand,
                                                           &report::Captions::model,
                                                           &report::Captions::droneWeight,
                                                           &report::Captions::dateAndTime,
                                                           &report::Captions::testTime,
                                                           &report::Captions::environment,
                                                           &report::Captions::temperature,
                                                           &report::Captions::pressure,
                                                           &report::Captions::humidity,
                                                           &report::Captions::airDensity,
                                                           &report::Captions::densityVariation,
                                                           &report::Captions::generalConditions,
                                                           &report::Captions::samples,
                                                           &report::Captions::hoveringSamples,
                                                           &report::Captions::hoveringTolerance,
                                                           &report::Captions::electrical,
                                                           &report::Captions::usedEnergy,
                                                           &report::Captions::usedCapacity,
                                                           &report::Captions::meanPower,
                                                           &report::Captions::meanVoltage,
                                                           &report::Captions::meanCurrent,
                                                           &report::Captions::results,
                                                           &report::Captions::standardIndex,
                                                           &report::Captions::indexError,
                                                           &report::Captions::thrustToWeight,
                                                           &report::Captions::maxThrust,
                                                           &report::Captions::maxPayload,
                                                           &report::Captions::signature,
                                                           &report::Captions::measurementsTable};
        QMap<QString, QString> texts;
        for (size_t i = 0; i < std::size(fields); ++i) {
            // Keys are zero-padded to two digits, so index 7 becomes 'caption 07' and the sorted
            // QMap keeps array order. Trimming drops layout spaces, so only the words are
            // compared.
            texts.insert(QStringLiteral("caption %1").arg(i, 2, 10, QLatin1Char('0')),
                         (c.*fields[i]).trimmed());
        }
        for (int i = 0; i < c.columnTitles.size(); ++i) {
            // Column titles are keyed by position, so both languages must have the same number of
            // columns or the key check fails.
            texts.insert(QStringLiteral("column %1").arg(i, 2, 10, QLatin1Char('0')),
                         c.columnTitles.at(i).trimmed());
        }
        return texts;
    });
    EXPECT_TRUE(same.isEmpty()) << same.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace velmora::ui
