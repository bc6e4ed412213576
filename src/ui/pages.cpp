#include "pages.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/orchestrator.h"
#include "ui/fieldbinder.h"
#include "ui/gridview.h"

namespace velmora::ui {

QWidget* emptyPage(const QString& name, QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(name);
    return page;
}

namespace {
const char* const kAdcFields[] = {"tks",  "TF3m",  "Toffsetf1f2f3", "Toffsetf4",
                                  "TF1m", "Ttara", "tpesocrudo",    "Trisultante"};
}

AdcPage::AdcPage(app::Orchestrator& app, FieldBinder& binder, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet2"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(new GridView(app.grids()[QStringLiteral("DBMEASURES1")], this), 3);
    auto* form = new QFormLayout;
    for (const char* name : kAdcFields) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setReadOnly(true);
        binder.bind(edit);
        auto* label = new QLabel(this);
        labels_.append(label);
        form->addRow(label, edit);
    }
    layout->addLayout(form, 1);
    retranslate();
}

void AdcPage::retranslate() {
    const QStringList captions{QStringLiteral("f1+f2+f3+1.73205 f4"),
                               tr("F1+F2+F3"),
                               tr("Offset f1+f2+f3"),
                               tr("Offset f4"),
                               QStringLiteral("F4"),
                               tr("Tare"),
                               tr("Weight on the head "),
                               tr("Resulting weight [g] ")};
    for (int i = 0; i < labels_.size(); ++i) {
        labels_.at(i)->setText(captions.at(i));
    }
}

HeadPage::HeadPage(app::Orchestrator& app, FieldBinder& binder, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet9"));
    auto* layout = new QGridLayout(this);
    rawTitle_ = new QLabel(this);
    eventsTitle_ = new QLabel(this);
    paramsTitle_ = new QLabel(this);
    firmware_ = new QPushButton(this);
    firmware_->setObjectName(QStringLiteral("Firmware1"));
    connect(firmware_, &QPushButton::clicked, &app.linkControls(),
            &app::LinkControls::FirmwareClick);
    auto* raw = new GridView(app.grids()[QStringLiteral("StringGrid2")], this);
    auto* events = new GridView(app.grids()[QStringLiteral("GStorico2")], this);
    auto* params = new GridView(app.grids()[QStringLiteral("ParamTesta")], this);
    layout->addWidget(rawTitle_, 0, 0);
    layout->addWidget(raw, 1, 0, 3, 1);
    layout->addWidget(paramsTitle_, 0, 1);
    layout->addWidget(params, 1, 1);
    layout->addWidget(firmware_, 2, 1);
    layout->addWidget(eventsTitle_, 4, 0, 1, 2);
    layout->addWidget(events, 5, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 2);
    (void)binder;
    retranslate();
}

void HeadPage::retranslate() {
    rawTitle_->setText(tr("Raw values"));
    eventsTitle_->setText(tr("Head events"));
    paramsTitle_->setText(tr("Head parameter memory"));
    firmware_->setText(QStringLiteral("Firmware"));
}

TextPage::TextPage(app::Orchestrator& app, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("text1"));
    auto* layout = new QVBoxLayout(this);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setReadOnly(true);
    memo_->setMaximumBlockCount(5000);
    memo_->setPlainText(app.trace().text());
    clear_ = new QPushButton(this);
    layout->addWidget(memo_, 1);
    layout->addWidget(clear_, 0, Qt::AlignLeft);
    core::TextMemo& trace = app.trace();
    connect(&trace, &core::TextMemo::lineAppended, memo_, &QPlainTextEdit::appendPlainText);
    connect(&trace, &core::TextMemo::reset, memo_,
            [this, &trace] { memo_->setPlainText(trace.text()); });
    connect(clear_, &QPushButton::clicked, &trace, &core::TextMemo::clear);
    retranslate();
}

void TextPage::retranslate() {
    clear_->setText(tr("Clear"));
}

}  // namespace velmora::ui
