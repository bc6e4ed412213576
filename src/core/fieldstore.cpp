/*
 * Stores each named control's state in a hash and emits changed(name) only after a setter actually
 * alters a value. Reads of an unknown name return a shared default Field and add nothing. Every
 * setter creates the entry on first use, so writing a default value still registers the name.
 */
#include "fieldstore.h"

namespace velmora::core {

// The static default lets const readers return a reference for a missing name without inserting
// one.
const Field& FieldStore::field(const QString& name) const {
    static const Field kEmpty;
    auto it = fields_.constFind(name);
    return it == fields_.constEnd() ? kEmpty : *it;
}

QString FieldStore::selectedText(const QString& name) const {
    const Field& f = field(name);
    // An out-of-range index, such as the default -1 or one left pointing past a shorter item list,
    // falls back to the typed text.
    if (f.itemIndex >= 0 && f.itemIndex < f.items.size()) {
        return f.items.at(f.itemIndex);
    }
    return f.text;
}

// Each setter notifies only on a real change, so a bound widget that writes
// back the value it just received does not loop.
#define VELMORA_SET_FIELD(member, value) \
    do {                                 \
        Field& f = edit(name);           \
        if (f.member == (value))         \
            return;                      \
        f.member = (value);              \
        emit changed(name);              \
    } while (false)

void FieldStore::setText(const QString& name, const QString& text) {
    VELMORA_SET_FIELD(text, text);
}
void FieldStore::setChecked(const QString& name, bool checked) {
    VELMORA_SET_FIELD(checked, checked);
}
void FieldStore::setVisible(const QString& name, bool visible) {
    VELMORA_SET_FIELD(visible, visible);
}
void FieldStore::setEnabled(const QString& name, bool enabled) {
    VELMORA_SET_FIELD(enabled, enabled);
}
void FieldStore::setColour(const QString& name, quint32 colour) {
    VELMORA_SET_FIELD(colour, colour);
}
void FieldStore::setTextColour(const QString& name, quint32 colour) {
    VELMORA_SET_FIELD(textColour, colour);
}
void FieldStore::setItems(const QString& name, const QStringList& items) {
    VELMORA_SET_FIELD(items, items);
}
void FieldStore::setItemIndex(const QString& name, int index) {
    Field& f = edit(name);
    if (f.itemIndex == index) {
        return;
    }
    f.itemIndex = index;
    // Only selection changes advance the revision, and they do so before the signal, so a slot
    // already sees the new count.
    ++selectionRevision_;
    emit changed(name);
}

#undef VELMORA_SET_FIELD

}  // namespace velmora::core
