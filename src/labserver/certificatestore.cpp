/*
 * Keeps bench uploads in the lab database and answers the list, search and file queries over them.
 * store() runs one transaction: it strips the summary password, finds or adds the bench row and
 * the certificate row for the upload's server name, inserts or replaces the file by name and, when
 * a summary or table changed, rereads the newest pair into the certificate's columns and search
 * words, then writes an audit row. If any step fails, the whole upload is rolled back. Search
 * words are the lower-case letter and digit runs of a certificate's texts, and list() matches each
 * query word as the start of one of them.
 */
#include "certificatestore.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

namespace velmora::labserver {

namespace {

// UTC with milliseconds and a trailing Z, always the same width, so these texts sort in time order
// and the ORDER BY uploaded clauses in pair() and list() follow upload time.
QString nowText() {
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

// A missing value becomes a null QVariant typed Double, which is how Qt's SQL binding takes a
// NULL, so the column holds NULL rather than 0.
QVariant optionalNumber(const std::optional<double>& value) {
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Double));
}

// The reverse of optionalNumber: a NULL column reads back as nullopt, not as 0.
std::optional<double> numberOf(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional(value.toDouble());
}

}  // namespace

// A plain name has 1 to 200 characters, is not "." or "..", and has no control character below
// 0x20, no DEL, no slash and no backslash; "a/b" and "" are refused, "a.b" is taken.
bool CertificateStore::plainName(const QString& name) {
    if (name.isEmpty() || name.size() > 200 || name == QLatin1String(".") ||
        name == QLatin1String("..")) {
        return false;
    }
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c == QLatin1Char('/') || c == QLatin1Char('\\') ||
            c.unicode() == 0x7f) {
            return false;
        }
    }
    return true;
}

QByteArray CertificateStore::withoutPassword(const QByteArray& summary) {
    QByteArray out;
    out.reserve(summary.size());
    // True while the last header line seen was [Operator], in any case; any other header turns it
    // off, so a Password key in another section stays.
    bool operatorSection = false;
    qsizetype start = 0;
    while (start < summary.size()) {
        qsizetype end = summary.indexOf('\n', start);
        // end is one past the newline, or the end of the text for a last line without one, so
        // every line keeps its own ending.
        end = end < 0 ? summary.size() : end + 1;
        const QByteArray line = summary.mid(start, end - start);
        const QByteArray trimmed = line.trimmed();
        // equals > 0 means there is a key before the '='; a line starting with '=' is copied
        // unchanged.
        const qsizetype equals = line.indexOf('=');
        // The header line itself is copied unchanged further down, since this branch only sets the
        // flag.
        if (trimmed.startsWith('[')) {
            operatorSection = trimmed.toLower() == "[operator]";
        } else if (operatorSection && equals > 0 &&
                   line.left(equals).trimmed().toLower() == "password") {
            // Keeps the key, the '=' and the original line ending, dropping only the value:
            // "Password = secret\r\n" becomes "Password =\r\n".
            out += line.left(equals + 1) + line.mid(line.endsWith("\r\n") ? line.size() - 2
                                                    : line.endsWith('\n') ? line.size() - 1
                                                                          : line.size());
            start = end;
            continue;
        }
        out += line;
        start = end;
    }
    return out;
}

// Splits the lower-cased text on every run of characters that are not Unicode letters or digits,
// so "Acme SN-42" gives "acme", "sn", "42".
QStringList CertificateStore::searchWords(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[^\\p{L}\\p{N}]+"));
    QStringList words;
    for (const QString& word : text.toLower().split(separators, Qt::SkipEmptyParts)) {
        // Words are cut to 64 characters before the duplicate check, so two long words that share
        // their first 64 characters count once.
        const QString kept = word.left(64);
        if (!words.contains(kept)) {
            words.append(kept);
        }
    }
    return words;
}

// Goes by the suffix after the last dot, in any case: "REPORT.VMR" is a summary; a name without a
// known suffix, or without any, is "other".
QString CertificateStore::fileKind(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("vmr")) {
        return QStringLiteral("summary");
    }
    if (suffix == QLatin1String("vmt")) {
        return QStringLiteral("table");
    }
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") ||
        suffix == QLatin1String("png") || suffix == QLatin1String("bmp")) {
        return QStringLiteral("photo");
    }
    if (suffix == QLatin1String("log")) {
        return QStringLiteral("logbook");
    }
    return QStringLiteral("other");
}

