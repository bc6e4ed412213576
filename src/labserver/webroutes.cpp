// The web pages of LabServer: routing, the login and the pages behind it.
#include <QHttpServerRequest>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "core/language.h"
#include "labserver/comparepage.h"
#include "labserver/labserver.h"
#include "labserver/loadedcertificate.h"
#include "labserver/webpages.h"

namespace velmora::labserver {

namespace {

// Builds the session cookie's Set-Cookie value. With end set, Max-Age=0 makes the browser drop the
// cookie at once; logout passes an empty token for that. HttpOnly keeps the cookie from page
// scripts, and SameSite=Strict keeps it off requests sent from other sites.
QByteArray sessionCookie(const QString& token, bool end = false) {
    return "velmora_session=" + token.toLatin1() + "; Path=/; HttpOnly; SameSite=Strict" +
           (end ? QByteArray("; Max-Age=0") : QByteArray());
}

// A name fit for a download's file name: letters, digits, "._-" only.
QByteArray downloadName(const QString& name) {
    QByteArray out;
    // Works on the UTF-8 bytes, so each byte of a non-ASCII letter becomes its own "_": "é" gives
    // "__". A double quote also becomes "_", so it cannot close the quoted filename in the
    // Content-Disposition header early.
    for (const char c : name.toUtf8()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        out += plain ? c : '_';
    }
    // A name with no bytes at all still gives a usable download name.
    return out.isEmpty() ? QByteArray("file") : out;
}

// The type is chosen by extension alone, ignoring case. Any other name, including one with no
// extension, is served as image/jpeg.
QByteArray imageType(const QString& name) {
    const QString lower = name.toLower();
    if (lower.endsWith(QLatin1String(".png"))) {
        return "image/png";
    }
    if (lower.endsWith(QLatin1String(".bmp"))) {
        return "image/bmp";
    }
    return "image/jpeg";
}

int pageNumber(const QByteArray& text) {
    bool ok = false;
    const int page = text.toInt(&ok);
    // Anything that is not a whole number from 1 to 1000000 falls back to page 1: "0", "-3",
    // "abc", an empty value and "2000000" all give 1.
    return ok && page >= 1 && page <= 1000000 ? page : 1;
}

}  // namespace

// The order of the checks matters. "/" and the login post are handled before the session check,
// and favicon.ico is answered 404 before it, so it never redirects. Without a session, only page
// GETs are redirected to "/". API, file and PDF requests, and every non-GET, get a plain-text 403
// instead.
HttpReply LabServer::route(WebRequest& request) {
    const bool post = request.http.method() == QHttpServerRequest::Method::Post;
    const bool get = request.http.method() == QHttpServerRequest::Method::Get;
    const QString& path = request.path;
    if (path == QLatin1String("/") && get) {
        return request.session ? HttpReply::redirect("/certificates") : loginPage(request, {});
    }
    if (path == QLatin1String("/login") && post) {
        return login(request);
    }
    if (path == QLatin1String("/favicon.ico")) {
        return notFound(request);
    }
    if (!request.session) {
        // Everything else needs a session: pages send the browser to the login.
        if (get && !path.startsWith(QLatin1String("/api/")) &&
            !path.contains(QLatin1String("/files/")) && !path.endsWith(QLatin1String(".pdf"))) {
            return HttpReply::redirect("/");
        }
        HttpReply refused = HttpReply::text("a session is needed\n");
        refused.status = 403;
        return refused;
    }
    // Logout is the only POST behind the session, so it is matched before the method check. Every
    // other non-GET gets 405.
    if (path == QLatin1String("/logout") && post) {
        return logout(request);
    }
    if (!get) {
        return HttpReply{405, "text/plain; charset=utf-8", "method not allowed\n", {}};
    }
    if (path == QLatin1String("/certificates")) {
        return certificateList(request);
    }
    if (path == QLatin1String("/api/certificates")) {
        return apiList(request);
    }
    if (path == QLatin1String("/compare")) {
        return compare(request);
    }
    // Ids are limited to 18 digits, so toLongLong always fits in a qint64. With no second group
    // the path is the certificate page. With "/report.pdf" the third group is empty. Otherwise the
    // third group holds the file id: "/certificates/42/files/7" gives certificate 42, file 7.
    // Being static, the pattern is compiled once.
    static const QRegularExpression certificatePath(
        QStringLiteral("^/certificates/(\\d{1,18})(/report\\.pdf|/files/(\\d{1,18}))?$"));
    const QRegularExpressionMatch match = certificatePath.match(path);
    if (match.hasMatch()) {
        const qint64 id = match.captured(1).toLongLong();
        if (match.captured(2).isEmpty()) {
            return certificatePage(request, id);
        }
        if (match.captured(3).isEmpty()) {
            return reportPdf(request, id);
        }
        return fileDownload(request, id, match.captured(3).toLongLong());
    }
    return notFound(request);
}

HttpReply LabServer::loginPage(const WebRequest& request, const QString& problem, int status) {
    // The login form's own token, checked against a cookie of the same value;
    // a browser that has one keeps it, so two tabs (or the page and a request
    // of its own, such as the icon's) do not spoil each other's form.
    const QByteArray held = request.cookies.value("velmora_login");
    const QString token =
        held.size() == Sessions::kTokenLength ? QString::fromLatin1(held) : Sessions::randomToken();
    // The same token goes into the form and into the cookie. login() accepts the post only when
    // the two agree.
    HttpReply reply = HttpReply::html(pages::login(request.frame, token, problem), status);
    return reply.with("Set-Cookie",
                      "velmora_login=" + token.toLatin1() + "; Path=/; HttpOnly; SameSite=Strict");
}

HttpReply LabServer::login(WebRequest& request) {
    // The token is checked before the password, so a post without the matching login cookie never
    // reaches protocol_.check. It gets a 403 message page, not the form.
    if (!Sessions::sameToken(QString::fromLatin1(request.form.value("csrf")),
                             QString::fromLatin1(request.cookies.value("velmora_login")))) {
        return HttpReply::html(
            pages::message(
                request.frame,
                webText(request.frame.language, QT_TRANSLATE_NOOP("WebPages", "Refused")),
                webText(request.frame.language,
                        QT_TRANSLATE_NOOP("WebPages", "The form has expired: log in again."))),
            403);
    }
    const auto account = protocol_.check(QString::fromUtf8(request.form.value("user")),
                                         QString::fromUtf8(request.form.value("password")),
                                         request.address, QStringLiteral("web-login"));
    if (!account) {
        // Wrong credentials show the form again with status 403. The login cookie was not cleared,
        // so loginPage reuses the same token.
        return loginPage(request,
                         webText(request.frame.language,
                                 QT_TRANSLATE_NOOP("WebPages", "Wrong user or password.")),
                         403);
    }
    // On success the new session goes into its cookie and the login cookie is deleted with
    // Max-Age=0. Afterwards "/" redirects straight to the list.
    const Sessions::Session session = sessions_.start(account->name);
    return HttpReply::redirect("/certificates")
        .with("Set-Cookie", sessionCookie(session.token))
        .with("Set-Cookie", "velmora_login=; Path=/; HttpOnly; SameSite=Strict; Max-Age=0");
}

HttpReply LabServer::logout(const WebRequest& request) {
    // route() calls this only with a session, so request.session is not null below. A token
    // mismatch leaves the session open.
    if (!csrfMatches(request)) {
        HttpReply refused = HttpReply::text("the form's token does not match\n");
        refused.status = 403;
        return refused;
    }
    sessions_.end(request.session->token);
    store_.audit(QStringLiteral("web-logout"), request.session->account, request.address, {});
    return HttpReply::redirect("/").with("Set-Cookie", sessionCookie({}, true));
}

HttpReply LabServer::certificateList(const WebRequest& request) {
    // The search text is cut to 200 characters. The same cap and page rule as in apiList make both
    // show the same entries for the same query.
    const QString q = QString::fromUtf8(request.query.value("q")).left(200);
    const int page = pageNumber(request.query.value("page"));
    return HttpReply::html(pages::list(request.frame, q, page, store_.list(q, page)));
}

HttpReply LabServer::apiList(const WebRequest& request) {
    const QString q = QString::fromUtf8(request.query.value("q")).left(200);
    const int page = pageNumber(request.query.value("page"));
    QJsonArray out;
    // Only the entries of the asked page are sent, with no total. A missing maximum thrust becomes
    // JSON null, e.g. {"id":7,…,"max_thrust":null}.
    for (const CertificateListEntry& e : store_.list(q, page).entries) {
        out.append(QJsonObject{
            {QStringLiteral("id"), e.id},
            {QStringLiteral("name"), e.name},
            {QStringLiteral("customer"), e.customer},
            {QStringLiteral("drone"), e.drone},
            {QStringLiteral("bench"), e.bench},
            {QStringLiteral("uploaded"), e.uploaded},
            {QStringLiteral("max_thrust"), e.maxThrust ? QJsonValue(*e.maxThrust) : QJsonValue()},
        });
    }
    return HttpReply{
        200, "application/json", QJsonDocument(out).toJson(QJsonDocument::Compact), {}};
}

HttpReply LabServer::certificatePage(const WebRequest& request, qint64 id) {
    const std::optional<CertificateRecord> record = store_.certificate(id);
    if (!record) {
        return notFound(request);
    }
    const auto [summary, table] = store_.pair(id);
    pages::CertificateView view{*record, store_.files(id), {}, {}, false};
    // Fields and charts are read only when a summary file is stored. Charts also need the table to
    // have been read, so tableRead false gives a page without charts.
    if (!summary.isEmpty()) {
        const LoadedCertificate loaded(summary, table, int(request.frame.language));
        view.fields = loaded.shownFields();
        view.tableRead = loaded.tableRead();
        if (view.tableRead) {
            view.charts = loaded.charts();
        }
    }
    return HttpReply::html(pages::certificate(request.frame, view));
}

HttpReply LabServer::reportPdf(const WebRequest& request, qint64 id) {
    const std::optional<CertificateRecord> record = store_.certificate(id);
    if (!record) {
        return notFound(request);
    }
    const auto [summary, table] = store_.pair(id);
    // The certificate is loaded even when the summary is empty. In every failure case, reportPdf's
    // error text comes back as a plain 404.
    LoadedCertificate loaded(summary, table, int(request.frame.language));
    QString error;
    const std::optional<QByteArray> pdf = loaded.reportPdf(&error);
    if (!pdf) {
        return HttpReply{
            404, "text/plain; charset=utf-8", "no report: " + error.toUtf8() + '\n', {}};
    }
    return HttpReply{200, "application/pdf", *pdf, {}}.with(
        "Content-Disposition", "attachment; filename=\"" + downloadName(record->name) + ".pdf\"");
}

HttpReply LabServer::fileDownload(const WebRequest& request, qint64 id, qint64 fileId) {
    const std::optional<QByteArray> bytes = store_.content(id, fileId);
    // Content is looked up by both ids. The file list is then searched for the name and kind, and
    // content whose file is not listed also gives 404.
    if (!bytes || !store_.certificate(id)) {
        return notFound(request);
    }
    for (const StoredFile& f : store_.files(id)) {
        if (f.id != fileId) {
            continue;
        }
        const bool photo = f.kind == QLatin1String("photo");
        // Photos are shown in the browser with an image type. Every other kind is a binary
        // attachment.
        return HttpReply{
            200, photo ? imageType(f.name) : QByteArray("application/octet-stream"), *bytes, {}}
            .with("Content-Disposition", QByteArray(photo ? "inline" : "attachment") +
                                             "; filename=\"" + downloadName(f.name) + '"');
    }
    return notFound(request);
}

HttpReply LabServer::compare(const WebRequest& request) {
    ChosenCertificates chosen =
        chosenCertificates(request.http.url().query(QUrl::FullyEncoded).toLatin1());
    // Any problem found in the query clears the ids, so the loop below does nothing and the
    // refusal page is sent.
    if (chosen.problem != ChosenCertificates::None) {
        chosen.ids.clear();
    }
    QList<compare::CertificateFiles> files;
    for (const qint64 id : chosen.ids) {
        const std::optional<CertificateRecord> record = store_.certificate(id);
        if (!record) {
            // Stops at the first id with no record and reports it. Unknown ids give 404 and every
            // other problem gives 400.
            chosen.problem = ChosenCertificates::Unknown;
            chosen.unknown = id;
            break;
        }
        // A certificate is named by its server name, told apart from one of
        // the same name by its bench; the files are the newest of each kind.
        const auto [summary, table] = store_.pair(id);
        files.append({record->name, record->bench, record->name,
                      record->name + QStringLiteral(".vmt"), summary, table});
    }
    if (chosen.problem != ChosenCertificates::None) {
        return HttpReply::html(pages::compareRefused(request.frame, chosen),
                               chosen.problem == ChosenCertificates::Unknown ? 404 : 400);
    }
    // The compare library's texts (figure names, chart titles, notes) come
    // from the catalogue installed while the page is made.
    core::Language language;
    language.apply(int(request.frame.language));
    const compare::Comparison comparison = compare::compareFiles(files, {});
    return HttpReply::html(pages::comparison(request.frame, chosen.ids, comparison));
}

// The common 404 page, in the language of the request.
HttpReply LabServer::notFound(const WebRequest& request) {
    return HttpReply::html(
        pages::message(request.frame,
                       webText(request.frame.language, QT_TRANSLATE_NOOP("WebPages", "Not found")),
                       webText(request.frame.language,
                               QT_TRANSLATE_NOOP("WebPages", "There is no such page."))),
        404);
}

}  // namespace velmora::labserver
