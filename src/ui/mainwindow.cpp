/*
 * Builds and runs the bench's main window: a menu bar, a top bar for the serial link, power and
 * safety stop, a tab widget of pages, a bottom bar for test runs and the server, and a status bar,
 * each control wired to a part of the orchestrator. Widgets and actions get fixed object names,
 * and the FieldBinder ties most of them to the orchestrator's field store by those names;
 * retranslate sets captions keyed by the same names. The constructor's order matters: retranslate
 * and the banner placement use objects made in buildTopBar and buildTabs, so both run after those
 * builders. The waiting and about panels float over the central widget and are placed again on
 * every resize. Closing goes through the orchestrator's exit procedure unless closing_ is already
 * set.
 */
#include "mainwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

#include "app/orchestrator.h"
#include "link/fieldnames.h"
#include "ui/banner.h"
#include "ui/calibrationpage.h"
#include "ui/certificatepages.h"
#include "ui/checklistpage.h"
#include "ui/comparepage.h"
#include "ui/fieldbinder.h"
#include "ui/homepage.h"
#include "ui/livecharts.h"
#include "ui/overlays.h"
#include "ui/pagereveal.h"
#include "ui/pages.h"
#include "ui/pagewarmup.h"
#include "ui/powerpanel.h"
#include "ui/reportprinting.h"
#include "ui/resultchartspage.h"
#include "ui/safetylook.h"
#include "ui/settingspage.h"
#include "ui/simulatorconsole.h"
#include "ui/stalelook.h"
#include "ui/viewlooks.h"
#include "ui/windowstyle.h"