// nullopt when the query fails or returns no row; otherwise the first column of the first row.
std::optional<qint64> CertificateStore::singleId(QSqlQuery& query, const QVariantList& values) {
    if (!db_.run(query, values) || !query.next()) {
        return std::nullopt;
    }
    return query.value(0).toLongLong();
}

// A bench row is keyed by the account name. An existing row only gets its last_seen time; a new
// one is inserted and then read back to learn its id. Any failing step gives nullopt, which makes
// store() refuse the upload.
std::optional<qint64> CertificateStore::benchId(const QString& account, const QString& now) {
    QSqlQuery find = db_.prepare(QStringLiteral("SELECT id FROM benches WHERE name = ?"));
    if (const auto found = singleId(find, {account})) {
        QSqlQuery seen =
            db_.prepare(QStringLiteral("UPDATE benches SET last_seen = ? WHERE id = ?"));
        return db_.run(seen, {now, *found}) ? found : std::nullopt;
    }
    QSqlQuery add = db_.prepare(
        QStringLiteral("INSERT INTO benches (name, first_seen, last_seen) VALUES (?, ?, ?)"));
    if (!db_.run(add, {account, now, now})) {
        return std::nullopt;
    }
    QSqlQuery again = db_.prepare(QStringLiteral("SELECT id FROM benches WHERE name = ?"));
    return singleId(again, {account});
}

// A certificate is keyed by bench and server name, so the same server name from two benches gives
// two certificates.
std::optional<qint64> CertificateStore::certificateId(qint64 bench, const QString& serverName,
                                                      const QString& now) {
    const QString sql =
        QStringLiteral("SELECT id FROM certificates WHERE bench_id = ? AND server_name = ?");
    QSqlQuery find = db_.prepare(sql);
    if (const auto found = singleId(find, {bench, serverName})) {
        return found;
    }
    // The bench sends its logbook under "log": kept, never listed.
    const QString kind = serverName == QLatin1String("log") ? QStringLiteral("logbook")
                                                            : QStringLiteral("certificate");
    QSqlQuery add = db_.prepare(QStringLiteral(
        "INSERT INTO certificates (bench_id, server_name, kind, uploaded) VALUES (?, ?, ?, ?)"));
    if (!db_.run(add, {bench, serverName, kind, now})) {
        return std::nullopt;
    }
    QSqlQuery again = db_.prepare(sql);
    const auto id = singleId(again, {bench, serverName});
    // Only a new certificate gets its server name as a search word here; refreshFacts later
    // replaces that set with the fuller one.
    return id && putSearchWords(*id, {serverName}) ? id : std::nullopt;
}

// Compares the SHA-256 hex of the bytes with the file of the same name under this certificate.
// Equal bytes set *same and write nothing. Different bytes replace size, hash, content and upload
// time and clear the problem. An unknown name inserts a row whose kind comes from the name. *same
// is left untouched only when the lookup fails.
bool CertificateStore::putFile(qint64 certificate, const Upload& upload, const QString& now,
                               bool* same) {
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(upload.bytes, QCryptographicHash::Sha256).toHex());
    QSqlQuery find = db_.prepare(
        QStringLiteral("SELECT id, sha256 FROM files WHERE certificate_id = ? AND name = ?"));
    if (!db_.run(find, {certificate, upload.fileName})) {
        return false;
    }
    if (find.next()) {
        const qint64 id = find.value(0).toLongLong();
        *same = find.value(1).toString() == hash;
        if (*same) {
            return true;
        }
        QSqlQuery update = db_.prepare(
            QStringLiteral("UPDATE files SET size = ?, sha256 = ?, content = ?, uploaded = ?,"
                           " problem = '' WHERE id = ?"));
        return db_.run(update, {qint64(upload.bytes.size()), hash, upload.bytes, now, id});
    }
    *same = false;
    QSqlQuery add = db_.prepare(QStringLiteral(
        "INSERT INTO files (certificate_id, name, kind, size, sha256, content, uploaded)"
        " VALUES (?, ?, ?, ?, ?, ?, ?)"));
    return db_.run(add, {certificate, upload.fileName, fileKind(upload.fileName),
                         qint64(upload.bytes.size()), hash, upload.bytes, now});
}

