/*
 * Manages up to kRows photo entries in the ListaFoto grid, with a file name in column 0 and the
 * file's size in column 1. The pictures live in a folder supplied by a callback, and one preview
 * image is kept. The menu handlers read or pick a file and check its name through
 * plainNameProblem. They re-encode the picture as JPEG into the folder through QSaveFile, then
 * fill the row and set the preview, which emits previewChanged. Failures are reported through
 * Prompts, and a handler leaves the grid untouched when a step before the write fails.
 */
#include "photolist.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include "cert/certnames.h"
#include "link/conversions.h"

namespace velmora::cert {

namespace {
const QString kList = QStringLiteral("ListaFoto");
}

PhotoList::PhotoList(core::Grids& grids, core::Prompts& prompts, std::function<QString()> folder,
                     QObject* parent)
    : QObject(parent), grids_(grids), prompts_(prompts), folder_(std::move(folder)) {}

core::TextGrid& PhotoList::list() const {
    return grids_[kList];
}

// The callback is asked on every call, so a changed folder applies to the next action; native
// separators become forward slashes.
QString PhotoList::folder() const {
    return QDir::fromNativeSeparators(folder_());
}

// Any problem reported for the name gives an empty path, which the callers treat as an unusable
// name.
QString PhotoList::pathOf(const QString& name) const {
    return plainNameProblem(name).isEmpty() ? QDir(folder()).filePath(name) : QString();
}

// A row is free when its name cell is empty, and -1 means all ten rows are taken. The scan starts
// at row 0, so a gap left by MenuItem24Click is filled before any later row.
int PhotoList::firstFreeRow() const {
    for (int row = 0; row < kRows; ++row) {
        if (list().cell(0, row).isEmpty()) {
            return row;
        }
    }
    return -1;
}

QImage PhotoList::readPicture(const QString& path) {
    QImageReader reader(path);
    // Applies the file's orientation metadata, so the stored JPEG and the preview appear upright.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) {
        prompts_.message(tr("%1 is not a picture that can be read: %2")
                             .arg(QFileInfo(path).fileName(), reader.errorString()));
    }
    return image;
}

QString PhotoList::targetOf(const QString& name) {
    const QString path = pathOf(name);
    if (path.isEmpty()) {
        prompts_.message(
            tr("The photo name %1 cannot be used: %2").arg(name, plainNameProblem(name)));
    }
    return path;
}

void PhotoList::setPreview(QImage image, const QString& path) {
    preview_ = std::move(image);
    previewPath_ = path;
    emit previewChanged();
}

bool PhotoList::show(const QString& path) {
    QImage image = readPicture(path);
    if (image.isNull()) {
        return false;
    }
    setPreview(std::move(image), path);
    return true;
}

void PhotoList::clearPreview() {
    preview_ = QImage();
    previewPath_.clear();
    emit previewChanged();
}

void PhotoList::followList() {
    // Acts only when a preview is showing and row 0 is empty. Any later name keeps the preview, so
    // only a wholly empty list clears it.
    if (!previewPath_.isEmpty() && firstFreeRow() == 0) {
        for (int row = 1; row < kRows; ++row) {
            if (!list().cell(0, row).isEmpty()) {
                return;
            }
        }
        clearPreview();
    }
}

void PhotoList::MenuItem19Click(int row) {
    const QString name = list().cell(0, row);
    if (name.isEmpty()) {
        prompts_.message(tr("Select the file to view"));
        return;
    }
    const QString path = pathOf(name);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        prompts_.message(tr("File not found"));
        return;
    }
    // The size cell is refreshed only when the picture could be read.
    if (show(path)) {
        list().setCell(1, row, QString::number(link::ReadFileSize(path)));
    }
}

bool PhotoList::saveJpeg(const QImage& image, const QString& path, int quality) {
    // Creates the folder if it is missing. QSaveFile writes a temporary and commit puts it in
    // place, so a failed write leaves an existing file as it was.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    QString error;
    if (file.open(QIODevice::WriteOnly)) {
        QImageWriter writer(&file, "jpeg");
        writer.setQuality(quality);
        if (writer.write(image)) {
            if (file.commit()) {
                return true;
            }
            error = file.errorString();
        } else {
            error = writer.errorString();
            // Makes the QSaveFile discard its temporary, so a partial image never takes the
            // target's name.
            file.cancelWriting();
        }
    } else {
        error = file.errorString();
    }
    prompts_.message(tr("The photo %1 could not be written: %2").arg(path, error));
    return false;
}

