#pragma once

#include <QGroupBox>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora::server {
class ServerLink;
}
namespace velmora::core {
class FieldStore;
}

namespace velmora::ui {

class FieldBinder;

// The settings' server group: the server's address (empty: offline), the
// login name and password with "remember", the old address fields and the
// "Connetti" panel. The password goes from its field to the password store
// and is never shown again.
class ServerGroup : public QGroupBox {
    Q_OBJECT
  public:
    ServerGroup(server::ServerLink& server, core::FieldStore& fields, FieldBinder& binder,
                QWidget* parent = nullptr);
    void retranslate();

  private:
    void takePassword();
    void showPasswordState();
    void checkAddress();

    server::ServerLink& server_;
    core::FieldStore& fields_;
    QLineEdit* address_ = nullptr;
    QLabel* addressProblem_ = nullptr;
    QLineEdit* password_ = nullptr;
    QCheckBox* remember_ = nullptr;
    QPushButton* connectPanel_ = nullptr;
    QList<QLabel*> labels_;
};

}  // namespace velmora::ui
