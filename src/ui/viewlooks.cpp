/*
 * Draws the window's looks from the app's Appearance settings: a compact bench-load bar read from
 * the pcarico fields, a box showing the colour codes, and ViewLooks, which adds the View menu
 * items, paints the colour scheme and applies the layout. ViewLooks finds the tab widget, menu and
 * panels by object name in the main window, so those names must stay as the window sets them. It
 * follows Appearance's schemeChanged and layoutChanged and the orchestrator's languageChanged, and
 * an application-wide event filter drops tooltips while hints are off. Its constructor runs
 * retranslate, paintScheme and applyLayout once, so the window starts in the current state.
 */
#include "viewlooks.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QColorDialog>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/orchestrator.h"
#include "ui/fieldbinder.h"
#include "ui/stalelook.h"

namespace velmora::ui {

namespace {
using app::Appearance;
// The colour slots in one fixed order: the settings box's rows, the View menu's colour items and
// the captions in ColourCodesBox::retranslate all follow it, so a new slot needs a caption at the
// same index.
constexpr Appearance::Colour kColours[] = {Appearance::TextColour, Appearance::EditableFields,
                                           Appearance::ReadOnlyFields, Appearance::Descriptions,
                                           Appearance::Background};
// The system's window and form colours, for grids.
const QColor kGridBase(0xFF, 0xFF, 0xFF);
// paintScheme gives every grid these two colours, whatever the scheme says.
const QColor kGridAlternate(0xF0, 0xF0, 0xF0);

// Packs a colour the way the chooser returns it: red in the low byte, green in the next, blue in
// bits 16 to 23, alpha dropped; QColor(0x12, 0x34, 0x56) gives 0x563412.
quint32 toBgr(const QColor& colour) {
    return quint32(colour.red()) | quint32(colour.green()) << 8 | quint32(colour.blue()) << 16;
}
}  // namespace

// The bar only reads the field store. It has a fixed height, spreads across the column, and
// repaints itself when a field whose name starts with pcarico changes, so edits to pcarico and
// pcaricoMin show at once.
CompactLoadBar::CompactLoadBar(core::FieldStore& fields, QWidget* parent)
    : QFrame(parent), fields_(fields) {
    setObjectName(QStringLiteral("pcaricoCompact"));
    setFrameShape(QFrame::StyledPanel);
    setMinimumHeight(30);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(&fields_, &core::FieldStore::changed, this, [this](const QString& name) {
        if (name.startsWith(QLatin1String("pcarico"))) {
            update();
        }
    });
}

// Overloaded only when a minimum is set: with pcaricoMin -2000 and pcarico -2500, -2500 < -2000
// holds; an empty minimum never overloads, whatever the load.
bool CompactLoadBar::overloaded() const {
    const QString minimum = fields_.text(QStringLiteral("pcaricoMin"));
    return !minimum.isEmpty() &&
           fields_.text(QStringLiteral("pcarico")).toDouble() < minimum.toDouble();
}

void CompactLoadBar::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter p(this);
    // The bar position is the vertical force with its sign turned, so a load
    // reads negative and the bench's capacity is the minimum's size.
    const double capacity = -fields_.text(QStringLiteral("pcaricoMin")).toDouble();
    const double load = -fields_.text(QStringLiteral("pcarico")).toDouble();
    const QRectF bar = QRectF(rect()).adjusted(4, 4, -4, -4);
    const bool over = overloaded();
    p.fillRect(bar, over ? QColor(0xFA, 0x47, 0x78) : QColor(Qt::white));
    // Share of the capacity in use, clamped to 0..1: capacity 2000 and load 500 give 0.25, so a
    // quarter of the bar turns green; with no minimum the capacity is 0 and nothing is filled.
    const double share = capacity > 0 ? qBound(0.0, load / capacity, 1.0) : 0;
    // When over, the red background alone marks the overload and no green share is drawn on it.
    if (!over) {
        p.fillRect(QRectF(bar.left(), bar.top(), bar.width() * share, bar.height()),
                   QColor(0x89, 0xE0, 0xB7));
    }
    p.setPen(palette().color(QPalette::Text));
    // The load is rounded to whole grams, and the capacity part is left out unless it is positive:
    // "Bench load 500 g of 2000 g" against "Bench load 500 g".
    QString text = capacity > 0 ? tr("Bench load %1 g of %2 g").arg(load, 0, 'f', 0).arg(capacity)
                                : tr("Bench load %1 g").arg(load, 0, 'f', 0);
    if (over) {
        p.setPen(Qt::white);
        // White text on the red bar, led by the alarm text ValueChecks gives for 5.
        text = measure::ValueChecks::alarmText(5) + QStringLiteral(": ") + text;
    }
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    p.drawText(bar, Qt::AlignCenter, text);
}

