/*
 * Builds the supply panel: a bold state word beside the "Power" button, with the panel handed to
 * the binder under its object name. A click goes to the link controls. Each change the field store
 * reports under the panel's name rewrites the word, so the word follows the stored colour.
 */
#include "powerpanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "app/orchestrator.h"
#include "link/fieldnames.h"
#include "ui/fieldbinder.h"

namespace velmora::ui {

PowerPanel::PowerPanel(app::Orchestrator& app, FieldBinder& binder, QWidget* parent)
    : QFrame(parent), app_(app) {
    setObjectName(link::names::kPowerPanel);
    setFrameShape(QFrame::Panel);
    auto* layout = new QHBoxLayout(this);
    state_ = new QLabel(this);
    state_->setObjectName(QStringLiteral("ppowerState"));
    QFont bold = state_->font();
    bold.setBold(true);
    state_->setFont(bold);
    state_->setAlignment(Qt::AlignCenter);
    // Room for the longer word of either language, so the button stays put.
    state_->setMinimumWidth(state_->fontMetrics().horizontalAdvance(QStringLiteral("OFF")) + 8);
    button_ = new QPushButton(QStringLiteral("Power"), this);
    button_->setObjectName(QStringLiteral("Power"));
    layout->addWidget(state_);
    layout->addWidget(button_);
    binder.bind(this);
    app::LinkControls& link = app.linkControls();
    connect(button_, &QPushButton::clicked, &link, [&link] { link.PowerClick(); });
    // Changes to other fields pass by; only this panel's own name triggers a rewrite.
    connect(&app.fields(), &core::FieldStore::changed, this, [this](const QString& name) {
        if (name == objectName()) {
            retranslate();
        }
    });
    retranslate();
}

QString PowerPanel::stateText() const {
    // ROSSO reads as ON, and any other colour reads as OFF.
    return app_.fields().colour(objectName()) == app_.bench().ROSSO ? tr("ON") : tr("OFF");
}

void PowerPanel::retranslate() {
    state_->setText(stateText());
}

}  // namespace velmora::ui
