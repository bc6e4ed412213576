#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "core/fieldstore.h"

class QAction;
class QTabWidget;

namespace velmora::ui {

// Keeps widgets and menu items in step with the field of the same name: the
// program's changes show in the widget, and the operator's typing and ticking
// go back into the field. Colours (0x00BBGGRR) become the widget's background.
class FieldBinder : public QObject {
    Q_OBJECT
  public:
    FieldBinder(core::FieldStore& fields, QObject* parent = nullptr);

    // Binds a widget under its objectName.
    void bind(QWidget* widget);
    void bind(QAction* action);
    // Binds the pages of a tab control: a page's field hides or shows its tab.
    void bindTabs(QTabWidget* tabs);
    // A field the widgets show otherwise than it is kept (a kept date in the
    // program's language); a read-only field, so nothing goes back.
    using Shown = std::function<QString(const QString&)>;
    void showAs(const QString& name, Shown shown);
    // Shows the field again, after what `showAs` depends on changed.
    void refresh(const QString& name) { show(name); }

  private:
    void show(const QString& name);
    void showWidget(QWidget* w, const core::Field& f);

    core::FieldStore& fields_;
    QMultiHash<QString, QPointer<QWidget>> widgets_;
    QMultiHash<QString, QPointer<QAction>> actions_;
    QHash<QString, QPointer<QTabWidget>> tabOwners_;
    QHash<QString, Shown> shown_;
};

// 0x00BBGGRR to a colour.
QColor toColor(quint32 bgr);

}  // namespace velmora::ui