// For each kind, the newest file by upload time, then by id for equal times. A certificate can
// hold several summaries under different names, and the newest one wins. An empty array means none
// was found or the query failed.
std::pair<QByteArray, QByteArray> CertificateStore::pair(qint64 certificateId) {
    QByteArray parts[2];
    const char* kinds[2] = {"summary", "table"};
    for (int i = 0; i < 2; ++i) {
        QSqlQuery query = db_.prepare(
            QStringLiteral("SELECT content FROM files WHERE certificate_id = ? AND kind = ?"
                           " ORDER BY uploaded DESC, id DESC LIMIT 1"));
        if (db_.run(query, {certificateId, QLatin1String(kinds[i])}) && query.next()) {
            parts[i] = query.value(0).toByteArray();
        }
    }
    return {parts[0], parts[1]};
}

bool CertificateStore::refreshFacts(qint64 certificate) {
    const auto [summary, table] = pair(certificate);
    // Without a summary only the problem is marked; the facts columns keep whatever they held
    // before.
    if (summary.isEmpty()) {
        QSqlQuery mark =
            db_.prepare(QStringLiteral("UPDATE certificates SET problem = ? WHERE id = ?"));
        return db_.run(mark, {QStringLiteral("no summary file yet"), certificate});
    }
    const LoadedCertificate loaded(summary, table, 0);
    const CertificateFacts f = loaded.facts();
    QSqlQuery bench = db_.prepare(QStringLiteral(
        "SELECT b.name, c.server_name FROM certificates c JOIN benches b ON b.id = c.bench_id"
        " WHERE c.id = ?"));
    if (!db_.run(bench, {certificate}) || !bench.next()) {
        return false;
    }
    // The bench account and server name are searched along with the facts, so a list query can
    // find a certificate by either.
    const QStringList searched{f.customer,
                               f.droneMake,
                               f.droneModel,
                               f.serial,
                               bench.value(0).toString(),
                               f.operatorName,
                               bench.value(1).toString()};
    QSqlQuery update = db_.prepare(QStringLiteral(
        "UPDATE certificates SET customer = ?, drone_make = ?, drone_model = ?, serial = ?,"
        " test_date = ?, operator = ?, max_thrust = ?, payload = ?, energy_wh = ?, duration = ?,"
        " samples = ?, problem = ? WHERE id = ?"));
    // Max thrust and payload go in as NULL when absent; loaded.problem() becomes the certificate's
    // problem text.
    if (!db_.run(update, {f.customer, f.droneMake, f.droneModel, f.serial, f.testDate,
                          f.operatorName, optionalNumber(f.maxThrust), optionalNumber(f.payload),
                          f.energyWh, f.duration, f.samples, loaded.problem(), certificate}) ||
        !putSearchWords(certificate, searched)) {
        return false;
    }
    // A file that did not read is kept, and marked.
    QSqlQuery mark = db_.prepare(
        QStringLiteral("UPDATE files SET problem = ? WHERE certificate_id = ? AND kind = ?"));
    // The problem is set on every file of the kind, not just the newest. The summary rows get it
    // only when the summary did not read, the table rows only when a table exists and did not
    // read; otherwise they get an empty text.
    return db_.run(mark, {loaded.summaryRead() ? QString() : loaded.problem(), certificate,
                          QStringLiteral("summary")}) &&
           db_.run(mark, {table.isEmpty() || loaded.tableRead() ? QString() : loaded.problem(),
                          certificate, QStringLiteral("table")});
}

