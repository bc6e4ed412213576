/*
 * Draws the widgets laid over the main window: a percentage bar, the waiting panel and the about
 * panel. WaitingPanelWidget takes its title, detail, progress and visibility from an
 * app::WaitingPanel, refreshes whenever that panel's changed signal fires, and passes clicks back
 * to it. AboutPanel keeps the data folder it was last given and rebuilds its texts in retranslate.
 * A click on it only emits clicked, so hiding the panel is left to whoever listens.
 */
#include "overlays.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "app/waitingpanel.h"

namespace velmora::ui {

ProgressStrip::ProgressStrip(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ProgressStrip::setValue(int percent) {
    // Out-of-range values are clamped, for example 130 to 100 and -5 to 0. A repaint is asked for
    // only when the shown value actually changes.
    percent = qBound(0, percent, 100);
    if (percent != value_) {
        value_ = percent;
        update();
    }
}

QSize ProgressStrip::sizeHint() const {
    // The height is one line of text plus 8 pixels of frame and padding.
    return {200, fontMetrics().height() + 8};
}

void ProgressStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const QPalette& colours = palette();
    // The Mid fill becomes a 1-pixel border once the Base fill covers the inside.
    p.fillRect(r, colours.color(QPalette::Mid));
    const QRect inside = r.adjusted(1, 1, -1, -1);
    p.fillRect(inside, colours.color(QPalette::Base));
    // The integer arithmetic truncates: an inside width of 198 at 40% gives 79 filled pixels, and
    // 0% gives an empty rectangle.
    const QRect done(inside.topLeft(), QSize(inside.width() * value_ / 100, inside.height()));
    p.fillRect(done, colours.color(QPalette::Highlight));
    // The text is drawn twice. The first pass uses the Text colour over the whole bar; the second,
    // clipped to the filled part, uses HighlightedText so the text stays readable where the bar is
    // filled.
    const QString text = QStringLiteral("%1%").arg(value_);
    p.setPen(colours.color(QPalette::Text));
    p.drawText(inside, Qt::AlignCenter, text);
    // Over the filled part the text takes the highlight's own colour.
    p.setClipRect(done);
    p.setPen(colours.color(QPalette::HighlightedText));
    p.drawText(inside, Qt::AlignCenter, text);
}

WaitingPanelWidget::WaitingPanelWidget(app::WaitingPanel& panel, QWidget* parent)
    : QFrame(parent), panel_(panel) {
    setObjectName(QStringLiteral("PannelloAttesa"));
    setFrameShape(QFrame::Box);
    setLineWidth(2);
    // Filling the background stops the window's content showing through the panel.
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    title_ = new QLabel(this);
    QFont big = title_->font();
    // The title is 8 points larger than the default font, and bold.
    big.setPointSize(big.pointSize() + 8);
    big.setBold(true);
    title_->setFont(big);
    title_->setAlignment(Qt::AlignCenter);
    title_->setWordWrap(true);
    detail_ = new QLabel(this);
    detail_->setObjectName(QStringLiteral("Panel6"));
    detail_->setAlignment(Qt::AlignCenter);
    detail_->setWordWrap(true);
    progress_ = new ProgressStrip(this);
    progress_->setObjectName(QStringLiteral("ProgressPannelloAttesa"));
    layout->addWidget(title_);
    layout->addWidget(detail_);
    layout->addWidget(progress_);
    connect(&panel_, &app::WaitingPanel::changed, this, &WaitingPanelWidget::refresh);
    // The first refresh makes the widget match the panel's state at construction, before any
    // changed signal arrives.
    refresh();
}

void WaitingPanelWidget::refresh() {
    title_->setText(panel_.title());
    detail_->setText(panel_.detail());
    // An empty detail is hidden so that it takes no room between the title and the bar.
    detail_->setVisible(!panel_.detail().isEmpty());
    progress_->setValue(panel_.progress());
    // Visibility follows the panel object; raising keeps a shown panel above its sibling widgets.
    setVisible(panel_.isVisible());
    if (panel_.isVisible()) {
        // Painted with the window's next update, and only what changed: each
        // page of a printed report changes the page count, not the title.
        raise();
    }
}

void WaitingPanelWidget::mousePressEvent(QMouseEvent*) {
    // The click is forwarded to the panel object, which decides what it means.
    panel_.PannelloAttesaClick();
}

AboutPanel::AboutPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel3"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    auto* logo = new QLabel(QStringLiteral("<h1>VELMORA</h1>"), this);
    logo->setObjectName(QStringLiteral("Image2"));
    logo->setAlignment(Qt::AlignCenter);
    heading_ = new QLabel(this);
    heading_->setAlignment(Qt::AlignCenter);
    contacts_ = new QLabel(this);
    contacts_->setAlignment(Qt::AlignCenter);
    auto* version = new QLabel(this);
    version->setObjectName(QStringLiteral("Versionesoftware"));
    version->setAlignment(Qt::AlignCenter);
    version->setFrameShape(QFrame::Panel);
    layout->addWidget(logo);
    layout->addWidget(heading_);
    layout->addWidget(contacts_);
    dataFolderLabel_ = new QLabel(this);
    dataFolderLabel_->setObjectName(QStringLiteral("DataFolder"));
    dataFolderLabel_->setAlignment(Qt::AlignCenter);
    dataFolderLabel_->setWordWrap(true);
    layout->addWidget(version);
    layout->addWidget(dataFolderLabel_);
    retranslate();
}

void AboutPanel::retranslate() {
    heading_->setText(tr("Test bench for multirotor drones"));
    contacts_->setText(
        tr("Velmora bench support\nsupport@velmora.example\n"
           "Click anywhere on this panel to close it"));
    // With no path given yet, the folder line stays blank instead of showing a text with an empty
    // path.
    dataFolderLabel_->setText(dataFolder_.path.isEmpty() ? QString() : dataFolderText(dataFolder_));
}

void AboutPanel::setDataFolder(const core::DataFolder& folder) {
    // Storing the folder before retranslate lets a later language change rebuild the same text.
    dataFolder_ = folder;
    retranslate();
}

// Example: a folder of "/data/bench" with reason Option gives "Data folder: /data/bench (given
// with --data-dir)". A reason not listed in the switch leaves the parentheses empty.
QString AboutPanel::dataFolderText(const core::DataFolder& folder) {
    using Reason = core::DataFolder::Reason;
    QString why;
    switch (folder.reason) {
        case Reason::Option:
            why = tr("given with --data-dir");
            break;
        case Reason::ConfigurationHere:
            why = tr("the start folder holds Velmora.ini");
            break;
        case Reason::BuildTree:
            why = tr("run from its build folder");
            break;
        case Reason::UserData:
            why = tr("the user's data folder");
            break;
    }
    return tr("Data folder: %1 (%2)").arg(QDir::toNativeSeparators(folder.path), why);
}

void AboutPanel::mousePressEvent(QMouseEvent*) {
    // The panel does not hide itself; the receiver of clicked does that.
    emit clicked();
}

}  // namespace velmora::ui
