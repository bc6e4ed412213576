/*
 * Runs the built program with --dump-texts in a fresh temporary data folder and checks what it
 * prints: one JSON object per line, each with a name and a text. dumpTexts starts the process,
 * waits for it, and keeps the exit code and the non-empty output lines. textsByName parses those
 * lines into texts keyed by name, and textsOf keeps only the set of texts. The tests compare the
 * Italian and English dumps pair by pair and name by name. They also check that a unit option
 * relabels a caption, and that an unknown language or unit ends with a nonzero code and no output.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include "ui/windowtexts.h"

namespace velmora::ui {
namespace {

// exitCode stays -1 when the program timed out or did not exit normally, so a check for code 0
// also fails in those cases.
struct Dump {
    int exitCode = -1;
    QList<QByteArray> lines;
};

// The real program asked for its texts, in a fresh data folder it must leave
// empty.
Dump dumpTexts(const QStringList& options) {
    // The folder and everything in it are removed when dumpTexts returns, so the emptiness check
    // below must run before that.
    QTemporaryDir dir;
    QProcess program;
    // Standard error goes straight to the test's own output; only standard output, the dump
    // itself, is captured.
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(
        QStringLiteral(VELMORA_PROGRAM),
        QStringList{QStringLiteral("--dump-texts"), QStringLiteral("--data-dir"), dir.path()} +
            options);
    // Closing standard input gives the program end-of-file at once if it tries to read from it.
    program.closeWriteChannel();
    Dump dump;
    // After 60 s the program is killed and waited for, and the dump returns with exitCode -1 and
    // no lines.
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return dump;
    }
    // A crash gives an exit status other than NormalExit, and its exit code carries no meaning, so
    // it is recorded as -1.
    dump.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    dump.lines = program.readAllStandardOutput().split('\n');
    // Splitting on newline leaves an empty element after the final newline. Removing empty
    // elements keeps only real lines, so a program that printed nothing yields an empty list.
    dump.lines.removeAll(QByteArray());
    // Hidden entries count too, so even a dotfile the program wrote fails the test.
    EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        << "the dump wrote into its data folder";
    return dump;
}

// Every line is an object with a name and a text; the texts by name.
QMap<QString, QString> textsByName(const Dump& dump) {
    // A name repeated on two lines keeps the later text, because QMap::insert replaces the value.
    QMap<QString, QString> texts;
    for (const QByteArray& line : dump.lines) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
        // These EXPECT checks report a malformed line and move on, so one bad line does not hide
        // problems in later ones.
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        const QJsonObject object = doc.object();
        EXPECT_TRUE(object.value(QStringLiteral("name")).isString()) << line.toStdString();
        EXPECT_TRUE(object.value(QStringLiteral("text")).isString()) << line.toStdString();
        texts.insert(object.value(QStringLiteral("name")).toString(),
                     object.value(QStringLiteral("text")).toString());
    }
    return texts;
}

QSet<QString> textsOf(const Dump& dump) {
    // Names are dropped and equal texts collapse into one set entry. The set only answers whether
    // a text appears anywhere in the dump.
    const QList<QString> texts = textsByName(dump).values();
    return {texts.cbegin(), texts.cend()};
}

TEST(DumpTexts, PrintsTheWindowsTextsInTheLanguageAskedFor) {
    struct Pair {
        const char* italian;
        const char* english;
    };
    // Tabs, menus, grid headings (default units), captions, hints and the
    // misspellings the English catalogue corrects.
    const Pair pairs[] = {
        // tabs
        {"Tabella misure", "Measures table"},
        {"Inserimento dati", "Data input"},
        {"Config.", "Settings"},
        {"Dettagli mis.", "Meas.details"},
        {"Test di volo", "Flight test"},
        {"Testa di misura", "Head of measure"},
        {"Foto", "Pictures"},
        {"Dettaglio", "Details"},
        // menus
        {"Esci", "Exit"},
        {"Stampa Lavoro", "Print Data"},
        {"Salva config", "Save config"},
        {"Nuovo lavoro", "New data"},
        {"Importa Lavoro", "Data import"},
        {"Richiesta Certificato", "Request Certif."},
        {"Leggi da testa", "Load from head"},
        {"Azzeramento bolla", "Level Zeroing"},
        {"Imposta peso drone", "Set drones weight"},
        {"Azzera col drone", "Zeroing with drone"},
        {"Descrizioni", "Hint"},
        {"Inglese", "English"},
        {"Connetti al server", "Connect to server"},
        // buttons, labels and hints
        {"Inizio", "Start"},
        {"Autonomia", "Autonomy"},
        {"Sistema MKS metro kilogrammo secondo", "Metro, kilo, system"},
        // the live and status grids
        {"V.drone [V]", "Drone V. [V]"},
        {"Beccheggio [gradi]", "Pitch [degree]"},
        {"D.Forza XY [grF]", "D. XY load [grF]"},
        {"Spinta Z [grF]", "Z thrust [grF]"},
        {"Potenza spec.s[W/kgF]", "Spec.power std [W/kgF]"},
        {"Tensione testa [V]", "Head voltage [V]"},
        {"Peso max drone [gr]", "Max drone weight [gr]"},
        {"Resist.aggiunta [mOhm]", "Add resistance [mOhm]"},
        {"Influenza VM [%]", "VM influence [%]"},
        // thresholds and environment
        {"Forza X [gr]", "X load [gf]"},
        {"Periodo [s]", "Period [s]"},
        {"Pressione atmosferica [mbar]", "Atmospheric pressure [mbar]"},
        {"Umidità dell'aria [%]", "Air humidity [%]"},
        {"Variazione forze per densità std 1.225 kg/m3 %",
         "Variation thrust with standard air density 1.225 kg/m3"},
        // history, events, results
        {"Pot.spec.", "S.power"},
        {"Perd.", "Losses"},
        {"Causa", "Reason"},
        {"Elica", "Propell."},
        {"Velocità", "Speed"},
        // strain gauges and raw values
        {"Forza ortogonale al trasduttore [grF]", "Orthogonal load on the strain gage [grF]"},
        {"Offset forza ortogonale al trasduttore [grF]", "Offset orthogonal load [grF]"},
        {"Forza orizzontale sulla testa [grF]", "Horizontal load on the head [grF]"},
        {"Inclinazione strain gage [°]", "Strain gage tilt [°]"},
        {"Bussola X", "Compass X"},
        {"Tensione Banco", "Bench voltage"},
        {"Stato", "Status"},
        // head parameters
        {"Offset cella di carico 1", "Offset straingage 1"},
        {"Massima forza sensore", "Maximum strain gage strength"},
        {"Coefficiente correttivo", "Measure compensation"},
        {"Resistenza dopo testa", "Resistance after head"},
        // drone details
        {"Componenti", "Components"},
        {"Versione", "Release"},
        {"Telecomando", "TX radio"},
        {"Lungh.", "Length"},
        {"Cavi batteria", "Battery cable"},
        {"Conn.motore", "Motor plugs"},
    };
    // Languages 0 and 1 give the Italian and English dumps that the pairs above are checked
    // against.
    const Dump italian = dumpTexts({QStringLiteral("--language"), QStringLiteral("0")});
    const Dump english = dumpTexts({QStringLiteral("--language"), QStringLiteral("1")});
    ASSERT_EQ(italian.exitCode, 0);
    ASSERT_EQ(english.exitCode, 0);
    // The Italian dump must hold more than 100 lines, and both dumps the same number.
    EXPECT_GT(italian.lines.size(), 100);
    EXPECT_EQ(italian.lines.size(), english.lines.size());
    const QSet<QString> inItalian = textsOf(italian);
    const QSet<QString> inEnglish = textsOf(english);
    for (const Pair& pair : pairs) {
        const QString it = QString::fromUtf8(pair.italian);
        const QString en = QString::fromUtf8(pair.english);
        // Each text must appear in its own language's dump and be absent from the other. This
        // catches an entry left untranslated as well as an English text in the Italian dump.
        EXPECT_TRUE(inItalian.contains(it)) << pair.italian;
        EXPECT_FALSE(inItalian.contains(en)) << pair.english;
        EXPECT_TRUE(inEnglish.contains(en)) << pair.english;
        EXPECT_FALSE(inEnglish.contains(it)) << pair.italian;
    }
    // Each place holds a text in both dumps, and no text is left in one language.
    const QMap<QString, QString> italianByName = textsByName(italian);
    const QMap<QString, QString> englishByName = textsByName(english);
    // QMap keys come sorted, so equal lists mean the same set of names in both dumps.
    EXPECT_EQ(italianByName.keys(), englishByName.keys());
    QStringList same;
    for (auto it = italianByName.cbegin(); it != italianByName.cend(); ++it) {
        // Texts that isLanguageNeutral accepts may read the same in both languages. Any other
        // equal pair is reported as name = text.
        if (englishByName.value(it.key()) == it.value() && !isLanguageNeutral(it.value())) {
            same.append(it.key() + QStringLiteral(" = ") + it.value());
        }
    }
    EXPECT_TRUE(same.isEmpty()) << same.join(QLatin1Char('\n')).toStdString();
}

// A unit choice relabels the captions that carry the unit.
TEST(DumpTexts, AppliesTheUnitChoices) {
    // The default unit shows grF, and scumf=1 turns the same caption to kgF, in Italian both
    // times.
    const Dump grams = dumpTexts({QStringLiteral("--language"), QStringLiteral("0")});
    const Dump kilograms = dumpTexts({QStringLiteral("--language"), QStringLiteral("0"),
                                      QStringLiteral("--unit"), QStringLiteral("scumf=1")});
    ASSERT_EQ(kilograms.exitCode, 0);
    EXPECT_TRUE(textsOf(grams).contains(QStringLiteral("Spinta Z [grF]")));
    EXPECT_TRUE(textsOf(kilograms).contains(QStringLiteral("Spinta Z [kgF]")));
}

TEST(DumpTexts, RefusesALanguageOrUnitThatDoesNotExist) {
    // Language 2, index 9 for scumf and a group named nogroup must each be rejected: a nonzero
    // exit code and nothing on standard output.
    for (const QStringList& options :
         {QStringList{QStringLiteral("--language"), QStringLiteral("2")},
          QStringList{QStringLiteral("--unit"), QStringLiteral("scumf=9")},
          QStringList{QStringLiteral("--unit"), QStringLiteral("nogroup=0")}}) {
        const Dump dump = dumpTexts(options);
        EXPECT_NE(dump.exitCode, 0) << options.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(dump.lines.isEmpty());
    }
}

}  // namespace
}  // namespace velmora::ui
