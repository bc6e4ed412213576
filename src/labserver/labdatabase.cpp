/*
 * Chooses and opens the lab's database and keeps its schema current. databaseAddress() turns the
 * data folder or the database URL into a DatabaseAddress. LabDatabase::open() registers a uniquely
 * named Qt connection with that address, sets engine options and calls migrate(). migrate()
 * creates every table in one transaction when the stored schema version is 0. Statements go
 * through prepare() and run(), which bind values by position and log failures without the values.
 * One schema text serves SQLite and PostgreSQL, its type placeholders swapped for each engine's
 * types at migration.
 */
#include "labdatabase.h"

#include <QDir>
#include <QSqlError>
#include <QUrl>
#include <QUuid>

namespace velmora::labserver {

namespace {

// The schema, one statement a step; ID, BYTES and WORDTEXT stand for the
// engine's types.
const char* const kSchema[] = {
    "CREATE TABLE accounts (id ID, name TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL,"
    " code INTEGER NOT NULL, version INTEGER NOT NULL, created TEXT NOT NULL)",
    "CREATE TABLE benches (id ID, name TEXT NOT NULL UNIQUE, first_seen TEXT NOT NULL,"
    " last_seen TEXT NOT NULL)",
    "CREATE TABLE certificates (id ID, bench_id BIGINT NOT NULL REFERENCES benches(id),"
    " server_name TEXT NOT NULL, kind TEXT NOT NULL, uploaded TEXT NOT NULL,"
    " customer TEXT NOT NULL DEFAULT '', drone_make TEXT NOT NULL DEFAULT '',"
    " drone_model TEXT NOT NULL DEFAULT '', serial TEXT NOT NULL DEFAULT '',"
    " test_date TEXT NOT NULL DEFAULT '', operator TEXT NOT NULL DEFAULT '',"
    " max_thrust DOUBLE PRECISION, payload DOUBLE PRECISION, energy_wh TEXT NOT NULL DEFAULT '',"
    " duration TEXT NOT NULL DEFAULT '', samples INTEGER NOT NULL DEFAULT 0,"
    " problem TEXT NOT NULL DEFAULT '',"
    " UNIQUE (bench_id, server_name))",
    "CREATE INDEX certificates_newest ON certificates (kind, uploaded, id)",
    // The words a certificate is found by, compared byte by byte so that a
    // range finds every word with a given beginning.
    "CREATE TABLE search_words (certificate_id BIGINT NOT NULL REFERENCES certificates(id),"
    " word WORDTEXT NOT NULL, PRIMARY KEY (word, certificate_id))",
    "CREATE TABLE files (id ID, certificate_id BIGINT NOT NULL REFERENCES certificates(id),"
    " name TEXT NOT NULL, kind TEXT NOT NULL, size BIGINT NOT NULL, sha256 TEXT NOT NULL,"
    " content BYTES NOT NULL, problem TEXT NOT NULL DEFAULT '', uploaded TEXT NOT NULL,"
    " UNIQUE (certificate_id, name))",
    "CREATE TABLE audit (id ID, at TEXT NOT NULL, event TEXT NOT NULL, account TEXT NOT NULL,"
    " address TEXT NOT NULL, detail TEXT NOT NULL)",
};

}  // namespace

std::optional<DatabaseAddress> databaseAddress(const QString& dataFolder, const QString& url,
                                               QString* error) {
    DatabaseAddress address;
    // With no URL, the SQLite file in the data folder is used, and the folder is then required.
    if (url.isEmpty()) {
        if (dataFolder.isEmpty()) {
            *error = QStringLiteral("--data DIR or --database URL is needed");
            return std::nullopt;
        }
        address.driver = QStringLiteral("QSQLITE");
        // Example: --data /srv/lab gives /srv/lab/velmora-server.sqlite.
        address.file = QDir(dataFolder).filePath(QStringLiteral("velmora-server.sqlite"));
        return address;
    }
    // StrictMode makes a malformed URL invalid rather than silently corrected.
    const QUrl parsed(url, QUrl::StrictMode);
    const QString scheme = parsed.scheme();
    // A path of at least two characters means a database name follows the slash, so "/" alone is
    // refused.
    if (!parsed.isValid() ||
        (scheme != QLatin1String("postgresql") && scheme != QLatin1String("postgres")) ||
        parsed.host().isEmpty() || parsed.path().size() < 2 || parsed.userName().isEmpty()) {
        *error = QStringLiteral("--database takes postgresql://USER@HOST:PORT/DB");
        return std::nullopt;
    }
    // A password in the URL is refused so that it never sits on the command line; here it is read
    // from PGPASSWORD instead.
    if (!parsed.password().isEmpty()) {
        *error = QStringLiteral(
            "a password in --database is refused: use PGPASSWORD or --password-file");
        return std::nullopt;
    }
    address.driver = QStringLiteral("QPSQL");
    address.host = parsed.host();
    address.port = parsed.port(5432);
    address.user = parsed.userName();
    address.name = parsed.path().mid(1);
    // An unset PGPASSWORD gives an empty password.
    address.password = qEnvironmentVariable("PGPASSWORD");
    return address;
}

// A random name per instance keeps each object's Qt connection apart, so several can be open at
// once without one replacing another in Qt's connection registry.
LabDatabase::LabDatabase()
    : connectionName_(QStringLiteral("lab-") + QUuid::createUuid().toString(QUuid::Id128)) {}

// removeDatabase expects no QSqlDatabase object to still refer to the connection, so db_ is closed
// and reset first.
LabDatabase::~LabDatabase() {
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
}

bool LabDatabase::open(const DatabaseAddress& address, QString* error) {
    db_ = QSqlDatabase::addDatabase(address.driver, connectionName_);
    postgres_ = address.driver == QLatin1String("QPSQL");
    // addDatabase gives an invalid handle when the driver plugin cannot be loaded.
    if (!db_.isValid()) {
        *error = QStringLiteral("the Qt SQL driver %1 is not installed").arg(address.driver);
        return false;
    }
    if (postgres_) {
        db_.setHostName(address.host);
        db_.setPort(address.port);
        db_.setUserName(address.user);
        db_.setDatabaseName(address.name);
        db_.setPassword(address.password);
        // A server that does not answer makes the open fail after ten seconds instead of hanging.
        db_.setConnectOptions(QStringLiteral("connect_timeout=10"));
    } else {
        db_.setDatabaseName(address.file);
        // A locked SQLite file is retried for up to five seconds before a statement fails.
        db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    }
    if (!db_.open()) {
        *error = QStringLiteral("cannot open the database: ") + db_.lastError().text();
        return false;
    }
    if (!postgres_) {
        execute(QStringLiteral("PRAGMA foreign_keys = ON"), nullptr);
        execute(QStringLiteral("PRAGMA journal_mode = WAL"), nullptr);
    }
    // Every open migrates. On an up-to-date database that is only the version check.
    return migrate(error);
}

bool LabDatabase::execute(const QString& sql, QString* error) {
    QSqlQuery query(db_);
    if (!query.exec(sql)) {
        if (error) {
            *error = query.lastError().text();
        }
        return false;
    }
    return true;
}

QSqlQuery LabDatabase::prepare(const QString& sql) {
    QSqlQuery query(db_);
    // Forward-only: rows are read once and in order, so the driver need not keep earlier rows.
    query.setForwardOnly(true);
    query.prepare(sql);
    return query;
}

bool LabDatabase::run(QSqlQuery& query, const QVariantList& values, QString* error) {
    for (int i = 0; i < values.size(); ++i) {
        // An empty text is stored as one, never as NULL.
        const QVariant& value = values.at(i);
        // A null QString would bind as SQL NULL and break the schema's NOT NULL text columns, so
        // it is bound as an empty string. A null value of any other type is bound as it is.
        const bool nullText = value.typeId() == QMetaType::QString && value.toString().isNull();
        query.bindValue(i, nullText ? QVariant(QStringLiteral("")) : value);
    }
    if (!query.exec()) {
        // The statement and the engine's reason, never the values.
        qWarning("velmora-server: %s: %s", qPrintable(query.lastQuery().left(80)),
                 qPrintable(query.lastError().text()));
        if (error) {
            *error = query.lastError().text();
        }
        return false;
    }
    return true;
}

int LabDatabase::schemaVersion() {
    // A database without a schema_version table counts as empty, which sends migrate() into
    // creating everything.
    if (!db_.tables().contains(QStringLiteral("schema_version"))) {
        return 0;
    }
    QSqlQuery query = prepare(QStringLiteral("SELECT MAX(version) FROM schema_version"));
    // A failed query, or an empty table whose MAX is NULL, also reads as 0.
    return run(query, {}) && query.next() ? query.value(0).toInt() : 0;
}

bool LabDatabase::migrate(QString* error) {
    const int version = schemaVersion();
    // A schema newer than this build knows is refused rather than opened.
    if (version > kSchemaVersion) {
        *error = QStringLiteral("the database has schema version %1; this server knows up to %2")
                     .arg(version)
                     .arg(kSchemaVersion);
        return false;
    }
    if (version == kSchemaVersion) {
        return true;
    }
    // The placeholders are filled per engine: ID becomes an auto-increment primary key, BYTES a
    // binary column, and WORDTEXT a text compared by byte value.
    const QString id = postgres_ ? QStringLiteral("BIGSERIAL PRIMARY KEY")
                                 : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    const QString bytes = postgres_ ? QStringLiteral("BYTEA") : QStringLiteral("BLOB");
    // All tables and the version stamp go in one transaction, so a failure leaves no half-made
    // schema behind.
    if (!begin()) {
        *error = db_.lastError().text();
        return false;
    }
    QString problem;
    bool ok =
        execute(QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)"), &problem);
    for (const char* statement : kSchema) {
        QString sql = QString::fromLatin1(statement);
        // The pattern includes the leading space and the comma, so only the id column's ID is
        // replaced and not, for example, the ID inside bench_id BIGINT.
        sql.replace(QStringLiteral(" ID,"), QLatin1Char(' ') + id + QLatin1Char(','));
        sql.replace(QStringLiteral("BYTES"), bytes);
        sql.replace(QStringLiteral("WORDTEXT"),
                    postgres_ ? QStringLiteral("TEXT COLLATE \"C\"") : QStringLiteral("TEXT"));
        // After the first failure ok stays false and no later statement runs, so problem keeps the
        // first reason.
        ok = ok && execute(sql, &problem);
    }
    QSqlQuery stamp = prepare(QStringLiteral("INSERT INTO schema_version (version) VALUES (?)"));
    ok = ok && run(stamp, {kSchemaVersion}, &problem);
    // A failed commit also rolls back and reports failure.
    if (!ok || !commit()) {
        rollback();
        *error = QStringLiteral("cannot create the schema: ") + problem;
        return false;
    }
    return true;
}

}  // namespace velmora::labserver