namespace velmora::ui {

namespace names = link::names;

namespace {}  // namespace

// Menus come first, and their lambdas read tabs_, compare_ and printing_ only when triggered, so
// those members may still be unset here. The bars and tabs follow, then the looks and overlays,
// and retranslate runs last because it touches staleLook_, safetyLook_, power_ and every page.
MainWindow::MainWindow(app::Orchestrator& app, QWidget* parent)
    : QMainWindow(parent), app_(app), binder_(new FieldBinder(app.fields(), this)) {
    WindowStyle::install();
    setObjectName(QStringLiteral("FVelmora"));
    buildMenus();
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(buildTopBar());
    tabs_ = new QTabWidget(central);
    tabs_->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(tabs_, 1);
    layout->addWidget(buildBottomBar());
    setCentralWidget(central);
    buildTabs();
    buildStatusBar();
    // The ViewLooks object is handed this window as its parent-side reference; the pointer is not
    // stored on the window.
    new ViewLooks(*this, app_, *binder_);
    // Under the top bar, over every page: old values are told, never asked about.
    staleLook_ = new StaleLook(app_.freshness(), *this, central);
    // Both banners go in at index 1, so the safety banner inserted second pushes the stale banner
    // down; the final column order is top bar, safety banner, stale banner, tabs, bottom bar.
    layout->insertWidget(1, staleLook_->banner());
    layout->insertWidget(1, safetyLook_->banner());

    // These two panels are children of the central widget but are not added to its layout, so they
    // float above the pages at the geometry placeOverlays gives them.
    waiting_ = new WaitingPanelWidget(app_.waiting(), central);
    about_ = new AboutPanel(central);
    binder_->bind(about_);
    // The version label is found inside the about panel by its object name and bound on its own so
    // the field store can set its text.
    binder_->bind(about_->findChild<QLabel*>(QStringLiteral("Versionesoftware")));
    connect(about_, &AboutPanel::clicked, &app_, &app::Orchestrator::Panel3Click);
    // The filter lets eventFilter see the central widget's Resize events and keep the overlays
    // centred.
    central->installEventFilter(this);

    connect(&app_, &app::Orchestrator::languageChanged, this, &MainWindow::retranslate);
    // Two fields are handled here rather than through the binder: the window caption follows the
    // field FVelmora, and the Menufreeze check state freezes or thaws the home page's live charts.
    connect(&app_.fields(), &core::FieldStore::changed, this, [this](const QString& name) {
        if (name == QLatin1String("FVelmora")) {
            setWindowTitle(app_.fields().text(name));
        } else if (name == QLatin1String("Menufreeze")) {
            home_->charts()->setFrozen(app_.fields().checked(name));
        }
    });
    // closing_ is set before close() so closeEvent accepts at once instead of running the exit
    // procedure a second time.
    connect(&app_, &app::Orchestrator::quitRequested, this, [this] {
        closing_ = true;
        close();
    });
    resize(1280, 800);
    retranslate();
    // Places the overlays for the 1280×800 size just set, before any resize event arrives.
    placeOverlays();
}

// Creates a named action and records it in actions_, the table retranslate and setSimulatedHead
// look actions up in. The handler is moved into the slot lambda, so each action owns its own copy.
// If a name is used twice, the hash keeps only the later action, and the earlier one stays in its
// menu without a caption.
QAction* MainWindow::addItem(QMenu* menu, const QString& name, std::function<void()> handler,
                             const QList<QKeySequence>& keys, bool checkable) {
    auto* action = new QAction(this);
    action->setObjectName(name);
    action->setShortcuts(keys);
    action->setCheckable(checkable);
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    menu->addAction(action);
    addAction(action);  // shortcuts work while the item is hidden
    actions_.insert(name, action);
    return action;
}

// Fills the File, Link, Measure, View, Language and Help menus. Each item forwards to a click
// handler on the orchestrator or one of its parts. Shortcuts go through addItem, so they stay live
// on the window even for items hidden from the menus.
void MainWindow::buildMenus() {
    app::Orchestrator& a = app_;
    app::LinkControls& link = a.linkControls();
    // Menus start with no title; retranslate gives them one by the name stored in menus_.
    auto menu = [this](const QString& name) {
        QMenu* m = menuBar()->addMenu(QString());
        m->setObjectName(name);
        menus_.insert(name, m);
        return m;
    };
    QMenu* file = menu(QStringLiteral("MenuItem1"));
    addItem(file, QStringLiteral("MenuNewWork"), [&a] { a.MenuNewWorkClick(); });
    cert::Certificates& certificates = a.certificates();
    addItem(file, QStringLiteral("MenuItem9"), [&a] { a.MenuItem9Click(); });
    addItem(file, QStringLiteral("MenuItem11"), [&a] { a.MenuItem11Click(); });
    addItem(file, QStringLiteral("MenuItem12"),
            [&certificates] { certificates.MenuItem12Click(); });
    addItem(file, QStringLiteral("RichiedeCertificato"),
            [&certificates] { certificates.RichiedeCertificatoClick(); });
    addItem(file, QStringLiteral("ExportCSV"), [&a] { a.ExportCSVClick(); });
    addItem(file, QStringLiteral("SaveTable"), [&a] { a.SaveTableClick(); });
    // printing_ must exist before the two print items below can be triggered.
    printing_ = new ReportPrinting(a, this, this);
    addItem(file, QStringLiteral("MenuItem14"), [this] { printing_->MenuItem14Click(); });
    addItem(file, QStringLiteral("EsportaPDF"), [this] { printing_->EsportaPdfClick(); });
    // compare_ is created later, in buildTabs; the lambda reads the member when triggered, not
    // when built.
    addItem(file, QStringLiteral("CompareCertificates"), [this] { compare_->chooseClick(); });
    addItem(file, QStringLiteral("MenuItem13"), [&a] { a.MenuItem13Click(); },
            {QKeySequence(Qt::CTRL | Qt::Key_S)});
    addItem(file, QStringLiteral("MenuItem18"), [&a] { a.MenuItem18Click(); },
            {QKeySequence(Qt::CTRL | Qt::Key_L)});
    server::ServerLink& server = a.server();
    addItem(file, QStringLiteral("cas"), [&server] { server.Connex1Click(); }, {Qt::Key_F10});
    addItem(file, QStringLiteral("MenuItem30"), [&server] { server.SendDataClick(); });
    file->addSeparator();
    addItem(file, QStringLiteral("MenuItem16"), [&a] { a.MenuItem16Click(); }, {Qt::Key_F12});
    // Hidden from the menu, but Ctrl+Q still reaches it because addItem also adds the action to
    // the window.
    addItem(file, QStringLiteral("EsciVeloce"), [&a] { a.EsciVeloceClick(); },
            {QKeySequence(Qt::CTRL | Qt::Key_Q)})
        ->setVisible(false);

    QMenu* linkMenu = menu(QStringLiteral("MenuItem40"));
    addItem(linkMenu, QStringLiteral("MenuItem31"), [&link] { link.MenuItem31Click(); },
            {Qt::Key_F2, QKeySequence(Qt::CTRL | Qt::Key_O)});
    addItem(
        linkMenu, QStringLiteral("clink"), [&link] { link.clinkClick(); },
        {QKeySequence(Qt::SHIFT | Qt::Key_F11)}, true);
    addItem(linkMenu, QStringLiteral("MenuPower"), [&link] { link.MenuPowerClick(); },
            {Qt::Key_F5, QKeySequence(Qt::ALT | Qt::Key_P)});
    linkMenu->addSeparator();
    // Each run-mode command is passed to link.withHead as a callback rather than called directly,
    // as are the head reads and zeroing commands below.
    addItem(linkMenu, QStringLiteral("Runmodo0"),
            [&link] { link.withHead([&link] { link.Runmodo00(); }); });
    addItem(linkMenu, QStringLiteral("MenuItem46"),
            [&link] { link.withHead([&link] { link.MenuItem46Click(); }); });
    addItem(linkMenu, QStringLiteral("MenuItem45"),
            [&link] { link.withHead([&link] { link.MenuItem45Click(); }); });
    addItem(linkMenu, QStringLiteral("MenuItem47"),
            [&link] { link.withHead([&link] { link.MenuItem47Click(); }); });
    linkMenu->addSeparator();
    // Ctrl+L belongs to "Leggi config"; reading the head keeps Shift+F1.
    addItem(linkMenu, QStringLiteral("MenuItem41"),
            [&link] { link.withHead([&link] { link.FirmwareClick(); }); },
            {QKeySequence(Qt::SHIFT | Qt::Key_F1)});
    // Writing to the head goes straight to HeadMemory, without withHead.
    app::HeadMemory& head = a.headMemory();
    addItem(linkMenu, QStringLiteral("MenuItem43"), [&head] { head.ScriviTestaClick(); });
    addItem(linkMenu, QStringLiteral("MenuItem27"), [&link] { link.MenuItem27Click(); },
            {QKeySequence(Qt::CTRL | Qt::Key_D)})
        ->setVisible(false);
    addItem(
        linkMenu, QStringLiteral("MenuItem33"), [&link] { link.MenuItem33Click(); }, {}, true)
        ->setVisible(false);

    QMenu* measure = menu(QStringLiteral("MenuItem20"));
    addItem(measure, QStringLiteral("AzzeraOffset"),
            [&link] { link.withHead([&link] { link.ConnexClick(); }); },
            {QKeySequence(Qt::CTRL | Qt::Key_A)});
    addItem(measure, QStringLiteral("MenuItem7"),
            [&link] { link.withHead([&link] { link.MenuItem7Click(); }); });
    addItem(measure, QStringLiteral("MenuItem29"),
            [&link] { link.withHead([&link] { link.MenuItem29Click(); }); });
    calib::Zeroing& zeroing = a.zeroing();
    addItem(measure, QStringLiteral("Azzeraconpeso"), [&zeroing] { zeroing.AzzeraconpesoClick(); });
    addItem(measure, QStringLiteral("MenuItem28"), [&zeroing] { zeroing.MenuItem28Click(); });
    // This zeroing item is added to the Link menu, not to Measure.
    addItem(linkMenu, QStringLiteral("equilibrio"),
            [&link, &zeroing] { link.withHead([&zeroing] { zeroing.equilibrioClick(); }); });

    app::MeasureEngine& engine = a.engine();
    // Checkable; its checked state also reaches the Menufreeze field, which the constructor
    // watches to freeze the home charts.
    addItem(
        measure, QStringLiteral("Menufreeze"), [&engine] { engine.MenufreezeClick(); }, {}, true);
    // "Azzera forze" zeroes the forces as the bottom bar's "Zero" does, with
    // its checks and its notice when the bench cannot be zeroed.
    addItem(measure, QStringLiteral("AzzeraForze"), [&zeroing] { zeroing.endtest2Click(); },
            {QKeySequence(Qt::CTRL | Qt::Key_Z)});

    QMenu* view = menu(QStringLiteral("MenuItem5"));
    addItem(view, QStringLiteral("ShowCompare"), [this] { tabs_->setCurrentWidget(compare_); });
    addItem(
        view, QStringLiteral("MenuItem10"), [&a] { a.MenuItem10Click(); },
        {QKeySequence(Qt::CTRL | Qt::Key_N)}, true);
    // Stays hidden until setSimulatedHead gives a non-null head. Each trigger opens a new console,
    // which deletes itself on close; with no head set, the trigger does nothing.
    addItem(view, QStringLiteral("SimulatorConsole"), [this] {
        if (simulatedHead_ != nullptr) {
            auto* console = new SimulatorConsole(*simulatedHead_, this);
            console->setAttribute(Qt::WA_DeleteOnClose);
            console->show();
        }
    })->setVisible(false);
    QMenu* language = menu(QStringLiteral("MenuItem2"));
    addItem(language, QStringLiteral("MenuItem3"), [&a] { a.MenuItem3Click(); });
    addItem(language, QStringLiteral("MenuItem4"), [&a] { a.MenuItem4Click(); });
    QMenu* help = menu(QStringLiteral("MenuItem6"));
    addItem(help, QStringLiteral("About"), [&a] { a.MenuItem6Click(); }, {Qt::Key_F1});

    // Binding waits until every item exists, so the binder sees the whole set in one pass.
    for (QAction* action : std::as_const(actions_)) {
        binder_->bind(action);
    }
    // The Link menu is part of the engineering view.
    QAction* linkMenuAction = linkMenu->menuAction();
    // The Link menu's own action is not in actions_, so it gets the menu's name and is bound on
    // its own.
    linkMenuAction->setObjectName(QStringLiteral("MenuItem40"));
    binder_->bind(linkMenuAction);
}

// Builds the link row: port selector, link panel button, link check box and LINK label, the power
// panel, and the safety stop button at the far right. It returns the frame for the constructor to
// place, and it creates safetyLook_, which the constructor and retranslate use afterwards.
QWidget* MainWindow::buildTopBar() {
    app::LinkControls& link = app_.linkControls();
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("Panel13"));
    bar->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(bar);
    portSelector_ = new QComboBox(bar);
    portSelector_->setObjectName(names::kPortSelector);
    // The port box is editable but NoInsert, so a typed port name is never added to the list.
    // Picking an entry calls SerialChannelChange; pressing Return in the text calls
    // SerialChannelClick.
    portSelector_->setEditable(true);
    portSelector_->setInsertPolicy(QComboBox::NoInsert);
    portSelector_->setMinimumContentsLength(16);
    binder_->bind(portSelector_);
    connect(portSelector_, &QComboBox::activated, &link, [&link] { link.SerialChannelChange(); });
    connect(portSelector_->lineEdit(), &QLineEdit::returnPressed, &link,
            [&link] { link.SerialChannelClick(); });

