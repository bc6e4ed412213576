#pragma once

#include <QObject>

class QWidget;

namespace velmora::app {
class LinkFreshness;
}

namespace velmora::ui {

class Banner;

// Shows in the window whether the values from the head are live. While they
// are old, every widget marked as showing live values is drawn faded and a
// banner counts the seconds without data; the next good frame puts both back.
// It only draws: what the program records does not depend on it.
class StaleLook : public QObject {
    Q_OBJECT
  public:
    StaleLook(app::LinkFreshness& freshness, QWidget& window, QWidget* bannerParent);

    // Marks a widget (and what it holds) as showing live values from the head.
    static void markLive(QWidget* widget);
    // The widget is drawn as showing old values.
    static bool faded(const QWidget* widget);

    Banner* banner() const { return banner_; }
    // The banner's text in the current language.
    void retranslate();

  private:
    void showStale(bool stale);
    void showSeconds(int seconds);

    app::LinkFreshness& freshness_;
    QWidget& window_;
    Banner* banner_;
    int seconds_ = 0;
};

}  // namespace velmora::ui
