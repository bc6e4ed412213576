/*
 * Loads report pictures with a size limit and a readable error text, checks a page's pictures
 * before drawing, fits a picture into a box keeping its aspect ratio, and writes an image as a PNG
 * file.
 */
#include "picturefile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include "files/fileaccess.h"

namespace velmora::render {

LoadedPicture PictureFile::load(const QString& path) {
    LoadedPicture out;
    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(path);
    if (!info.exists()) {
        out.problem = tr("Picture not found: %1").arg(shown);
        return out;
    }
    // Directories and files over kMaxBytes are refused before any decoding.
    if (!info.isFile() || info.size() > kMaxBytes) {
        out.problem = tr("Not a readable picture: %1").arg(shown);
        return out;
    }
    QImageReader reader(path);
    // Applies the orientation stored in the image, such as EXIF rotation, so photos come out
    // upright.
    reader.setAutoTransform(true);
    out.image = reader.read();
    if (out.image.isNull()) {
        out.problem = tr("Not a readable picture: %1").arg(shown);
    }
    return out;
}

QStringList pictureProblems(const report::Page& page) {
    QStringList out;
    for (const report::Operation& o : page) {
        if (o.kind == report::Operation::Picture) {
            // Each picture is decoded in full just to check it; problems keep page order.
            const QString problem = PictureFile::load(o.text).problem;
            if (!problem.isEmpty()) {
                out.append(problem);
            }
        }
    }
    return out;
}

QRectF fittedRect(const QSizeF& picture, const QRectF& box, Qt::Alignment alignment) {
    // An empty picture or box gives a null rectangle.
    if (picture.isEmpty() || box.isEmpty()) {
        return {};
    }
    // A 400×200 picture in a 100×100 box becomes 100×50; centred vertically it starts 25 below the
    // top.
    const QSizeF size = picture.scaled(box.size(), Qt::KeepAspectRatio);
    double x = box.left();
    double y = box.top();
    if (alignment & Qt::AlignRight) {
        x = box.right() - size.width();
    } else if (alignment & Qt::AlignHCenter) {
        x = box.left() + (box.width() - size.width()) / 2;
    }
    if (alignment & Qt::AlignBottom) {
        y = box.bottom() - size.height();
    } else if (alignment & Qt::AlignVCenter) {
        y = box.top() + (box.height() - size.height()) / 2;
    }
    return QRectF(QPointF(x, y), size);
}

bool writePng(const QImage& image, const QString& path, QString* error) {
    QByteArray png;
    QBuffer buffer(&png);
    // Encoded in memory first, so a failed encode leaves the target file untouched.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        if (error != nullptr) {
            *error = PictureFile::tr("%1 could not be made into a PNG picture")
                         .arg(QDir::toNativeSeparators(path));
        }
        return false;
    }
    return files::writeWholeFile(path, png, error);
}

}  // namespace velmora::render
