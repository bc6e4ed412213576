/*
 * Builds a bordered strip that starts hidden and holds one centred bold label. Its background and
 * text colours come from the palette set at construction; setMessage() and message() pass straight
 * through to the label.
 */
#include "banner.h"

#include <QHBoxLayout>
#include <QLabel>

namespace velmora::ui {

Banner::Banner(const QString& name, const QColor& background, const QColor& text, QWidget* parent)
    : QFrame(parent), label_(new QLabel(this)) {
    setObjectName(name);
    label_->setObjectName(name + QStringLiteral(".text"));
    setFrameShape(QFrame::StyledPanel);
    // Without autoFillBackground the palette's Window colour is not painted behind the frame.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::WindowText, text);
    setPalette(colours);
    QFont bold = label_->font();
    bold.setBold(true);
    label_->setFont(bold);
    label_->setAlignment(Qt::AlignCenter);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->addWidget(label_);
    hide();
}

void Banner::setMessage(const QString& message) {
    label_->setText(message);
}

QString Banner::message() const {
    return label_->text();
}

}  // namespace velmora::ui
