#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace velmora::app {
class Orchestrator;
}

namespace velmora::ui {

class FieldBinder;

// Home: the live measures grid and read-outs.
class HomePage : public QWidget {
    Q_OBJECT
  public:
    HomePage(app::Orchestrator& app, FieldBinder& binder, QWidget* parent = nullptr);
    void retranslate();

  private:
    QLabel* title_;
};

// The measuring head: raw values, head events, parameter memory and identity.
class HeadPage : public QWidget {
    Q_OBJECT
  public:
    HeadPage(app::Orchestrator& app, FieldBinder& binder, QWidget* parent = nullptr);
    void retranslate();

  private:
    QLabel* rawTitle_;
    QLabel* eventsTitle_;
    QLabel* paramsTitle_;
    QPushButton* firmware_;
};

// Text: the trace of commands, special frames and receive errors.
class TextPage : public QWidget {
    Q_OBJECT
  public:
    TextPage(app::Orchestrator& app, QWidget* parent = nullptr);
    void retranslate();

  private:
    QPlainTextEdit* memo_;
    QPushButton* clear_;
};

// A page whose content arrives with a later part of the program.
QWidget* emptyPage(const QString& name, QWidget* parent);

}  // namespace velmora::ui
