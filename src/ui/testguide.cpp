/*
 * Shows eight numbered steps of a test as rich-text labels. Each step is marked done in green or
 * missing in red where it has a state, and carries a link. Clicking a link calls go, which
 * switches tab and focuses a widget, or highlights a menu item. A 500 ms timer calls refresh,
 * which hides the box once there is a history row or a test is running, and rebuilds texts only
 * while it is shown. Captions of other controls are read from the window by object name each time,
 * so they follow its language.
 */
#include "testguide.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/orchestrator.h"
#include "cert/dronevalues.h"
#include "core/numberformat.h"
#include "link/fieldnames.h"

namespace velmora::ui {

namespace {
// Must match the number of step calls in stepTexts; showTexts stops at whichever list is shorter.
constexpr int kStepCount = 8;
constexpr int kPollMs = 500;

// The href carries the step key that go compares. Only the visible text is HTML-escaped.
QString link(const QString& step, const QString& text) {
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(step, text.toHtmlEscaped());
}
QString missing(const QString& text) {
    return QStringLiteral("<span style=\"color:#b00000\">%1</span>").arg(text);
}
QString done(const QString& text) {
    return QStringLiteral("<span style=\"color:#006400\">&#10003; %1</span>").arg(text);
}
}  // namespace

TestGuide::TestGuide(app::Orchestrator& app, QWidget* parent)
    : QGroupBox(parent), app_(app), poll_(new QTimer(this)) {
    setObjectName(QStringLiteral("TestGuide"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    for (int step = 0; step < kStepCount; ++step) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("TestGuide.%1").arg(step + 1));
        // Rich text renders the HTML from stepTexts. The interaction flags let linkActivated fire
        // from the mouse or the keyboard.
        label->setTextFormat(Qt::RichText);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        connect(label, &QLabel::linkActivated, this, &TestGuide::go);
        layout->addWidget(label);
        steps_.append(label);
    }
    // What the guide reads (fields, the relay, the link, the history) changes
    // with every frame; half a second is soon enough for a person.
    poll_->setInterval(kPollMs);
    connect(poll_, &QTimer::timeout, this, &TestGuide::refresh);
    poll_->start();
    // Fills the texts and sets visibility once, before the first timer tick.
    retranslate();
}

void TestGuide::retranslate() {
    setTitle(tr("Steps of a test"));
    // Hidden steps follow the language too, to be right when they come back.
    showTexts();
    refresh();
}

// Tries, in turn: the text of the PageControl1 tab whose page has this name, then a button's text
// with '&' mnemonic marks removed (e.g. "&Start" gives "Start"), then the bare object name.
QString TestGuide::caption(const char* objectName) const {
    const QWidget* top = window();
    const QString name = QLatin1String(objectName);
    if (auto* tabs = top->findChild<QTabWidget*>(QStringLiteral("PageControl1"))) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->objectName() == name) {
                return tabs->tabText(i);
            }
        }
    }
    if (auto* button = top->findChild<QAbstractButton*>(name)) {
        return button->text().remove(QLatin1Char('&'));
    }
    return name;
}

// Builds a path such as "File > Save (Ctrl+S)" from the menu title, the item text and any
// shortcut. If either object is not found, it falls back to the item's object name.
QString TestGuide::menuPath(const char* menu, const char* item) const {
    const QWidget* top = window();
    auto* m = top->findChild<QMenu*>(QLatin1String(menu));
    auto* action = top->findChild<QAction*>(QLatin1String(item));
    if (m == nullptr || action == nullptr) {
        return QLatin1String(item);
    }
    QString path = m->title().remove(QLatin1Char('&')) + QStringLiteral(" > ") +
                   action->text().remove(QLatin1Char('&'));
    if (!action->shortcut().isEmpty()) {
        path += QStringLiteral(" (%1)").arg(action->shortcut().toString(QKeySequence::NativeText));
    }
    return path;
}