    linkPanel_ = new QPushButton(bar);
    linkPanel_->setObjectName(names::kLinkPanel);
    linkPanel_->setFlat(true);
    linkPanel_->setMinimumWidth(140);
    binder_->bind(linkPanel_);
    connect(linkPanel_, &QPushButton::clicked, &link, [&link] { link.LFrequenzaRxClick(); });

    link1_ = new QCheckBox(bar);
    link1_->setObjectName(names::kLinkCheck);
    binder_->bind(link1_);
    connect(link1_, &QCheckBox::clicked, &link, [&link] {
        // The operator's own change: open or close, then start or stop streaming.
        link.link1Change(true);
        link.LLINKClick(true);
    });
    llink_ = new QLabel(QStringLiteral("LINK"), bar);
    llink_->setObjectName(QStringLiteral("LLINK"));
    // A QLabel has no click signal, so mouse presses on it are caught in eventFilter.
    llink_->installEventFilter(this);
    binder_->bind(llink_);

    power_ = new PowerPanel(app_, *binder_, bar);

    layout->addWidget(portSelector_);
    layout->addWidget(linkPanel_);
    layout->addWidget(link1_);
    layout->addWidget(llink_);
    layout->addStretch(1);
    layout->addWidget(power_);
    safetyLook_ = new SafetyLook(app_.safety(), *this, bar, this);
    layout->addWidget(safetyLook_->stopButton());
    return bar;
}