// Replaces the certificate's whole word set: old words are deleted, and the words of all texts are
// merged in first-seen order without duplicates. The first failing insert returns false, which
// rolls back the upload in store().
bool CertificateStore::putSearchWords(qint64 certificate, const QStringList& texts) {
    QSqlQuery clear =
        db_.prepare(QStringLiteral("DELETE FROM search_words WHERE certificate_id = ?"));
    if (!db_.run(clear, {certificate})) {
        return false;
    }
    QStringList words;
    for (const QString& text : texts) {
        for (const QString& word : searchWords(text)) {
            if (!words.contains(word)) {
                words.append(word);
            }
        }
    }
    QSqlQuery add = db_.prepare(
        QStringLiteral("INSERT INTO search_words (certificate_id, word) VALUES (?, ?)"));
    for (const QString& word : words) {
        if (!db_.run(add, {certificate, word})) {
            return false;
        }
    }
    return true;
}

int CertificateStore::store(const Upload& given) {
    Upload upload = given;
    if (fileKind(upload.fileName) == QLatin1String("summary")) {
        // The password is removed before hashing, so the stored hash and the same-bytes check in
        // putFile are over the stripped bytes.
        upload.bytes = withoutPassword(upload.bytes);
    }
    const QString now = nowText();
    // A failed begin refuses the upload before anything is written.
    if (!db_.begin()) {
        return upload::kNotStored;
    }
    bool same = false;
    const auto bench = benchId(upload.account, now);
    const auto certificate = bench ? certificateId(*bench, upload.serverName, now) : std::nullopt;
    bool ok = certificate && putFile(*certificate, upload, now, &same);
    const QString kind = fileKind(upload.fileName);
    // Facts are reread only when a summary or table actually changed; photos, logbooks and
    // identical re-uploads leave them as they are.
    if (ok && !same && (kind == QLatin1String("summary") || kind == QLatin1String("table"))) {
        ok = refreshFacts(*certificate);
    }
    QSqlQuery log = db_.prepare(QStringLiteral(
        "INSERT INTO audit (at, event, account, address, detail) VALUES (?, ?, ?, ?, ?)"));
    // An identical re-upload is still audited, as "upload-again"; the detail is
    // "serverName/fileName".
    ok = ok && db_.run(log, {now, same ? QStringLiteral("upload-again") : QStringLiteral("upload"),
                             upload.account, upload.address,
                             upload.serverName + QLatin1Char('/') + upload.fileName});
    // A failed commit also rolls back, so the bench never gets kStored for a write the database
    // did not keep.
    if (!ok || !db_.commit()) {
        db_.rollback();
        return upload::kNotStored;
    }
    return upload::kStored;
}

// Writes outside store()'s transaction, and a failed insert is ignored.
void CertificateStore::audit(const QString& event, const QString& account, const QString& address,
                             const QString& detail) {
    QSqlQuery log = db_.prepare(QStringLiteral(
        "INSERT INTO audit (at, event, account, address, detail) VALUES (?, ?, ?, ?, ?)"));
    db_.run(log, {nowText(), event, account, address, detail});
}