// One read-only field per colour slot in kColours order, named by Appearance::codeField so the
// binder fills it; labels_ keeps the same order, which retranslate relies on.
ColourCodesBox::ColourCodesBox(app::Orchestrator& app, FieldBinder& binder, QWidget* parent)
    : QGroupBox(parent) {
    setObjectName(QStringLiteral("GruppoColori"));
    auto* form = new QFormLayout(this);
    for (Appearance::Colour which : kColours) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(Appearance::codeField(which));
        edit->setReadOnly(true);
        binder.bind(edit);
        auto* label = new QLabel(this);
        labels_.append(label);
        form->addRow(label, edit);
    }
    connect(&app, &app::Orchestrator::languageChanged, this, &ColourCodesBox::retranslate);
    retranslate();
}

// Captions are matched to labels by index, so this list must stay in kColours order.
void ColourCodesBox::retranslate() {
    setTitle(tr("Colours"));
    const QStringList captions{tr("Text colour"), tr("Edit fields"), tr("Non-edit fields"),
                               tr("Descriptions"), tr("Background colour")};
    for (int i = 0; i < labels_.size(); ++i) {
        labels_.at(i)->setText(captions.at(i));
    }
}

// Owned by the window as its QObject parent; it keeps references to the window and the app, which
// must outlive it.
ViewLooks::ViewLooks(QMainWindow& window, app::Orchestrator& app, FieldBinder& binder)
    : QObject(&window), window_(window), app_(app) {
    Appearance& looks = app_.appearance();
    // The dialog opens on the current colour; a picked colour is returned packed by toBgr, and a
    // cancelled dialog gives an invalid colour, reported as no choice.
    looks.setColourChooser([this](quint32 initial, const QString& title) {
        const QColor chosen = QColorDialog::getColor(toColor(initial), &window_, title);
        return chosen.isValid() ? std::optional<quint32>(toBgr(chosen)) : std::nullopt;
    });
    // The tab widget is required: the code below and the other methods use tabs_ without checking
    // it.
    tabs_ = window_.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    Q_ASSERT(tabs_ != nullptr);
    // Without its tab bar the page control stays on the live measures.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        QWidget* home = tabs_->findChild<QWidget*>(QStringLiteral("TabHome"));
        // Any page switch made while the layout hides pages is undone back to TabHome; with pages
        // shown, or with no TabHome, the switch stands.
        if (!Appearance::parts(app_.appearance().layout()).pages && home != nullptr) {
            tabs_->setCurrentWidget(home);
        }
    });
    buildMenu(binder);
    loadBar_ = new CompactLoadBar(app_.fields(), window_.centralWidget());
    StaleLook::markLive(loadBar_);
    measuresOnlyHint_ = new QLabel(window_.centralWidget());
    measuresOnlyHint_->setObjectName(QStringLiteral("MeasuresOnlyHint"));
    measuresOnlyHint_->setAlignment(Qt::AlignCenter);
    QFont bold = measuresOnlyHint_->font();
    bold.setBold(true);
    measuresOnlyHint_->setFont(bold);
    // Both go in at index 1 of the central column, the hint last, so the column reads: its first
    // widget, the hint, the load bar, then the rest; any other kind of layout leaves them in none.
    if (auto* column = qobject_cast<QVBoxLayout*>(window_.centralWidget()->layout())) {
        column->insertWidget(1, loadBar_);
        column->insertWidget(1, measuresOnlyHint_);
    }
    connect(&looks, &Appearance::schemeChanged, this, &ViewLooks::paintScheme);
    connect(&looks, &Appearance::layoutChanged, this, &ViewLooks::applyLayout);
    connect(&app_, &app::Orchestrator::languageChanged, this, &ViewLooks::retranslate);
    // Installed on the whole application, so the tooltip events of every widget pass through
    // eventFilter.
    qApp->installEventFilter(this);
    // retranslate must come after the menu, the hint label and the load bar exist, since it names
    // the items, sets the hint's text and repaints the bar.
    retranslate();
    paintScheme();
    applyLayout();
}