// Builds the run row: start, pause, end and zero buttons, the TEST label with the time and sample
// labels, the server buttons, and two read-only date and time fields. Start is wired to the
// orchestrator, while pause and end go straight to the test run.
QWidget* MainWindow::buildBottomBar() {
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("Panel8"));
    bar->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(bar);
    start_ = new QPushButton(bar);
    start_->setObjectName(QStringLiteral("start"));
    pause_ = new QPushButton(bar);
    pause_->setObjectName(QStringLiteral("endtest1"));
    end_ = new QPushButton(bar);
    end_->setObjectName(QStringLiteral("endtest"));
    runs::TestRun& run = app_.testRun();
    connect(start_, &QPushButton::clicked, &app_, &app::Orchestrator::startClick);
    connect(pause_, &QPushButton::clicked, &run, &runs::TestRun::endtest1Click);
    connect(end_, &QPushButton::clicked, &run, &runs::TestRun::endtestClick);
    // Of the three run buttons, only pause is bound; retranslate sets no caption for it.
    binder_->bind(pause_);
    for (QPushButton* b : {start_, pause_, end_}) {
        layout->addWidget(b);
    }
    zero_ = new QPushButton(bar);
    zero_->setObjectName(QStringLiteral("endtest2"));
    // The zero button and the Measure menu's "Zero forces" item call the same endtest2Click.
    connect(zero_, &QPushButton::clicked, &app_.zeroing(), &calib::Zeroing::endtest2Click);
    layout->addWidget(zero_);
    testRun_ = new QLabel(QStringLiteral("TEST"), bar);
    testRun_->setObjectName(QStringLiteral("TestRun"));
    // Like the LINK label, TEST is made clickable through eventFilter.
    testRun_->installEventFilter(this);
    binder_->bind(testRun_);
    layout->addWidget(testRun_);
    // These labels get their text only through the binder.
    for (const char* name : {"tempotest", "tsamples"}) {
        auto* label = new QLabel(bar);
        label->setObjectName(QLatin1String(name));
        binder_->bind(label);
        layout->addWidget(label);
    }
    layout->addStretch(1);
    server::ServerLink& server = app_.server();
    connex1_ = new QPushButton(bar);
    connex1_->setObjectName(QStringLiteral("Connex1"));
    connect(connex1_, &QPushButton::clicked, &server, &server::ServerLink::Connex1Click);
    sendData_ = new QPushButton(bar);
    sendData_->setObjectName(QStringLiteral("SendData"));
    connect(sendData_, &QPushButton::clicked, &server, &server::ServerLink::SendDataClick);
    layout->addWidget(connex1_);
    layout->addWidget(sendData_);
    // Display-only fields filled through the binder, capped at 110 pixels so the row keeps its
    // stretch.
    for (const char* name : {"Tmisdata1", "tmisora1"}) {
        auto* field = new QLineEdit(bar);
        field->setObjectName(QLatin1String(name));
        field->setReadOnly(true);
        field->setMaximumWidth(110);
        binder_->bind(field);
        layout->addWidget(field);
    }
    return bar;
}