QStringList TestGuide::stepTexts() const {
    const measure::BenchState& bench = app_.bench();
    QStringList texts;
    // Numbers each step from texts.size() + 1, so numbering follows call order. The title is
    // escaped; the state is HTML already.
    auto step = [&](const QString& title, const QString& state) {
        texts.append(QStringLiteral("<b>%1. %2</b>: %3")
                         .arg(texts.size() + 1)
                         .arg(title.toHtmlEscaped(), state));
    };

    QStringList absent;
    for (const cert::DroneValues::MissingField& field : cert::DroneValues::missing(app_.fields())) {
        absent.append(field.caption);
    }
    step(tr("Drone data"),
         absent.isEmpty()
             ? done(tr("complete"))
             : missing(tr("missing on the %1 tab:").arg(caption("TabSheet5")).toHtmlEscaped()) +
                   QLatin1Char(' ') +
                   link(QStringLiteral("drone"), absent.join(QStringLiteral(", "))));

    // A VPESO of 0 counts as not captured; any other value is shown with no decimals.
    step(tr("Drone weight"),
         bench.VPESO != 0
             ? done(tr("%1 g captured").arg(core::fixed(bench.VPESO, 0)))
             : missing(tr("not captured:").toHtmlEscaped()) + QLatin1Char(' ') +
                   link(QStringLiteral("weight"),
                        tr("put the drone on the head, then %1").arg(caption("Bcatturapeso"))));

    QString power;
    // A COUNTER of 0 is reported as not connected before the relay is even asked about.
    if (app_.linkState().COUNTER == 0) {
        power = missing(tr("the head is not connected:").toHtmlEscaped()) + QLatin1Char(' ') +
                link(QStringLiteral("port"), tr("choose its port in the top bar"));
    } else if (!app_.linkControls().relayOn()) {
        power = missing(tr("the drone's supply is OFF:").toHtmlEscaped()) + QLatin1Char(' ') +
                link(QStringLiteral("power"), tr("%1 switches it on after asking, or %2")
                                                  .arg(caption("start"), caption("Power")));
    } else {
        power = done(tr("the drone's supply is ON"));
    }
    step(tr("Power"), power);

    // The remaining five steps have no done or missing state, only a link.
    step(caption("start"),
         link(QStringLiteral("start"),
              tr("%1 in the bottom bar begins the test and its history").arg(caption("start"))));
    step(caption("endtest"),
         link(QStringLiteral("end"), tr("%1 ends the test").arg(caption("endtest"))));
    step(caption("TabSheet12"),
         link(QStringLiteral("analysis"),
              tr("%1 on the %2 tab").arg(caption("Analisi1"), caption("TabSheet12"))));
    step(tr("Save"), link(QStringLiteral("save"), menuPath("MenuItem1", "MenuItem12")));
    step(tr("Report"),
         link(QStringLiteral("report"),
              tr("%1, or %2")
                  .arg(menuPath("MenuItem1", "MenuItem14"), menuPath("MenuItem1", "EsportaPDF"))));
    return texts;
}

void TestGuide::refresh() {
    // Shown while the job has no test: no history row and no test running.
    const bool shown = app_.bench().PUNTATORESTORICO == 0 && !app_.testRunning();
    // Calls setVisible only when visibility actually changes, not on every tick.
    if (shown != !isHidden()) {
        setVisible(shown);
    }
    // While the box is hidden, texts are not rebuilt here; retranslate calls showTexts directly
    // for that case.
    if (shown) {
        showTexts();
    }
}

void TestGuide::showTexts() {
    const QStringList texts = stepTexts();
    for (int i = 0; i < steps_.size() && i < texts.size(); ++i) {
        // Only labels whose text changed are set.
        if (steps_[i]->text() != texts[i]) {
            steps_[i]->setText(texts[i]);
        }
    }
}

// The tab defaults to "TabHome" and is switched only if that widget is really a page of
// PageControl1. A target that is not found is silently skipped.
void TestGuide::focus(const char* objectName, const char* tab) {
    QWidget* top = window();
    auto* tabs = top->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    if (tabs != nullptr) {
        QWidget* page = top->findChild<QWidget*>(QLatin1String(tab != nullptr ? tab : "TabHome"));
        if (page != nullptr && tabs->indexOf(page) >= 0) {
            tabs->setCurrentWidget(page);
        }
    }
    if (QWidget* target = top->findChild<QWidget*>(QLatin1String(objectName))) {
        target->setFocus(Qt::OtherFocusReason);
    }
}

// Highlights the menu in the bar and the item inside it, or does nothing if the bar, the menu or
// the item is missing.
void TestGuide::openMenuAt(const char* menu, const char* item) {
    QWidget* top = window();
    auto* bar = top->findChild<QMenuBar*>();
    auto* m = top->findChild<QMenu*>(QLatin1String(menu));
    auto* action = top->findChild<QAction*>(QLatin1String(item));
    if (bar == nullptr || m == nullptr || action == nullptr) {
        return;
    }
    bar->setActiveAction(m->menuAction());
    m->setActiveAction(action);
}

void TestGuide::go(const QString& step) {
    if (step == QLatin1String("drone")) {
        const auto absent = cert::DroneValues::missing(app_.fields());
        // The bytes are held in first so constData stays valid for the call. With nothing missing,
        // focus goes to the TabSheet5 page itself.
        const QByteArray first = absent.isEmpty() ? QByteArray() : absent.first().name.toLatin1();
        focus(first.isEmpty() ? "TabSheet5" : first.constData(), "TabSheet5");
    } else if (step == QLatin1String("weight")) {
        focus("Bcatturapeso");
    } else if (step == QLatin1String("port")) {
        // The Latin-1 temporary lives to the end of the statement, so the pointer is valid for the
        // whole call.
        focus(link::names::kPortSelector.toLatin1().constData());
    } else if (step == QLatin1String("power")) {
        focus("Power");
    } else if (step == QLatin1String("start")) {
        focus("start");
    } else if (step == QLatin1String("end")) {
        focus("endtest");
    } else if (step == QLatin1String("analysis")) {
        focus("Analisi1", "TabSheet12");
    } else if (step == QLatin1String("save")) {
        openMenuAt("MenuItem1", "MenuItem12");
    } else if (step == QLatin1String("report")) {
        // Only MenuItem14 is highlighted, although the report step's text also names EsportaPDF.
        openMenuAt("MenuItem1", "MenuItem14");
    }
}

}  // namespace velmora::ui
