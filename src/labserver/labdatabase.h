#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <optional>

namespace velmora::labserver {

// Where the lab's records are kept: one SQLite file in the data folder, or a
// PostgreSQL database named by "postgresql://USER@HOST:PORT/DB".
struct DatabaseAddress {
    QString driver;  // "QSQLITE" or "QPSQL"
    QString file;    // SQLite
    QString host;
    int port = 5432;
    QString user;
    QString name;
    QString password;  // never from the command line: PGPASSWORD or a file
};

// The address for --data DIR and an optional --database URL; the reason
// when the URL is not one the server takes.
std::optional<DatabaseAddress> databaseAddress(const QString& dataFolder, const QString& url,
                                               QString* error);

// One connection to the lab's database, with its schema created and brought
// up to date when opened. Every statement is prepared; values go in as bound
// parameters only. The same statements run on both engines; only the column
// types of the schema differ.
class LabDatabase {
  public:
    static constexpr int kSchemaVersion = 1;

    LabDatabase();
    ~LabDatabase();
    LabDatabase(const LabDatabase&) = delete;
    LabDatabase& operator=(const LabDatabase&) = delete;

    // Opens and migrates; false with the reason.
    bool open(const DatabaseAddress& address, QString* error);
    bool postgres() const { return postgres_; }
    QSqlDatabase& connection() { return db_; }

    // A prepared statement; run() binds the values in order and executes it.
    QSqlQuery prepare(const QString& sql);
    bool run(QSqlQuery& query, const QVariantList& values, QString* error = nullptr);
    // The schema version the database is at (0: none yet).
    int schemaVersion();

    bool begin() { return db_.transaction(); }
    bool commit() { return db_.commit(); }
    void rollback() { db_.rollback(); }

  private:
    bool migrate(QString* error);
    bool execute(const QString& sql, QString* error);

    QString connectionName_;
    QSqlDatabase db_;
    bool postgres_ = false;
};

}  // namespace velmora::labserver
