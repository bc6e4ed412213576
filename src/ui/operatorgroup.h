#pragma once

#include <QGroupBox>
#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora::app {
class Orchestrator;
}

namespace velmora::ui {

class FieldBinder;

// The settings' "Operatore" group: the operator and the certifying company
// (name, address, postcode, phone, mail) that the report's certifier lines and
// the window caption show, and the two pictures printed on the report (the
// logo and the fair picture). A picture is chosen with a file dialog; beside
// its field stand the folder it is taken from and a preview, or why there is
// none.
class OperatorGroup : public QGroupBox {
    Q_OBJECT
  public:
    OperatorGroup(app::Orchestrator& app, FieldBinder& binder, QWidget* parent = nullptr);
    void retranslate();

  private:
    struct PictureRow {
        QLineEdit* field = nullptr;
        QLineEdit* folder = nullptr;
        QLabel* preview = nullptr;
    };
    QWidget* pictureRow(const char* name, FieldBinder& binder);
    void choosePicture(const PictureRow& row);
    void showPicture(const PictureRow& row);
    QString dataFolder() const;

    app::Orchestrator& app_;
    QList<QLabel*> labels_;
    QList<PictureRow> pictures_;
    QList<QPushButton*> chooseButtons_;
};

}  // namespace velmora::ui
