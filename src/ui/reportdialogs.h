#pragma once

#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace velmora::ui {

// The dialogs that start a report: each offers the result-charts page as a
// check box, shown as `withCharts` stands and written back when the operator
// accepts.

// The print dialog, with a tab holding the check box; false when cancelled.
bool askPrinter(QPrinter& printer, bool& withCharts, QWidget* parent);

// A save dialog for the PDF file, with the check box under the file name;
// no name when cancelled.
std::optional<QString> askPdfFile(const QString& title, const QString& filter, bool& withCharts,
                                  QWidget* parent);

}  // namespace velmora::ui
