#pragma once

#include <QProxyStyle>

namespace velmora::ui {

// The platform's style, with the Fusion style's group box frame drawn in the
// same place and colours from plain fills. Fusion stretches a picture over
// the whole box, and the raster engine hands every fill taller than about a
// hundred rows to its pool of threads in slices and waits for them: on the
// settings tab that made a full repaint 17 ms instead of 6 on two cores.
// A field's panel (Fusion strokes a rounded outline, anti-aliased, for each
// one) is drawn once per size, state and colours into a picture that the
// fields then share: the calibration tab's 110 fields took 10 ms to paint.
// The tab page's frame, whose edges run a page's height, is drawn by Fusion
// small and stretched to the page with fills in bands.
// Other styles are left as they are.
class WindowStyle : public QProxyStyle {
    Q_OBJECT
  public:
    // Over the given style (taken over), or the platform's default.
    explicit WindowStyle(QStyle* base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // Puts the style on the application, once, and keeps the threads the
    // raster engine fills with; the window does at its start.
    static void install();

  private:
    void drawLineEditPanel(const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const;
    void drawTabFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;

    bool fusion_;
};

// Fills `r` in bands of a few dozen rows: a taller fill is handed to the
// raster engine's threads, which on a busy machine costs more than the fill.
void fillInBands(QPainter* painter, const QRect& r, const QColor& colour);

}  // namespace velmora::ui
