/*
 * Turns a Comparison into export forms: a two-page PDF and a semicolon-separated CSV of the
 * analysis figures. The first page holds a legend and one chart per curve kind; the second holds a
 * table of figures, each with its percentage difference from the reference. Only certificates that
 * were read get columns, series and colours, indexed in readOnes order, so read.first() is the
 * reference and colour i matches across legend, charts and table. Certificates that were not read
 * appear only as problem lines at the foot of the figures page. Pages are built as report::Page
 * operations and then painted into a PdfFile, which is committed after the last page.
 */
#include "comparisonexport.h"

#include <QCoreApplication>
#include <QPainter>

#include "core/numberformat.h"
#include "files/fileaccess.h"
#include "render/pdffile.h"
#include "render/reportpainter.h"
#include "report/chartpage.h"

namespace velmora::compare {

namespace {

// Gives tr() the CompareExport context.
struct ExportTexts {
    Q_DECLARE_TR_FUNCTIONS(CompareExport)
};

// Layout positions and sizes, in the same units as pageWidth.
constexpr int kMargin = 300;
constexpr int kLegendTop = 480;
constexpr int kLegendRow = 110;
constexpr int kChartsTop = 800;
constexpr int kTableTop = 560;
constexpr int kTableRow = 250;
constexpr int kNameWidth = 1150;
constexpr int kUnitWidth = 550;
constexpr double kTextPoints = 8;
constexpr double kSmallPoints = 7;

// Quotes a field only when it holds a semicolon or a quote, doubling the quotes inside: a"b;c
// becomes "a""b;c".
QString csvField(QString text) {
    if (text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('"'))) {
        text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        return QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}

report::Page legendAndCharts(const Comparison& comparison, int pageWidth,
                             const report::TextMetrics& metrics) {
    report::Page page;
    page.append(report::pageTitle(ExportTexts::tr("Comparison of tests"), pageWidth, metrics));
    const QList<const CertificateResult*> read = comparison.readOnes();
    // Four legend entries per row: entry i goes to column i % 4 and row i / 4, so the sixth (i =
    // 5) lands in column 1 of the second row, kLegendRow lower.
    const int columnWidth = (pageWidth - 2 * kMargin) / 4;
    for (int i = 0; i < read.size(); ++i) {
        const int x = kMargin + (i % 4) * columnWidth;
        const int y = kLegendTop + (i / 4) * kLegendRow;
        report::Operation swatch = report::Operation::line(x, y + 45, x + 150, y + 45);
        swatch.colour = certificateColour(i);
        page.append(swatch);
        QString label = read.at(i)->label;
        if (i == 0) {
            label = ExportTexts::tr("%1 (reference)").arg(label);
        }
        report::Operation text = report::Operation::textAt(x + 200, y, kTextPoints, label);
        // The text starts 200 right of its column, so a width 250 smaller leaves a 50 gap before
        // the next column.
        text.maxWidth = columnWidth - 250;
        page.append(text);
    }
    // One chart for each curve kind, each placed kChartBand below the one before, starting at
    // kChartsTop.
    for (int k = 0; k < kCurveCount; ++k) {
        const report::ResultChart chart = curveChart(comparison, CurveKind(k));
        report::appendChart(
            page, chart, curveAxes(CurveKind(k), unitNames(comparison.settings.units)).horizontal,
            kChartsTop + k * report::kChartBand, pageWidth);
    }
    return page;
}

report::Page figuresPage(const Comparison& comparison, int pageWidth,
                         const report::TextMetrics& metrics) {
    report::Page page;
    page.append(report::pageTitle(ExportTexts::tr("Analysis figures"), pageWidth, metrics));
    const measure::UnitChoice& units = comparison.settings.units;
    const QList<const CertificateResult*> read = comparison.readOnes();
    // The x of the first value column, after the name and unit columns.
    const int first = kMargin + kNameWidth + kUnitWidth;
    // The remaining width is shared evenly among the read certificates: a pageWidth of 4800 with 3
    // read gives first = 2000 and width (4800 - 300 - 2000) / 3 = 833. An empty list gives 0
    // instead of dividing by zero.
    const int width = read.isEmpty() ? 0 : (pageWidth - kMargin - first) / int(read.size());
    auto cell = [&page, width](int x, int y, double points, const QString& text,
                               quint32 colour = 0) {
        report::Operation o = report::Operation::textAt(x, y, points, text);
        o.maxWidth = width - 60;
        o.colour = colour;
        page.append(o);
    };
    int y = kTableTop;
    for (int i = 0; i < read.size(); ++i) {
        cell(first + i * width, y, kTextPoints, read.at(i)->label, certificateColour(i));
    }
    y += kTableRow;
    // A rule 40 above the first figure row, under the heading of labels.
    page.append(report::Operation::line(kMargin, y - 40, pageWidth - kMargin, y - 40));
    for (int f = 0; f < kFigureCount; ++f) {
        const Figure figure = Figure(f);
        page.append(report::Operation::textAt(kMargin, y, kTextPoints, figureName(figure)));
        page.append(report::Operation::textAt(kMargin + kNameWidth, y, kTextPoints,
                                              figureUnit(figure, units)));
        for (int i = 0; i < read.size(); ++i) {
            const std::optional<double>& value = read.at(i)->figures[f];
            cell(first + i * width, y, kTextPoints, figureText(figure, value, units));
            // Each value except the reference's gets its difference from the reference 110 lower,
            // in smaller type.
            if (i > 0) {
                cell(first + i * width, y + 110, kSmallPoints,
                     differenceText(differencePercent(value, read.first()->figures[f])));
            }
        }
        y += kTableRow;
    }
    y += kTableRow / 2;
    for (const CertificateResult& c : comparison.certificates) {
        // A read certificate adds its notes, an unread one its single problem; each line goes 120
        // lower.
        for (const QString& line : c.read ? c.notes : QStringList{c.problem}) {
            report::Operation o = report::Operation::textAt(kMargin, y, kSmallPoints,
                                                            c.label + QStringLiteral(": ") + line);
            o.maxWidth = pageWidth - 2 * kMargin;
            page.append(o);
            y += 120;
        }
    }
    // Run after every operation is appended, so it sees the whole table.
    report::fitToColumns(page, pageWidth, metrics);
    return page;
}

}  // namespace

quint32 certificateColour(int index) {
    // Blue, red, green, orange, purple, teal, brown, grey (0x00BBGGRR).
    static constexpr quint32 kColours[] = {0x00B47732u, 0x002827D6u, 0x002CA02Cu, 0x000E7FFFu,
                                           0x00BD6794u, 0x00CFBE17u, 0x004B568Cu, 0x007F7F7Fu};
    // The index wraps every 8 colours, and the double modulo keeps negative indexes in range: 9
    // gives 1 and -1 gives 7.
    return kColours[((index % 8) + 8) % 8];
}

// Returns the title, the horizontal axis and the vertical axis. TimeCurve and kCurveCount leave
// the switch and take the time axes below, so every kind gets a set of axes.
CurveAxes curveAxes(CurveKind kind, const UnitNames& u) {
    const QString thrust = ExportTexts::tr("Thrust [%1]").arg(u.thrust);
    switch (kind) {
        case PowerCurve:
            return {ExportTexts::tr("Thrust against power"),
                    ExportTexts::tr("Power [%1]").arg(u.power), thrust};
        case CurrentCurve:
            return {ExportTexts::tr("Thrust against current"),
                    ExportTexts::tr("Current [%1]").arg(u.current), thrust};
        case EfficiencyCurve:
            return {ExportTexts::tr("Efficiency against thrust"), thrust,
                    ExportTexts::tr("Efficiency [%1]").arg(u.efficiency)};
        case TimeCurve:
        case kCurveCount:
            break;
    }
    return {ExportTexts::tr("Thrust against time"), ExportTexts::tr("Time [%1]").arg(u.time),
            thrust};
}

// One series per read certificate, coloured by its position among the read ones, with its curve
// points copied as they are.
report::ResultChart curveChart(const Comparison& comparison, CurveKind kind) {
    const CurveAxes axes = curveAxes(kind, unitNames(comparison.settings.units));
    report::ResultChart chart;
    chart.title = axes.title;
    chart.valueAxis = axes.vertical;
    const QList<const CertificateResult*> read = comparison.readOnes();
    for (int i = 0; i < read.size(); ++i) {
        report::ResultSeries series;
        series.name = read.at(i)->label;
        series.colour = certificateColour(i);
        for (const CurvePoint& p : read.at(i)->curves[kind]) {
            series.points.append(QPointF(p.x, p.y));
        }
        chart.series.append(series);
    }
    return chart;
}

QString figuresCsv(const Comparison& comparison) {
    const measure::UnitChoice& units = comparison.settings.units;
    const QList<const CertificateResult*> read = comparison.readOnes();
    // The reference has a value column only; each later certificate adds a value and a difference
    // column, so 3 read certificates give 2 + 1 + 2 + 2 = 7 fields per line.
    QStringList heading{ExportTexts::tr("Figure"), ExportTexts::tr("Unit")};
    for (int i = 0; i < read.size(); ++i) {
        heading.append(csvField(read.at(i)->label));
        if (i > 0) {
            heading.append(csvField(ExportTexts::tr("%1 difference [%]").arg(read.at(i)->label)));
        }
    }
    QStringList lines{heading.join(QLatin1Char(';'))};
    for (int f = 0; f < kFigureCount; ++f) {
        const Figure figure = Figure(f);
        QStringList fields{figureName(figure), figureUnit(figure, units)};
        for (int i = 0; i < read.size(); ++i) {
            const std::optional<double>& value = read.at(i)->figures[f];
            fields.append(figureText(figure, value, units));
            if (i > 0) {
                const std::optional<double> d = differencePercent(value, read.first()->figures[f]);
                // One decimal, or "---" when differencePercent gives no value.
                fields.append(d ? core::fixed(*d, 1) : QStringLiteral("---"));
            }
        }
        lines.append(fields.join(QLatin1Char(';')));
    }
    // Lines end with a newline, the last one included.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool writeFiguresCsv(const Comparison& comparison, const QString& path, QString* error) {
    // The text is written as UTF-8.
    return files::writeWholeFile(path, figuresCsv(comparison).toUtf8(), error);
}

QList<report::Page> comparisonPages(const Comparison& comparison, int pageWidth,
                                    const report::TextMetrics& metrics) {
    return {legendAndCharts(comparison, pageWidth, metrics),
            figuresPage(comparison, pageWidth, metrics)};
}

bool writeComparisonPdf(const Comparison& comparison, const QString& path, QString* error) {
    render::PdfFile file(path);
    if (!file.open(ExportTexts::tr("Comparison of tests"), error)) {
        return false;
    }
    const QList<report::Page> pages =
        comparisonPages(comparison, file.pageWidth(), *render::reportMetrics());
    QPainter painter;
    // When drawing cannot start, the reason is set only if the caller passed somewhere to put it.
    if (!painter.begin(&file.writer())) {
        if (error) {
            *error = ExportTexts::tr("Cannot draw the comparison");
        }
        return false;
    }
    for (int i = 0; i < pages.size(); ++i) {
        // A new page goes between pages, never before the first.
        if (i > 0) {
            file.writer().newPage();
        }
        render::paintPage(painter, pages.at(i));
    }
    painter.end();
    // The result depends on commit, which runs only after every page is painted and the painter
    // has ended.
    return file.commit(error);
}

}  // namespace velmora::compare