bool PhotoList::mayReplace(const QString& source, const QString& target) {
    const QFileInfo existing(target);
    // When the canonical paths match, the source is the target itself (a listed photo compressed
    // in place), so no question is asked.
    if (!existing.exists() ||
        existing.canonicalFilePath() == QFileInfo(source).canonicalFilePath()) {
        return true;
    }
    return prompts_.askYesNo(tr("Photo name already used"),
                             tr("The certificates folder already holds another %1. Replace it?")
                                 .arg(existing.fileName()));
}

void PhotoList::MenuItem23Click() {
    const int row = firstFreeRow();
    if (row < 0) {
        prompts_.message(tr("Maximum 10 picture for any test"));
        return;
    }
    const auto chosen = prompts_.openFileNameIn(tr("Load file"), folder(),
                                                tr("Drone photos (*.jpg);;All files (*)"));
    if (!chosen) {
        return;
    }
    const QString name = QFileInfo(*chosen).fileName();
    const QString target = targetOf(name);
    if (target.isEmpty()) {
        return;
    }
    // The picture is re-encoded as JPEG under the source's own file name.
    QImage image = readPicture(*chosen);
    if (image.isNull() || !mayReplace(*chosen, target) ||
        !saveJpeg(image, target, kDefaultQuality)) {
        return;
    }
    // The row is filled only after the file is written, so a cancelled or failed step leaves the
    // row free.
    list().setCell(0, row, name);
    list().setCell(1, row, QString::number(link::ReadFileSize(target)));
    setPreview(std::move(image), target);
}

void PhotoList::MenuItem26Click(int row) {
    QString source;
    // A listed row is compressed in its own row. An empty row instead takes a chosen file into the
    // first free row, which may not be the clicked one.
    int target = row;
    const QString listed = list().cell(0, row);
    if (!listed.isEmpty()) {
        source = targetOf(listed);
        if (source.isEmpty()) {
            return;
        }
    } else {
        target = firstFreeRow();
        if (target < 0) {
            prompts_.message(tr("Maximum 10 picture for any test"));
            return;
        }
        const auto chosen = prompts_.openFileNameIn(tr("Compress"), folder(),
                                                    tr("Drone photos (*.jpg);;All files (*)"));
        if (!chosen) {
            return;
        }
        source = *chosen;
    }
    if (!QFileInfo(source).isFile()) {
        prompts_.message(tr("File not found"));
        return;
    }
    // For a listed row this name is the listed one, so output equals source and mayReplace asks
    // nothing.
    const QString name = QFileInfo(source).fileName();
    const QString output = targetOf(name);
    if (output.isEmpty()) {
        return;
    }
    const QImage image = readPicture(source);
    if (image.isNull() || !mayReplace(source, output) ||
        !saveJpeg(image, output, kCompressedQuality)) {
        return;
    }
    list().setCell(0, target, name);
    list().setCell(1, target, QString::number(link::ReadFileSize(output)));
    // Re-reads the written file, so the preview shows the compressed result.
    show(output);
}

void PhotoList::MenuItem24Click(int row) {
    // Rows out of range and empty rows are ignored.
    if (row >= 0 && row < kRows && !list().cell(0, row).isEmpty()) {
        list().setCell(0, row, QString());
        list().setCell(1, row, QString());
    }
}

void PhotoList::Image4Click() {
    // Each readable photo replaces the preview in turn, emitting previewChanged each time.
    // Unreadable files are skipped without a message.
    for (int row = 0; row < kRows; ++row) {
        const QString path = pathOf(list().cell(0, row));
        if (!path.isEmpty() && QFileInfo(path).isFile()) {
            QImage image(path);
            if (!image.isNull()) {
                setPreview(std::move(image), path);
            }
        }
    }
}

void PhotoList::showFirst() {
    // Only row 0 is looked at; a missing or unreadable file leaves the preview as it was, without
    // a message.
    const QString path = pathOf(list().cell(0, 0));
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        QImage image(path);
        if (!image.isNull()) {
            setPreview(std::move(image), path);
        }
    }
}

}  // namespace velmora::cert
