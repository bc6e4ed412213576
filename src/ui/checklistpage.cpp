/*
 * Draws the drone for the flight-test page and builds that page. DronePicture paints a schematic
 * drone on every paint event, scaled to its own size, either from above or from the side.
 * ChecklistPage lays out one check box per checklist step, a reset button, four read-only
 * read-outs and the two pictures. Clicks on the boxes and the button go straight to the
 * FlightChecklist held by the Orchestrator, and the widgets are handed to the FieldBinder.
 * retranslate() sets all visible text and runs again whenever the Orchestrator reports a language
 * change.
 */
#include "checklistpage.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "app/orchestrator.h"
#include "ui/fieldbinder.h"

namespace velmora::ui {

namespace {
// Colours shared by both views: the frame and arms, the body, the rotor discs (given an alpha of
// 90, so they are drawn translucent) and the nose marker.
const QColor kFrame(0x44, 0x54, 0x6A);
const QColor kBody(0x30, 0x3A, 0x48);
const QColor kRotor(0x20, 0x60, 0xC0, 90);
const QColor kNose(0xFA, 0x47, 0x78);
}  // namespace

DronePicture::DronePicture(View view, QWidget* parent) : QFrame(parent), view_(view) {
    setFrameShape(QFrame::StyledPanel);
    // The top view asks for at least 200 by 200 pixels; the side view asks for only 200 by 120,
    // because its drawing scales width and height separately.
    setMinimumSize(200, view == Top ? 200 : 120);
}

void DronePicture::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // An 8-pixel margin inside the frame; both painters draw only within this area.
    const QRectF area = QRectF(rect()).adjusted(8, 8, -8, -8);
    view_ == Top ? paintTop(p, area) : paintSide(p, area);
}

