/*
 * Tests the photo list commands of PhotoList against the ListaFoto grid, where column 0 holds a
 * file name in the certificate folder and column 1 that file's size. Each test fills rows, queues
 * the operator's answers in prompts (files to pick, yes/no replies), calls one menu handler, then
 * checks the grid, the folder's files, the preview and the messages shown. makeJpeg writes real
 * JPEGs, so load, replace and compress work on pictures that decode. outside() places source files
 * under the temporary dir's camera subfolder, apart from inFolder().
 */
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>

#include "certfixture.h"
#include "link/conversions.h"

namespace velmora::cert {
namespace {

class PhotoTest : public CertFixture {
  protected:
    // A real JPEG of grainy content, large at full quality.
    static void makeJpeg(const QString& path, int width = 800, int height = 600) {
        QImage image(width, height, QImage::Format_RGB32);
        // The fixed seed makes the same noise on every run. The random blue channel keeps the
        // picture hard to compress, so a quality-100 save is large enough for the fourfold shrink
        // expected further down.
        QRandomGenerator random(42);
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                // Taking x and y modulo 256 keeps red and green within 0..255 for images wider or
                // taller than 256.
                line[x] = qRgb(x % 256, y % 256, int(random.bounded(256)));
            }
        }
        // The folder is made first because QImage::save does not create missing folders.
        QDir().mkpath(QFileInfo(path).absolutePath());
        // An ASSERT inside a void helper returns from makeJpeg only; the test itself goes on
        // running.
        ASSERT_TRUE(image.save(path, "JPEG", 100));
    }
    core::TextGrid& list() { return grids[QStringLiteral("ListaFoto")]; }
    PhotoList& photos() { return certificates.photos(); }
    QString outside(const QString& name) const {
        return dir.filePath(QStringLiteral("camera/") + name);
    }
};

TEST_F(PhotoTest, LoadCopiesThePictureIntoTheFirstFreeRow) {
    // Rows 0..3 are filled, then row 2 is emptied, so the first free row is 2 and not 4.
    for (int r = 0; r < 4; ++r) {
        list().setCell(0, r, QStringLiteral("p%1.jpg").arg(r));
    }
    photos().MenuItem24Click(2);
    makeJpeg(outside("drone.jpg"));
    prompts.files.enqueue(outside("drone.jpg"));
    photos().MenuItem23Click();
    EXPECT_EQ(list().cell(0, 2), QStringLiteral("drone.jpg"));
    EXPECT_EQ(QImageReader(inFolder("drone.jpg")).format(), QByteArray("jpeg"));
    // Column 1 holds the copied file's size in bytes as a decimal string.
    EXPECT_EQ(list().cell(1, 2), QString::number(link::ReadFileSize(inFolder("drone.jpg"))));
    EXPECT_EQ(photos().previewPath(), inFolder("drone.jpg"));
    EXPECT_EQ(photos().preview().size(), QSize(800, 600));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

// With all ten rows taken, the load refuses before asking for a file.
TEST_F(PhotoTest, TenPhotosAreTheLimit) {
    for (int r = 0; r < 10; ++r) {
        list().setCell(0, r, QStringLiteral("p%1.jpg").arg(r));
    }
    prompts.files.enqueue(outside("drone.jpg"));
    photos().MenuItem23Click();
    EXPECT_EQ(prompts.messages, QStringList{QStringLiteral("Maximum 10 picture for any test")});
    // The queued file is still waiting, which shows that no file dialog was opened.
    EXPECT_EQ(prompts.files.size(), 1);
    EXPECT_EQ(list().cell(0, 9), QStringLiteral("p9.jpg"));
}

TEST_F(PhotoTest, AFileThatIsNotAPictureLeavesTheListAlone) {
    // The content is text under a .jpg name, so the picture is rejected by what it holds, not by
    // its extension.
    write(outside("notes.jpg"), "not a picture at all");
    prompts.files.enqueue(outside("notes.jpg"));
    photos().MenuItem23Click();
    EXPECT_EQ(list().cell(0, 0), QString());
    EXPECT_FALSE(QFileInfo::exists(inFolder("notes.jpg")));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages.at(0).startsWith("notes.jpg is not a picture"));
}

// The folder already has a 200x100 drone.jpg and the camera an 800x600 one of the same name. The
// first "no" leaves the bytes and the list alone, and the "yes" copies the new picture over the
// old one.
TEST_F(PhotoTest, ADifferentPhotoOfTheSameNameIsReplacedOnlyAfterYes) {
    makeJpeg(inFolder("drone.jpg"), 200, 100);
    const QByteArray before = contents(inFolder("drone.jpg"));
    makeJpeg(outside("drone.jpg"));
    prompts.files.enqueue(outside("drone.jpg"));
    prompts.yesNo.enqueue(false);
    photos().MenuItem23Click();
    EXPECT_EQ(prompts.questions.size(), 1);
    EXPECT_EQ(contents(inFolder("drone.jpg")), before);
    EXPECT_EQ(list().cell(0, 0), QString());

    prompts.files.enqueue(outside("drone.jpg"));
    prompts.yesNo.enqueue(true);
    photos().MenuItem23Click();
    EXPECT_EQ(QImage(inFolder("drone.jpg")).size(), QSize(800, 600));
    EXPECT_EQ(list().cell(0, 0), QStringLiteral("drone.jpg"));

    // The folder's own file chosen again is simply rewritten.
    prompts.files.enqueue(inFolder("drone.jpg"));
    photos().MenuItem23Click();
    // Choosing the folder's own file asks no question, so the count stays at 2, and the file goes
    // into the next free row, 1.
    EXPECT_EQ(prompts.questions.size(), 2);
    EXPECT_EQ(list().cell(0, 1), QStringLiteral("drone.jpg"));
}

