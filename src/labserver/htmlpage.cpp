/*
 * Builds the HTML pages of the web side. escaped() makes text fit for elements and quoted
 * attributes, languageSwitch() links the current path and query to the other language, and
 * htmlPage() wraps a body in a shared header, an inline style and a title. The header reads only
 * the PageFrame: a non-empty account adds the certificates link, the account name and a logout
 * form that posts the frame's CSRF token. The page comes back as UTF-8 bytes, ready to be a reply
 * body.
 */
#include "htmlpage.h"

#include <QUrl>

namespace velmora::labserver {

namespace {

// Inlined in every page. The replies' content security policy allows inline styles and no other
// style source.
const char* const kStyle =
    "body{font-family:sans-serif;margin:0;color:#222;background:#fafafa}"
    "header{background:#1d3f66;color:#fff;padding:.6em 1em;display:flex;gap:1em;"
    "align-items:center;flex-wrap:wrap}"
    "header a,header button{color:#fff}header .grow{flex:1}"
    "header form{margin:0}header button{background:none;border:1px solid #fff;"
    "padding:.2em .6em;cursor:pointer}"
    "main{padding:1em;max-width:70em}"
    "table{border-collapse:collapse}td,th{border:1px solid #ccc;padding:.25em .5em;"
    "text-align:left}th{background:#eee}"
    ".problem{color:#a00}.chart{background:#fff;border:1px solid #ddd;margin:.3em}"
    "img.photo{max-width:20em;max-height:15em;margin:.3em;border:1px solid #ccc}"
    "label{display:block;margin:.5em 0}"
    "#legend{list-style:none;padding:0}#legend li{margin:.2em 0}.unread{color:#777}"
    "td.value,td.difference{text-align:right}";

}  // namespace

QString escaped(const QString& text) {
    QString out = text.toHtmlEscaped();
    // toHtmlEscaped covers &, <, > and the double quote. The single quote is replaced as well, so
    // the text can sit in an attribute quoted either way: it's becomes it&#39;s.
    out.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
    return out;
}

QString languageSwitch(const PageFrame& frame) {
    const bool italian = frame.language == WebLanguage::Italian;
    // An empty path falls back to the root, so the link always points somewhere.
    QUrl url(frame.path.isEmpty() ? QStringLiteral("/") : frame.path);
    QUrlQuery query(url);
    // Any lang item already present is dropped first, so repeated switching never stacks lang
    // items, and other items are kept. Example: /certificates?q=a&lang=it, seen in Italian,
    // becomes /certificates?q=a&lang=en.
    query.removeAllQueryItems(QStringLiteral("lang"));
    query.addQueryItem(QStringLiteral("lang"),
                       italian ? QStringLiteral("en") : QStringLiteral("it"));
    url.setQuery(query);
    // The URL is fully percent-encoded and then HTML-escaped, since an & between query items must
    // be &amp; inside the attribute.
    return QStringLiteral("<a id=\"language\" href=\"%1\" hreflang=\"%2\">%3</a>")
        .arg(escaped(url.toString(QUrl::FullyEncoded)),
             italian ? QStringLiteral("en") : QStringLiteral("it"),
             italian ? QStringLiteral("English") : QStringLiteral("Italiano"));
}

QByteArray htmlPage(const PageFrame& frame, const QString& title, const QString& body) {
    const WebLanguage l = frame.language;
    QString header = QStringLiteral("<header><strong>Velmora</strong><span class=\"grow\">");
    // Only a signed-in frame, one with a non-empty account, gets the certificates link and,
    // further on, the account name and the logout form.
    if (!frame.account.isEmpty()) {
        header += QStringLiteral("<a href=\"/certificates\">%1</a>")
                      .arg(webText(l, QT_TRANSLATE_NOOP("WebPages", "Certificates")));
    }
    header += QStringLiteral("</span>") + languageSwitch(frame);
    if (!frame.account.isEmpty()) {
        header += QStringLiteral(
                      "<span>%1</span><form method=\"post\" action=\"/logout\">"
                      "<input type=\"hidden\" name=\"csrf\" value=\"%2\">"
                      "<button id=\"logout\" type=\"submit\">%3</button></form>")
                      .arg(escaped(frame.account), escaped(frame.csrf),
                           webText(l, QT_TRANSLATE_NOOP("WebPages", "Log out")));
    }
    header += QStringLiteral("</header>");
    // %2 appears twice, in the title element and the h1, and arg() fills both. A multi-argument
    // arg() substitutes in one pass, so a % inside header or body is not replaced again. The title
    // is escaped here, but the body goes in as it is, so callers pass ready HTML.
    const QString html =
        QStringLiteral(
            "<!DOCTYPE html><html lang=\"%1\"><head><meta charset=\"utf-8\">"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
            "<title>%2 - Velmora</title><style>%3</style></head><body>%4<main><h1>%2</h1>%5"
            "</main></body></html>")
            .arg(languageCode(l), escaped(title), QLatin1String(kStyle), header, body);
    return html.toUtf8();
}

}  // namespace velmora::labserver
