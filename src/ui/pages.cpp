/*
 * Builds several of the main window's tab pages out of bound fields and grid views: ADC readings,
 * the test history, the analysis results, the head's memory and equipment, and the text trace.
 * Each page names its widgets, hands editors to the FieldBinder and wires its buttons to objects
 * owned by the orchestrator. Grid models are taken from the orchestrator's grids by name. Captions
 * start empty and are filled by retranslate, which each constructor calls last; it indexes label
 * lists that were filled in the same order as the rows.
 */
#include "pages.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>

#include "app/orchestrator.h"
#include "core/datetext.h"
#include "ui/fieldbinder.h"
#include "ui/gridview.h"
#include "ui/stabilitypanel.h"
#include "ui/stalelook.h"

namespace velmora::ui {

namespace {
// Read-only fields bound by name, each under a label the page captions later;
// `live`: they show values from the head.
void addReadOnlyRows(QFormLayout* form, std::initializer_list<const char*> names,
                     FieldBinder& binder, QWidget* parent, QList<QLabel*>& labels,
                     bool live = false) {
    // The labels are appended in the order of the names, so the caller's caption list must follow
    // that order and be at least as long.
    for (const char* name : names) {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(QLatin1String(name));
        edit->setReadOnly(true);
        binder.bind(edit);
        if (live) {
            // StaleLook::markLive marks the edit as showing head values, as is done for the force
            // grid below.
            StaleLook::markLive(edit);
        }
        auto* label = new QLabel(parent);
        labels.append(label);
        form->addRow(label, edit);
    }
}
}  // namespace

AdcPage::AdcPage(app::Orchestrator& app, FieldBinder& binder, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet2"));
    auto* page = new QVBoxLayout(this);
    auto* layout = new QHBoxLayout;
    // The readings take three parts of the height and the stability panel two.
    page->addLayout(layout, 3);
    page->addWidget(new StabilityPanel(app, binder, this), 2);
    auto* forces = new GridView(app.grids()[QStringLiteral("DBMEASURES1")], this);
    StaleLook::markLive(forces);
    // The force grid gets three parts of the width, and the form of figures one.
    layout->addWidget(forces, 3);
    auto* form = new QFormLayout;
    addReadOnlyRows(
        form,
        {"tks", "TF3m", "Toffsetf1f2f3", "Toffsetf4", "TF1m", "Ttara", "tpesocrudo", "Trisultante"},
        binder, this, labels_, true);
    layout->addLayout(form, 1);
    retranslate();
}

void AdcPage::retranslate() {
    // These eight captions pair with the eight names passed to addReadOnlyRows, in the same order.
    // The formula and "F4" are not translated.
    const QStringList captions{QStringLiteral("f1+f2+f3+1.73205 f4"),
                               tr("F1+F2+F3"),
                               tr("Offset f1+f2+f3"),
                               tr("Offset f4"),
                               QStringLiteral("F4"),
                               tr("Tare"),
                               tr("Weight on the head "),
                               tr("Resulting weight [g] ")};
    for (int i = 0; i < labels_.size(); ++i) {
        labels_.at(i)->setText(captions.at(i));
    }
}

namespace {
// The equipment boxes with their captions, in the order of the memory frame.
const std::pair<const char*, const char*> kEquipmentBoxes[] = {
    {"CheckBox1", "Quorvix"},
    {"CheckBox3", "ADC HX711"},
    {"CheckBox4", "BMP280"},
    {"CheckBox2", "GY801"},
    {"CheckBox9", "GY521"},
    {"CheckBox5", "DHT22"},
    {"CheckBox6", "BME280"},
    {"CheckBox8", "Bluetooth"},
    {"CheckBox7", "4° HX711"},
    {"CheckBox10", "Librant"},
    {"Newrele", QT_TRANSLATE_NOOP("velmora::ui::HeadPage", "New relay")},
    {"F4en4", QT_TRANSLATE_NOOP("velmora::ui::HeadPage", "Noise sensor")},
    {"F4en", QT_TRANSLATE_NOOP("velmora::ui::HeadPage", "Lower strain gauge")}};
// The four identity fields, together with the head-type combo added after them, give five entries
// in identityLabels_, matching the five captions in retranslate.
const char* const kIdentityFields[] = {"Serialetesta", "versionefw", "datafw", "tipot"};
}  // namespace

HistoryPage::HistoryPage(app::Orchestrator& app, FieldBinder& binder, QWidget* parent)
    : QWidget(parent), binder_(binder) {
    setObjectName(QStringLiteral("TabSheet4"));
    auto* layout = new QHBoxLayout(this);
    auto* grid = new GridView(app.grids()[QStringLiteral("Gstorico")], this);
    history_ = grid;
    // Cells are edited only on a double click or the edit key, not on a single click.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // With this policy the right-click menu shows the widget's actions, here only "Delete row".
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    deleteRow_ = new QAction(grid);
    grid->addAction(deleteRow_);
    runs::TestRun& run = app.testRun();
    connect(deleteRow_, &QAction::triggered, &run,
            [grid, &run] { run.cancellariga1(grid->currentIndex().row()); });
    auto* left = new QVBoxLayout;
    left->addWidget(grid, 1);
    auto* buttons = new QHBoxLayout;
    saveHistory_ = new QPushButton(this);
    saveHistory_->setObjectName(QStringLiteral("Savetab"));
    saveEvents_ = new QPushButton(this);
    saveEvents_->setObjectName(QStringLiteral("Button6"));
    connect(saveHistory_, &QPushButton::clicked, &app, &app::Orchestrator::SavetabClick);
    connect(saveEvents_, &QPushButton::clicked, &app, &app::Orchestrator::Button6Click);
    showCharts_ = new QPushButton(this);
    showCharts_->setObjectName(QStringLiteral("ShowGrafici"));
    connect(showCharts_, &QPushButton::clicked, this, &HistoryPage::showCharts);
    buttons->addWidget(saveHistory_);
    buttons->addWidget(saveEvents_);
    buttons->addWidget(showCharts_);
    buttons->addStretch(1);
    left->addLayout(buttons);
    layout->addLayout(left, 4);
    auto* form = new QFormLayout;
    addReadOnlyRows(form,
                    {"tmisdata", "tmisora", "Autonomia1", "tpesodrone1", "taria", "tpressione",
                     "tumidita", "Rumore", "tdensita"},
                    binder, this, labels_);
    layout->addLayout(form, 1);
    // The test's date and time are kept language-free and shown in the
    // program's language.
    const measure::BenchState& bench = app.bench();
    // Dates are stored independent of language and formatted on display. The lambda keeps a
    // reference to bench, so it reads TIPOLINGUA afresh each time it formats.
    binder.showAs(QStringLiteral("tmisdata"), [&bench](const QString& stored) {
        return core::shownDate(stored, bench.TIPOLINGUA);
    });
    binder.showAs(QStringLiteral("tmisora"), [&bench](const QString& stored) {
        return core::shownTime(stored, bench.TIPOLINGUA);
    });
    retranslate();
}

void HistoryPage::retranslate() {
    // Refreshing both fields formats them again with the new language, because showAs reads the
    // language only when it formats.
    binder_.refresh(QStringLiteral("tmisdata"));
    binder_.refresh(QStringLiteral("tmisora"));
    // The reason column holds the longest words of either language.
    history_->setColumnWidth(11, 130);
    deleteRow_->setText(tr("Delete row"));
    saveHistory_->setText(tr("Save table"));
    saveEvents_->setText(tr("Save head events"));
    showCharts_->setText(tr("Charts"));
    // Nine captions for the nine rows above, in the same order.
    const QStringList captions{tr("Date"),         tr("Time"),      tr("Autonomy"),
                               tr("Drone weight"), tr("Air temp."), tr("Pressure"),
                               tr("Humidity"),     tr("Noise"),     tr("Air density")};
    for (int i = 0; i < labels_.size(); ++i) {
        labels_.at(i)->setText(captions.at(i));
    }
}

namespace {
// The analysis figures with their captions.
const std::pair<const char*, const char*> kAnalysisFields[] = {
    {"pdrone", QT_TRANSLATE_NOOP("velmora::ui::AnalysisPage", "Drone weight")},
    {"tden", QT_TRANSLATE_NOOP("velmora::ui::AnalysisPage", "Air density")},
    {"taria1", QT_TRANSLATE_NOOP("velmora::ui::AnalysisPage", "Air temp.")},
    {"tpressione1", QT_TRANSLATE_NOOP("velmora::ui::AnalysisPage", "Pressure")},
    {"tumidita1", QT_TRANSLATE_NOOP("velmora::ui::AnalysisPage", "Humidity")},
    {"ncamp", QT_TRANSLATE_NOOP("velmora::ui::AnalysisPage", "Samples")},
    {"TEnergiaConsumata", QT_TRANSLATE_NOOP("velmora::ui::AnalysisPage", "Energy Wh")},
    {"Tcapacita", QT_TRANSLATE_NOOP("velmora::ui::AnalysisPage", "Capacity mAh")},
    {"Ttensionemedia", QT_TRANSLATE_NOOP("velmora::ui::AnalysisPage", "Mean voltage")},
    {"Tcorrentemedia", QT_TRANSLATE_NOOP("velmora::ui::AnalysisPage", "Mean current")},
    {"Tpotenzamedia", QT_TRANSLATE_NOOP("velmora::ui::AnalysisPage", "Mean power W")},
    {"TDurataProva", QT_TRANSLATE_NOOP("velmora::ui::AnalysisPage", "Test duration")},
    {"ncamphov", QT_TRANSLATE_NOOP("velmora::ui::AnalysisPage", "Hovering samples")},
    {"Tivmsmin", "VMIs min"},
    {"Tivmsmax", "VMIs max"},
    {"tivms", "VMIs"},
    {"Errivms1", QT_TRANSLATE_NOOP("velmora::ui::AnalysisPage", "VMIs error")},
    {"spimax", QT_TRANSLATE_NOOP("velmora::ui::AnalysisPage", "Max thrust")},
    {"paymax", QT_TRANSLATE_NOOP("velmora::ui::AnalysisPage", "Max payload")},
    {"PowerIndex", "S/P"},
    {"PowerIndex1", QT_TRANSLATE_NOOP("velmora::ui::AnalysisPage", "S/P standard")},
};
}  // namespace

AnalysisPage::AnalysisPage(app::Orchestrator& app, FieldBinder& binder, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet12"));
    auto* layout = new QHBoxLayout(this);
    // The results in two columns of caption and field, so the page fits a
    // window 800 pixels high.
    auto* form = new QGridLayout;
    // With 21 figures plus the tolerance field there are 22 places, so kRows is (21 + 2) / 2 = 11.
    // Place p goes to row p % 11 of column pair 2 × (p / 11); for example, place 11 lands at row
    // 0, columns 2 and 3.
    constexpr int kRows = (std::size(kAnalysisFields) + 2) / 2;
    int place = 0;
    auto addRow = [&](QLineEdit* edit) {
        auto* label = new QLabel(this);
        labels_.append(label);
        form->addWidget(label, place % kRows, 2 * (place / kRows));
        form->addWidget(edit, place % kRows, 2 * (place / kRows) + 1);
        ++place;
    };
    // The tolerance field is the only editable one on the page; it takes place 0, and so
    // labels_[0].
    auto* tolerance = new QLineEdit(this);
    tolerance->setObjectName(QStringLiteral("TollHovering"));
    binder.bind(tolerance);
    addRow(tolerance);
    for (const auto& [name, caption] : kAnalysisFields) {
        (void)caption;
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setReadOnly(true);
        // A weight of four digits and three decimals shows whole.
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-1799.000")) +
                              12);
        binder.bind(edit);
        addRow(edit);
    }
    analyse_ = new QPushButton(this);
    analyse_->setObjectName(QStringLiteral("Analisi1"));
    save_ = new QPushButton(this);
    save_->setObjectName(QStringLiteral("Button3"));
    runs::TestAnalysis& analysis = app.analysis();
    // The analysis runs with the orchestrator's background object passed in.
    connect(analyse_, &QPushButton::clicked, &analysis,
            [&analysis, &app] { analysis.Analisi1Click(app.background()); });
    core::TextMemo& trace = app.trace();
    // Saving empties the trace and appends the analysis save marker.
    connect(save_, &QPushButton::clicked, &trace, [&trace] {
        trace.clear();
        trace.append(runs::TestAnalysis::saveMarker());
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(analyse_);
    buttons->addWidget(save_);
    // The button row sits under the last figure row and spans all four columns; the stretch on the
    // row after it pushes everything up.
    form->addLayout(buttons, kRows, 0, 1, 4);
    form->setRowStretch(kRows + 1, 1);
    layout->addLayout(form, 1);
    // The results whole, with room under them.
    auto* results = new GridView(app.grids()[QStringLiteral("gstorico1")], this);
    // setShownWhole is given 22 for the results grid, which sits over a stretch that leaves room
    // beneath it.
    results->setShownWhole(22);
    auto* right = new QVBoxLayout;
    right->addWidget(results);
    right->addStretch(1);
    layout->addLayout(right, 3);
    retranslate();
}

void AnalysisPage::retranslate() {
    // Entry 0 is the tolerance field; the figures follow from index 1 in table order.
    labels_.at(0)->setText(tr("Toll. Hovering"));
    int i = 1;
    for (const auto& [name, caption] : kAnalysisFields) {
        (void)name;
        // tr in AnalysisPage's context finds the texts marked with that context. Unmarked entries
        // such as "S/P" come back unchanged when they have no translation.
        labels_.at(i++)->setText(tr(caption));
    }
    analyse_->setText(tr("Analysis"));
    save_->setText(tr("Save"));
}

HeadPage::HeadPage(app::Orchestrator& app, FieldBinder& binder, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet9"));
    auto* layout = new QGridLayout(this);
    rawTitle_ = new QLabel(this);
    eventsTitle_ = new QLabel(this);
    paramsTitle_ = new QLabel(this);
    firmware_ = new QPushButton(this);
    firmware_->setObjectName(QStringLiteral("Firmware1"));
    read_ = new QPushButton(this);
    read_->setObjectName(QStringLiteral("LeggiTesta"));
    write_ = new QPushButton(this);
    write_->setObjectName(QStringLiteral("ScriviTesta"));
    app::LinkControls& link = app.linkControls();
    // Firmware and Read both run FirmwareClick, each wrapped in withHead.
    for (QPushButton* ask : {firmware_, read_}) {
        connect(ask, &QPushButton::clicked, &link,
                [&link] { link.withHead([&link] { link.FirmwareClick(); }); });
    }
    connect(write_, &QPushButton::clicked, &app.headMemory(), &app::HeadMemory::ScriviTestaClick);
    auto* raw = new GridView(app.grids()[QStringLiteral("StringGrid2")], this);
    auto* events = new GridView(app.grids()[QStringLiteral("GStorico2")], this);
    auto* params = new GridView(app.grids()[QStringLiteral("ParamTesta")], this);
    // Unlike the other grids, the parameter memory can be edited with every trigger.
    params->setEditTriggers(QAbstractItemView::AllEditTriggers);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {firmware_, read_, write_}) {
        buttons->addWidget(b);
    }
    auto* side = new QVBoxLayout;
    side->addWidget(buildIdentity(app, binder));
    side->addWidget(buildEquipment(binder));
    side->addStretch(1);
    layout->addWidget(rawTitle_, 0, 0);
    // The raw grid spans rows 1 and 2 of column 0, beside the parameters and their buttons. The
    // side column spans rows 0 to 2, and the events title and grid take the full width below.
    layout->addWidget(raw, 1, 0, 2, 1);
    layout->addWidget(paramsTitle_, 0, 1);
    layout->addWidget(params, 1, 1);
    layout->addLayout(buttons, 2, 1);
    layout->addLayout(side, 0, 2, 3, 1);
    layout->addWidget(eventsTitle_, 3, 0, 1, 3);
    layout->addWidget(events, 4, 0, 1, 3);
    // The column widths are shared 2 : 3 : 2.
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 3);
    layout->setColumnStretch(2, 2);
    retranslate();
}

