/*
 * Parses the certificate ids a comparison is asked for, and builds the HTML of the comparison page
 * and of its refusal page. chosenCertificates() reads every id= pair of the raw query. The caller
 * then builds a compare::Comparison and passes the ids in the order of comparison.certificates,
 * because legend() pairs ids and results by index. The page shows the legend, and then, when at
 * least one certificate was read, one SVG chart per curve kind and the table of figures. Colours
 * come from compare::certificateColour by position among the read certificates only, so legend
 * swatches and table headers match.
 */
#include "comparepage.h"

#include "compare/comparisonexport.h"
#include "compare/figures.h"
#include "labserver/svgchart.h"

namespace velmora::labserver {

namespace {

// At most this many bytes of a refused id are echoed back in the message.
constexpr int kLongestShownValue = 40;

// Takes 1 to 18 ASCII digits and a value above zero. Eighteen digits always fit a qint64, so
// toLongLong cannot overflow. "0", "007x", "+5" and "-5" are refused, and "007" gives 7.
bool certificateNumber(const QByteArray& text, qint64* id) {
    if (text.isEmpty() || text.size() > 18) {
        return false;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    *id = text.toLongLong();
    return *id > 0;
}

QString t(const PageFrame& frame, const char* source) {
    return webText(frame.language, source);
}

QString certificateLink(qint64 id, const QString& label) {
    return QStringLiteral("<a href=\"/certificates/%1\">%2</a>").arg(id).arg(escaped(label));
}

QString swatch(quint32 colour) {
    return QStringLiteral(
               "<svg class=\"swatch\" width=\"28\" height=\"10\" aria-hidden=\"true\">"
               "<line x1=\"0\" y1=\"5\" x2=\"28\" y2=\"5\" stroke=\"%1\" stroke-width=\"3\"/>"
               "</svg>")
        .arg(svgColour(colour));
}

// Each certificate read in its colour, the reference first and so marked; the
// others greyed with the reason they were not read.
QString legend(const PageFrame& frame, const QList<qint64>& ids,
               const compare::Comparison& comparison) {
    QString read;
    QString unread;
    int shown = 0;
    // shown counts read certificates only. If the first certificate could not be read, the first
    // one that was read becomes the reference, as it does in figures(). ids.value(i) gives 0 for
    // an index past the end of ids.
    for (int i = 0; i < comparison.certificates.size(); ++i) {
        const compare::CertificateResult& c = comparison.certificates.at(i);
        const QString link = certificateLink(ids.value(i), c.label);
        if (!c.read) {
            unread += QStringLiteral("<li>%1: %2</li>").arg(link, escaped(c.problem));
            continue;
        }
        QString item = swatch(compare::certificateColour(shown)) + QLatin1Char(' ') + link;
        if (shown == 0) {
            item += QStringLiteral(" <em>(%1)</em>")
                        .arg(t(frame, QT_TRANSLATE_NOOP("WebPages", "reference")));
        }
        for (const QString& note : c.notes) {
            item += QStringLiteral("<br><small>%1</small>").arg(escaped(note));
        }
        read += QStringLiteral("<li>%1</li>").arg(item);
        ++shown;
    }
    QString html = QStringLiteral("<ul id=\"legend\">%1</ul>").arg(read);
    if (!unread.isEmpty()) {
        html += QStringLiteral("<h2>%1</h2><ul id=\"unread\" class=\"unread\">%2</ul>")
                    .arg(t(frame, QT_TRANSLATE_NOOP("WebPages", "Not read")), unread);
    }
    return html;
}

QString charts(const compare::Comparison& comparison) {
    const compare::UnitNames units = compare::unitNames(comparison.settings.units);
    QString html = QStringLiteral("<div id=\"charts\">");
    // One chart per curve kind, each with the horizontal axis name of that kind in the
    // comparison's units.
    for (int k = 0; k < compare::kCurveCount; ++k) {
        const auto kind = compare::CurveKind(k);
        html += chartSvg(compare::curveChart(comparison, kind),
                         compare::curveAxes(kind, units).horizontal, ChartPoints::Marked);
    }
    return html + QStringLiteral("</div>");
}

// One line a figure: its name and unit, each certificate's value and, after
// the reference, the difference to it in %.
QString figures(const PageFrame& frame, const compare::Comparison& comparison) {
    const measure::UnitChoice& units = comparison.settings.units;
    const QList<const compare::CertificateResult*> read = comparison.readOnes();
    QString html = QStringLiteral("<table id=\"figures\"><tr><th>%1</th><th>%2</th>")
                       .arg(t(frame, QT_TRANSLATE_NOOP("WebPages", "Figure")),
                            t(frame, QT_TRANSLATE_NOOP("WebPages", "Unit")));
    // Every read certificate but the first gets a Difference column after its value column.
    for (int i = 0; i < read.size(); ++i) {
        html += QStringLiteral("<th style=\"color:%1\">%2</th>")
                    .arg(svgColour(compare::certificateColour(i)), escaped(read.at(i)->label));
        if (i > 0) {
            html += QStringLiteral("<th>%1</th>")
                        .arg(t(frame, QT_TRANSLATE_NOOP("WebPages", "Difference [%]")));
        }
    }
    html += QStringLiteral("</tr>");
    for (int f = 0; f < compare::kFigureCount; ++f) {
        const auto figure = compare::Figure(f);
        QString unit = compare::figureUnit(figure, units);
        // The unit is shown without brackets: "[N]" becomes "N".
        unit.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        html += QStringLiteral("<tr><th>%1</th><td>%2</td>")
                    .arg(escaped(compare::figureName(figure)), escaped(unit));
        for (int i = 0; i < read.size(); ++i) {
            const std::optional<double>& value = read.at(i)->figures[f];
            html += QStringLiteral("<td class=\"value\">%1</td>")
                        .arg(escaped(compare::figureText(figure, value, units)));
            if (i > 0) {
                html += QStringLiteral("<td class=\"difference\">%1</td>")
                            .arg(escaped(compare::differenceText(
                                compare::differencePercent(value, read.first()->figures[f]))));
            }
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

}  // namespace

ChosenCertificates chosenCertificates(const QByteArray& query) {
    ChosenCertificates chosen;
    for (const QByteArray& pair : query.split('&')) {
        // Pairs without "id=" are skipped: "x=1&id=3&id=4" gives 3 and 4.
        if (!pair.startsWith("id=")) {
            continue;
        }
        const QByteArray value = QByteArray::fromPercentEncoding(pair.mid(3));
        qint64 id = 0;
        // The first bad value ends the parse and is kept for the message; later pairs are not
        // read.
        if (!certificateNumber(value, &id)) {
            chosen.problem = ChosenCertificates::NotANumber;
            chosen.notANumber = QString::fromUtf8(value.left(kLongestShownValue));
            return chosen;
        }
        // A repeated id is skipped before the limit check, so repeats never count toward
        // kMostCertificates.
        if (chosen.ids.contains(id)) {
            continue;
        }
        // The refusal comes only when a new id would go past kMostCertificates.
        if (chosen.ids.size() == compare::kMostCertificates) {
            chosen.problem = ChosenCertificates::TooMany;
            return chosen;
        }
        chosen.ids.append(id);
    }
    // Fewer than two distinct ids is TooFew, but the ids found are still returned.
    if (chosen.ids.size() < 2) {
        chosen.problem = ChosenCertificates::TooFew;
    }
    return chosen;
}

namespace pages {

QByteArray comparison(const PageFrame& frame, const QList<qint64>& ids,
                      const compare::Comparison& comparison) {
    QString body = legend(frame, ids, comparison);
    // When nothing could be read, the page holds only the legend and the list of unread
    // certificates.
    if (!comparison.readOnes().isEmpty()) {
        body += QStringLiteral("<h2>%1</h2>")
                    .arg(t(frame, QT_TRANSLATE_NOOP("WebPages", "Performance curves")));
        body += charts(comparison);
        body += QStringLiteral("<h2>%1</h2>")
                    .arg(t(frame, QT_TRANSLATE_NOOP("WebPages", "Analysis figures")));
        body += figures(frame, comparison);
    }
    return htmlPage(frame, t(frame, QT_TRANSLATE_NOOP("WebPages", "Compare")), body);
}

QByteArray compareRefused(const PageFrame& frame, const ChosenCertificates& chosen) {
    QString text;
    // The Unknown text uses chosen.unknown as set by the caller, and None shares the TooFew text.
    // The whole message is escaped after the value is filled in, so a refused id can carry no
    // markup.
    switch (chosen.problem) {
        case ChosenCertificates::NotANumber:
            text = t(frame, QT_TRANSLATE_NOOP("WebPages", "\"%1\" is not a certificate number."))
                       .arg(chosen.notANumber);
            break;
        case ChosenCertificates::TooMany:
            text = t(frame,
                     QT_TRANSLATE_NOOP("WebPages", "Choose at most %1 certificates to compare."))
                       .arg(compare::kMostCertificates);
            break;
        case ChosenCertificates::Unknown:
            text = t(frame, QT_TRANSLATE_NOOP("WebPages", "There is no certificate %1."))
                       .arg(chosen.unknown);
            break;
        case ChosenCertificates::TooFew:
        case ChosenCertificates::None:
            text = t(frame,
                     QT_TRANSLATE_NOOP("WebPages", "Choose at least two certificates to compare."));
            break;
    }
    return htmlPage(frame, t(frame, QT_TRANSLATE_NOOP("WebPages", "Compare")),
                    QStringLiteral("<p class=\"problem\" id=\"problem\">%1</p>"
                                   "<p><a href=\"/certificates\">%2</a></p>")
                        .arg(escaped(text),
                             t(frame, QT_TRANSLATE_NOOP("WebPages", "Back to the certificates"))));
}

}  // namespace pages

}  // namespace velmora::labserver