// Adds the pages in their on-screen order, which differs from the order some are created in: head_
// and text_ are built early but added near the end. The final order is home, history, analysis,
// charts, data input, detail, photos, checklist, settings, ADC, head, calibration, text, compare.
// Tab captions are left empty here and come from retranslate.
void MainWindow::buildTabs() {
    home_ = new HomePage(app_, *binder_, tabs_);
    head_ = new HeadPage(app_, *binder_, tabs_);
    text_ = new TextPage(app_, tabs_);
    tabs_->addTab(home_, QString());
    history_ = new HistoryPage(app_, *binder_, tabs_);
    tabs_->addTab(history_, QString());
    analysis_ = new AnalysisPage(app_, *binder_, tabs_);
    tabs_->addTab(analysis_, QString());
    charts_ = new ResultChartsPage(app_, tabs_);
    tabs_->addTab(charts_, QString());
    // Asking history for charts loads them into the charts page, and that page then asks for
    // itself to be shown.
    connect(history_, &HistoryPage::showCharts, charts_, &ResultChartsPage::ShowGraficiClick);
    connect(charts_, &ResultChartsPage::showRequested, this,
            [this] { tabs_->setCurrentWidget(charts_); });
    dataInput_ = new DataInputPage(app_, *binder_, tabs_);
    tabs_->addTab(dataInput_, QString());
    detail_ = new DetailPage(app_, *binder_, tabs_);
    tabs_->addTab(detail_, QString());
    photos_ = new PhotoPage(app_, tabs_);
    tabs_->addTab(photos_, QString());
    tabs_->addTab(new ChecklistPage(app_, *binder_, tabs_), QString());
    settings_ = new SettingsPage(app_, *binder_, tabs_);
    adc_ = new AdcPage(app_, *binder_, tabs_);
    tabs_->addTab(settings_, QString());
    tabs_->addTab(adc_, QString());
    tabs_->addTab(head_, QString());
    calibration_ = new CalibrationPage(app_, *binder_, tabs_);
    tabs_->addTab(calibration_, QString());
    tabs_->addTab(text_, QString());
    compare_ = new ComparePage(app_, tabs_);
    tabs_->addTab(compare_, QString());
    connect(compare_, &ComparePage::showRequested, this,
            [this] { tabs_->setCurrentWidget(compare_); });
    binder_->bindTabs(tabs_);
    // The logic asks which page is on show by its name.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        // Writes both the page's object name and its index into the PageControl1 field.
        app_.fields().setText(QStringLiteral("PageControl1"), tabs_->widget(index)->objectName());
        app_.fields().setItemIndex(QStringLiteral("PageControl1"), index);
    });
    // The tab shown at the last save comes back.
    const int page = app_.fields().itemIndex(QStringLiteral("PageControl1"));
    // Index 0 is already current, so only a saved page from 1 to count−1 is restored; out-of-range
    // values from an older save are ignored.
    if (page > 0 && page < tabs_->count()) {
        tabs_->setCurrentIndex(page);
    }
    // Made after the restore, so the page it first reveals in showEvent is the restored one.
    pageReveal_ = new PageReveal(*tabs_, this);
}

