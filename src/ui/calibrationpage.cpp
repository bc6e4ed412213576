/*
 * Builds the calibration tab inside a scroll area. Six channel groups sit in a 2 by 3 grid, with a
 * row of action buttons below them and then the error-recovery box and the connection-loss panel.
 * Each field is a named QLineEdit handed to the FieldBinder, and each button is wired directly to
 * a handler on the orchestrator's calibration, zeroing, losses or link-controls object.
 * Translatable texts are not set while building: each captioned widget is stored with its
 * untranslated source in captions_, and retranslate() applies tr() to them. An event filter turns
 * presses on some first-acquisition fields into the lower gauge's acquisition.
 */
#include "calibrationpage.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/orchestrator.h"
#include "ui/fieldbinder.h"
#include "ui/stalelook.h"

namespace velmora::ui {

using calib::Channel;

namespace {

// retranslate() pairs these titles by index with groups_, which buildGroup fills in channel order
// 0 to 5, so this list must follow the channel order.
const char* const kTitles[] = {
    QT_TRANSLATE_NOOP("velmora::ui::CalibrationPage", "Load cell 1"),
    QT_TRANSLATE_NOOP("velmora::ui::CalibrationPage", "Load cell 2"),
    QT_TRANSLATE_NOOP("velmora::ui::CalibrationPage", "Load cell 3"),
    QT_TRANSLATE_NOOP("velmora::ui::CalibrationPage", "Lower strain gauge"),
    QT_TRANSLATE_NOOP("velmora::ui::CalibrationPage", "Current"),
    QT_TRANSLATE_NOOP("velmora::ui::CalibrationPage", "Voltage")};

// The object name is set before bind(), so the binder already sees the widget by its name.
QLineEdit* edit(const char* name, bool readOnly, QWidget* parent, FieldBinder& binder) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(readOnly);
    binder.bind(e);
    return e;
}

}  // namespace

CalibrationPage::CalibrationPage(app::Orchestrator& app, FieldBinder& binder, QWidget* parent)
    : QWidget(parent), calibration_(app.calibration()) {
    setObjectName(QStringLiteral("TabCalibrazione"));
    auto* outer = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget(scroll);
    auto* grid = new QGridLayout(content);
    // channel / 3 gives the row and channel % 3 the column: channels 0 to 2 fill row 0 and 3 to 5
    // fill row 1. Channel 4, the current group, lands at row 1, column 1.
    for (int channel = 0; channel < 6; ++channel) {
        grid->addWidget(buildGroup(app, binder, channel), channel / 3, channel % 3);
    }
    auto* actions = new QHBoxLayout;
    QPushButton* save = button("SalvaCalibrazione", content);
    connect(save, &QPushButton::clicked, &app.calibration(),
            &calib::Calibration::SalvaCalibrazioneClick);
    QPushButton* level = button("EquilibraBolla", content);
    // The level command is passed to linkControls().withHead() as a callback instead of being
    // called directly on zeroing.
    connect(level, &QPushButton::clicked, &app.zeroing(),
            [&app] { app.linkControls().withHead([&app] { app.zeroing().equilibrioClick(); }); });
    QPushButton* losses = button("bacq21", content);
    connect(losses, &QPushButton::clicked, &app.losses(), &calib::ConnectionLosses::bacq21Click);
    // QT_TR_NOOP only marks the text for the translation tools; the translated text is set in
    // retranslate().
    captions_.append({save, QT_TR_NOOP("Save")});
    captions_.append({level, QT_TR_NOOP("Level zeroing")});
    captions_.append({losses, QT_TR_NOOP("Losses")});
    for (QPushButton* b : {save, level, losses}) {
        actions->addWidget(b);
    }
    actions->addStretch(1);
    // The action row spans all three columns of row 2, below the two rows of channel groups.
    grid->addLayout(actions, 2, 0, 1, 3);
    grid->addWidget(buildRecovery(app, binder), 3, 0);
    // In row 3 the recovery box takes column 0 and the loss panel spans columns 1 and 2.
    grid->addWidget(buildLosses(app, binder), 3, 1, 1, 2);
    scroll->setWidget(content);
    // The scroll area fills its view with the same colour already; a second
    // fill of the whole page made its showing dearer.
    content->setAutoFillBackground(false);
    outer->addWidget(scroll);
    // Until this runs, the buttons, labels and titles are blank. It must follow buildLosses(),
    // because retranslate() dereferences losses_.
    retranslate();
}

