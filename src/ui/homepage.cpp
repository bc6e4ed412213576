/*
 * Builds the Home tab and wires its widgets to the orchestrator's field store, grids, zeroing and
 * measure engine. The constructor takes the middle column from three builders. It sets the head
 * picture with the status and environment grids on the left and the test guide above the live
 * charts on the right. Widgets that show fields get their object names before they are handed to
 * the FieldBinder. Buttons and labels with captions are kept in members so retranslate() can set
 * their texts. retranslate() reads every one of those members, so it runs only after all builders
 * have filled them.
 */
#include "homepage.h"

#include <QChartView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/orchestrator.h"
#include "ui/fieldbinder.h"
#include "ui/gridview.h"
#include "ui/headpicture.h"
#include "ui/livecharts.h"
#include "ui/stalelook.h"
#include "ui/testguide.h"

namespace velmora::ui {

namespace {
// The read-outs, each under its caption field "<name>.label".
const char* const kReadOuts[] = {"DisplaySpinta",   "DisplayPot", "DisplayVolt", "DisplayVolt1",
                                 "DisplayCorrente", "DisplayVMI", "DisplayVMI1"};
}  // namespace

HomePage::HomePage(app::Orchestrator& app, FieldBinder& binder, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabHome"));
    auto* layout = new QHBoxLayout(this);
    auto* picture = new HeadPicture(app.fields(), this);
    binder.bind(picture);

    auto* middle = new QVBoxLayout;
    middle->addWidget(buildReadOuts(binder));
    middle->addWidget(buildWeights(app, binder));
    // Only the measures grid has a stretch factor in the middle column, so it takes all spare
    // height while the read-outs and weights keep their natural height.
    middle->addWidget(buildMeasures(app), 1);

    // The head picture with the status and environment grids; hidden as one
    // by the reduced layout.
    auto* sideBox = new QWidget(this);
    sideBox->setObjectName(QStringLiteral("HomeSide"));
    auto* side = new QVBoxLayout(sideBox);
    side->setContentsMargins(0, 0, 0, 0);
    // The Expanding policy together with stretch 1 lets the picture take whatever height the two
    // grids leave in the side column.
    picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    side->addWidget(picture, 1);
    auto* status = new GridView(app.grids()[QStringLiteral("DBSTATUS")], this);
    auto* environment = new GridView(app.grids()[QStringLiteral("Ambiente")], this);
    // The grids whole under the picture, which takes what they leave.
    status->setShownWhole(20);
    environment->setShownWhole(20);
    side->addWidget(status);
    side->addWidget(environment);
    // Keeps the grids at the top while the picture is hidden (no head).
    side->addStretch(0);

    charts_ = new LiveCharts(app.engine().scope(), this);
    // The sweep length is stored with the settings (BaseTempi).
    binder.bind(charts_->periodSlider());
    // The engine is called only when its scope's frozen state differs from the box, so nothing is
    // sent when the two already agree. The context object &app drops the connection if the
    // orchestrator goes first.
    connect(charts_, &LiveCharts::frozenChanged, &app, [&app](bool frozen) {
        if (frozen != app.engine().scope().frozen()) {
            app.engine().MenufreezeClick();
        }
    });

    for (QWidget* live : std::initializer_list<QWidget*>{picture, status, environment}) {
        StaleLook::markLive(live);
    }
    // The charts, not their sweep slider and freeze box.
    for (int chart = 0; chart < LiveCharts::kChartCount; ++chart) {
        // Chart counts up from Voltage, and kChartCount is its last enumerator, so casting 0 to
        // kChartCount - 1 visits Voltage through Index.
        StaleLook::markLive(charts_->chartView(static_cast<LiveCharts::Chart>(chart)));
    }

    // The stretches 3:4:5 split the spare width among side, middle and right. For example, 1200
    // free pixels give about 300, 400 and 500.
    layout->addWidget(sideBox, 3);
    layout->addLayout(middle, 4);
    // The steps of a test above the live charts while the job has none.
    guide_ = new TestGuide(app, this);
    auto* right = new QVBoxLayout;
    right->addWidget(guide_);
    right->addWidget(charts_, 1);
    layout->addLayout(right, 5);
    // Last, because retranslate() dereferences charts_, guide_ and every button and label the
    // builders stored.
    retranslate();
}

// The first read-out gets a three-column caption and value. The other six sit in rows of three
// under it, each caption directly above its value.
QWidget* HomePage::buildReadOuts(FieldBinder& binder) {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    int index = 0;
    for (const char* name : kReadOuts) {
        auto* caption = new QLabel(box);
        // The caption's name is the read-out's field name with ".label" appended, matching the
        // caption field it is bound to.
        caption->setObjectName(QLatin1String(name) + QStringLiteral(".label"));
        auto* value = new QLineEdit(box);
        value->setObjectName(QLatin1String(name));
        value->setReadOnly(true);
        value->setAlignment(Qt::AlignRight);
        QFont big = value->font();
        // The first read-out is enlarged by 9 points and the others by 5, on top of the line
        // edit's own font size.
        big.setPointSize(big.pointSize() + (index == 0 ? 9 : 5));
        big.setBold(true);
        value->setFont(big);
        binder.bind(caption);
        binder.bind(value);
        // Worked: index 0 goes to row 0, column 0. Indices 1 to 3 go to row 2, columns 0 to 2.
        // Indices 4 to 6 go to row 4, columns 0 to 2. Each value sits one row below its caption.
        const int row = index == 0 ? 0 : 2 + 2 * ((index - 1) / 3);
        const int column = index == 0 ? 0 : (index - 1) % 3;
        grid->addWidget(caption, row, column, 1, index == 0 ? 3 : 1);
        grid->addWidget(value, row + 1, column, 1, index == 0 ? 3 : 1);
        ++index;
    }
    StaleLook::markLive(box);
    return box;
}

QWidget* HomePage::buildWeights(app::Orchestrator& app, FieldBinder& binder) {
    weights_ = new QGroupBox(this);
    // The drone's weight above the payload, so the middle column stays narrow
    // enough for both languages' captions at 1280 pixels.
    auto* rows = new QGridLayout(weights_);
    calib::Zeroing& zeroing = app.zeroing();
    // Each field is a read-only line edit between 48 and 110 pixels wide, bound by its object
    // name.
    auto field = [&](const char* name) {
        auto* edit = new QLineEdit(weights_);
        edit->setObjectName(QLatin1String(name));
        edit->setReadOnly(true);
        edit->setMinimumWidth(48);
        edit->setMaximumWidth(110);
        binder.bind(edit);
        return edit;
    };
    // The handler is a pointer to a Zeroing member, connected with zeroing as receiver, so the
    // click runs in the zeroing object's context.
    auto button = [&](const char* name, void (calib::Zeroing::*handler)()) {
        auto* b = new QPushButton(weights_);
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, &zeroing, handler);
        return b;
    };
    droneWeightLabel_ = new QLabel(weights_);
    payloadLabel_ = new QLabel(weights_);
    capture_ = button("Bcatturapeso", &calib::Zeroing::BcatturapesoClick);
    clearWeight_ = button("Bazzerapeso", &calib::Zeroing::BazzerapesoClick);
    clearPayload_ = button("Bazzerapeso1", &calib::Zeroing::Bazzerapeso1Click);
    rows->addWidget(droneWeightLabel_, 0, 0);
    rows->addWidget(field("tpesodrone"), 0, 1);
    rows->addWidget(capture_, 0, 2);
    rows->addWidget(clearWeight_, 0, 3);
    rows->addWidget(payloadLabel_, 1, 0);
    rows->addWidget(field("tpayload"), 1, 1);
    // The payload row has no capture button, so column 2 stays empty there.
    rows->addWidget(clearPayload_, 1, 3);
    // The empty column 4 takes the spare width, which keeps the fields at most 110 pixels and the
    // buttons at their natural width.
    rows->setColumnStretch(4, 1);
    return weights_;
}