void ViewLooks::buildMenu(FieldBinder& binder) {
    QMenu* view = window_.findChild<QMenu*>(QStringLiteral("MenuItem5"));
    // Without the View menu no items are added, and retranslate then only repaints the load bar.
    if (view == nullptr) {
        return;
    }
    Appearance& looks = app_.appearance();
    // Each item is an action owned by the window and added to it as well as to the menu, so its
    // shortcut works with the menu closed; checkable ones go to the binder, and every one goes
    // into items_ for retranslate.
    auto add = [&](const QString& name, std::function<void()> handler, bool checkable,
                   const QKeySequence& key = {}) {
        auto* action = new QAction(&window_);
        action->setObjectName(name);
        action->setCheckable(checkable);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
        view->addAction(action);
        window_.addAction(action);
        if (checkable) {
            binder.bind(action);
        }
        items_.append(action);
    };
    view->addSeparator();
    for (Appearance::Colour which : kColours) {
        add(
            Appearance::menuItem(which), [&looks, which] { looks.chooseColour(which); }, false);
    }
    view->addSeparator();
    add(
        QStringLiteral("MenuItem34"), [&looks] { looks.MenuItem34Click(); }, true);
    add(
        QStringLiteral("VistaRidotta"), [&looks] { looks.VistaRidottaClick(); }, false,
        QKeySequence(Qt::CTRL | Qt::Key_R));
    app::ExampleSet& example = app_.example();
    add(
        QStringLiteral("MenuItem8"), [&example] { example.MenuItem8Click(); }, true);
    add(
        QStringLiteral("ShowFlightTest"),
        [this, &looks] {
            looks.ShowFlightTestClick();
            // After the switch, the flight-test page is brought forward only if the field store
            // reports it visible, so a page the store keeps hidden is not opened.
            QWidget* page = tabs_->findChild<QWidget*>(QStringLiteral("TabSheet8"));
            if (page != nullptr && app_.fields().visible(page->objectName())) {
                tabs_->setCurrentWidget(page);
            }
        },
        true);
}

// Names each action by its object name; colour items take the colour dialog's title, so menu and
// dialog read the same.
void ViewLooks::retranslate() {
    for (QAction* action : std::as_const(items_)) {
        const QString name = action->objectName();
        for (Appearance::Colour which : kColours) {
            if (name == Appearance::menuItem(which)) {
                action->setText(Appearance::dialogTitle(which));
            }
        }
        if (name == QLatin1String("MenuItem34")) {
            action->setText(tr("Hint"));
        } else if (name == QLatin1String("VistaRidotta")) {
            action->setText(tr("Reduced view"));
            // The hint quotes the reduced-view shortcut as the platform writes it, so it follows
            // the key set on the action.
            measuresOnlyHint_->setText(
                tr("Measures only: %1 brings back the full view")
                    .arg(action->shortcut().toString(QKeySequence::NativeText)));
        } else if (name == QLatin1String("MenuItem8")) {
            action->setText(tr("Example"));
        } else if (name == QLatin1String("ShowFlightTest")) {
            action->setText(tr("Flight test"));
        }
    }
    loadBar_->update();
}

