// The window's style draws the group box frame where and as Fusion does.
#include <gtest/gtest.h>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTabWidget>

#include "ui/windowstyle.h"

namespace velmora::ui {
namespace {

QImage groupBox(QStyle* style, const QString& title, bool checkable) {
    QWidget top;
    top.setStyle(style);
    top.resize(300, 200);
    auto* box = new QGroupBox(title, &top);
    box->setStyle(style);
    box->setCheckable(checkable);
    box->setGeometry(0, 0, 300, 200);
    return top.grab().toImage();
}

// The largest difference of one colour channel between the two pictures,
// leaving out the frame's rounded corners.
int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const bool corner = (x < 4 || x >= a.width() - 4) && (y < 30 || y >= a.height() - 4);
            if (corner) {
                continue;
            }
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

TEST(WindowStyleTest, TheGroupBoxFrameLooksAsFusionDrawsIt) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    WindowStyle window(QStyleFactory::create(QStringLiteral("Fusion")));
    const struct {
        const char* title;
        bool checkable;
    } cases[] = {{"Unità di misura", false}, {"", false}, {"", true}, {"Porta", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.title << "\" checkable " << c.checkable);
        const QImage expected = groupBox(fusion.get(), QString::fromUtf8(c.title), c.checkable);
        const QImage drawn = groupBox(&window, QString::fromUtf8(c.title), c.checkable);
        ASSERT_EQ(drawn.size(), expected.size());
        EXPECT_LE(largestDifference(drawn, expected), 2);
    }
}

// A field's panel drawn over the window's colour, as a line edit asks for it.
QImage lineEditPanel(const QStyle& style, QStyle::State state, const QColor& base) {
    QImage image(220, 30, QImage::Format_ARGB32_Premultiplied);
    QStyleOptionFrame option;
    option.rect = QRect(4, 3, 200, 22);
    option.state = state;
    option.lineWidth = style.pixelMetric(QStyle::PM_DefaultFrameWidth);
    option.palette = style.standardPalette();
    option.palette.setColor(QPalette::Base, base);
    image.fill(option.palette.color(QPalette::Window));
    QPainter painter(&image);
    style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter);
    return image;
}

// The fields' panels come from pictures kept per size, state and colours; each
// looks as Fusion draws it, corners included, drawn anew or from the picture.
TEST(WindowStyleTest, AFieldsPanelLooksAsFusionDrawsIt) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    WindowStyle window(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStyle::State enabled = QStyle::State_Enabled | QStyle::State_Sunken;
    const struct {
        const char* what;
        QStyle::State state;
        QColor base;
    } cases[] = {{"plain", enabled, Qt::white},
                 {"focused", enabled | QStyle::State_HasFocus, Qt::white},
                 {"read-only", enabled | QStyle::State_ReadOnly, Qt::white},
                 {"disabled", QStyle::State_Sunken, Qt::white},
                 {"in alarm", enabled, QColor(0xFF, 0x40, 0x40)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage expected = lineEditPanel(*fusion, c.state, c.base);
        for (int time = 0; time < 2; ++time) {
            const QImage drawn = lineEditPanel(window, c.state, c.base);
            int largest = 0;
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    const QRgb p = drawn.pixel(x, y);
                    const QRgb q = expected.pixel(x, y);
                    largest =
                        std::max({largest, std::abs(qRed(p) - qRed(q)),
                                  std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
                }
            }
            EXPECT_LE(largest, 2) << "drawn " << (time == 0 ? "anew" : "from the picture");
        }
    }
    // Another colour is another picture, not the last one's.
    EXPECT_NE(lineEditPanel(window, enabled, Qt::yellow).pixel(100, 14),
              lineEditPanel(window, enabled, Qt::white).pixel(100, 14));
}

// Tabs taller than a band of the drawing, drawn by the given style.
QImage tallTabs(QStyle* style, QTabWidget::TabPosition position) {
    QWidget top;
    top.setStyle(style);
    top.resize(320, 700);
    auto* tabs = new QTabWidget(&top);
    tabs->setTabPosition(position);
    tabs->addTab(new QWidget, QStringLiteral("Calibrazione"));
    tabs->addTab(new QWidget, QStringLiteral("Testa di misura"));
    const auto widgets = top.findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        w->setStyle(style);
    }
    tabs->setGeometry(top.rect());
    return top.grab().toImage();
}

// The tab page's frame, drawn in bands, is the same pixel for pixel as Fusion
// draws it whole.
TEST(WindowStyleTest, TheTabPagesFrameLooksAsFusionDrawsIt) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    WindowStyle window(QStyleFactory::create(QStringLiteral("Fusion")));
    for (QTabWidget::TabPosition position :
         {QTabWidget::North, QTabWidget::South, QTabWidget::West}) {
        SCOPED_TRACE(int(position));
        EXPECT_EQ(tallTabs(&window, position), tallTabs(fusion.get(), position));
    }
}

}  // namespace
}  // namespace velmora::ui
