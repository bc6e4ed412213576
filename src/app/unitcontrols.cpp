/*
 * Drives the unit-choice groups held in the shared field store. The constructor loads each
 * quantity's items and selects the first one. choose() sets one group, and the preset buttons set
 * eight groups from fixed index tables. Each change runs the caption-rebuild and settings hooks
 * through the two SCUMt handlers, and both handlers also clear part of the Ambiente grid.
 */
#include "unitcontrols.h"

namespace velmora::app {

using measure::Quantity;

namespace {
// The groups a preset sets, in the order of its choices.
constexpr Quantity kPresetGroups[8] = {
    Quantity::Temperature, Quantity::Pressure,      Quantity::Density, Quantity::Force,
    Quantity::Weight,      Quantity::SpecificPower, Quantity::Index,   Quantity::Distance};
// Item indexes per group, in kPresetGroups order. For example, kMks[3] is 2, the third item of the
// Force group.
constexpr int kMks[8] = {0, 2, 0, 2, 1, 1, 0, 2};
constexpr int kCgs[8] = {0, 2, 0, 2, 0, 1, 0, 1};
constexpr int kImperial[8] = {1, 1, 1, 3, 2, 2, 2, 3};
}  // namespace

UnitControls::UnitControls(AppContext& ctx, Hooks hooks, QObject* parent)
    : QObject(parent), ctx_(ctx), hooks_(std::move(hooks)) {
    // Every quantity gets its items and index 0, so no group starts without a selection.
    for (int q = 0; q < measure::kQuantityCount; ++q) {
        const measure::UnitTable& table = measure::unitTable(Quantity(q));
        ctx_.fields.setItems(table.group, table.items);
        ctx_.fields.setItemIndex(table.group, 0);
    }
}

void UnitControls::clearEnvironment() {
    ctx_.grids[QStringLiteral("Ambiente")].clearCells(1, 1, 0, 5);
}

void UnitControls::SCUMtClick() {
    if (hooks_.lingua) {
        hooks_.lingua();
    }
    clearEnvironment();
}

// Captions are rebuilt both before and after SetConfig. Each hook is optional and skipped when
// empty.
void UnitControls::SCUMtSelectionChanged() {
    if (hooks_.lingua) {
        hooks_.lingua();
    }
    clearEnvironment();
    if (hooks_.SetConfig) {
        hooks_.SetConfig();
    }
    if (hooks_.lingua) {
        hooks_.lingua();
    }
}

void UnitControls::choose(Quantity quantity, int index) {
    const QString group = measure::unitTable(quantity).group;
    // changed is read before the index is set. Re-choosing the current index still runs the click
    // handler (except for density) but not the selection handler.
    const bool changed = ctx_.fields.itemIndex(group) != index;
    ctx_.fields.setItemIndex(group, index);
    if (quantity != Quantity::Density) {
        SCUMtClick();
    }
    if (changed) {
        SCUMtSelectionChanged();
    }
}

// Unlike choose(), a group already at its target index runs no handler at all. Pressing MKS twice
// runs nothing from preset the second time.
void UnitControls::preset(const int (&choices)[8]) {
    for (int i = 0; i < 8; ++i) {
        const QString group = measure::unitTable(kPresetGroups[i]).group;
        if (ctx_.fields.itemIndex(group) != choices[i]) {
            ctx_.fields.setItemIndex(group, choices[i]);
            if (kPresetGroups[i] != Quantity::Density) {
                SCUMtClick();
            }
            SCUMtSelectionChanged();
        }
    }
}

// MKS and Imperiale run SetConfig once more after the preset, while CGS and Consuetudinario do
// not. Consuetudinario uses the Imperiale table.
void UnitControls::ButtonMKSClick() {
    preset(kMks);
    if (hooks_.SetConfig) {
        hooks_.SetConfig();
    }
}

void UnitControls::ButtonCGSClick() {
    preset(kCgs);
}

void UnitControls::ButtonImperialeClick() {
    preset(kImperial);
    if (hooks_.SetConfig) {
        hooks_.SetConfig();
    }
}

void UnitControls::ButtonConsuetudinarioClick() {
    preset(kImperial);
}

}  // namespace velmora::app
