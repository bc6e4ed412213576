#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "server/serverclient.h"

namespace velmora::server {

// The upload of one saved certificate: the summary, the table and the photos
// below 900 K, one after the other under one server name, each reported on
// the waiting panel with the server's answer. Nothing waits: each file goes
// when the previous one has been answered, and `finished` runs at the end.
class CertificateUpload : public QObject {
    Q_OBJECT
  public:
    static constexpr int kLargestPhotoK = 900;
    static constexpr int kPhotoRows = 10;
    struct Job {
        // "S…" for a plain save, "C…" for a certificate request.
        QString serverName;
        QString summaryPath;
        QString tablePath;
        // The paths of the photo list's rows 0 to 9; an empty or missing one
        // is skipped.
        QStringList photoPaths;
    };
    using Notice = std::function<void(int, const QString&, const QString&, int)>;

    CertificateUpload(ServerClient& client, Credentials credentials, Job job, Notice notice,
                      QObject* parent = nullptr);
    // Starts the uploads; finished is emitted after the last answer.
    void start();
    // The server's answers in the order of the files sent.
    const QList<int>& results() const { return results_; }

  signals:
    void finished();

  private:
    void sendPhoto(int row);
    QString answer(int result) const;

    ServerClient& client_;
    Credentials credentials_;
    Job job_;
    Notice notice_;
    QList<int> results_;
};

}  // namespace velmora::server
