#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QStringList>

#include "report/reportdocument.h"

namespace velmora::render {

// A picture file read for the report or a preview: the image, or why there
// is none ("not found", "not a readable picture", with the file's name).
struct LoadedPicture {
    QImage image;
    QString problem;
};

class PictureFile {
    Q_DECLARE_TR_FUNCTIONS(PictureFile)
  public:
    // Bounded to files a logo can sensibly be: a larger file is refused.
    static constexpr qint64 kMaxBytes = 32 * 1024 * 1024;
    static LoadedPicture load(const QString& path);
};

// Writes the picture as a PNG file, whole or not at all (the old file stays
// when writing fails); false with the reason in *error.
bool writePng(const QImage& image, const QString& path, QString* error);

// What keeps each picture of a page from being printed, one line each.
QStringList pictureProblems(const report::Page& page);

// The picture's rectangle in its box: as large as fits, its proportions kept,
// placed by the alignment.
QRectF fittedRect(const QSizeF& picture, const QRectF& box, Qt::Alignment alignment);

}  // namespace velmora::render
