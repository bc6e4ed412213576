/*
 * Builds three flicker group boxes, one per StabilityStatistics group. Each holds six line edits
 * named by Stats::fieldName from the group and a suffix, with a label above each. The group's
 * Freeze box and reset button go in a seventh column. Every field is bound through FieldBinder.
 * Each reset button calls that group's reset slot on the orchestrator's statistics. Texts are set
 * in retranslate, which runs on construction and again on every languageChanged signal.
 */
#include "stabilitypanel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/orchestrator.h"
#include "ui/fieldbinder.h"

namespace velmora::ui {

namespace {
using Stats = measure::StabilityStatistics;
// Min, Max, Media, Errore %, Max-Min, Fondo scala.
const char* const kSuffixes[] = {"min", "max", "medio", "error", "gap", "fs"};
// Each array is indexed by group number 0 to 2, in the order of Stats::Group and of the captions
// in retranslate.
const char* const kFreezeBoxes[] = {"FreezeF", "FreezeP", "FreezeD"};
const char* const kResetButtons[] = {"sfzero", "sfzero1", "sdzero"};
const char* const kGroupNames[] = {"SfarfallamentoPeso", "SfarfallamentoPot", "SfarfallamentoVmi"};
}  // namespace

StabilityPanel::StabilityPanel(app::Orchestrator& app, FieldBinder& binder, QWidget* parent)
    : QWidget(parent), app_(app) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int g = 0; g < 3; ++g) {
        layout->addWidget(buildGroup(g, binder));
    }
    layout->addStretch(1);
    connect(&app_, &app::Orchestrator::languageChanged, this, &StabilityPanel::retranslate);
    retranslate();
}

QGroupBox* StabilityPanel::buildGroup(int group, FieldBinder& binder) {
    GroupWidgets& w = groups_[group];
    w.box = new QGroupBox(this);
    w.box->setObjectName(QLatin1String(kGroupNames[group]));
    auto* grid = new QGridLayout(w.box);
    int index = 0;
    for (const char* suffix : kSuffixes) {
        auto* edit = new QLineEdit(w.box);
        edit->setObjectName(Stats::fieldName(Stats::Group(group), suffix));
        // Only the sixth field ("fs", the full scale) is editable. The fourth ("error") is kept so
        // retranslate can give it the group's formula as a tooltip.
        const bool fullScale = index == 5;
        edit->setReadOnly(!fullScale);
        edit->setAlignment(Qt::AlignRight);
        edit->setMinimumWidth(70);
        binder.bind(edit);
        if (index == 3) {
            w.error = edit;
        }
        auto* label = new QLabel(w.box);
        w.labels.append(label);
        // Labels go in row 0 and fields in row 1, one column per suffix. After the loop, index is
        // 6, so Freeze and reset take column 6.
        grid->addWidget(label, 0, index);
        grid->addWidget(edit, 1, index);
        ++index;
    }
    w.freeze = new QCheckBox(w.box);
    w.freeze->setObjectName(QLatin1String(kFreezeBoxes[group]));
    binder.bind(w.freeze);
    w.reset = new QPushButton(w.box);
    w.reset->setObjectName(QLatin1String(kResetButtons[group]));
    Stats& stats = app_.stability();
    // A table of member-function pointers picks the reset slot that matches this group.
    void (Stats::*const resets[])() = {&Stats::sfzeroClick, &Stats::sfzero1Click,
                                       &Stats::sdzeroClick};
    connect(w.reset, &QPushButton::clicked, &stats, resets[group]);
    grid->addWidget(w.freeze, 0, index);
    grid->addWidget(w.reset, 1, index);
    return w.box;
}

void StabilityPanel::retranslate() {
    const QString captions[3] = {tr("Scale flicker"), tr("Power flicker"), tr("VMI flicker")};
    const QString hints[3] = {tr("(fmax-fmin)*100/full scale force "),
                              tr("(power max - power min)*100/ power full scale"),
                              tr("(VMI max-VMImin)*100/VMI fs")};
    const QString fullScales[3] = {tr("Full scale [kg]"), tr("Full scale [W]"),
                                   tr("Full scale [g/W]")};
    for (int g = 0; g < 3; ++g) {
        GroupWidgets& w = groups_[g];
        w.box->setTitle(captions[g]);
        // The six labels follow kSuffixes' order; only the last differs by group.
        const QStringList labels{tr("Min"),     tr("Max"),     tr("Mean"),
                                 tr("Error %"), tr("Max-Min"), fullScales[g]};
        for (int i = 0; i < labels.size(); ++i) {
            w.labels.at(i)->setText(labels.at(i));
        }
        w.error->setToolTip(hints[g]);
        w.freeze->setText(QStringLiteral("Freeze"));
        w.reset->setText(tr("Reset"));
    }
}

}  // namespace velmora::ui
