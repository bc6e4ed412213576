/*
 * Saves every tab of a quiet main window as PNG files, in both languages, after loading example
 * data and three generated certificates into the compare page. exampleCertificates writes a table
 * file and a summary file per propeller into a temporary folder and returns the summary paths.
 * takeScreenshots hands those paths to the compare page and waits for the reading. Then, for each
 * language, it switches, waits again and clears notices; for each tab it shows it, lets events
 * run, ends the page reveal, grabs the window and restores the tab's visibility. The first failed
 * write stops the run with -1.
 */
#include "screenshots.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

#include "core/language.h"
#include "ui/comparepage.h"
#include "ui/pagereveal.h"
#include "ui/quietwindow.h"

namespace velmora::ui {

namespace {

// Three propellers' tests for the compare page, written into a folder that
// goes away with the pictures: thrust rising with power, each propeller a
// little more or less efficient, a hovering stretch in the middle.
QStringList exampleCertificates(const QString& folder) {
    const struct {
        const char* name;
        double efficiency;  // grams of thrust per watt at low power
    } propellers[] = {{"Elica-1045", 8.0}, {"Elica-1147", 8.8}, {"Elica-1238", 7.3}};
    QStringList paths;
    for (const auto& p : propellers) {
        const QString base = QDir(folder).filePath(QLatin1String(p.name));
        QByteArray table =
            "Tabella dati Velmora\nNome file: " + base.toUtf8() + ".vmt\nNumero righe: 241\n";
        for (int r = 0; r < 240; ++r) {
            // Power follows half a sine wave over the 240 rows: 20 at row 0, 300 near row 120 (20
            // + 280 × 1), falling back toward 20 at the last row.
            const double power = 20 + 280 * std::sin(r * 3.14159 / 240);
            // For Elica-1045 at power 300: 8 × 300 × (1 − 300/1500) = 1920, so the curve flattens
            // as power grows.
            const double thrust = p.efficiency * power * (1 - power / 1500);
            const double current = power / 14.8;
            // The first column steps half a second per row, from 0.00 to 119.50; current is power
            // divided by the 14.8 written in the same row.
            table += QByteArray::number(r * 0.5, 'f', 2) + ";55;" +
                     QByteArray::number(1200 - thrust, 'f', 0) + ";3;-2;14.8;" +
                     QByteArray::number(current, 'f', 1) + ";" + QByteArray::number(power, 'f', 1) +
                     ";0;" + QByteArray::number(thrust * 9.8 / power, 'f', 2) + ";0;DTempo;\n";
        }
        QFile tableFile(base + QStringLiteral(".vmt"));
        QFile summary(base + QStringLiteral(".vmr"));
        // A propeller whose two files cannot both be opened is left out, so the compare page may
        // get fewer than three paths; only the .vmr path is returned.
        if (tableFile.open(QIODevice::WriteOnly) && summary.open(QIODevice::WriteOnly)) {
            tableFile.write(table);
            summary.write("[Measure]\nTolleranzaHovering=60\n[Certificate]\ndensita aria=1.19\n");
            paths.append(base + QStringLiteral(".vmr"));
        }
    }
    return paths;
}

}  // namespace

QSize parseWindowSize(const QString& text) {
    // Three to five digits on each side, so "800x600" matches but "80x60" or "1280x800 " does not;
    // no match gives a default QSize, which is invalid.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{3,5})x(\\d{3,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
}

int takeScreenshots(QuietWindow& quiet, const QString& folder, QSize size) {
    // mkpath also succeeds when the folder already exists, so an existing folder is reused and
    // same-named files in it are overwritten.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "velmora: cannot create the folder %s\n",
                     qPrintable(QDir::toNativeSeparators(folder)));
        return -1;
    }
    MainWindow& window = quiet.window();
    window.resize(size);
    window.show();
    // Triggered only when the window offers this action; otherwise the pictures are taken without
    // it.
    if (QAction* example = window.action(QStringLiteral("MenuItem8"))) {
        example->trigger();
    }
    // The temporary folder lives until the function returns, so the certificates stay readable
    // through both language passes and are removed afterwards.
    QTemporaryDir examples;
    window.comparePage()->compare(exampleCertificates(examples.path()));
    window.comparePage()->finishReading();
    QTabWidget* tabs = window.tabs();
    int written = 0;
    for (int language : {0, 1}) {
        quiet.app().lingua(language);
        // After switching language the compare page's reading is awaited again before any grab.
        window.comparePage()->finishReading();
        quiet.clearNotices();
        for (int page = 0; page < tabs->count(); ++page) {
            // A page the view keeps hidden shows with its tab, as it does
            // when the operator opens it from the View menu.
            const bool tabShown = tabs->isTabVisible(page);
            tabs->setTabVisible(page, true);
            tabs->setCurrentIndex(page);
            // Lets the tab change lay out and paint before the reveal is ended and the window
            // grabbed.
            QApplication::processEvents();
            window.pageReveal().finish();
            const QPixmap picture = window.grab();
            tabs->setTabVisible(page, tabShown);
            // A size mismatch only warns; the picture is still saved at the size it came out.
            if (picture.size() != size) {
                std::fprintf(stderr, "velmora: on %s the window is %dx%d, not %dx%d\n",
                             qPrintable(tabs->widget(page)->objectName()), picture.width(),
                             picture.height(), size.width(), size.height());
            }
            // For example, 1280x800, language 0 and page 3 give "1280x800-<code>-03-<name>.png";
            // the page number is zero-padded to two digits.
            const QString file = QDir(folder).filePath(QStringLiteral("%1x%2-%3-%4-%5.png")
                                                           .arg(size.width())
                                                           .arg(size.height())
                                                           .arg(core::Language::code(language))
                                                           .arg(page, 2, 10, QLatin1Char('0'))
                                                           .arg(tabs->widget(page)->objectName()));
            if (!picture.save(file, "PNG")) {
                std::fprintf(stderr, "velmora: cannot write %s\n",
                             qPrintable(QDir::toNativeSeparators(file)));
                return -1;
            }
            ++written;
        }
    }
    return written;
}

}  // namespace velmora::ui
