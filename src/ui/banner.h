#pragma once

#include <QColor>
#include <QFrame>

class QLabel;

namespace velmora::ui {

// A line across the window that tells of a lasting condition while the
// program goes on: never a box to close. Its colours say how serious the
// condition is; it is shown and hidden by whoever owns the condition.
class Banner : public QFrame {
    Q_OBJECT
  public:
    Banner(const QString& name, const QColor& background, const QColor& text,
           QWidget* parent = nullptr);

    void setMessage(const QString& message);
    QString message() const;

  private:
    QLabel* label_;
};

}  // namespace velmora::ui
