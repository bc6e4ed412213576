/*
 * Exercises the main window's certificate pages. An Orchestrator is built with a fake clock,
 * beeper, serial devices and scripted prompts in a temporary folder. Window runs the start-up
 * sequence, clicking the waiting panel until it is idle, and then shows a MainWindow. Tests find
 * widgets and actions by object name and drive either them or the orchestrator's fields and grids
 * directly. ScriptedPrompts answers input and file dialogs from queues the tests fill beforehand.
 * The checks cover the language switch, saving a page and restoring it at the next start, the
 * read-only certificates folder, and a photo preview.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/orchestrator.h"
#include "fakes.h"
#include "ui/certificatepages.h"
#include "ui/mainwindow.h"

namespace velmora::ui {
namespace {

// The window on a first start in an empty folder.
struct Window {
    // Members start in declaration order, so clock and beeper exist before app takes them. The
    // serial factory lambda reaches clock through this only when it is called.
    explicit Window(const QString& folder, fakes::ScriptedPrompts& prompts)
        : app(app::Services{
              clock, beeper, prompts,
              [this](const QString&) { return std::make_unique<fakes::FakeSerialDevice>(clock); },
              [] { return QStringList(); }, folder, QString(), false}) {
        app.FormCreate();
        // Start-up waits until the panel is idle; a panel that never becomes idle would keep the
        // test in this loop.
        while (!app.waiting().idle()) {
            app.waiting().PannelloAttesaClick();
        }
        window = std::make_unique<MainWindow>(app);
        window->show();
    }
    template <typename T>
    T* find(const QString& name) const {
        return window->findChild<T*>(name);
    }
    fakes::FakeClock clock;
    fakes::RecordingBeeper beeper;
    app::Orchestrator app;
    std::unique_ptr<MainWindow> window;
};

class CertificatePagesTest : public ::testing::Test {
  protected:
    // Each test gets a new empty folder that is removed afterwards.
    QTemporaryDir dir;
    fakes::ScriptedPrompts prompts;
};

TEST_F(CertificatePagesTest, ThePagesSpeakBothLanguages) {
    Window w(dir.path(), prompts);
    auto* customer = w.find<QGroupBox>(QStringLiteral("GruppoCliente"));
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(customer->title(), QStringLiteral("Dati cliente"));
    auto* save = w.window->action(QStringLiteral("MenuItem12"));
    EXPECT_EQ(save->text(), QStringLiteral("Salva Lavoro"));
    // Hidden until a login grants certificate requests.
    QAction* request = w.window->action(QStringLiteral("RichiedeCertificato"));
    EXPECT_FALSE(request->isVisible());
    // Making the field visible through the orchestrator shows the window's action, so the action
    // follows the field.
    w.app.fields().setVisible(QStringLiteral("RichiedeCertificato"), true);
    EXPECT_TRUE(request->isVisible());
    EXPECT_EQ(w.app.grids()[QStringLiteral("BomDrone")].cell(0, 1), QStringLiteral("Batteria"));
    // After the language switch, group titles, actions, grid cells and tab texts must all be in
    // English.
    w.app.MenuItem4Click();
    EXPECT_EQ(customer->title(), QStringLiteral("Customer data"));
    EXPECT_EQ(save->text(), QStringLiteral("Save Data"));
    EXPECT_EQ(w.app.grids()[QStringLiteral("BomDrone")].cell(0, 1), QStringLiteral("Battery"));
    EXPECT_EQ(w.app.grids()[QStringLiteral("PerditeDrone")].cell(4, 1), QStringLiteral("0.0168"));
    QStringList tabs;
    for (int i = 0; i < w.window->tabs()->count(); ++i) {
        tabs.append(w.window->tabs()->tabText(i));
    }
    EXPECT_TRUE(tabs.contains(QStringLiteral("Data input")));
    EXPECT_TRUE(tabs.contains(QStringLiteral("Details")));
    EXPECT_TRUE(tabs.contains(QStringLiteral("Pictures")));
}

TEST_F(CertificatePagesTest, AFilledPageIsSavedAndComesBackAtTheNextStart) {
    {
        Window w(dir.path(), prompts);
        auto* name = w.find<QLineEdit>(QStringLiteral("tnomcliente"));
        ASSERT_NE(name, nullptr);
        QTest::keyClicks(name, QStringLiteral("Aero Lab"));
        auto* battery = w.find<QComboBox>(QStringLiteral("nvbatt"));
        ASSERT_NE(battery, nullptr);
        EXPECT_EQ(battery->count(), 6);
        battery->setCurrentIndex(3);
        // setCurrentIndex does not emit activated, so the test emits it as a user's choice would.
        emit battery->activated(3);
        w.app.grids()[QStringLiteral("BomDrone")].setData(
            w.app.grids()[QStringLiteral("BomDrone")].index(1, 1), QStringLiteral("T-Motor"),
            Qt::EditRole);
        // Saving asks for a name, and the queued "Test1" gives certificati/Test1.vmr.
        prompts.inputs.enqueue(QStringLiteral("Test1"));
        w.window->action(QStringLiteral("MenuItem12"))->trigger();
        // The background work is finished before the file's existence is checked.
        w.app.background().finish();
        EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("certificati/Test1.vmr"))));
    }
    Window again(dir.path(), prompts);
    EXPECT_EQ(again.find<QLineEdit>(QStringLiteral("tnomcliente"))->text(),
              QStringLiteral("Aero Lab"));
    EXPECT_EQ(again.find<QLineEdit>(QStringLiteral("NomeFileCertificato"))->text(),
              QStringLiteral("Test1"));
    EXPECT_EQ(again.find<QComboBox>(QStringLiteral("nvbatt"))->currentIndex(), 3);
    EXPECT_EQ(again.app.grids()[QStringLiteral("BomDrone")].cell(1, 1), QStringLiteral("T-Motor"));
}

// The folder the field shows is the one every save, load and start-up uses,
// so it cannot be typed over.
TEST_F(CertificatePagesTest, TheCertificatesFolderIsShownNotTyped) {
    Window w(dir.path(), prompts);
    auto* folder = w.find<QLineEdit>(QStringLiteral("PathFilesCertificati"));
    ASSERT_NE(folder, nullptr);
    // The folder is shown with native separators and a trailing separator.
    const QString shown = QDir::toNativeSeparators(dir.path() + QStringLiteral("/certificati/"));
    EXPECT_EQ(folder->text(), shown);
    EXPECT_TRUE(folder->isReadOnly());
    folder->selectAll();
    // Typing into the read-only field must change neither the widget nor the orchestrator's field.
    QTest::keyClicks(folder, QStringLiteral("/elsewhere/"));
    EXPECT_EQ(folder->text(), shown);
    EXPECT_EQ(w.app.fields().text(QStringLiteral("PathFilesCertificati")), shown);
}

TEST_F(CertificatePagesTest, ALoadedPhotoShowsInThePreview) {
    Window w(dir.path(), prompts);
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString photo = dir.filePath(QStringLiteral("drone.jpg"));
    ASSERT_TRUE(image.save(photo, "JPEG"));
    // The queued path answers the file dialog that MenuItem23 opens.
    prompts.files.enqueue(photo);
    auto* page = w.find<PhotoPage>(QStringLiteral("TabSheet10"));
    ASSERT_NE(page, nullptr);
    auto* load = w.window->findChild<QAction*>(QStringLiteral("MenuItem23"));
    ASSERT_NE(load, nullptr);
    load->trigger();
    // The photo list holds only the file name, not the full path.
    EXPECT_EQ(w.app.grids()[QStringLiteral("ListaFoto")].cell(0, 0), QStringLiteral("drone.jpg"));
    EXPECT_FALSE(page->preview()->pixmap().isNull());
}

}  // namespace
}  // namespace velmora::ui
