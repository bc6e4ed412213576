/*
 * Builds the two dialogs that start a report around one charts check box. The box starts as
 * withCharts stands, and the flag is written back only on acceptance, so a cancel leaves the
 * caller's choice untouched.
 */
#include "reportdialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

namespace velmora::ui {

namespace {

// Exists only to give tr a translation context for the texts here.
struct ReportDialogs {
    Q_DECLARE_TR_FUNCTIONS(ReportDialogs)
};

QCheckBox* chartsBox(bool withCharts, QWidget* parent) {
    auto* box = new QCheckBox(ReportDialogs::tr("Add the result charts page"), parent);
    box->setObjectName(QStringLiteral("ReportWithCharts"));
    box->setChecked(withCharts);
    return box;
}

}  // namespace

bool askPrinter(QPrinter& printer, bool& withCharts, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    auto* tab = new QWidget;
    tab->setWindowTitle(ReportDialogs::tr("Report"));
    auto* layout = new QVBoxLayout(tab);
    QCheckBox* box = chartsBox(withCharts, tab);
    layout->addWidget(box);
    layout->addStretch();
    dialog.setOptionTabs({tab});
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    withCharts = box->isChecked();
    return true;
}

std::optional<QString> askPdfFile(const QString& title, const QString& filter, bool& withCharts,
                                  QWidget* parent) {
    // The platform's own dialog takes no extra controls: Qt's takes them in
    // its grid, under the file name and type.
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QCheckBox* box = chartsBox(withCharts, &dialog);
    // A new last row spanning all columns places the box under the file name and type fields.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        grid->addWidget(box, grid->rowCount(), 0, 1, -1);
    }
    // An accepted dialog with no selected file counts as cancelled; otherwise the first selected
    // file is the answer.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    withCharts = box->isChecked();
    return dialog.selectedFiles().constFirst();
}

}  // namespace velmora::ui
