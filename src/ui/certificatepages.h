#pragma once

#include <QList>
#include <QWidget>

class QAction;
class QGroupBox;
class QLabel;

namespace velmora::app {
class Orchestrator;
}

namespace velmora::ui {

class FieldBinder;
class GridView;

// Data input: the customer, the drone with its battery, and the certificate's
// name, folder, note and noise, as the operator types them.
class DataInputPage : public QWidget {
    Q_OBJECT
  public:
    DataInputPage(app::Orchestrator& app, FieldBinder& binder, QWidget* parent = nullptr);
    void retranslate();

  private:
    QGroupBox* group(const char* name, std::initializer_list<const char*> fields,
                     FieldBinder& binder);

    QList<QGroupBox*> groups_;
    // Each field's label, captioned by the field's name.
    QList<std::pair<QLabel*, QString>> labels_;
};

// Details: the drone's components, its cables and its connectors with their
// resistances.
class DetailPage : public QWidget {
    Q_OBJECT
  public:
    DetailPage(app::Orchestrator& app, FieldBinder& binder, QWidget* parent = nullptr);
    void retranslate();

  private:
    QList<std::pair<QLabel*, QString>> labels_;
};

// Pictures: the photo list with its pop-up menu and the preview.
class PhotoPage : public QWidget {
    Q_OBJECT
  public:
    PhotoPage(app::Orchestrator& app, QWidget* parent = nullptr);
    void retranslate();
    QLabel* preview() const { return preview_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void showPreview();

    app::Orchestrator& app_;
    GridView* list_ = nullptr;
    QLabel* preview_ = nullptr;
    QLabel* nameTitle_ = nullptr;
    QLabel* sizeTitle_ = nullptr;
    QList<std::pair<QAction*, QString>> actions_;
};

}  // namespace velmora::ui