QWidget* HeadPage::buildIdentity(app::Orchestrator& app, FieldBinder& binder) {
    identity_ = new QGroupBox(this);
    identity_->setObjectName(QStringLiteral("Panel12"));
    auto* form = new QFormLayout(identity_);
    for (const char* name : kIdentityFields) {
        auto* edit = new QLineEdit(identity_);
        edit->setObjectName(QLatin1String(name));
        edit->setReadOnly(true);
        binder.bind(edit);
        auto* label = new QLabel(identity_);
        identityLabels_.append(label);
        form->addRow(label, edit);
    }
    auto* type = new QComboBox(identity_);
    type->setObjectName(QStringLiteral("TipoTesta"));
    binder.bind(type);
    // activated fires only on the operator's choice, so a head type set by the program does not
    // call SetConfig.
    connect(type, &QComboBox::activated, &app.settings(), &app::BenchSettings::SetConfig);
    auto* typeLabel = new QLabel(identity_);
    identityLabels_.append(typeLabel);
    form->addRow(typeLabel, type);
    return identity_;
}

QWidget* HeadPage::buildEquipment(FieldBinder& binder) {
    equipment_ = new QGroupBox(this);
    auto* grid = new QGridLayout(equipment_);
    int i = 0;
    for (const auto& [name, caption] : kEquipmentBoxes) {
        // The captions are read as UTF-8 because "4° HX711" contains a non-ASCII character.
        auto* box = new QCheckBox(QString::fromUtf8(caption), equipment_);
        box->setObjectName(QLatin1String(name));
        binder.bind(box);
        // The boxes fill two columns row by row: box i goes to row i / 2, column i % 2, so the 13
        // boxes take 7 rows and the last one stands alone.
        grid->addWidget(box, i / 2, i % 2);
        ++i;
    }
    return equipment_;
}

