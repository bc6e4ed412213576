// The certifier's pictures on page 1: where they stand, how they are painted,
// and what a missing or unreadable picture does.
#include "report/reportpictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include "render/picturefile.h"
#include "render/reportpainter.h"
#include "reportfixture.h"

namespace velmora::report {
namespace {

// Each test gets its own temporary data folder, which is removed when the test ends, so pictures
// written by one test are never seen by another.
class ReportPicturesTest : public ReportFixture {
  protected:
    // A black picture of the given size in the data folder.
    QString blackPicture(const QString& name, QSize size) const {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::black);
        const QString path = dir.filePath(name);
        // Checking the save makes a failed write show up here, instead of showing up later as a
        // "picture not found" problem.
        EXPECT_TRUE(image.save(path));
        return path;
    }
    ReportDocument withPictures() const {
        ReportDocument d = document();
        // Picture fields are resolved against the temporary folder, so bare names such as
        // "logo.png" point into it.
        d.placePictures(firstPagePictures(fields, dir.path()));
        return d;
    }
    static QList<Operation> pictures(const Page& page) {
        QList<Operation> out;
        for (const Operation& o : page) {
            if (o.kind == Operation::Picture) {
                out.append(o);
            }
        }
        return out;
    }
    QTemporaryDir dir;
};

// Page 1 painted at 100 dpi, where one unit is 1/6 pixel.
QImage painted(const Page& page) {
    constexpr int kDpi = 100;
    // At 100 dpi the page is 827 x 1169 pixels. The units are 1/600 inch (4960 across 8.27 inch),
    // so each pixel covers 6 units.
    QImage image(qRound(8.27 * kDpi), qRound(11.69 * kDpi), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(kDpi / 0.0254));
    image.setDotsPerMeterY(qRound(kDpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    render::paintPage(painter, page);
    return image;
}

// How many pixels of a box (in 1/600 inch) are dark.
int darkPixels(const QImage& image, const QRect& box) {
    int dark = 0;
    // Units are turned into pixels by dividing by 6. Both loops stop short of bottom/6 and
    // right/6, so for example a box from 0 to 1199 counts pixels 0 to 198. A pixel is dark when
    // its grey value is below 128.
    for (int y = box.top() / 6; y < box.bottom() / 6; ++y) {
        for (int x = box.left() / 6; x < box.right() / 6; ++x) {
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    return dark;
}

TEST_F(ReportPicturesTest, APictureFieldNamesAFileInTheDataFolderOrItsOwnPath) {
    const QString folder = dir.path();
    // An empty or blank field names no picture and gives an empty path. A bare name is joined to
    // the folder, a backslash is turned into a slash, and an absolute path is kept as it stands.
    EXPECT_EQ(picturePath(QString(), folder), QString());
    EXPECT_EQ(picturePath(QStringLiteral("  "), folder), QString());
    EXPECT_EQ(picturePath(QStringLiteral("Marchio.jpg"), folder), folder + "/Marchio.jpg");
    EXPECT_EQ(picturePath(QStringLiteral("loghi\\Marchio.jpg"), folder),
              folder + "/loghi/Marchio.jpg");
    EXPECT_EQ(picturePath(QStringLiteral("/srv/logo.png"), folder),
              QStringLiteral("/srv/logo.png"));
}

TEST_F(ReportPicturesTest, TheLogoStandsInTheCertifierBlockAndTheFairPictureBesideTheSignature) {
    fillJob();
    fields.setText(QStringLiteral("tlogo"), QStringLiteral("logo.png"));
    fields.setText(QStringLiteral("timmaginefiera"), QStringLiteral("fair.png"));
    // Placement needs no file on disk. The pictures come logo first, then the fair picture, and
    // each one's at and to corners must give exactly its box.
    const QList<Operation> placed = pictures(withPictures().page(0));
    ASSERT_EQ(placed.size(), 2);
    EXPECT_EQ(placed.at(0).text, dir.filePath(QStringLiteral("logo.png")));
    EXPECT_EQ(QRect(placed.at(0).at, placed.at(0).to), logoBox(kA4Width));
    EXPECT_EQ(placed.at(1).text, dir.filePath(QStringLiteral("fair.png")));
    EXPECT_EQ(QRect(placed.at(1).at, placed.at(1).to), imageBox());
    // Both on the paper, clear of the rules and of the signature's line.
    EXPECT_GT(logoBox(kA4Width).top(), 300 + 14 * 14);
    EXPECT_LT(logoBox(kA4Width).bottom(), 1300);
    EXPECT_LE(logoBox(kA4Width).right(), kA4Width - 200);
    EXPECT_LT(imageBox().right(), 2500);

    // No picture field, no picture.
    fields.setText(QStringLiteral("tlogo"), QString());
    fields.setText(QStringLiteral("timmaginefiera"), QString());
    EXPECT_TRUE(pictures(withPictures().page(0)).isEmpty());
}

TEST_F(ReportPicturesTest, TextsBesideTheLogoEndBeforeIt) {
    fillJob();
    // Eighty wide letters guarantee that the operator's text would reach the logo if nothing
    // limited it.
    fields.setText(QStringLiteral("toperatore"), QString(80, QLatin1Char('W')));
    fields.setText(QStringLiteral("tlogo"), QStringLiteral("logo.png"));
    const QRect box = logoBox(kA4Width);
    for (const Operation& o : withPictures().page(0)) {
        // Only texts from 150 units above the logo down to its bottom are looked at.
        if (o.kind != Operation::Text || o.at.y() > box.bottom() || o.at.y() < box.top() - 150) {
            continue;
        }
        // A text whose at.y() + size * 14 reaches the logo's top must have a width limit that ends
        // left of the logo.
        if (o.at.y() + o.size * 14 >= box.top()) {
            EXPECT_GT(o.maxWidth, 0) << o.text.toStdString();
            EXPECT_LT(o.at.x() + o.maxWidth, box.left()) << o.text.toStdString();
        }
    }
    // The title above keeps its room.
    EXPECT_EQ(withPictures().page(0).at(0).maxWidth, document().page(0).at(0).maxWidth);
}

TEST_F(ReportPicturesTest, APictureIsPaintedInItsBoxWithItsProportions) {
    fillJob();
    blackPicture(QStringLiteral("logo.png"), {400, 100});
    fields.setText(QStringLiteral("tlogo"), QStringLiteral("logo.png"));
    const Page page = withPictures().page(0);
    EXPECT_TRUE(render::pictureProblems(page).isEmpty());
    const QImage image = painted(page);
    const QRect box = logoBox(kA4Width);
    // 4:1 in a box 1100 wide: 1100 x 275 units at the box's top right.
    const QRect drawn(QPoint(box.right() - 1100, box.top()), QSize(1100, 275));
    // Inset by 12 units (2 pixels) on each side, the drawn area is 179 x 41 = 7339 pixels, and at
    // least 90 %, above 6605, must be dark. This shows the picture fills its area.
    EXPECT_GT(darkPixels(image, drawn.adjusted(12, 12, -12, -12)),
              (drawn.width() / 6 - 4) * (drawn.height() / 6 - 4) * 9 / 10);
    // The strip of the box below the picture must stay white, which shows the picture was not
    // stretched to the box's height.
    EXPECT_EQ(darkPixels(image, QRect(box.left(), drawn.bottom() + 12, box.width(),
                                      box.bottom() - drawn.bottom() - 12)),
              0);
}

TEST_F(ReportPicturesTest, AMissingOrUnreadablePicturePrintsNothingAndSaysWhy) {
    fillJob();
    // The fair picture exists but holds no image data, while "Marchio.jpg" is never written. This
    // gives one unreadable picture and one missing picture.
    QFile bad(dir.filePath(QStringLiteral("fair.jpg")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    fields.setText(QStringLiteral("tlogo"), QStringLiteral("Marchio.jpg"));
    fields.setText(QStringLiteral("timmaginefiera"), QStringLiteral("fair.jpg"));
    language.apply(1);
    const Page page = withPictures().page(0);
    const QStringList problems = render::pictureProblems(page);
    // Problems come in placement order, logo first, and give paths with the platform's separators.
    ASSERT_EQ(problems.size(), 2);
    EXPECT_EQ(problems.at(0), QStringLiteral("Picture not found: ") +
                                  QDir::toNativeSeparators(dir.filePath("Marchio.jpg")));
    EXPECT_EQ(problems.at(1), QStringLiteral("Not a readable picture: ") +
                                  QDir::toNativeSeparators(dir.filePath("fair.jpg")));
    const QImage image = painted(page);
    // Other marks may fall inside the logo box, so the count is compared with the page without
    // pictures rather than with zero.
    EXPECT_EQ(darkPixels(image, logoBox(kA4Width)),
              darkPixels(painted(document().page(0)), logoBox(kA4Width)));
    EXPECT_EQ(darkPixels(image, imageBox()), 0);
}

// The command line's report of a short certificate, with the certifier and
// the logo of a data folder: the PDF's images and the program's complaints.
struct CliReport {
    int images = 0;
    QString text;
    QString errors;
};

// Writes a job file, a three-row table and the given configuration into the folder. It then runs
// the program's report command on them with that folder as the data folder, and reads the PDF back
// with pdftotext and pdfimages.
CliReport cliReport(const QString& folder, const QByteArray& configuration) {
    const QDir dir(folder);
    auto write = [&dir](const QString& name, const QByteArray& bytes) {
        // The QFile closes when the lambda returns, so each file is complete before the command
        // runs.
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write(QStringLiteral("job.vmr"), "[Customer]\nCustomerName=Aero Lab\n");
    QByteArray table = "Tabella dati Velmora\nx\nNumero righe: 4\n";
    for (int r = 0; r < 3; ++r) {
        table += QByteArray::number(r) + ".00;55;-9;3;-2;12.1;18.5;228.0;186;42.00;0;DTempo;\n";
    }
    write(QStringLiteral("job.vmt"), table);
    write(QStringLiteral("Velmora.ini"), configuration);
    QProcess cli;
    cli.start(QStringLiteral(VELMORA_CLI_PATH),
              {QStringLiteral("report"), dir.filePath(QStringLiteral("job.vmr")),
               dir.filePath(QStringLiteral("job.pdf")), QStringLiteral("--data-dir"), folder});
    // Waits up to 20 seconds for the report command to finish.
    EXPECT_TRUE(cli.waitForFinished(20000));
    EXPECT_EQ(cli.exitCode(), 0);
    CliReport out;
    out.errors = QString::fromUtf8(cli.readAllStandardError());
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {dir.filePath(QStringLiteral("job.pdf")), QStringLiteral("-")});
    text.waitForFinished(20000);
    out.text = QString::fromUtf8(text.readAllStandardOutput());
    QProcess images;
    images.start(QStringLiteral("pdfimages"),
                 {QStringLiteral("-list"), dir.filePath(QStringLiteral("job.pdf"))});
    images.waitForFinished(20000);
    // Two heading lines, then one line an image.
    out.images = int(QString::fromUtf8(images.readAllStandardOutput())
                         .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                         .size()) -
                 2;
    return out;
}

TEST_F(ReportPicturesTest, TheCommandLinePrintsTheDataFoldersLogoOrSaysItIsMissing) {
    blackPicture(QStringLiteral("Marchio.jpg"), {300, 100});
    const CliReport printed =
        cliReport(dir.path(), "[Operator]\nAzienda=Banco Prove Srl\nImage=\n");
    EXPECT_EQ(printed.images, 1);
    EXPECT_TRUE(printed.text.contains(QStringLiteral("Banco Prove Srl")));
    EXPECT_FALSE(printed.errors.contains(QStringLiteral("Marchio.jpg")))
        << printed.errors.toStdString();

    const CliReport missing =
        cliReport(dir.path(), "[Interface]\nLingua=1\n[Operator]\nLogo=absent.png\nImage=\n");
    EXPECT_EQ(missing.images, 0);
    EXPECT_EQ(missing.errors.count(QStringLiteral("Picture not found")), 1)
        << missing.errors.toStdString();
    EXPECT_TRUE(missing.errors.contains(QStringLiteral("absent.png")));
}

}  // namespace
}  // namespace velmora::report
