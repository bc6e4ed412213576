/*
 * Checks that switching the program's language with app.lingua rewrites the window's texts and
 * keeps the window's state. windowTexts snapshots every text in the window by name, and the shared
 * textsInOneLanguage walk lists texts that read the same in both languages. Other tests read
 * single labels, buttons, grid cells, status labels and waiting-panel notices across switches
 * between 0 (Italian) and 1 (English). They also check that a unit change relabels captions, and
 * that the chosen head type, a column width and a notice from the head behave as set across a
 * switch.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "languagewalk.h"
#include "ui/windowtexts.h"
#include "windowfixture.h"

namespace velmora::ui {
namespace {

class LanguagesTest : public testing::WindowFixture {
  protected:
    // Switches language first, so the snapshot shows the texts after the switch.
    QMap<QString, QString> textsIn(int language) {
        app.lingua(language);
        return windowTexts(window.get());
    }
    QStringList textsInOneLanguage() { return testing::textsInOneLanguage(app, window.get()); }
};

// A text that reads the same in Italian and in English was left in one
// language: an English source text with no Italian, or an Italian text that
// never passed through the catalogue.
TEST_F(LanguagesTest, EveryTextChangesBetweenItalianAndEnglish) {
    const QStringList same = textsInOneLanguage();
    EXPECT_TRUE(same.isEmpty()) << same.size() << " texts in one language:\n"
                                << same.join(QLatin1Char('\n')).toStdString();
}

// The compact view and the example data bring their own texts.
TEST_F(LanguagesTest, TheCompactViewAndTheExampleSpeakBothLanguages) {
    // Triggering both actions puts their texts in the window before the walk, so those texts are
    // included in the check.
    for (const char* name : {"VistaRidotta", "MenuItem8"}) {
        auto* action = window->findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }
    const QStringList same = textsInOneLanguage();
    EXPECT_TRUE(same.isEmpty()) << same.size() << " texts in one language:\n"
                                << same.join(QLatin1Char('\n')).toStdString();
}

TEST_F(LanguagesTest, ItalianEnglishItalianRestoresEveryText) {
    // Italian, English, Italian: each text that existed before must read the same after the round
    // trip, and the English snapshot must differ.
    const QMap<QString, QString> before = textsIn(0);
    const QMap<QString, QString> english = textsIn(1);
    const QMap<QString, QString> after = textsIn(0);
    QStringList changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (after.value(it.key()) != it.value()) {
            changed.append(it.key() + QStringLiteral(": ") + it.value() + QStringLiteral(" -> ") +
                           after.value(it.key()));
        }
    }
    EXPECT_TRUE(changed.isEmpty()) << changed.join(QLatin1Char('\n')).toStdString();
    // Equal sizes also catch a text that appeared only after the round trip.
    EXPECT_EQ(after.size(), before.size());
    EXPECT_NE(english, before);
}

// Texts written while the program runs are re-set by a switch.
TEST_F(LanguagesTest, RunTimeTextsFollowTheSwitch) {
    // Reads a label or a button. Any other widget, or none, gives <missing>, so a renamed widget
    // fails with a readable value.
    auto text = [this](const char* name) {
        auto* w = window->findChild<QWidget*>(QLatin1String(name));
        if (auto* label = qobject_cast<QLabel*>(w)) {
            return label->text();
        }
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            return button->text();
        }
        return QStringLiteral("<missing>");
    };
    const struct {
        const char* name;
        const char* italian;
        const char* english;
    } cases[] = {{"lfrequenzarx", "CONNETTI", "CONNECT"},
                 {"start", "Inizio", "Start"},
                 {"endtest", "Fine", "End"},
                 {"SendData", "Invia dati", "Send data"},
                 {"frz3", "Pulisci", "Clean"}};
    // Going back to 0 checks that the Italian texts return, not only that English replaces them.
    for (int language : {0, 1, 0}) {
        app.lingua(language);
        for (const auto& c : cases) {
            EXPECT_EQ(text(c.name), QString::fromUtf8(language == 0 ? c.italian : c.english))
                << c.name << " in language " << language;
        }
    }
}

TEST_F(LanguagesTest, AUnitChangeRelabelsWithoutSwitchingLanguage) {
    app.lingua(1);
    const core::TextGrid& status = app.grids()[QStringLiteral("DBSTATUS")];
    // Cell column 0, row 4 of DBSTATUS carries the force unit, and it starts in grF.
    ASSERT_TRUE(status.cell(0, 4).endsWith(QStringLiteral("[grF]")))
        << status.cell(0, 4).toStdString();
    auto* forces = window->findChild<QGroupBox*>(QStringLiteral("scumf"));
    ASSERT_NE(forces, nullptr);
    QRadioButton* kgf = nullptr;
    // The kgF button is found by its caption inside the scumf group; if several matched, the last
    // one would be used.
    for (QRadioButton* radio : forces->findChildren<QRadioButton*>()) {
        if (radio->text() == QStringLiteral("kgF")) {
            kgf = radio;
        }
    }
    ASSERT_NE(kgf, nullptr);
    kgf->click();  // the settings tab is not on screen
    // The cell is relabelled, still in English, without another lingua call.
    EXPECT_EQ(status.cell(0, 4).toStdString(), "Max payload [kgF]");
    const QMap<QString, QString> texts = windowTexts(window.get());
    EXPECT_TRUE(std::any_of(texts.cbegin(), texts.cend(),
                            [](const QString& t) { return t.contains(QStringLiteral("[kgF]")); }));
    // No caption starting with Max payload may still show grF.
    EXPECT_FALSE(std::any_of(texts.cbegin(), texts.cend(), [](const QString& t) {
        return t.startsWith(QStringLiteral("Max payload")) && t.contains(QStringLiteral("grF"));
    }));
}

TEST_F(LanguagesTest, TheHeadTypeAndTheReasonColumnSurviveASwitch) {
    auto* types = window->findChild<QComboBox*>(QStringLiteral("TipoTesta"));
    ASSERT_NE(types, nullptr);
    // Index 2 of the four entries in TipoTesta must stay selected through both switches, and the
    // count must stay four.
    ASSERT_EQ(types->count(), 4);
    types->setCurrentIndex(2);
    auto* history = window->findChild<QTableView*>(QStringLiteral("Gstorico"));
    ASSERT_NE(history, nullptr);
    // Column 11 of Gstorico is narrowed to 40, and the switch sets it back to 130.
    history->setColumnWidth(11, 40);
    app.lingua(1);
    EXPECT_EQ(types->currentIndex(), 2);
    EXPECT_EQ(types->count(), 4);
    EXPECT_EQ(history->columnWidth(11), 130);
    app.lingua(0);
    EXPECT_EQ(types->currentIndex(), 2);
}

// A status message the link wrote follows the switch; a text written since
// by anything else stays as it is.
TEST_F(LanguagesTest, StatusMessagesFollowTheSwitch) {
    auto* link = window->findChild<QLabel*>(QStringLiteral("StatusBar1.2"));
    auto* info = window->findChild<QLabel*>(QStringLiteral("StatusBar1.1"));
    ASSERT_NE(link, nullptr);
    ASSERT_NE(info, nullptr);
    app.lingua(0);
    // The link's message is written in Italian, then the other label gets a text of its own. Only
    // the first text must follow the switch.
    app.fields().setText(QStringLiteral("StatusBar1.2"),
                         QStringLiteral("Nessuna porta seriale disponibile!"));
    app.fields().setText(QStringLiteral("StatusBar1.1"), QStringLiteral("COM3 aperta"));
    app.lingua(1);
    EXPECT_EQ(link->text(), QStringLiteral("No serial port available"));
    EXPECT_EQ(info->text(), QStringLiteral("COM3 aperta"));
    app.lingua(0);
    EXPECT_EQ(link->text(), QStringLiteral("Nessuna porta seriale disponibile!"));
}

// The notice on show and those waiting are made again in the new language,
// with the figures they hold; a head notice kept in Italian stays Italian.
TEST_F(LanguagesTest, NoticesOnShowAndWaitingFollowTheSwitch) {
    app.lingua(0);
    app::WaitingPanel& panel = app.waiting();
    // tr looks texts up under the given class context, so the notices hold the same source texts
    // the program would use.
    auto tr = [](const char* context, const char* source) {
        return QCoreApplication::translate(context, source);
    };
    const char* link = "velmora::app::LinkControls";
    const char* waiting = "velmora::app::WaitingPanel";
    // Three notices are queued: the first is shown and the others wait. The third comes from the
    // head and holds Italian texts.
    panel.ShowProgress(100, tr(link, "Head not connected"), tr(link, "Not valid operation!"), 3);
    panel.ShowProgress(100, tr(waiting, "Too many notices from the head"),
                       tr(waiting, "Older notices dropped: %1").arg(7), 3);
    panel.ShowProgress(100, QStringLiteral("Errore registrazione"), QStringLiteral("E12"), 3,
                       app::NoticeFrom::Head);
    ASSERT_EQ(panel.title(), QStringLiteral("Testa di misura non connessa"));
    // The first QLabel inside PannelloAttesa shows the title; it is checked so the switch is seen
    // on screen, not only in panel.
    auto* title = window->findChild<QWidget*>(QStringLiteral("PannelloAttesa"))
                      ->findChildren<QLabel*>()
                      .first();
    auto shown = [&] {
        return (panel.title() + QStringLiteral(" / ") + panel.detail()).toStdString();
    };
    app.lingua(1);
    EXPECT_EQ(shown(), "Head not connected / Not valid operation!");
    EXPECT_EQ(title->text(), QStringLiteral("Head not connected"));
    app.lingua(0);
    EXPECT_EQ(shown(), "Testa di misura non connessa / Operazione non valida!");
    app.lingua(1);
    // Each click moves to the next notice. The %1 figure 7 is kept through the switch, and the
    // head notice stays Italian under English.
    panel.PannelloAttesaClick();
    EXPECT_EQ(shown(), "Too many notices from the head / Older notices dropped: 7");
    app.lingua(0);
    EXPECT_EQ(shown(), "Troppi avvisi dalla testa di misura / Avvisi precedenti scartati: 7");
    app.lingua(1);
    panel.PannelloAttesaClick();
    EXPECT_EQ(shown(), "Errore registrazione / E12");
}

// Qt's own dialogs (file, colour, print, the standard buttons) speak the
// program's language, and follow a switch.
TEST_F(LanguagesTest, QtsOwnTextsFollowTheSwitch) {
    const struct {
        int language;
        const char* cancel;
        const char* lookIn;
        const char* colour;
    } cases[] = {{0, "Annulla", "Cerca in:", "Colori di &base"},
                 {1, "Cancel", "Look in:", "&Basic colors"},
                 {0, "Annulla", "Cerca in:", "Colori di &base"}};
    // Each pass builds a new button box, so its Cancel text shows the language in force. The file
    // and colour dialog texts are looked up directly.
    for (const auto& c : cases) {
        app.lingua(c.language);
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().toStdString(), c.cancel)
            << c.language;
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:").toStdString(), c.lookIn);
        EXPECT_EQ(QCoreApplication::translate("QColorDialog", "&Basic colors").toStdString(),
                  c.colour);
    }
}

// A sample of the grids' heading cells in both languages.
TEST_F(LanguagesTest, GridHeadingsInBothLanguages) {
    const struct {
        const char* grid;
        int column;
        int row;
        const char* italian;
        const char* english;
    } cases[] = {
        {"DBMEASURES", 0, 0, "Misure", "Measure"},
        {"gstorico1", 0, 0, "Misura", "Measure"},
        {"gstorico1", 2, 0, "Forza Z", "Load Z"},
        {"BomDrone", 0, 0, "Componenti", "Components"},
        {"BomDrone", 0, 1, "Batteria", "Battery"},  // one row order in both languages
        {"BomDrone", 0, 6, "Frame", "Frame"},
        {"BomDrone", 0, 9, "Telecomando", "TX radio"},
        {"PerditeDrone", 0, 0, "Cavi", "Cables"},
        {"PerditeDrone", 0, 1, "Cavi motore", "Motor cable"},
        {"PerditeDrone1", 0, 0, "Connettori", "Plugs"},
        {"PerditeDrone1", 0, 2, "Conn. batteria", "Battery plugs"},
    };
    for (int language : {1, 0}) {
        app.lingua(language);
        for (const auto& c : cases) {
            // cell takes column then row. Checking English first, then Italian, shows that
            // switching back restores each heading.
            EXPECT_EQ(app.grids()[QLatin1String(c.grid)].cell(c.column, c.row).toStdString(),
                      language == 0 ? c.italian : c.english)
                << c.grid << " " << c.column << "," << c.row;
        }
    }
}

}  // namespace
}  // namespace velmora::ui