// Adds three sunken panels named StatusBar1.0 to StatusBar1.2 for the binder to fill. The first
// two have minimum widths of 160 and 360; a width of 0 marks the last one, which takes the
// remaining space with stretch factor 1.
void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    const int widths[] = {160, 360, 0};
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("StatusBar1.%1").arg(i));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        if (widths[i] > 0) {
            panel->setMinimumWidth(widths[i]);
            bar->addWidget(panel);
        } else {
            bar->addWidget(panel, 1);
        }
        binder_->bind(panel);
    }
}

// Resets every visible caption from tr() for the current language, and runs again on each
// languageChanged. Captions left as plain literals, such as Power, Freeze, Debug, Home, Text and
// Zero, read the same in every language.
void MainWindow::retranslate() {
    staleLook_->retranslate();
    safetyLook_->retranslate();
    power_->retranslate();
    const QString caption = app_.fields().text(QStringLiteral("FVelmora"));
    // An empty FVelmora field falls back to the product name, so the title is never blank.
    setWindowTitle(caption.isEmpty() ? QStringLiteral("Velmora") : caption);
    const QHash<QString, QString> menuCaptions{
        {QStringLiteral("MenuItem1"), tr("File")},     {QStringLiteral("MenuItem40"), tr("Link")},
        {QStringLiteral("MenuItem20"), tr("Measure")}, {QStringLiteral("MenuItem5"), tr("View")},
        {QStringLiteral("MenuItem2"), tr("Language")}, {QStringLiteral("MenuItem6"), tr("?")}};
    for (auto it = menus_.cbegin(); it != menus_.cend(); ++it) {
        // A menu missing from the table would get an empty title, since value() returns an empty
        // string.
        it.value()->setTitle(menuCaptions.value(it.key()));
    }
    const QHash<QString, QString> itemCaptions{
        {QStringLiteral("MenuItem16"), tr("Exit")},
        {QStringLiteral("MenuItem13"), tr("Save config")},
        {QStringLiteral("MenuNewWork"), tr("New data")},
        {QStringLiteral("MenuItem9"), tr("Data import")},
        {QStringLiteral("MenuItem11"), tr("Load Data")},
        {QStringLiteral("MenuItem12"), tr("Save Data")},
        {QStringLiteral("RichiedeCertificato"), tr("Request Certif.")},
        {QStringLiteral("ExportCSV"), tr("Export CSV data")},
        {QStringLiteral("SaveTable"), tr("Save data table")},
        {QStringLiteral("MenuItem14"), tr("Print Data")},
        {QStringLiteral("EsportaPDF"), tr("Export PDF")},
        {QStringLiteral("CompareCertificates"), tr("Compare certificates...")},
        {QStringLiteral("ShowCompare"), tr("Compare")},
        {QStringLiteral("MenuItem18"), tr("Load config")},
        {QStringLiteral("cas"), tr("Connect to server")},
        {QStringLiteral("MenuItem30"), tr("Send file to server")},
        {QStringLiteral("MenuItem43"), tr("Save to head")},
        {QStringLiteral("EsciVeloce"), tr("Quick exit")},
        {QStringLiteral("MenuItem31"), tr("Connect")},
        {QStringLiteral("clink"), tr("Close link")},
        {QStringLiteral("MenuPower"), QStringLiteral("Power")},
        {QStringLiteral("Runmodo0"), tr("All measures")},
        {QStringLiteral("MenuItem46"), tr("Fast mode")},
        {QStringLiteral("MenuItem45"), tr("Environment only")},
        {QStringLiteral("MenuItem47"), tr("No tx")},
        {QStringLiteral("MenuItem41"), tr("Load from head")},
        {QStringLiteral("MenuItem27"), tr("Data")},
        {QStringLiteral("MenuItem33"), tr("Demo")},
        {QStringLiteral("AzzeraOffset"), tr("Offset zeroing")},
        {QStringLiteral("MenuItem7"), tr("Current Zeroing")},
        {QStringLiteral("MenuItem29"), tr("Level Zeroing")},
        {QStringLiteral("AzzeraForze"), tr("Zero forces")},
        {QStringLiteral("Menufreeze"), QStringLiteral("Freeze")},
        {QStringLiteral("Azzeraconpeso"), tr("Zeroing with drone")},
        {QStringLiteral("MenuItem28"), tr("Set drones weight")},
        {QStringLiteral("equilibrio"), tr("Level")},
        {QStringLiteral("SimulatorConsole"), tr("Simulated head console...")},
        {QStringLiteral("MenuItem10"), QStringLiteral("Debug")},
        {QStringLiteral("MenuItem3"), tr("Italian")},
        {QStringLiteral("MenuItem4"), tr("English")},
        {QStringLiteral("About"), tr("About Velmora")}};
    for (auto it = itemCaptions.cbegin(); it != itemCaptions.cend(); ++it) {
        // Only names present in actions_ are set; an action missing from the table keeps its
        // current text.
        if (QAction* a = actions_.value(it.key())) {
            a->setText(it.value());
        }
    }
    const QHash<QString, QString> tabCaptions{
        {QStringLiteral("TabHome"), QStringLiteral("Home")},
        {QStringLiteral("TabSheet4"), tr("Measures table")},
        {QStringLiteral("TabSheet12"), tr("Analysis")},
        {QStringLiteral("TabSheet7"), tr("Charts")},
        {QStringLiteral("TabSheet5"), tr("Data input")},
        {QStringLiteral("TabSheet11"), tr("Details")},
        {QStringLiteral("TabSheet10"), tr("Pictures")},
        {QStringLiteral("TabSheet8"), tr("Flight test")},
        {QStringLiteral("TabSetting"), tr("Settings")},
        {QStringLiteral("TabSheet2"), tr("Meas.details")},
        {QStringLiteral("TabSheet9"), tr("Head of measure")},
        {QStringLiteral("TabCalibrazione"), tr("Calibration")},
        {QStringLiteral("text1"), QStringLiteral("Text")},
        {QStringLiteral("TabCompare"), tr("Compare")}};
    for (int i = 0; i < tabs_->count(); ++i) {
        // Captions follow each page's object name, not its index, so reordering the tabs needs no
        // change here.
        tabs_->setTabText(i, tabCaptions.value(tabs_->widget(i)->objectName()));
    }
    start_->setText(tr("Start"));
    end_->setText(tr("End"));
    zero_->setText(QStringLiteral("Zero"));
    connex1_->setText(tr("Connect server"));
    sendData_->setText(tr("Send data"));
    settings_->retranslate();
    history_->retranslate();
    analysis_->retranslate();
    charts_->retranslate();
    calibration_->retranslate();
    dataInput_->retranslate();
    detail_->retranslate();
    photos_->retranslate();
    adc_->retranslate();
    head_->retranslate();
    text_->retranslate();
    about_->retranslate();
    // Last: Home's guide names the other pages' controls by their captions.
    home_->retranslate();
}

