#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

#include "labserver/labdatabase.h"
#include "labserver/loadedcertificate.h"

namespace velmora::labserver {

// What /send.asp answers; the bench shows the number.
namespace upload {
constexpr int kStored = 1;
constexpr int kRefused = 0;    // unknown user or wrong password
constexpr int kBadName = 2;    // a file or server name that is not a plain name
constexpr int kBadData = 3;    // no Base64 data
constexpr int kNotStored = 4;  // the database did not take it
}  // namespace upload

// One file a bench sent.
struct Upload {
    QString account;
    QString address;
    QString serverName;
    QString fileName;
    QByteArray bytes;
};

struct CertificateListEntry {
    qint64 id = 0;
    QString name;
    QString customer;
    QString drone;
    QString bench;
    QString uploaded;
    std::optional<double> maxThrust;
};

struct CertificateRecord {
    qint64 id = 0;
    QString name;
    QString bench;
    QString uploaded;
    QString problem;
    CertificateFacts facts;
};

struct StoredFile {
    qint64 id = 0;
    QString name;
    QString kind;  // summary, table, photo, logbook, other
    qint64 size = 0;
    QString sha256;
    QString problem;
};

// The lab's certificates in the database: every upload in one transaction,
// a summary and a table under one server name one certificate, the list,
// the search and the audit log.
class CertificateStore {
  public:
    static constexpr int kPageSize = 50;

    explicit CertificateStore(LabDatabase& db) : db_(db) {}

    // Stores one file (a summary without its password); the answer for the
    // bench. The same bytes under the same name again change nothing.
    int store(const Upload& given);

    struct ListPage {
        QList<CertificateListEntry> entries;
        qint64 total = 0;
    };
    // Newest first, kPageSize a page (page 1 is the first). q finds the
    // certificates that have, for each of its words, a word beginning so in
    // the customer, drone, serial, bench, operator or name ("acme sn-4"
    // finds customer "Acme Drones" with serial "SN-42"); a q without letters
    // or digits finds none.
    ListPage list(const QString& q, int page, int pageSize = kPageSize);
    std::optional<CertificateRecord> certificate(qint64 id);
    QList<StoredFile> files(qint64 certificateId);
    // A file's bytes; nothing when it is not one of that certificate's.
    std::optional<QByteArray> content(qint64 certificateId, qint64 fileId);
    // The newest summary and table of a certificate (empty when missing).
    std::pair<QByteArray, QByteArray> pair(qint64 certificateId);

    void audit(const QString& event, const QString& account, const QString& address,
               const QString& detail);

    // A name the store takes as a server or file name.
    static bool plainName(const QString& name);
    static QString fileKind(const QString& fileName);
    // A summary without the value of its [Operator] Password key: older
    // bench programs wrote the server password there in clear, and no one
    // browsing the lab's certificates is to read it. Everything else stays
    // byte for byte.
    static QByteArray withoutPassword(const QByteArray& summary);
    // The lower-case words of a text: its runs of letters and digits.
    static QStringList searchWords(const QString& text);
    static constexpr int kMaxSearchWords = 5;

  private:
    std::optional<qint64> benchId(const QString& account, const QString& now);
    std::optional<qint64> certificateId(qint64 bench, const QString& serverName,
                                        const QString& now);
    bool putFile(qint64 certificate, const Upload& upload, const QString& now, bool* same);
    bool refreshFacts(qint64 certificate);
    bool putSearchWords(qint64 certificate, const QStringList& texts);
    std::optional<qint64> singleId(QSqlQuery& query, const QVariantList& values);

    LabDatabase& db_;
};

}  // namespace velmora::labserver