void HeadPage::retranslate() {
    rawTitle_->setText(tr("Raw values"));
    eventsTitle_->setText(tr("Head events"));
    paramsTitle_->setText(tr("Head parameter memory"));
    firmware_->setText(QStringLiteral("Firmware"));
    read_->setText(tr("Read"));
    write_->setText(tr("Write"));
    identity_->setTitle(tr("Head"));
    equipment_->setTitle(tr("Equipment"));
    // Names of parts stay as they are; the descriptive captions follow the language.
    for (const auto& [name, caption] : kEquipmentBoxes) {
        if (auto* box = equipment_->findChild<QCheckBox*>(QLatin1String(name))) {
            // tr in HeadPage's context translates the three marked captions; part names without a
            // translation come back unchanged.
            box->setText(tr(caption));
        }
    }
    // Five captions: the four identity fields, then the head-type combo.
    const QStringList labels{tr("Head serial"), tr("Firmware version"), tr("Firmware date"),
                             tr("Head type"), tr("Head type list")};
    for (int i = 0; i < identityLabels_.size(); ++i) {
        identityLabels_.at(i)->setText(labels.at(i));
    }
}

TextPage::TextPage(app::Orchestrator& app, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("text1"));
    auto* layout = new QVBoxLayout(this);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setReadOnly(true);
    // Once 5000 lines are reached, the oldest lines are dropped as new ones arrive.
    memo_->setMaximumBlockCount(5000);
    // The memo starts from the trace's whole text; later lines arrive one at a time through
    // lineAppended.
    memo_->setPlainText(app.trace().text());
    clear_ = new QPushButton(this);
    layout->addWidget(memo_, 1);
    layout->addWidget(clear_, 0, Qt::AlignLeft);
    core::TextMemo& trace = app.trace();
    connect(&trace, &core::TextMemo::lineAppended, memo_, &QPlainTextEdit::appendPlainText);
    // A reset replaces the memo's whole text with the trace's current text.
    connect(&trace, &core::TextMemo::reset, memo_,
            [this, &trace] { memo_->setPlainText(trace.text()); });
    connect(clear_, &QPushButton::clicked, &trace, &core::TextMemo::clear);
    retranslate();
}

void TextPage::retranslate() {
    clear_->setText(tr("Clear"));
}

}  // namespace velmora::ui
