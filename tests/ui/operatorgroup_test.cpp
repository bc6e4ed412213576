// The settings' "Operatore" group: its fields bound and kept in Velmora.ini,
// the window caption they make, and the two pictures chosen with a dialog.
#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include "files/inifile.h"
#include "windowfixture.h"

namespace velmora::ui {
namespace {

// Each field of section Operator kept on the tab, with a value to type.
const struct {
    // Entry name inside section Operator of the ini file.
    const char* key;
    // Object name of the QLineEdit, also used as the name in the field store.
    const char* field;
    // UTF-8 text that type() feeds in key by key.
    const char* typed;
} kOperatorFields[] = {
    {"Operatore", "toperatore", "Lucia Ferri"},
    {"Azienda", "tnomecertificatore", "Banco Prove Srl"},
    {"Indirizzo", "Tindirizzocertificatore", "Via Roma 1, Pavia"},
    {"Cap", "tcapcertificatore", "27100"},
    {"Telefono", "Ttelefonocertificatore", "0382 1234"},
    {"Mail", "TMailCertificatore", "prove@banco.it"},
    {"Logo", "tlogo", "loghi/Marchio.png"},
    {"Image", "timmaginefiera", "Fiera.png"},
};

// Every lookup goes through the group box GruppoOperatore, so a field placed outside that group is
// not found.
class OperatorGroupTest : public testing::WindowFixture {
  protected:
    QGroupBox* group() const { return window->findChild<QGroupBox*>("GruppoOperatore"); }
    QLineEdit* edit(const char* name) const { return group()->findChild<QLineEdit*>(name); }
    QLabel* label(const QString& name) const { return group()->findChild<QLabel*>(name); }
    // Clears the edit, types the text, then emits editingFinished by hand. Synthetic key clicks
    // neither press Return nor move focus, so the edit would never finish otherwise. An empty text
    // simply leaves the field emptied and finished.
    void type(const char* name, const QString& text) {
        QLineEdit* e = edit(name);
        e->clear();
        QTest::keyClicks(e, text);
        emit e->editingFinished();
    }
    // Writes a dark blue image of the given size under the temporary folder, creating parent
    // folders first, in the format that QImage::save picks from the suffix. Returns the full path.
    QString picture(const QString& relative, QSize size = {80, 40}) const {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        EXPECT_TRUE(image.save(path));
        return path;
    }
};

TEST_F(OperatorGroupTest, EveryOperatorFieldIsOnTheSettingsTabAndBound) {
    ASSERT_NE(group(), nullptr);
    EXPECT_EQ(group()->title(), QStringLiteral("Operatore"));
    EXPECT_NE(window->findChild<QWidget*>("TabSetting")->findChild<QGroupBox*>("GruppoOperatore"),
              nullptr);
    // Each binding is checked both ways: typing must reach the field store, and setting the store
    // to 'x' must reach the edit.
    for (const auto& f : kOperatorFields) {
        QLineEdit* e = edit(f.field);
        ASSERT_NE(e, nullptr) << f.field;
        type(f.field, QString::fromUtf8(f.typed));
        EXPECT_EQ(app.fields().text(QLatin1String(f.field)), QString::fromUtf8(f.typed));
        app.fields().setText(QLatin1String(f.field), QStringLiteral("x"));
        EXPECT_EQ(e->text(), QStringLiteral("x")) << f.field;
    }
    // The login stays in the server group.
    EXPECT_EQ(edit("User"), nullptr);
    EXPECT_EQ(edit("passw"), nullptr);
}

TEST_F(OperatorGroupTest, TheFieldsAreSavedInSectionOperatorAndReadBack) {
    for (const auto& f : kOperatorFields) {
        type(f.field, QString::fromUtf8(f.typed));
    }
    const QString ini = dir.filePath(QStringLiteral("Velmora.ini"));
    // The save must return exactly 0.
    ASSERT_EQ(app.config().SalvaDati(ini), 0);
    files::IniFile saved;
    ASSERT_TRUE(saved.load(ini));
    for (const auto& f : kOperatorFields) {
        EXPECT_EQ(saved.value(QStringLiteral("Operator"), QLatin1String(f.key), QString()),
                  QString::fromUtf8(f.typed))
            << f.key;
        // Clearing each field once it has been checked leaves the later read as the only source of
        // the expected values.
        app.fields().setText(QLatin1String(f.field), QString());
    }
    ASSERT_TRUE(app.config().LeggiDati(ini));
    for (const auto& f : kOperatorFields) {
        EXPECT_EQ(edit(f.field)->text(), QString::fromUtf8(f.typed)) << f.field;
    }
}

// From the expected titles, the caption is the version, ' - ' and the company, then phone and
// mail, each after three spaces with 'tel.:' and 'mail: ' labels. With the company empty, nothing
// follows the version.
TEST_F(OperatorGroupTest, TheCaptionShowsTheCompanyWithItsPhoneAndMail) {
    // Nothing filled in: the version alone, no empty labels.
    for (const char* name :
         {"tnomecertificatore", "Ttelefonocertificatore", "TMailCertificatore"}) {
        type(name, QString());
    }
    const QString version = app.fields().text(QStringLiteral("Versionesoftware"));
    EXPECT_EQ(window->windowTitle(), version);
    type("tnomecertificatore", QStringLiteral("Banco Prove Srl"));
    EXPECT_EQ(window->windowTitle(), version + QStringLiteral(" - Banco Prove Srl"));
    type("Ttelefonocertificatore", QStringLiteral("0382 1234"));
    type("TMailCertificatore", QStringLiteral("prove@banco.it"));
    EXPECT_EQ(window->windowTitle(), version + QStringLiteral(" - Banco Prove Srl   tel.:0382 "
                                                              "1234   mail: prove@banco.it"));
    type("toperatore", QStringLiteral("Lucia Ferri"));
    // The operator's name goes to StatusBar1.2 with one leading space, not to the caption.
    EXPECT_EQ(app.fields().text(QStringLiteral("StatusBar1.2")), QStringLiteral(" Lucia Ferri"));
    // The configuration read at start makes the same caption.
    const QString ini = dir.filePath(QStringLiteral("Velmora.ini"));
    ASSERT_EQ(app.config().SalvaDati(ini), 0);
    // The company is changed after saving, so the caption can only return to the saved company by
    // reading the file.
    type("tnomecertificatore", QStringLiteral("Altro"));
    ASSERT_TRUE(app.config().LeggiDati(ini));
    EXPECT_TRUE(window->windowTitle().endsWith(
        QStringLiteral(" - Banco Prove Srl   tel.:0382 1234   mail: prove@banco.it")));
}

// The chosen path is queued in the scripted prompts before the click, and the file dialog returns
// it. Outside the temporary folder the full native path is kept; inside it only the name is kept.
// Either way the Folder edit must end with the file's folder, and the preview must get a pixmap.
TEST_F(OperatorGroupTest, APictureIsChosenWithTheDialogAndShownWithItsFolder) {
    const struct {
        const char* field;
        QString chosen;
        QString kept;
        QString folder;
    } cases[] = {
        // Outside the data folder: the whole path; inside it: the name alone.
        {"tlogo", picture(QStringLiteral("elsewhere/logo.png")),
         QDir::toNativeSeparators(dir.filePath(QStringLiteral("elsewhere/logo.png"))),
         dir.filePath(QStringLiteral("elsewhere"))},
        {"timmaginefiera", picture(QStringLiteral("fair.png")), QStringLiteral("fair.png"),
         dir.path()},
    };
    for (const auto& c : cases) {
        prompts.files.enqueue(c.chosen);
        // Buttons and companion widgets are named after the field, with the suffixes 'Choose',
        // 'Folder' and 'Preview'.
        group()->findChild<QPushButton*>(QLatin1String(c.field) + "Choose")->click();
        EXPECT_EQ(app.fields().text(QLatin1String(c.field)), c.kept);
        EXPECT_EQ(edit(c.field)->text(), c.kept);
        const QString folder =
            group()->findChild<QLineEdit*>(QLatin1String(c.field) + "Folder")->text();
        EXPECT_TRUE(folder.endsWith(QDir::toNativeSeparators(c.folder))) << folder.toStdString();
        EXPECT_FALSE(label(QLatin1String(c.field) + "Preview")->pixmap().isNull());
    }
    // Cancelling the dialog changes nothing.
    group()->findChild<QPushButton*>("tlogoChoose")->click();
    EXPECT_EQ(app.fields().text(QStringLiteral("tlogo")), cases[0].kept);
}

// A name that does not exist, a file that exists but is not an image, and an empty field each
// leave the preview without a pixmap and show their own message in its place.
TEST_F(OperatorGroupTest, AMissingOrUnreadablePictureIsSaidInPlaceOfThePreview) {
    QFile bad(dir.filePath(QStringLiteral("bad.jpg")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    const struct {
        QString text;
        QString preview;
    } cases[] = {{QStringLiteral("absent.jpg"), QStringLiteral("Non trovata")},
                 {QStringLiteral("bad.jpg"), QStringLiteral("Immagine non leggibile")},
                 {QString(), QStringLiteral("Nessuna immagine")}};
    for (const auto& c : cases) {
        type("tlogo", c.text);
        EXPECT_TRUE(label(QStringLiteral("tlogoPreview"))->pixmap().isNull());
        EXPECT_EQ(label(QStringLiteral("tlogoPreview"))->text(), c.preview);
    }
    // MenuItem4 switches to English, and both the group title and the empty-field message must
    // follow.
    window->action(QStringLiteral("MenuItem4"))->trigger();
    EXPECT_EQ(group()->title(), QStringLiteral("Operator"));
    EXPECT_EQ(label(QStringLiteral("tlogoPreview"))->text(), QStringLiteral("No picture"));
}

}  // namespace
}  // namespace velmora::ui
