/*
 * Builds the server's HTML pages as byte arrays through htmlPage: the login form, the searchable
 * paged certificate list, a certificate's page and a plain message. A certificate's page shows its
 * fields, charts, photos and files. Captions are marked with QT_TRANSLATE_NOOP and translated when
 * used, in the frame's language. Values from a request or a stored certificate are passed through
 * escaped, and URL parts are percent-encoded first.
 */
#include "webpages.h"

#include <QUrl>
#include <QUrlQuery>

#include "labserver/svgchart.h"

namespace velmora::labserver::pages {

namespace {

// Translates a marked caption into the page's language.
QString t(const PageFrame& frame, const char* source) {
    return webText(frame.language, source);
}

// The captions of the values read from a certificate's files.
const char* caption(const QString& control) {
    // Keys are control names as they appear in the certificate's files. The table is built once,
    // on the first call.
    static const QHash<QString, const char*> captions{
        {QStringLiteral("tnomcliente"), QT_TRANSLATE_NOOP("WebPages", "Customer")},
        {QStringLiteral("tindcliente"), QT_TRANSLATE_NOOP("WebPages", "Address")},
        {QStringLiteral("tmarcadrone"), QT_TRANSLATE_NOOP("WebPages", "Drone make")},
        {QStringLiteral("tmodellodrone"), QT_TRANSLATE_NOOP("WebPages", "Drone model")},
        {QStringLiteral("tseriale"), QT_TRANSLATE_NOOP("WebPages", "Serial number")},
        {QStringLiteral("tneliche"), QT_TRANSLATE_NOOP("WebPages", "Propellers")},
        {QStringLiteral("tdiaeliche"), QT_TRANSLATE_NOOP("WebPages", "Propeller diameter")},
        {QStringLiteral("tbatttype"), QT_TRANSLATE_NOOP("WebPages", "Battery type")},
        {QStringLiteral("tcapbattdrone"), QT_TRANSLATE_NOOP("WebPages", "Battery capacity")},
        {QStringLiteral("tmisdata"), QT_TRANSLATE_NOOP("WebPages", "Test date")},
        {QStringLiteral("tmisora"), QT_TRANSLATE_NOOP("WebPages", "Test time")},
        {QStringLiteral("taria"), QT_TRANSLATE_NOOP("WebPages", "Air temperature")},
        {QStringLiteral("tpressione"), QT_TRANSLATE_NOOP("WebPages", "Air pressure")},
        {QStringLiteral("tumidita"), QT_TRANSLATE_NOOP("WebPages", "Humidity")},
        {QStringLiteral("tdensita"), QT_TRANSLATE_NOOP("WebPages", "Air density")},
        {QStringLiteral("tpesodrone1"), QT_TRANSLATE_NOOP("WebPages", "Drone weight")},
        {QStringLiteral("tmisnota"), QT_TRANSLATE_NOOP("WebPages", "Operator's note")},
        {QStringLiteral("ncamp"), QT_TRANSLATE_NOOP("WebPages", "Samples")},
        {QStringLiteral("TDurataProva"), QT_TRANSLATE_NOOP("WebPages", "Test duration (s)")},
        {QStringLiteral("TEnergiaConsumata"), QT_TRANSLATE_NOOP("WebPages", "Energy (Wh)")},
        {QStringLiteral("Tcapacita"), QT_TRANSLATE_NOOP("WebPages", "Capacity (mAh)")},
        {QStringLiteral("Ttensionemedia"), QT_TRANSLATE_NOOP("WebPages", "Mean voltage (V)")},
        {QStringLiteral("Tcorrentemedia"), QT_TRANSLATE_NOOP("WebPages", "Mean current (A)")},
        {QStringLiteral("Tpotenzamedia"), QT_TRANSLATE_NOOP("WebPages", "Mean power (W)")},
        {QStringLiteral("tivms"), QT_TRANSLATE_NOOP("WebPages", "Standard index IVMs")},
        {QStringLiteral("spimax"), QT_TRANSLATE_NOOP("WebPages", "Maximum thrust (g)")},
        {QStringLiteral("paymax"), QT_TRANSLATE_NOOP("WebPages", "Maximum payload (g)")},
        {QStringLiteral("PowerIndex"), QT_TRANSLATE_NOOP("WebPages", "Thrust to weight")},
        {QStringLiteral("PowerIndex1"),
         QT_TRANSLATE_NOOP("WebPages", "Thrust to weight, standard air")},
    };
    // A control without a caption gives null, and certificate() leaves it off the page.
    return captions.value(control, nullptr);
}

QString row(const QString& name, const QString& value) {
    return QStringLiteral("<tr><th>%1</th><td>%2</td></tr>").arg(escaped(name), escaped(value));
}

// The search text is percent-encoded for the URL, and the whole query is then HTML-escaped for the
// attribute. Page 2 with q "a b" gives href "/certificates?page=2&amp;q=a%20b".
QString pageLink(const QString& q, int page, const QString& text) {
    QString query = QStringLiteral("page=") + QString::number(page);
    if (!q.isEmpty()) {
        query += QStringLiteral("&q=") + QString::fromLatin1(QUrl::toPercentEncoding(q));
    }
    return QStringLiteral("<a href=\"/certificates?%1\">%2</a>").arg(escaped(query), escaped(text));
}

}  // namespace

// One decimal place, so 1234.56 shows as "1234.6"; a missing value leaves the cell empty.
QString figure(const std::optional<double>& value) {
    return value ? QString::number(*value, 'f', 1) : QString();
}

QByteArray login(const PageFrame& frame, const QString& loginToken, const QString& problem) {
    QString body;
    if (!problem.isEmpty()) {
        body += QStringLiteral("<p class=\"problem\" id=\"problem\">%1</p>").arg(escaped(problem));
    }
    // The login token goes in a hidden field so that the POST to /login carries it back.
    body += QStringLiteral(
                "<form method=\"post\" action=\"/login\">"
                "<input type=\"hidden\" name=\"csrf\" value=\"%1\">"
                "<label>%2 <input id=\"user\" name=\"user\" autocomplete=\"username\" required>"
                "</label><label>%3 <input id=\"password\" name=\"password\" type=\"password\" "
                "autocomplete=\"current-password\" required></label>"
                "<button id=\"login\" type=\"submit\">%4</button></form>")
                .arg(escaped(loginToken), t(frame, QT_TRANSLATE_NOOP("WebPages", "User")),
                     t(frame, QT_TRANSLATE_NOOP("WebPages", "Password")),
                     t(frame, QT_TRANSLATE_NOOP("WebPages", "Log in")));
    return htmlPage(frame, t(frame, QT_TRANSLATE_NOOP("WebPages", "Certificate server")), body);
}

QByteArray list(const PageFrame& frame, const QString& q, int page,
                const CertificateStore::ListPage& found) {
    QString body =
        QStringLiteral(
            "<form method=\"get\" action=\"/certificates\"><input id=\"search\" "
            "name=\"q\" type=\"search\" value=\"%1\" placeholder=\"%2\"> "
            "<button id=\"find\" type=\"submit\">%3</button></form>")
            .arg(
                escaped(q),
                t(frame, QT_TRANSLATE_NOOP("WebPages", "Customer, drone, serial, bench, operator")),
                t(frame, QT_TRANSLATE_NOOP("WebPages", "Search")));
    body += QStringLiteral("<p id=\"count\">%1 %2</p>")
                .arg(found.total)
                .arg(t(frame, QT_TRANSLATE_NOOP("WebPages", "certificates")));
    body += QStringLiteral(
                "<form method=\"get\" action=\"/compare\"><table id=\"certificates\">"
                "<tr><th></th><th>%1</th><th>%2</th><th>%3</th><th>%4</th><th>%5</th>"
                "<th>%6</th></tr>")
                .arg(t(frame, QT_TRANSLATE_NOOP("WebPages", "Name")),
                     t(frame, QT_TRANSLATE_NOOP("WebPages", "Customer")),
                     t(frame, QT_TRANSLATE_NOOP("WebPages", "Drone")),
                     t(frame, QT_TRANSLATE_NOOP("WebPages", "Bench")),
                     t(frame, QT_TRANSLATE_NOOP("WebPages", "Uploaded")),
                     t(frame, QT_TRANSLATE_NOOP("WebPages", "Maximum thrust (g)")));
    // Each row's checkbox submits its id to /compare as a repeated id parameter. Ids are numbers
    // and need no escaping.
    for (const CertificateListEntry& e : found.entries) {
        body +=
            QStringLiteral(
                "<tr><td><input type=\"checkbox\" name=\"id\" value=\"%1\"></td>"
                "<td><a href=\"/certificates/%1\">%2</a></td><td>%3</td><td>%4</td>"
                "<td>%5</td><td>%6</td><td>%7</td></tr>")
                .arg(QString::number(e.id), escaped(e.name), escaped(e.customer), escaped(e.drone),
                     escaped(e.bench), escaped(e.uploaded), figure(e.maxThrust));
    }
    body += QStringLiteral("</table><button id=\"compare\" type=\"submit\">%1</button></form><p>")
                .arg(t(frame, QT_TRANSLATE_NOOP("WebPages", "Compare the chosen ones")));
    // Pages count from 1, and Newer links back one page.
    if (page > 1) {
        body += pageLink(q, page - 1, t(frame, QT_TRANSLATE_NOOP("WebPages", "Newer"))) +
                QLatin1Char(' ');
    }
    // Older appears while the certificates up to this page number fewer than the total. For
    // example, with a page size of 20 and 45 found, page 2 (40) links on and page 3 (60) does not.
    // qint64 keeps the product from overflowing int.
    if (qint64(page) * CertificateStore::kPageSize < found.total) {
        body += pageLink(q, page + 1, t(frame, QT_TRANSLATE_NOOP("WebPages", "Older")));
    }
    return htmlPage(frame, t(frame, QT_TRANSLATE_NOOP("WebPages", "Certificates")),
                    body + QStringLiteral("</p>"));
}

QByteArray certificate(const PageFrame& frame, const CertificateView& view) {
    const CertificateRecord& r = view.record;
    const QString base = QStringLiteral("/certificates/") + QString::number(r.id);
    QString body = QStringLiteral("<table id=\"fields\">");
    body += row(t(frame, QT_TRANSLATE_NOOP("WebPages", "Name")), r.name);
    body += row(t(frame, QT_TRANSLATE_NOOP("WebPages", "Bench")), r.bench);
    body += row(t(frame, QT_TRANSLATE_NOOP("WebPages", "Uploaded")), r.uploaded);
    body += row(t(frame, QT_TRANSLATE_NOOP("WebPages", "Operator")), r.facts.operatorName);
    // Only controls with a caption are shown, in the order of view.fields.
    for (const auto& [control, value] : view.fields) {
        if (const char* name = caption(control)) {
            body += row(t(frame, name), value);
        }
    }
    body += QStringLiteral("</table>");
    if (!r.problem.isEmpty()) {
        body += QStringLiteral("<p class=\"problem\">%1</p>").arg(escaped(r.problem));
    }
    // The report link and the charts need the table. A certificate whose table was not read shows
    // only its fields, its problem and its files.
    if (view.tableRead) {
        body += QStringLiteral("<p><a id=\"report\" href=\"%1/report.pdf\">%2</a></p>")
                    .arg(base, t(frame, QT_TRANSLATE_NOOP("WebPages", "Printed report (PDF)")));
        body += QStringLiteral("<h2>%1</h2><div id=\"charts\">")
                    .arg(t(frame, QT_TRANSLATE_NOOP("WebPages", "Result charts")));
        for (const report::ResultChart& chart : view.charts.charts) {
            body += chartSvg(chart, view.charts.timeAxis);
        }
        body += QStringLiteral("</div>");
    }
    QString photos;
    QString files;
    for (const StoredFile& f : view.files) {
        const QString link = base + QStringLiteral("/files/") + QString::number(f.id);
        // A photo shows as an image and also stays in the file list for download.
        if (f.kind == QLatin1String("photo")) {
            photos += QStringLiteral("<img class=\"photo\" src=\"%1\" alt=\"%2\">")
                          .arg(link, escaped(f.name));
        }
        files += QStringLiteral(
                     "<tr><td><a href=\"%1\" download>%2</a></td><td>%3</td>"
                     "<td><code>%4</code></td><td class=\"problem\">%5</td></tr>")
                     .arg(link, escaped(f.name), QString::number(f.size), escaped(f.sha256),
                          escaped(f.problem));
    }
    if (!photos.isEmpty()) {
        body += QStringLiteral("<h2>%1</h2>%2")
                    .arg(t(frame, QT_TRANSLATE_NOOP("WebPages", "Photos")), photos);
    }
    body += QStringLiteral("<h2>%1</h2><table id=\"files\">%2</table>")
                .arg(t(frame, QT_TRANSLATE_NOOP("WebPages", "Files")), files);
    // The page title is the customer, or the certificate's name when no customer was read.
    return htmlPage(frame, r.facts.customer.isEmpty() ? r.name : r.facts.customer, body);
}

// Shows one escaped sentence under a title, for notices and errors.
QByteArray message(const PageFrame& frame, const QString& title, const QString& text) {
    return htmlPage(frame, title, QStringLiteral("<p>%1</p>").arg(escaped(text)));
}

}  // namespace velmora::labserver::pages