// Starts from the application palette and sets only the Active and Inactive groups, so disabled
// controls keep the system's greyed colours; line edits, grids and charts then get their own
// colours over the window's palette.
void ViewLooks::paintScheme() {
    const Appearance& looks = app_.appearance();
    const QColor text = toColor(looks.colour(Appearance::TextColour));
    const QColor readOnly = toColor(looks.colour(Appearance::ReadOnlyFields));
    // Disabled controls keep the system's greyed look.
    QPalette scheme = QApplication::palette();
    auto set = [&scheme](QPalette::ColorRole role, const QColor& colour) {
        scheme.setColor(QPalette::Active, role, colour);
        scheme.setColor(QPalette::Inactive, role, colour);
    };
    set(QPalette::Window, toColor(looks.colour(Appearance::Background)));
    set(QPalette::WindowText, toColor(looks.colour(Appearance::Descriptions)));
    set(QPalette::Base, toColor(looks.colour(Appearance::EditableFields)));
    set(QPalette::Text, text);
    set(QPalette::ButtonText, text);
    window_.setPalette(scheme);
    // Only the line edits present at this call are recoloured: read-only ones take the
    // ReadOnlyFields colour, the others the editable-field base.
    for (QLineEdit* edit : window_.findChildren<QLineEdit*>()) {
        QPalette own = edit->palette();
        const QColor base = edit->isReadOnly() ? readOnly : scheme.color(QPalette::Base);
        own.setColor(QPalette::Active, QPalette::Base, base);
        own.setColor(QPalette::Inactive, QPalette::Base, base);
        edit->setPalette(own);
    }
    for (QAbstractItemView* grid : window_.findChildren<QAbstractItemView*>()) {
        QPalette own = grid->palette();
        own.setColor(QPalette::Base, kGridBase);
        own.setColor(QPalette::AlternateBase, kGridAlternate);
        grid->setPalette(own);
    }
    for (QChartView* view : window_.findChildren<QChartView*>()) {
        view->chart()->setTitleBrush(text);
    }
}

// Each part follows one flag of the layout: Panel13, Panel8 and the status bar follow bars,
// HomeSide follows headSide, the oscilloscope and the tab bar follow pages, and the hint shows
// whenever pages are off.
void ViewLooks::applyLayout() {
    const Appearance::LayoutParts parts = Appearance::parts(app_.appearance().layout());
    for (const char* bar : {"Panel13", "Panel8"}) {
        if (auto* w = window_.findChild<QWidget*>(QLatin1String(bar))) {
            w->setVisible(parts.bars);
        }
    }
    window_.statusBar()->setVisible(parts.bars);
    if (auto* side = window_.findChild<QWidget*>(QStringLiteral("HomeSide"))) {
        side->setVisible(parts.headSide);
    }
    if (auto* charts = window_.findChild<QWidget*>(QStringLiteral("oscilloscope"))) {
        charts->setVisible(parts.pages);
    }
    tabs_->tabBar()->setVisible(parts.pages);
    QWidget* home = tabs_->findChild<QWidget*>(QStringLiteral("TabHome"));
    if (!parts.pages && home != nullptr) {
        // The live measures alone; the page shown before comes back with the tabs.
        if (tabs_->currentWidget() != home && pageBeforeMeasures_ == nullptr) {
            pageBeforeMeasures_ = tabs_->currentWidget();
        }
        tabs_->setCurrentWidget(home);
    } else if (parts.pages && pageBeforeMeasures_ != nullptr) {
        tabs_->setCurrentWidget(pageBeforeMeasures_);
        pageBeforeMeasures_ = nullptr;
    }
    loadBar_->setVisible(parts.compactLoadBar);
    measuresOnlyHint_->setVisible(!parts.pages);
}

// Tooltips are dropped only for widgets in this window while hints are off; returning true stops
// the event, and dialogs in other windows keep theirs.
bool ViewLooks::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip && !app_.appearance().hintsShown()) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->window() == &window_) {
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace velmora::ui