QWidget* HomePage::buildMeasures(app::Orchestrator& app) {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* grid = new GridView(app.grids()[QStringLiteral("DBMEASURES")], box);
    QFont bold = grid->font();
    bold.setBold(true);
    grid->setFont(bold);
    // Fourteen rows and four columns, whole, in the middle column of a
    // 1280 x 800 window.
    grid->setShownWhole(18);
    app::MeasureEngine& engine = app.engine();
    // Only the row of the clicked cell reaches the engine; the column is dropped.
    connect(grid, &QTableView::clicked, &engine,
            [&engine](const QModelIndex& i) { engine.DBMEASURESClick(i.row()); });
    connect(grid, &QTableView::doubleClicked, &engine,
            [&engine](const QModelIndex& i) { engine.DBMEASURESDblClick(i.row()); });
    auto* buttons = new QHBoxLayout;
    freeze1_ = new QPushButton(box);
    freeze1_->setObjectName(QStringLiteral("frz1"));
    freeze2_ = new QPushButton(box);
    freeze2_->setObjectName(QStringLiteral("frz2"));
    clean_ = new QPushButton(box);
    // The Clean button carries the object name frz3 and is wired to frz3Click.
    clean_->setObjectName(QStringLiteral("frz3"));
    connect(freeze1_, &QPushButton::clicked, &engine, &app::MeasureEngine::frz1Click);
    connect(freeze2_, &QPushButton::clicked, &engine, &app::MeasureEngine::frz2Click);
    connect(clean_, &QPushButton::clicked, &engine, &app::MeasureEngine::frz3Click);
    for (QPushButton* b : {freeze1_, freeze2_, clean_}) {
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    // Only the grid is marked live, not the snapshot buttons under it.
    StaleLook::markLive(grid);
    layout->addWidget(grid, 1);
    layout->addLayout(buttons);
    return box;
}

void HomePage::retranslate() {
    weights_->setTitle(tr("Drone weight"));
    droneWeightLabel_->setText(tr("Drone weight [gr]"));
    // "Payload", "Freeze 1" and "Freeze 2" are fixed strings and read the same in both languages.
    payloadLabel_->setText(QStringLiteral("Payload"));
    capture_->setText(tr("Capture"));
    clearWeight_->setText(tr("Clear"));
    clearPayload_->setText(tr("Clear"));
    freeze1_->setText(QStringLiteral("Freeze 1"));
    freeze2_->setText(QStringLiteral("Freeze 2"));
    clean_->setText(tr("Clean"));
    charts_->retranslate();
    guide_->retranslate();
}

}  // namespace velmora::ui
