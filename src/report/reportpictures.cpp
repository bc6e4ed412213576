#include "reportpictures.h"

#include <QDir>

namespace velmora::report {

namespace {

// Texts keep this far from a picture.
constexpr int kPictureGap = 60;
constexpr int kRightMargin = 200;
// A text's height in 1/600 inch per point (a line of 10 pt is about 140).
constexpr int kUnitsPerPointLine = 14;

Operation picture(const QRect& box, const QString& path, Qt::Alignment alignment) {
    Operation o;
    o.kind = Operation::Picture;
    o.at = box.topLeft();
    o.to = box.bottomRight();
    o.text = path;
    o.alignment = alignment;
    return o;
}

// Narrows the texts that start left of the box on its lines.
void keepClear(const QRect& box, Page* page) {
    for (Operation& o : *page) {
        if (o.kind != Operation::Text || o.at.x() >= box.left()) {
            continue;
        }
        const int top = o.at.y();
        const int bottom = top + o.size * kUnitsPerPointLine;
        if (bottom < box.top() || top > box.bottom()) {
            continue;
        }
        const int room = box.left() - kPictureGap - o.at.x();
        o.maxWidth = o.maxWidth > 0 ? qMin(o.maxWidth, room) : room;
    }
}

}  // namespace

QString picturePath(const QString& fieldText, const QString& folder) {
    QString name = fieldText.trimmed();
    if (name.isEmpty()) {
        return {};
    }
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(QDir(folder).absoluteFilePath(name));
}

FirstPagePictures firstPagePictures(const core::FieldStore& fields, const QString& folder) {
    return {picturePath(fields.text(QStringLiteral("tlogo")), folder),
            picturePath(fields.text(QStringLiteral("timmaginefiera")), folder)};
}

QRect logoBox(int pageWidth) {
    // Right of the operator's line, under the title, above the first rule.
    const int right = pageWidth - kRightMargin;
    return QRect(QPoint(right - 1100, 520), QPoint(right, 1250));
}

QRect imageBox() {
    // Left of the signature, under the results.
    return QRect(QPoint(250, 4700), QPoint(2300, 5700));
}

Page pictureOperations(const FirstPagePictures& pictures, int pageWidth, Page* page) {
    Page out;
    if (!pictures.logo.isEmpty()) {
        const QRect box = logoBox(pageWidth);
        out.append(picture(box, pictures.logo, Qt::AlignRight | Qt::AlignTop));
        keepClear(box, page);
    }
    if (!pictures.image.isEmpty()) {
        const QRect box = imageBox();
        out.append(picture(box, pictures.image, Qt::AlignLeft | Qt::AlignBottom));
        keepClear(box, page);
    }
    return out;
}

void ReportDocument::placePictures(const FirstPagePictures& pictures) {
    firstPage_.append(pictureOperations(pictures, pageWidth_, &firstPage_));
    // The texts the pictures narrowed are fitted again, pictures as neighbours.
    if (metrics_) {
        fitToColumns(firstPage_, pageWidth_, *metrics_);
    }
}

}  // namespace velmora::report
