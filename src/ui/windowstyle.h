#pragma once

#include <QProxyStyle>

namespace velmora::ui {

// The platform's style, with the Fusion style's group box frame drawn in the
// same place and colours from plain fills. Fusion stretches a picture over
// the whole box, and the raster engine hands every fill taller than about a
// hundred rows to its pool of threads in slices and waits for them: on the
// settings tab that made a full repaint 17 ms instead of 6 on two cores.
// Other styles are left as they are.
class WindowStyle : public QProxyStyle {
    Q_OBJECT
  public:
    // Over the given style (taken over), or the platform's default.
    explicit WindowStyle(QStyle* base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // Puts the style on the application, once; the window does at its start.
    static void install();

  private:
    bool fusion_;
};

}  // namespace velmora::ui