// A null head hides the simulator console item again. The lookup assumes buildMenus has created
// that action.
void MainWindow::setSimulatedHead(sim::SimulatedHead* head) {
    simulatedHead_ = head;
    actions_.value(QStringLiteral("SimulatorConsole"))->setVisible(head != nullptr);
}

// Centres both overlays across the central widget. For a width of 1280, the waiting panel is
// min(1240, 900) = 900 wide at x = 190, and the about panel is min(1240, 520) = 520 wide at x =
// 380, 80 pixels from the top. The about panel is raised last, so it lies over the waiting panel.
void MainWindow::placeOverlays() {
    QWidget* area = centralWidget();
    const int width = qMin(area->width() - 40, 900);
    waiting_->setGeometry((area->width() - width) / 2, area->height() / 3, width, 160);
    const int aboutWidth = qMin(area->width() - 40, 520);
    about_->setGeometry((area->width() - aboutWidth) / 2, 80, aboutWidth, 280);
    waiting_->raise();
    about_->raise();
}

// The central widget's own Resize, seen in eventFilter, covers layout changes such as banners
// showing or hiding; this covers the window itself.
void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    placeOverlays();
}

// Watches the central widget and the two clickable labels. The base result is always returned, so
// no event is swallowed. A click on LINK reports whether the link check box has focus at that
// moment.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        placeOverlays();
    } else if (watched == testRun_ && event->type() == QEvent::MouseButtonPress) {
        app_.testRun().TestRunClick();
    } else if (watched == llink_ && event->type() == QEvent::MouseButtonPress) {
        app_.linkControls().LLINKClick(link1_->hasFocus());
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
        // The bench window always stands maximized.
        QTimer::singleShot(0, this, &QWidget::showMaximized);
    }
}

// Runs on every show, but the guarded block runs only once per window.
void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!activated_) {
        // The window's first appearance searches for the head; later
        // activations (back from a dialog or another program) leave a working
        // link alone.
        activated_ = true;
        // Queued so the search starts after the window has finished appearing.
        QTimer::singleShot(0, &app_, &app::Orchestrator::FormActivate);
        // The page on show is painted in steps, as after a change of tab.
        pageReveal_->reveal(tabs_->currentIndex());
        // The other tabs are laid out while the window waits for the head.
        (new PageWarmUp(*tabs_, this))->start();
    }
}

// A close from the window frame or the system is first refused, and the orchestrator's exit
// procedure runs instead.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
        return;
    }
    // The exit procedure decides; it ends the program once its notices are shown
    // (at once when there are none to show).
    event->ignore();
    app_.MenuItem16Click();
    // If that procedure emitted quitRequested while it ran, closing_ is now set and this close
    // goes ahead. Otherwise the later quitRequested calls close() again, and the first branch
    // accepts it.
    if (closing_) {
        event->accept();
    }
}

}  // namespace velmora::ui
