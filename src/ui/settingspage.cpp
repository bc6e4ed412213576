/*
 * Builds the settings tab in three columns: unit groups and the cut-off box on the left, the
 * thresholds grid and ServerGroup on the right, and OperatorGroup and ColourCodesBox in the third.
 * Each control gets an object name that FieldBinder uses to bind it. Clicks go to the
 * Orchestrator's UnitControls and BenchSettings. The builders create widgets without text, so
 * retranslate must run after them and fills every caption by position. The unit radio buttons are
 * re-checked from FieldStore whenever a field whose name starts with "scum" changes.
 */
#include "settingspage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/orchestrator.h"
#include "measure/cutoff.h"
#include "measure/units.h"
#include "ui/fieldbinder.h"
#include "ui/gridview.h"
#include "ui/operatorgroup.h"
#include "ui/servergroup.h"
#include "ui/viewlooks.h"

namespace velmora::ui {

using measure::Quantity;

namespace {
// Order matters: retranslate gives fieldLabels_ their texts by index, so these three names pair
// with "Filter", "Filter threshold" and "Hov. range gr" in that order.
const char* const kFilterFields[] = {"sfilter", "sfilter1", "hovRange"};
}

SettingsPage::SettingsPage(app::Orchestrator& app, FieldBinder& binder, QWidget* parent)
    : QWidget(parent), app_(app) {
    setObjectName(QStringLiteral("TabSetting"));
    // The stretch factors give the left column three parts and the right two. The third column, at
    // stretch 0, gets no extra width while the others have stretch.
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(buildUnits(), 1);
    left->addWidget(buildCutOff(binder));
    layout->addLayout(left, 3);
    auto* right = new QVBoxLayout;
    right->addWidget(buildThresholds(binder), 1);
    server_ = new ServerGroup(app_.server(), app_.fields(), binder, this);
    right->addWidget(server_);
    layout->addLayout(right, 2);
    auto* third = new QVBoxLayout;
    operator_ = new OperatorGroup(app_, binder, this);
    third->addWidget(operator_);
    third->addWidget(new ColourCodesBox(app, binder, this));
    third->addStretch(1);
    layout->addLayout(third, 0);
    // Only fields starting with "scum", in any case, re-check the unit buttons; any other field
    // change is ignored here.
    connect(&app_.fields(), &core::FieldStore::changed, this, [this](const QString& name) {
        if (name.startsWith(QLatin1String("scum"), Qt::CaseInsensitive)) {
            showSelections();
        }
    });
    // Checks the radio buttons from the stored fields before any text exists, then retranslate
    // fills every caption the builders left empty.
    showSelections();
    retranslate();
}

QGroupBox* SettingsPage::buildUnits() {
    units_ = new QGroupBox(this);
    units_->setObjectName(QStringLiteral("GrUnita"));
    auto* grid = new QGridLayout(units_);
    app::UnitControls& controls = app_.unitControls();
    // One box per quantity, five to a row at (q / 5, q % 5). For example, q = 7 goes to row 1,
    // column 2. The presets always take row 3, so they stay below the boxes while there are at
    // most 15 quantities.
    for (int q = 0; q < measure::kQuantityCount; ++q) {
        const measure::UnitTable& table = measure::unitTable(Quantity(q));
        auto* group = new QGroupBox(units_);
        // The box is named after table.group, which is the same name showSelections passes to
        // FieldStore::itemIndex to find the stored choice.
        group->setObjectName(table.group);
        auto* column = new QVBoxLayout(group);
        auto* buttons = new QButtonGroup(group);
        for (int i = 0; i < table.items.size(); ++i) {
            auto* radio = new QRadioButton(table.items.at(i), group);
            // The button id is the item's index in the table, so idClicked hands that index
            // straight to choose, and showSelections can find the button by the stored index.
            buttons->addButton(radio, i);
            column->addWidget(radio);
        }
        column->addStretch(1);
        connect(buttons, &QButtonGroup::idClicked, this,
                [&controls, q](int index) { controls.choose(Quantity(q), index); });
        unitGroups_.append(group);
        unitButtons_.append(buttons);
        grid->addWidget(group, q / 5, q % 5);
    }
    auto* presets = new QHBoxLayout;
    // Pairs each preset's object name with its UnitControls slot. presetCaptions and presetHints
    // in retranslate are read by the same position, so all three lists must keep this order.
    const std::pair<const char*, void (app::UnitControls::*)()> buttons[] = {
        {"ButtonMKS", &app::UnitControls::ButtonMKSClick},
        {"ButtonCGS", &app::UnitControls::ButtonCGSClick},
        {"ButtonImperiale", &app::UnitControls::ButtonImperialeClick},
        {"ButtonConsuetudinario", &app::UnitControls::ButtonConsuetudinarioClick}};
    for (const auto& [name, handler] : buttons) {
        auto* button = new QPushButton(units_);
        button->setObjectName(QLatin1String(name));
        // Qt drops the clicked(bool) argument, so the slot with no parameters connects directly.
        connect(button, &QPushButton::clicked, &controls, handler);
        presets->addWidget(button);
        presets_.append(button);
    }
    // Row 3, spanning all five columns under the unit boxes.
    grid->addLayout(presets, 3, 0, 1, 5);
    return units_;
}

QGroupBox* SettingsPage::buildThresholds(FieldBinder& binder) {
    thresholds_ = new QGroupBox(this);
    auto* layout = new QVBoxLayout(thresholds_);
    // Shows the "ALLARMPAR" grid from the orchestrator. AllEditTriggers lets any click or key
    // start editing a cell.
    auto* grid = new GridView(app_.grids()[QStringLiteral("ALLARMPAR")], thresholds_);
    grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grid->setShownWhole(20);
    layout->addWidget(grid);
    auto* buttons = new QHBoxLayout;
    defaults_ = new QPushButton(thresholds_);
    defaults_->setObjectName(QStringLiteral("DefaultPar"));
    confirm_ = new QPushButton(thresholds_);
    confirm_->setObjectName(QStringLiteral("KConfirm"));
    beeps_ = new QCheckBox(thresholds_);
    beeps_->setObjectName(QStringLiteral("Bipenable"));
    binder.bind(beeps_);
    app::BenchSettings& settings = app_.settings();
    // Default and Confirm go to BenchSettings slots. The beep box has no handler here and is only
    // bound.
    connect(defaults_, &QPushButton::clicked, &settings, &app::BenchSettings::DefaultParClick);
    connect(confirm_, &QPushButton::clicked, &settings, &app::BenchSettings::KConfirmClick);
    buttons->addWidget(defaults_);
    buttons->addWidget(confirm_);
    buttons->addWidget(beeps_);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    auto* form = new QFormLayout;
    // One form row per name, with its label kept in fieldLabels_ in the same order for
    // retranslate.
    for (const char* name : kFilterFields) {
        auto* edit = new QLineEdit(thresholds_);
        edit->setObjectName(QLatin1String(name));
        binder.bind(edit);
        auto* label = new QLabel(thresholds_);
        fieldLabels_.append(label);
        form->addRow(label, edit);
        // Leaving the filter fields applies the settings.
        if (QLatin1String(name) != QLatin1String("hovRange")) {
            // QLineEdit emits editingFinished on Return or when focus leaves, so SetConfig runs on
            // either for "sfilter" and "sfilter1". "hovRange" is bound but triggers nothing.
            connect(edit, &QLineEdit::editingFinished, &settings, &app::BenchSettings::SetConfig);
        }
    }
    layout->addLayout(form);
    return thresholds_;
}

QGroupBox* SettingsPage::buildCutOff(FieldBinder& binder) {
    // The master switch, the head's overload and the frames in a row; the
    // thresholds' rows are ticked in their grid's Cut-off column.
    namespace controls = measure::cutoffcontrols;
    // Row 0 holds the switch, the frames label and the frames field; row 1 holds the overload box.
    cutOffGroup_ = new QGroupBox(this);
    cutOffGroup_->setObjectName(QStringLiteral("GrCutOff"));
    auto* layout = new QGridLayout(cutOffGroup_);
    // Kept low: the tab fits a window of 800 pixels.
    layout->setContentsMargins(6, 0, 6, 2);
    layout->setVerticalSpacing(0);
    cutOff_ = new QCheckBox(cutOffGroup_);
    cutOff_->setObjectName(controls::kSwitch);
    binder.bind(cutOff_);
    layout->addWidget(cutOff_, 0, 0);
    cutOffOverload_ = new QCheckBox(cutOffGroup_);
    cutOffOverload_->setObjectName(controls::kHeadOverload);
    binder.bind(cutOffOverload_);
    layout->addWidget(cutOffOverload_, 1, 0);
    auto* frames = new QLineEdit(cutOffGroup_);
    frames->setObjectName(controls::kFrames);
    // The frames field is capped at 60 pixels. Column 1 gets all the stretch, so its right-aligned
    // label sits against the field.
    frames->setMaximumWidth(60);
    binder.bind(frames);
    cutOffFrames_ = new QLabel(cutOffGroup_);
    layout->addWidget(cutOffFrames_, 0, 1, Qt::AlignRight);
    layout->addWidget(frames, 0, 2);
    layout->setColumnStretch(1, 1);
    return cutOffGroup_;
}

// For each quantity, reads the stored index for its group name. A negative index falls back to the
// first button. QButtonGroup::button returns null for an id with no button, so an index past the
// table leaves the boxes unchanged. setChecked does not emit idClicked, so re-checking never calls
// choose again.
void SettingsPage::showSelections() {
    for (int q = 0; q < unitButtons_.size(); ++q) {
        const int index = app_.fields().itemIndex(measure::unitTable(Quantity(q)).group);
        if (QAbstractButton* b = unitButtons_.at(q)->button(qMax(0, index))) {
            b->setChecked(true);
        }
    }
}

// Group captions are matched by quantity index, so their order must follow measure::Quantity.
void SettingsPage::retranslate() {
    units_->setTitle(tr("Units of measure"));
    const QStringList captions{
        tr("Temperature"),    tr("Pressure"), tr("Air density"), tr("Force"),   tr("Distance"),
        tr("Specific power"), tr("VM index"), tr("Weight"),      tr("Voltage"), tr("Current"),
        tr("Power"),          tr("Energy"),   tr("Capacity")};
    for (int q = 0; q < unitGroups_.size(); ++q) {
        unitGroups_.at(q)->setTitle(captions.at(q));
    }
    // "MKS", "cgs" and "Default" stay untranslated; the other preset captions and every hint go
    // through tr.
    const QStringList presetCaptions{QStringLiteral("MKS"), QStringLiteral("cgs"),
                                     tr("Imper.brit."), tr("American")};
    const QStringList presetHints{tr("Metro, kilo, system"), tr("Centimetre, gram, second system"),
                                  tr("British imperial system"),
                                  tr("United States customary system")};
    for (int i = 0; i < presets_.size(); ++i) {
        presets_.at(i)->setText(presetCaptions.at(i));
        presets_.at(i)->setToolTip(presetHints.at(i));
    }
    thresholds_->setTitle(tr("Gradients and alarms "));
    server_->retranslate();
    operator_->retranslate();
    defaults_->setText(QStringLiteral("Default"));
    confirm_->setText(tr("Confirm"));
    beeps_->setText(tr("Beep enable"));
    cutOffGroup_->setTitle(tr("Safety cut-off"));
    cutOff_->setText(tr("Switch the drone off on an alarm"));
    cutOff_->setToolTip(
        tr("The drone's supply is cut off when a limit ticked in the Cut-off "
           "column is passed; applied with Confirm."));
    cutOffOverload_->setText(tr("Cut off on the head's overload"));
    cutOffFrames_->setText(tr("Frames beyond a limit"));
    // These go to fieldLabels_ in kFilterFields order.
    const QStringList labels{tr("Filter"), tr("Filter threshold"), tr("Hov. range gr")};
    for (int i = 0; i < fieldLabels_.size(); ++i) {
        fieldLabels_.at(i)->setText(labels.at(i));
    }
}

}  // namespace velmora::ui