CertificateStore::ListPage CertificateStore::list(const QString& q, int page, int pageSize) {
    ListPage out;
    // Only the first kMaxSearchWords words of q take part.
    const QStringList words = searchWords(q).mid(0, kMaxSearchWords);
    // A q with text but no letters or digits, such as "---", gives an empty page with total 0; an
    // empty q lists every certificate.
    if (words.isEmpty() && !q.trimmed().isEmpty()) {
        return out;
    }
    // Every word of q must begin a word of the certificate: a range of the
    // byte-ordered index, up to the highest character there is.
    static const QString highest = QString::fromUcs4(U"\U0010FFFF");
    QString where = QStringLiteral(" FROM certificates c WHERE c.kind = 'certificate'");
    QVariantList values;
    for (const QString& word : words) {
        where += QStringLiteral(
            " AND c.id IN (SELECT certificate_id FROM search_words WHERE word >= ? AND word < ?)");
        // Each query word adds one subquery and binds its two bounds, so all the words must match.
        values << word << word + highest;
    }
    // A search counts its matches in the same pass (one scan, not two); the
    // whole list counts apart, through the index, so its first page stays an
    // index walk of 50 rows.
    const bool searching = !words.isEmpty();
    QSqlQuery count = db_.prepare(QStringLiteral("SELECT COUNT(*)") + where);
    // Without a search the total comes from this separate count; with one it comes from the window
    // count on each row.
    if (!searching && db_.run(count, values) && count.next()) {
        out.total = count.value(0).toLongLong();
    }
    QSqlQuery rows = db_.prepare(
        QStringLiteral("SELECT c.id, c.server_name, c.customer, c.drone_make, c.drone_model,"
                       " (SELECT b.name FROM benches b WHERE b.id = c.bench_id), c.uploaded,"
                       " c.max_thrust, ") +
        (searching ? QStringLiteral("COUNT(*) OVER ()") : QStringLiteral("0")) + where +
        QStringLiteral(" ORDER BY c.uploaded DESC, c.id DESC LIMIT ? OFFSET ?"));
    // OFFSET is (page - 1) * pageSize in 64 bits, and any page below 1 counts as page 1: page 3
    // with 50 a page skips 100 rows.
    if (!db_.run(rows, QVariantList(values) << pageSize << qint64(qMax(0, page - 1)) * pageSize)) {
        return out;
    }
    while (rows.next()) {
        if (searching) {
            // COUNT(*) OVER () carries the same total of all matches on every returned row.
            out.total = rows.value(8).toLongLong();
        }
        const QString drone =
            (rows.value(3).toString() + QLatin1Char(' ') + rows.value(4).toString()).trimmed();
        out.entries.append({rows.value(0).toLongLong(), rows.value(1).toString(),
                            rows.value(2).toString(), drone, rows.value(5).toString(),
                            rows.value(6).toString(), numberOf(rows.value(7))});
    }
    // A page past the last match still says how many there are.
    if (searching && out.entries.isEmpty() && page > 1 && db_.run(count, values) && count.next()) {
        out.total = count.value(0).toLongLong();
    }
    return out;
}

// Only rows of kind 'certificate' are found, so a logbook's id gives nullopt like an unknown one.
std::optional<CertificateRecord> CertificateStore::certificate(qint64 id) {
    QSqlQuery query = db_.prepare(QStringLiteral(
        "SELECT c.server_name, b.name, c.uploaded, c.problem, c.customer, c.drone_make,"
        " c.drone_model, c.serial, c.test_date, c.operator, c.max_thrust, c.payload,"
        " c.energy_wh, c.duration, c.samples FROM certificates c"
        " JOIN benches b ON b.id = c.bench_id WHERE c.id = ? AND c.kind = 'certificate'"));
    if (!db_.run(query, {id}) || !query.next()) {
        return std::nullopt;
    }
    auto text = [&query](int column) { return query.value(column).toString(); };
    // The fields of CertificateFacts are filled by position from columns 4 to 14; a change to the
    // SELECT order must be made here too.
    return CertificateRecord{id,
                             text(0),
                             text(1),
                             text(2),
                             text(3),
                             CertificateFacts{text(4), text(5), text(6), text(7), text(8), text(9),
                                              numberOf(query.value(10)), numberOf(query.value(11)),
                                              text(12), text(13), query.value(14).toInt()}};
}

// Sorted by kind, then name; a failed query gives the same empty list as a certificate without
// files.
QList<StoredFile> CertificateStore::files(qint64 certificateId) {
    QList<StoredFile> out;
    QSqlQuery query =
        db_.prepare(QStringLiteral("SELECT id, name, kind, size, sha256, problem FROM files"
                                   " WHERE certificate_id = ? ORDER BY kind, name"));
    if (db_.run(query, {certificateId})) {
        while (query.next()) {
            out.append({query.value(0).toLongLong(), query.value(1).toString(),
                        query.value(2).toString(), query.value(3).toLongLong(),
                        query.value(4).toString(), query.value(5).toString()});
        }
    }
    return out;
}

// The file must belong to the given certificate, so a valid file id under another certificate
// gives nullopt.
std::optional<QByteArray> CertificateStore::content(qint64 certificateId, qint64 fileId) {
    QSqlQuery query = db_.prepare(
        QStringLiteral("SELECT content FROM files WHERE id = ? AND certificate_id = ?"));
    if (!db_.run(query, {fileId, certificateId}) || !query.next()) {
        return std::nullopt;
    }
    return query.value(0).toByteArray();
}

}  // namespace velmora::labserver