void DronePicture::paintTop(QPainter& p, const QRectF& area) {
    // Everything scales with the shorter side, so the rotors stay circular in a widget of any
    // shape. At the 200-pixel minimum the area is 184, which gives arms of about 62.6 and rotors
    // of radius about 27.6.
    const double size = qMin(area.width(), area.height());
    const QPointF centre = area.center();
    const double arm = size * 0.34;
    const double rotor = size * 0.15;
    p.setPen(QPen(kFrame, size * 0.035, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        // The arms at 45, 135, 225 and 315 degrees form an X, with a rotor disc at each tip.
        const double angle = (45 + 90 * i) * M_PI / 180;
        const QPointF tip = centre + QPointF(std::cos(angle), std::sin(angle)) * arm;
        p.drawLine(centre, tip);
        // save() and restore() bring the thick arm pen back for the next arm, because each disc is
        // outlined with a 1-pixel pen.
        p.save();
        p.setPen(QPen(kFrame, 1));
        p.setBrush(kRotor);
        p.drawEllipse(tip, rotor, rotor);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kBody);
    // The body is 0.2 by 0.26 of the size, centred on the middle and drawn over the roots of the
    // arms.
    p.drawRoundedRect(
        QRectF(centre - QPointF(size * 0.1, size * 0.13), QSizeF(size * 0.2, size * 0.26)),
        size * 0.04, size * 0.04);
    // The nose points forward (up).
    p.setBrush(kNose);
    p.drawEllipse(centre - QPointF(0, size * 0.1), size * 0.03, size * 0.03);
}

void DronePicture::paintSide(QPainter& p, const QRectF& area) {
    const double w = area.width();
    const double h = area.height();
    // The arm line sits 55% of the way down, which leaves room above for the masts and rotors and
    // below for the legs and the bench.
    const double base = area.top() + h * 0.55;
    const QPointF centre(area.center().x(), base);
    // The pen is at least 2 pixels wide, so a short widget still shows the frame.
    p.setPen(QPen(kFrame, qMax(2.0, h * 0.04), Qt::SolidLine, Qt::RoundCap));
    const double arm = w * 0.36;
    p.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
    for (int side : {-1, 1}) {
        const QPointF motor = centre + QPointF(side * arm, 0);
        p.drawLine(motor, motor - QPointF(0, h * 0.14));
        p.drawLine(motor - QPointF(w * 0.12, h * 0.16), motor + QPointF(w * 0.12, -h * 0.16));
        // Landing legs.
        p.drawLine(centre + QPointF(side * w * 0.08, 0),
                   centre + QPointF(side * w * 0.14, h * 0.3));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kBody);
    p.drawRoundedRect(QRectF(centre - QPointF(w * 0.1, h * 0.12), QSizeF(w * 0.2, h * 0.2)), 6, 6);
    // The bench under the drone.
    p.setBrush(QColor(0xD6, 0xDC, 0xE4));
    p.setPen(QPen(kFrame, 1));
    // The bench covers the middle 40% of the width and the bottom 10% of the height. The legs end
    // at 85% of the height, just above the bench top at 90%.
    p.drawRect(QRectF(area.left() + w * 0.3, area.bottom() - h * 0.1, w * 0.4, h * 0.1));
}

ChecklistPage::ChecklistPage(app::Orchestrator& app, FieldBinder& binder, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet8"));
    runs::FlightChecklist& checklist = app.checklist();
    auto* layout = new QHBoxLayout(this);

    steps_ = new QGroupBox(this);
    auto* column = new QVBoxLayout(steps_);
    // Steps run from 1 to kSteps. Each lambda captures its 1-based step by value, and passing the
    // checklist as the context object ends the connection if the checklist is destroyed first.
    for (int step = 1; step <= runs::FlightChecklist::kSteps; ++step) {
        auto* box = new QCheckBox(steps_);
        box->setObjectName(runs::FlightChecklist::boxName(step));
        binder.bind(box);
        connect(box, &QCheckBox::clicked, &checklist,
                [&checklist, step](bool checked) { checklist.testChange(step, checked); });
        boxes_.append(box);
        column->addWidget(box);
    }
    column->addSpacing(12);
    reset_ = new QPushButton(steps_);
    reset_->setObjectName(QStringLiteral("Panel11"));
    connect(reset_, &QPushButton::clicked, &checklist, &runs::FlightChecklist::Panel11Click);
    column->addWidget(reset_, 0, Qt::AlignLeft);
    column->addStretch(1);

    auto* readOuts = new QFormLayout;
    // There are four read-outs, in the same order as the captions in retranslate(): TIME, SCORE,
    // position and speed. Each is read-only and uses a bold font 4 points larger than the default.
    for (const char* name : {"edit1", "edit2", "tpos", "tveldrone"}) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignRight);
        edit->setMaximumWidth(140);
        QFont big = edit->font();
        big.setPointSize(big.pointSize() + 4);
        big.setBold(true);
        edit->setFont(big);
        binder.bind(edit);
        auto* label = new QLabel(this);
        labels_.append(label);
        readOuts->addRow(label, edit);
    }
    auto* pictures = new QVBoxLayout;
    pictures->addLayout(readOuts);
    auto* top = new DronePicture(DronePicture::Top, this);
    // The pictures take the checklist's first and second picture names, so the top view must be
    // entry 0 and the side view entry 1.
    top->setObjectName(runs::FlightChecklist::pictures().at(0));
    auto* side = new DronePicture(DronePicture::Side, this);
    side->setObjectName(runs::FlightChecklist::pictures().at(1));
    binder.bind(top);
    binder.bind(side);
    // The top picture gets 3 parts of the spare height and the side picture 2.
    pictures->addWidget(top, 3);
    pictures->addWidget(side, 2);
    pictures->addStretch(0);

    layout->addWidget(steps_, 3);
    layout->addLayout(pictures, 2);
    connect(&app, &app::Orchestrator::languageChanged, this, &ChecklistPage::retranslate);
    // Called once here so the page has its texts before any language change.
    retranslate();
}

void ChecklistPage::retranslate() {
    steps_->setTitle(tr("Flight test"));
    // Each box's text is its 1-based number followed by its caption, for example "3. " and the
    // third caption. stepCaptions() must hold at least as many entries as there are boxes.
    const QStringList captions = runs::FlightChecklist::stepCaptions();
    for (int i = 0; i < boxes_.size(); ++i) {
        boxes_.at(i)->setText(QStringLiteral("%1. %2").arg(i + 1).arg(captions.at(i)));
    }
    reset_->setText(tr("Reset test"));
    // TIME and SCORE stay untranslated. The order of this list must match the read-outs built in
    // the constructor.
    const QStringList labels{QStringLiteral("TIME"), QStringLiteral("SCORE"), tr("Position"),
                             tr("Speed")};
    for (int i = 0; i < labels_.size(); ++i) {
        labels_.at(i)->setText(labels.at(i));
    }
}

}  // namespace velmora::ui
