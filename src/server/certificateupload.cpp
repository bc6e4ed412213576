/*
 * Sends one certificate's files through ServerClient strictly one after another: the summary, then
 * the table, then each usable photo row in order. Each next send starts from the previous answer's
 * callback. Every answer is appended to results_ and reported through the notice callback with a
 * rising percent. finished is emitted once the photo rows run out.
 */
#include "certificateupload.h"

#include <QFileInfo>

#include "link/conversions.h"

namespace velmora::server {

CertificateUpload::CertificateUpload(ServerClient& client, Credentials credentials, Job job,
                                     Notice notice, QObject* parent)
    : QObject(parent),
      client_(client),
      credentials_(std::move(credentials)),
      job_(std::move(job)),
      notice_(std::move(notice)) {}

QString CertificateUpload::answer(int result) const {
    return tr("Answer from server: ") + QString::number(result);
}

void CertificateUpload::start() {
    notice_(70, tr("Save data on the server"), QString(), 3);
    // The table goes only after the summary's answer arrives, whatever that answer is.
    client_.SendToServer(credentials_, job_.serverName, job_.summaryPath, [this](int summary) {
        results_.append(summary);
        notice_(80, tr("Sent to server summary file"), answer(summary), 1);
        client_.SendToServer(credentials_, job_.serverName, job_.tablePath, [this](int table) {
            results_.append(table);
            notice_(85, tr("Sent to server table file"), answer(table), 3);
            sendPhoto(0);
        });
    });
}

// Sends the first usable photo from row on and returns; its callback resumes at the next row, so
// finished is emitted only after the last row is passed. Row 2 shows at 90 percent as picture 3.
void CertificateUpload::sendPhoto(int row) {
    for (; row < kPhotoRows; ++row) {
        const QString path = job_.photoPaths.value(row);
        if (path.isEmpty() || !QFileInfo(path).isFile()) {
            continue;
        }
        const int sizeK = link::ReadFileSize(path);
        // 900 K or more is skipped, so a photo of exactly 900 K is not sent.
        if (sizeK >= kLargestPhotoK) {
            notice_(88 + row, tr("Picture not sent because too large %1").arg(row + 1),
                    tr("Dimention: %1 Kbyte").arg(sizeK), 5);
            continue;
        }
        client_.SendToServer(credentials_, job_.serverName, path, [this, row](int result) {
            results_.append(result);
            notice_(88 + row, tr("Picture sended %1").arg(row + 1), answer(result), 3);
            sendPhoto(row + 1);
        });
        return;
    }
    emit finished();
}

}  // namespace velmora::server