QPushButton* CalibrationPage::button(const char* name, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// Builds one channel's group from its Fields record. The optional rows (first acquisition,
// reference 1, present n0, new n0) are left out when their field name is null.
QGroupBox* CalibrationPage::buildGroup(app::Orchestrator& app, FieldBinder& binder, int channel) {
    const calib::Calibration::Fields& f = calib::Calibration::fieldsOf(Channel(channel));
    auto* box = new QGroupBox(this);
    box->setObjectName(QLatin1String(f.group));
    // Appended in call order, so groups_[i] matches kTitles[i] in retranslate().
    groups_.append(box);
    auto* form = new QFormLayout(box);
    calib::Calibration& calibration = app.calibration();
    // Stores the label's caption for retranslation and adds the label and its field to this
    // group's form.
    auto row = [&](const char* caption, QWidget* field) {
        auto* label = new QLabel(box);
        captions_.append({label, caption});
        form->addRow(label, field);
    };
    // The channel's present reading, raw and calibrated, from the head.
    QLineEdit* raw = edit(f.raw, true, box, binder);
    QLineEdit* measured = edit(f.measured, true, box, binder);
    StaleLook::markLive(raw);
    StaleLook::markLive(measured);
    row(QT_TR_NOOP("Acquisition"), raw);
    row(QT_TR_NOOP("Measure"), measured);
    if (f.first != nullptr) {
        QPushButton* first = button("bacq1", box);
        captions_.append({first, QT_TR_NOOP("Acquisition 1")});
        // channel is captured by value because the click arrives after buildGroup has returned.
        connect(first, &QPushButton::clicked, &calibration,
                [&calibration, channel] { calibration.firstAcquisition(Channel(channel)); });
        QLineEdit* firstField = edit(f.first, false, box, binder);
        // eventFilter only reacts to fields listed in fillsLowerGauge_, so only channels up to
        // Channel::Sensor4 get this behaviour.
        if (channel <= int(Channel::Sensor4)) {
            // A click on it fills the lower gauge's first acquisition from the raw grid.
            firstField->installEventFilter(this);
            fillsLowerGauge_.append(firstField);
        }
        form->addRow(first, firstField);
    }
    QPushButton* second = button("bacq2", box);
    captions_.append(
        {second, f.first != nullptr ? QT_TR_NOOP("Acquisition 2") : QT_TR_NOOP("Acquisition")});
    connect(second, &QPushButton::clicked, &calibration,
            [&calibration, channel] { calibration.secondAcquisition(Channel(channel)); });
    form->addRow(second, edit(f.second, false, box, binder));
    // The units follow the channel: the current group asks for mA, the voltage group asks for mV
    // in its second reference, and all other groups ask for grams.
    const bool current = channel == int(Channel::Current);
    if (f.reference1 != nullptr) {
        row(current ? QT_TR_NOOP("Current 1 [mA]") : QT_TR_NOOP("Weight 1 [g]"),
            edit(f.reference1, false, box, binder));
    }
    row(current ? QT_TR_NOOP("Current 2 [mA]")
                : (channel == int(Channel::Voltage) ? QT_TR_NOOP("Voltage [mV]")
                                                    : QT_TR_NOOP("Weight 2 [g]")),
        edit(f.reference2, false, box, binder));
    if (channel <= int(Channel::Sensor3)) {
        // arm is indexed by channel, so the names pair with the first three channels in order.
        const char* arm[] = {"tpesobraccetto", "tpesobraccetto1", "tpesobraccetto2"};
        // The copies follow the first group's field through the calibration.
        row(QT_TR_NOOP("Arm weight [g]"), edit(arm[channel], channel != 0, box, binder));
    }
    row(QT_TR_NOOP("Present m"), edit(f.slope, true, box, binder));
    if (f.zero != nullptr) {
        row(QT_TR_NOOP("Present n0"), edit(f.zero, true, box, binder));
    }
    row(QT_TR_NOOP("New m"), edit(f.newSlope, true, box, binder));
    if (f.newZero != nullptr) {
        row(QT_TR_NOOP("New n0"), edit(f.newZero, true, box, binder));
    }
    QPushButton* confirm = button("bconferma", box);
    captions_.append({confirm, QT_TR_NOOP("Confirm")});
    connect(confirm, &QPushButton::clicked, &calibration,
            [&calibration, channel] { calibration.confirm(Channel(channel)); });
    form->addRow(confirm);
    // Only the current group gets the Power button. Its text is fixed and not stored in captions_,
    // so it does not follow the language.
    if (current) {
        QPushButton* power = button("Button2", box);
        power->setText(QStringLiteral("Power"));
        connect(power, &QPushButton::clicked, &app.linkControls(),
                &app::LinkControls::Button2Click);
        form->addRow(power);
    }
    return box;
}

// The recovery factor field has the toggle button beside it, followed by the raw weight on the
// head and a nested known-weight box. The nested box is bound under its own name, so the binder
// handles it as it handles fields.
QGroupBox* CalibrationPage::buildRecovery(app::Orchestrator& app, FieldBinder& binder) {
    auto* box = new QGroupBox(this);
    // This QGroupBox caption is set as its title by retranslate()'s group-box branch.
    captions_.append({box, QT_TR_NOOP("Error recovery")});
    auto* form = new QFormLayout(box);
    calib::Zeroing& zeroing = app.zeroing();
    QPushButton* toggle = button("SpeedButton5", box);
    // The "..." text is fixed and not translated.
    toggle->setText(QStringLiteral("..."));
    connect(toggle, &QPushButton::clicked, &zeroing, &calib::Zeroing::SpeedButton5Click);
    auto* factorRow = new QHBoxLayout;
    factorRow->addWidget(edit("tRecupero", false, box, binder));
    factorRow->addWidget(toggle);
    auto* factorLabel = new QLabel(box);
    // The source text, trailing space included, is the key tr() looks up, so it must match the
    // translation files exactly.
    captions_.append({factorLabel, QT_TR_NOOP("Error recovery ")});
    form->addRow(factorLabel, factorRow);
    auto* rawLabel = new QLabel(box);
    captions_.append({rawLabel, QT_TR_NOOP("Weight on the head ")});
    form->addRow(rawLabel, edit("tpesocrudo", true, box, binder));
    // The box that computes the factor from a known weight, hidden until asked for.
    auto* known = new QGroupBox(box);
    known->setObjectName(QStringLiteral("disrecerrori"));
    binder.bind(known);
    auto* knownForm = new QFormLayout(known);
    auto* knownLabel = new QLabel(known);
    captions_.append({knownLabel, QT_TR_NOOP("Known weight [gr]")});
    knownForm->addRow(knownLabel, edit("LabeledEdit1", false, known, binder));
    QPushButton* confirm = button("SpeedButton4", known);
    captions_.append({confirm, QT_TR_NOOP("Confirm")});
    connect(confirm, &QPushButton::clicked, &zeroing, &calib::Zeroing::SpeedButton4Click);
    knownForm->addRow(confirm);
    form->addRow(known);
    return box;
}

QGroupBox* CalibrationPage::buildLosses(app::Orchestrator& app, FieldBinder& binder) {
    // Kept in losses_ because retranslate() sets this title separately rather than through
    // captions_.
    losses_ = new QGroupBox(this);
    losses_->setObjectName(QStringLiteral("Panel14"));
    binder.bind(losses_);
    auto* form = new QFormLayout(losses_);
    // The two arrays are parallel. fields[i] gives the control name and whether it is read-only,
    // and captions[i] gives its label; for example, index 3 is "m16", read-only, shown as "Vvm
    // [mV]". Only the first three fields can be typed in.
    const std::pair<const char*, bool> fields[] = {
        {"m10", false}, {"m11", false},   {"m12", false},   {"m16", true},
        {"m17", true},  {"rprima", true}, {"Rtesta", true}, {"rdopo", true}};
    const char* const captions[] = {QT_TR_NOOP("Vbatt [mV]"),    QT_TR_NOOP("Head Vout [mV]"),
                                    QT_TR_NOOP("Vdrone [mV]"),   QT_TR_NOOP("Vvm [mV]"),
                                    QT_TR_NOOP("Ivm [mA]"),      QT_TR_NOOP("R before [mOhm]"),
                                    QT_TR_NOOP("R head [mOhm]"), QT_TR_NOOP("R after [mOhm]")};
    // The bound 8 must equal the length of both arrays.
    for (int i = 0; i < 8; ++i) {
        auto* label = new QLabel(losses_);
        captions_.append({label, captions[i]});
        form->addRow(label, edit(fields[i].first, fields[i].second, losses_, binder));
    }
    calib::ConnectionLosses& losses = app.losses();
    auto* buttons = new QHBoxLayout;
    QPushButton* measure = button("Calibracavi", losses_);
    QPushButton* store = button("bconferma10", losses_);
    QPushButton* close = button("bacq20", losses_);
    connect(measure, &QPushButton::clicked, &losses, &calib::ConnectionLosses::CalibracaviClick);
    connect(store, &QPushButton::clicked, &losses, &calib::ConnectionLosses::bconferma10Click);
    connect(close, &QPushButton::clicked, &losses, &calib::ConnectionLosses::bacq20Click);
    captions_.append({measure, QT_TR_NOOP("Acquisition")});
    captions_.append({store, QT_TR_NOOP("Confirm")});
    captions_.append({close, QT_TR_NOOP("Close")});
    for (QPushButton* b : {measure, store, close}) {
        buttons->addWidget(b);
    }
    form->addRow(buttons);
    return losses_;
}

// QWidget::eventFilter returns false here, so the press still reaches the field and it still gets
// focus.
bool CalibrationPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && fillsLowerGauge_.contains(watched)) {
        calibration_.acquisizione14Click();
    }
    return QWidget::eventFilter(watched, event);
}

void CalibrationPage::retranslate() {
    // Six groups pair with six titles by index.
    for (int i = 0; i < groups_.size(); ++i) {
        groups_.at(i)->setTitle(tr(kTitles[i]));
    }
    losses_->setTitle(tr("Resistive losses of the connections"));
    // Each widget is matched by type, setting a label's text, a group box's title or a button's
    // text. A widget of any other type is skipped.
    for (const auto& [widget, source] : captions_) {
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            label->setText(tr(source));
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            group->setTitle(tr(source));
        } else if (auto* b = qobject_cast<QPushButton*>(widget)) {
            b->setText(tr(source));
        }
    }
}

}  // namespace velmora::ui
