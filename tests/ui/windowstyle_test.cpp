// The window's style draws the group box frame where and as Fusion does.
#include <gtest/gtest.h>
#include <QGroupBox>
#include <QImage>
#include <QStyleFactory>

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

}  // namespace
}  // namespace velmora::ui
