#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>

#include "core/grids.h"
#include "core/interfaces.h"

namespace velmora::cert {

// The photos of a certificate: up to ten names with their sizes in K in the
// grid ListaFoto, the pictures themselves in the certificates folder, and the
// preview of the last one shown. Only plain names of that folder are shown,
// compressed or sent.
class PhotoList : public QObject {
    Q_OBJECT
  public:
    static constexpr int kRows = 10;
    static constexpr int kDefaultQuality = -1;  // the JPEG writer's own (75)
    static constexpr int kCompressedQuality = 8;

    PhotoList(core::Grids& grids, core::Prompts& prompts, std::function<QString()> folder,
              QObject* parent = nullptr);

    // "Visualizza" and a double click on the list.
    void MenuItem19Click(int row);
    // "Carica file": a picture chosen by the operator, copied into the folder
    // as JPEG, in the first free row.
    void MenuItem23Click();
    // "Comprimi": the selected photo (or, on a free row, one chosen by the
    // operator) saved again as a small JPEG.
    void MenuItem26Click(int row);
    // "Cancella": the row emptied; the file stays.
    void MenuItem24Click(int row);
    // A click on the preview: every listed photo in turn, the last one stays.
    void Image4Click();
    // Start-up: the first photo, when its file is there.
    void showFirst();
    void clearPreview();
    // Called when the list changed: an emptied list takes the preview along
    // (a new job, the clearing before a load).
    void followList();

    // The file of a listed name, or empty when the name is not a plain name.
    QString pathOf(const QString& name) const;
    const QImage& preview() const { return preview_; }
    const QString& previewPath() const { return previewPath_; }

  signals:
    void previewChanged();

  private:
    core::TextGrid& list() const;
    int firstFreeRow() const;
    QString folder() const;
    // The picture of a file, or a null image after a message.
    QImage readPicture(const QString& path);
    // The folder's file for a name, or empty after a message.
    QString targetOf(const QString& name);
    void setPreview(QImage image, const QString& path);
    bool show(const QString& path);
    // Writes the picture as JPEG under the folder; false after a message.
    bool saveJpeg(const QImage& image, const QString& path, int quality);
    // Asks before a different file of the same name is replaced.
    bool mayReplace(const QString& source, const QString& target);

    core::Grids& grids_;
    core::Prompts& prompts_;
    std::function<QString()> folder_;
    QImage preview_;
    QString previewPath_;
};

}  // namespace velmora::cert
