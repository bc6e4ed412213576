#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

namespace velmora::core {

// Colours are 32-bit values 0x00BBGGRR; kNoColour means "the widget's own".
inline constexpr quint32 kNoColour = 0xFFFFFFFFu;

// The state of one operator control that also serves as storage: its text,
// tick mark, visibility, enabled state, colour and, for lists, items and the
// selected item. Keyed by the control's name (the widget's objectName).
struct Field {
    QString text;
    bool checked = false;
    bool visible = true;
    bool enabled = true;
    quint32 colour = kNoColour;
    quint32 textColour = kNoColour;
    QStringList items;
    int itemIndex = -1;
};

// All such controls of the window. The logic reads and writes fields here; the
// window binds each widget with the same objectName and shows the changes.
class FieldStore : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    const Field& field(const QString& name) const;
    bool contains(const QString& name) const { return fields_.contains(name); }
    QStringList names() const { return fields_.keys(); }
    // Grows whenever any list selection changes, so a reader may keep what
    // it derived from the selections until then.
    quint64 selectionRevision() const { return selectionRevision_; }

    QString text(const QString& name) const { return field(name).text; }
    bool checked(const QString& name) const { return field(name).checked; }
    bool visible(const QString& name) const { return field(name).visible; }
    bool enabled(const QString& name) const { return field(name).enabled; }
    quint32 colour(const QString& name) const { return field(name).colour; }
    quint32 textColour(const QString& name) const { return field(name).textColour; }
    QStringList items(const QString& name) const { return field(name).items; }
    int itemIndex(const QString& name) const { return field(name).itemIndex; }
    // The text of the selected item, or the typed text when nothing is selected.
    QString selectedText(const QString& name) const;

    void setText(const QString& name, const QString& text);
    void setChecked(const QString& name, bool checked);
    void setVisible(const QString& name, bool visible);
    void setEnabled(const QString& name, bool enabled);
    void setColour(const QString& name, quint32 colour);
    void setTextColour(const QString& name, quint32 colour);
    void setItems(const QString& name, const QStringList& items);
    void setItemIndex(const QString& name, int index);

  signals:
    void changed(const QString& name);

  private:
    Field& edit(const QString& name) { return fields_[name]; }
    QHash<QString, Field> fields_;
    quint64 selectionRevision_ = 0;
};

}  // namespace velmora::core
