/*
 * Keeps widgets, menu actions and tab pages in step with the FieldStore entry named by their
 * objectName. `bind` connects each widget kind's operator signal so edits go back into the store,
 * and the store's `changed` signal drives `show`, which pushes text, tick, items, position,
 * enabled and visible flags and colours to everything bound under that name. `showAs` adds a text
 * conversion used only on the way out. Bound objects are held as QPointer, so destroyed ones are
 * skipped.
 */
#include "fieldbinder.h"

#include <QAbstractSlider>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace velmora::ui {

// The low byte is red, the next green, the third blue: 0x00FF8000 gives red 0x00, green 0x80, blue
// 0xFF.
QColor toColor(quint32 bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

FieldBinder::FieldBinder(core::FieldStore& fields, QObject* parent)
    : QObject(parent), fields_(fields) {
    connect(&fields_, &core::FieldStore::changed, this, &FieldBinder::show);
}

void FieldBinder::bind(QWidget* widget) {
    const QString name = widget->objectName();
    Q_ASSERT(!name.isEmpty());
    // A multi-hash: several widgets may share one name, and `show` updates each.
    widgets_.insert(name, widget);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // textEdited fires only on the operator's typing, not on setText, so showing a field does
        // not write it back.
        connect(edit, &QLineEdit::textEdited, this,
                [this, name](const QString& text) { fields_.setText(name, text); });
    } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        connect(box, &QCheckBox::clicked, this,
                [this, name](bool checked) { fields_.setChecked(name, checked); });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // activated comes only from the operator; `showWidget` blocks the combo's signals while it
        // refills it, so neither handler echoes the refill into the store.
        connect(combo, &QComboBox::activated, this,
                [this, name](int index) { fields_.setItemIndex(name, index); });
        connect(combo, &QComboBox::editTextChanged, this,
                [this, name](const QString& text) { fields_.setText(name, text); });
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        // A slider's field holds its position as text.
        connect(slider, &QAbstractSlider::valueChanged, this,
                [this, name](int value) { fields_.setText(name, QString::number(value)); });
        // A missing or non-integer field takes the slider's own position: an empty field with the
        // slider at 5 becomes "5".
        bool isNumber = false;
        if (fields_.contains(name)) {
            fields_.text(name).toInt(&isNumber);
        }
        if (!isNumber) {  // the slider's own position until something sets one
            fields_.setText(name, QString::number(slider->value()));
        }
    }
    // The widget shows the field's present state at once instead of waiting for its next change.
    if (fields_.contains(name)) {
        showWidget(widget, fields_.field(name));
    }
}

void FieldBinder::bind(QAction* action) {
    const QString name = action->objectName();
    // A checkable item's handler flips its field itself; the binder only shows it.
    actions_.insert(name, action);
    if (fields_.contains(name)) {
        show(name);
    }
}

void FieldBinder::bindTabs(QTabWidget* tabs) {
    for (int i = 0; i < tabs->count(); ++i) {
        const QString name = tabs->widget(i)->objectName();
        // A QHash: if two tab controls hold pages of one name, only the last bound is kept.
        tabOwners_.insert(name, tabs);
        if (fields_.contains(name)) {
            show(name);
        }
    }
}

void FieldBinder::showAs(const QString& name, Shown shown) {
    shown_.insert(name, std::move(shown));
    show(name);
}

void FieldBinder::showWidget(QWidget* w, const core::Field& f) {
    const auto shown = shown_.constFind(w->objectName());
    // The conversion applies to the text only; ticks, items and flags show as stored.
    const QString text = shown == shown_.cend() ? f.text : (*shown)(f.text);
    if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // QLineEdit::setText moves the cursor to the end and clears undo, so an edit already
        // matching is left alone.
        if (edit->text() != text) {
            edit->setText(text);
        }
    } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
        box->setChecked(f.checked);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QStringList current;
        for (int i = 0; i < combo->count(); ++i) {
            current.append(combo->itemText(i));
        }
        const QSignalBlocker block(combo);
        if (current != f.items) {
            combo->clear();
            combo->addItems(f.items);
        }
        combo->setCurrentIndex(f.itemIndex);
        if (combo->isEditable() && combo->currentText() != f.text) {
            combo->setEditText(f.text);
        }
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(w)) {
        // Out of range positions are brought within it, and the field follows.
        bool isNumber = false;
        const int position = f.text.toInt(&isNumber);
        if (isNumber && slider->value() != position) {
            slider->setValue(position);
            // setValue clamps to the slider's range: 150 on a 0–100 slider stays at 100, and "100"
            // goes back to the field; the next `show` finds them equal and stops.
            if (slider->value() != position) {
                fields_.setText(slider->objectName(), QString::number(slider->value()));
            }
        }
    } else if (auto* button = qobject_cast<QPushButton*>(w); button && !f.text.isEmpty()) {
        button->setText(f.text);
    }
    w->setEnabled(f.enabled);
    // kNoColour leaves the palette as it is; a set colour also turns on background filling.
    if (f.colour != core::kNoColour) {
        w->setAutoFillBackground(true);
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, toColor(f.colour));
        palette.setColor(QPalette::Button, toColor(f.colour));
        w->setPalette(palette);
    }
    if (f.textColour != core::kNoColour) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::WindowText, toColor(f.textColour));
        palette.setColor(QPalette::Text, toColor(f.textColour));
        w->setPalette(palette);
    }
    // A widget inside a hidden parent stays hidden: only the field's own flag counts.
    if (!w->isWindow()) {
        w->setVisible(f.visible);
    }
}

void FieldBinder::show(const QString& name) {
    const core::Field& f = fields_.field(name);
    for (const QPointer<QWidget>& w : widgets_.values(name)) {
        if (w) {
            showWidget(w, f);
        }
    }
    for (const QPointer<QAction>& a : actions_.values(name)) {
        if (a) {
            // Blocking keeps setChecked from reaching the action's own handler, which flips the
            // field itself.
            const QSignalBlocker block(a);
            a->setChecked(f.checked);
            a->setVisible(f.visible);
            a->setEnabled(f.enabled);
        }
    }
    if (QTabWidget* tabs = tabOwners_.value(name)) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->objectName() == name) {
                tabs->setTabVisible(i, f.visible);
            }
        }
    }
}

}  // namespace velmora::ui
