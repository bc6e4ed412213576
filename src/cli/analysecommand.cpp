/*
 * Runs the analyse and csv commands without a window. analyse checks its options, reads the table
 * in twelve columns and reports through tableReadSaid what the reading said. It then hands the
 * cells to the history analysis and prints the figures as indented JSON. csv instead builds a
 * whole Orchestrator through Loaded, reads the table into its Gstorico grid and exports that grid.
 * Exit codes are 0 on success, 1 when a file cannot be read or written, and 2 for bad arguments.
 */
#include "analysecommand.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/orchestrator.h"
#include "cli/commonoptions.h"
#include "core/batchprompts.h"
#include "core/language.h"
#include "core/systemclock.h"
#include "files/tablefile.h"
#include "link/conversions.h"
#include "runs/tableanalysis.h"

namespace velmora::cli {

namespace {

// The program's state without a window, with a table file loaded.
struct Loaded {
    // Members are built in declaration order, so clock, beeper, messages and prompts exist before
    // app takes references to them, and the prompts callback can already append to messages. The
    // working folder given is the table's own folder.
    explicit Loaded(const QString& table)
        : prompts([this](const QString& text) { messages.append(text); }),
          app(app::Services{clock,
                            beeper,
                            prompts,
                            {},
                            [] { return QStringList(); },
                            QFileInfo(table).absolutePath(),
                            QString(),
                            false,
                            nullptr,
                            false}) {}
    // Reads the table; on refusal says why on err. A table read only in
    // part is read, with a word on err.
    bool read(const QString& table, QTextStream& err) {
        QString message;
        const bool read = files::LeggiTabella(table, app.grids()[QStringLiteral("Gstorico")],
                                              app.bench().PUNTATORESTORICO, &message);
        // A refusal without a message still gets one, so err always says why a table was not read.
        if (!read && message.isEmpty()) {
            message = QStringLiteral("not a table file: ") + table;
        }
        if (!message.isEmpty()) {
            err << "velmora-cli: " << message << '\n';
            err.flush();
        }
        return read;
    }
    core::SystemClock clock;
    core::SilentBeeper beeper;
    QStringList messages;
    core::BatchPrompts prompts;
    app::Orchestrator app;
};

// A number from first to last, in the program's own way of reading numbers.
bool numberWithin(const QString& text, double first, double last) {
    // Bounds are inclusive: with 0 and 100, both "0" and "100" pass, while text the converter
    // flags as an error fails whatever its value.
    const link::FloatResult v = link::TXTTOFLOAT(text);
    return !v.error && v.value >= first && v.value <= last;
}

}  // namespace

bool tableReadSaid(const files::TableRead& read, const QString& table, QTextStream& err) {
    QString message = read.message;
    // A table read only in part returns true but still prints its message.
    if (!read.read && message.isEmpty()) {
        message = QStringLiteral("not a table file: ") + table;
    }
    if (!message.isEmpty()) {
        err << "velmora-cli: " << message << '\n';
        err.flush();
    }
    return read.read;
}

QJsonObject analysisJson(const runs::AnalysisFigures& analysis) {
    QJsonObject figures;
    // Field names become keys. The fixed keys inserted after them replace any field that shares
    // their name.
    for (const auto& [name, text] : analysis.fields) {
        figures.insert(name, text);
    }
    QJsonArray grid;
    for (const QStringList& row : analysis.results) {
        grid.append(QJsonArray::fromStringList(row));
    }
    figures.insert(QStringLiteral("gstorico1"), grid);
    figures.insert(QStringLiteral("ENERGIA"), analysis.energy);
    figures.insert(QStringLiteral("CAPACITA"), analysis.capacity);
    figures.insert(QStringLiteral("N"), analysis.hovering);
    figures.insert(QStringLiteral("messages"), QJsonArray::fromStringList(analysis.messages));
    return figures;
}

int runAnalyseCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    QString table;
    // Density and tolerance stay as text because the analysis takes them that way; the defaults
    // are 0 and 10.
    QString density = QStringLiteral("0");
    QString tolerance = QStringLiteral("10");
    int language = 0;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        // An option takes the next argument only when one exists, so a trailing "--density" falls
        // through to the unknown-argument error.
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--density") && hasValue) {
            density = args.at(++i);
            if (!numberWithin(density, 0, 100)) {
                err << "velmora-cli: --density takes the air density in kg/m3, from 0 to 100\n";
                return 2;
            }
        } else if (a == QLatin1String("--tolerance") && hasValue) {
            tolerance = args.at(++i);
            if (!numberWithin(tolerance, 0, 1e6)) {
                err << "velmora-cli: --tolerance takes a number of grams from 0 to 1000000\n";
                return 2;
            }
        } else if (a == QLatin1String("--language") && hasValue) {
            const std::optional<int> chosen = parseLanguage(args.at(++i));
            if (!chosen) {
                err << "velmora-cli: " << kLanguageProblem << '\n';
                return 2;
            }
            language = *chosen;
        } else if (table.isEmpty() && !a.startsWith(QLatin1String("--"))) {
            table = a;
        } else {
            err << "velmora-cli: unknown or incomplete argument: " << a << '\n';
            return 2;
        }
    }
    if (table.isEmpty()) {
        err << "velmora-cli: analyse needs a table file\n";
        return 2;
    }
    core::Language shownIn;
    shownIn.apply(language);
    files::TableRead read = files::readTable(table, 12);
    if (!tableReadSaid(read, table, err)) {
        return 1;
    }
    const QJsonObject figures = analysisJson(runs::analyseHistory(
        read.hasRows ? read.cells : core::GridCells(12, 1), read.rowCount, density, tolerance));
    out << QJsonDocument(figures).toJson(QJsonDocument::Indented);
    return 0;
}

int runCsvCommand(const QStringList& args, QTextStream&, QTextStream& err) {
    // Exactly two arguments are expected, the table and then the CSV path; out is not used.
    if (args.size() != 2) {
        err << "velmora-cli: csv needs a table file and the CSV file to write\n";
        return 2;
    }
    // The table's own folder becomes the session's working folder.
    Loaded loaded(args.at(0));
    if (!loaded.read(args.at(0), err)) {
        return 1;
    }
    QString error;
    if (!files::exportCsv(loaded.app.grids()[QStringLiteral("Gstorico")], args.at(1), &error)) {
        err << "velmora-cli: " << error << '\n';
        return 1;
    }
    return 0;
}

}  // namespace velmora::cli
