// Every menu item and shortcut answers: it does something the operator can
// see (a notice, a question, a dialog, a changed field, text or page) or says
// why it cannot. Tried with the head not connected, where most of them cannot.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>

#include "simwindow.h"
#include "ui/windowtexts.h"

namespace velmora::ui {
namespace {

// What the operator could see change after an action.
class Answers {
  public:
    Answers(testing::SimulatedWindow& b, fakes::ScriptedPrompts& prompts)
        : b_(b), prompts_(prompts) {
        QObject::connect(&b.app.fields(), &core::FieldStore::changed, &b.app,
                         [this](const QString& name) { fields_.append(name); });
        QObject::connect(&b.app.waiting(), &app::WaitingPanel::changed, &b.app,
                         [this] { ++notices_; });
        QObject::connect(&b.app, &app::Orchestrator::quitRequested, &b.app,
                         [this] { quit_ = true; });
        // A platform dialog (colour, print, file) is an answer; it is closed
        // at once, as by an operator who changed their mind.
        closer_.setInterval(20);
        QObject::connect(&closer_, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++dialogs_;
                dialog->reject();
            }
        });
    }
    // Triggers the action from a clean slate, then lets a second pass for
    // what it started.
    void trigger(QAction* action) {
        // Back on screen after an exit the test let go no further.
        b_.window->show();
        fields_.clear();
        notices_ = 0;
        dialogs_ = 0;
        quit_ = false;
        asked_ = askedSoFar();
        texts_ = windowTexts(b_.window.get());
        windows_ = visibleWindows();
        shown_ = shownWidgets();
        closer_.start();
        action->trigger();
        closer_.stop();
        b_.run(1000);
    }
    bool seen() const {
        return notices_ > 0 || dialogs_ > 0 || quit_ || !fields_.isEmpty() ||
               askedSoFar() > asked_ || visibleWindows() != windows_ || shownWidgets() != shown_ ||
               windowTexts(b_.window.get()) != texts_;
    }

  private:
    qsizetype askedSoFar() const {
        return prompts_.questions.size() + prompts_.messages.size() + prompts_.fileDialogs.size();
    }
    // The window's widgets on show: a layout that changed.
    QList<const QWidget*> shownWidgets() const {
        QList<const QWidget*> shown;
        for (const QWidget* w : b_.window->findChildren<QWidget*>()) {
            if (w->isVisible()) {
                shown.append(w);
            }
        }
        return shown;
    }
    static int visibleWindows() {
        int shown = 0;
        for (const QWidget* w : QApplication::topLevelWidgets()) {
            shown += w->isVisible() ? 1 : 0;
        }
        return shown;
    }

    testing::SimulatedWindow& b_;
    fakes::ScriptedPrompts& prompts_;
    QTimer closer_;
    QStringList fields_;
    int notices_ = 0;
    int dialogs_ = 0;
    bool quit_ = false;
    qsizetype asked_ = 0;
    QMap<QString, QString> texts_;
    int windows_ = 0;
    QList<const QWidget*> shown_;
};

TEST(MenuAnswersTest, EveryItemAnswersWithTheHeadNotConnected) {
    QTemporaryDir dir;
    fakes::FakeClock clock;
    fakes::ScriptedPrompts prompts;
    testing::SimulatedWindow b(dir.path(), clock, prompts);
    b.app.lingua(1);
    b.window->action(QStringLiteral("clink"))->trigger();
    b.run(200);
    auto dismissNotices = [&b] {
        while (!b.app.waiting().idle()) {
            b.app.waiting().PannelloAttesaClick();
        }
    };
    dismissNotices();
    Answers answers(b, prompts);
    QStringList silent;
    for (QAction* action : b.window->actions()) {
        // An item neither in sight nor on a key cannot be reached.
        if (!action->isVisible() && action->shortcuts().isEmpty()) {
            continue;
        }
        answers.trigger(action);
        if (!answers.seen()) {
            silent.append(QStringLiteral("%1 (%2)").arg(action->objectName(), action->text()));
        }
        dismissNotices();
    }
    EXPECT_TRUE(silent.isEmpty()) << silent.join(QStringLiteral(", ")).toStdString();
}

}  // namespace
}  // namespace velmora::ui