TEST_F(PhotoTest, CompressShrinksTheSelectedPhoto) {
    // A 1600x1200 grainy picture at quality 100, so compressing can shrink it a lot without
    // changing its size in pixels.
    makeJpeg(inFolder("big.jpg"), 1600, 1200);
    const int before = link::ReadFileSize(inFolder("big.jpg"));
    list().setCell(0, 1, QStringLiteral("big.jpg"));
    list().setCell(1, 1, QString::number(before));
    photos().MenuItem26Click(1);
    const int after = link::ReadFileSize(inFolder("big.jpg"));
    // The file must drop below a quarter of its size: 2,000,000 bytes before means under 500,000
    // after.
    EXPECT_LT(after * 4, before);
    EXPECT_EQ(list().cell(1, 1), QString::number(after));
    EXPECT_EQ(QImage(inFolder("big.jpg")).size(), QSize(1600, 1200));
    EXPECT_EQ(photos().previewPath(), inFolder("big.jpg"));
    EXPECT_TRUE(prompts.messages.isEmpty());

    // A free row: the operator picks the photo; it lands in the first free row.
    makeJpeg(outside("other.jpg"));
    prompts.files.enqueue(outside("other.jpg"));
    // Row 5 has no file, so the command asks for one and places it in the first free row, 0, not
    // in row 5.
    photos().MenuItem26Click(5);
    EXPECT_EQ(list().cell(0, 0), QStringLiteral("other.jpg"));
    EXPECT_TRUE(QFileInfo::exists(inFolder("other.jpg")));
}

TEST_F(PhotoTest, ViewShowsOnlyPlainNamesOfTheFolder) {
    makeJpeg(inFolder("drone.jpg"), 200, 100);
    makeJpeg(dir.filePath("outside.jpg"), 200, 100);
    list().setCell(0, 0, QStringLiteral("drone.jpg"));
    // A name that leaves the folder is treated like a missing file.
    list().setCell(0, 1, QStringLiteral("../outside.jpg"));
    list().setCell(0, 2, QStringLiteral("gone.jpg"));
    photos().MenuItem19Click(0);
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(photos().previewPath(), inFolder("drone.jpg"));
    EXPECT_EQ(list().cell(1, 0), QString::number(link::ReadFileSize(inFolder("drone.jpg"))));
    photos().MenuItem19Click(1);
    photos().MenuItem19Click(2);
    photos().MenuItem19Click(3);
    // Rows 1 and 2 give "File not found" and the empty row 3 gives "Select the file to view"; the
    // preview stays on the last photo shown.
    EXPECT_EQ(prompts.messages,
              (QStringList{"File not found", "File not found", "Select the file to view"}));
    EXPECT_EQ(photos().previewPath(), inFolder("drone.jpg"));
    photos().MenuItem26Click(1);  // never compressed either
    // Compressing the out-of-folder row adds a fourth message and leaves that file alone.
    EXPECT_EQ(prompts.messages.size(), 4);
}

TEST_F(PhotoTest, AnEmptiedListTakesThePreviewAlong) {
    makeJpeg(inFolder("a.jpg"), 200, 100);
    makeJpeg(inFolder("b.jpg"), 200, 100);
    list().setCell(0, 0, QStringLiteral("a.jpg"));
    list().setCell(0, 1, QStringLiteral("b.jpg"));
    photos().Image4Click();
    EXPECT_EQ(photos().previewPath(), inFolder("b.jpg"));  // the last one stays
    list().setCell(0, 0, QString());
    // followList is called by hand after each edit; the preview only empties once no row names a
    // file.
    photos().followList();
    EXPECT_EQ(photos().previewPath(), inFolder("b.jpg"));
    list().setCell(0, 1, QString());
    photos().followList();
    EXPECT_TRUE(photos().preview().isNull());
}

TEST_F(PhotoTest, RemoveEmptiesTheRowAndKeepsTheFile) {
    makeJpeg(inFolder("drone.jpg"), 200, 100);
    list().setCell(0, 0, QStringLiteral("drone.jpg"));
    list().setCell(1, 0, QStringLiteral("3"));
    photos().MenuItem24Click(0);
    // Removing an empty row (4) changes nothing; row 0 loses both its name and its size, while the
    // file stays on disk.
    photos().MenuItem24Click(4);
    EXPECT_EQ(list().cell(0, 0), QString());
    EXPECT_EQ(list().cell(1, 0), QString());
    EXPECT_TRUE(QFileInfo::exists(inFolder("drone.jpg")));
}

}  // namespace
}  // namespace velmora::cert
