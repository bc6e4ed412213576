#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>

#include "core/fieldstore.h"
#include "core/textgrid.h"
#include "measure/units.h"
#include "report/captions.h"
#include "report/textfit.h"

namespace velmora::report {

struct FirstPagePictures;

// One drawing step of a printed page. Positions are in 1/600 inch from the
// page's top-left corner, x first; a text's position is its top-left corner.
struct Operation {
    enum Kind { Text, Line, Polyline, Picture };
    Kind kind = Text;
    QPoint at;             // a text's corner, a line's start
    QPoint to;             // a line's end; a picture's box is at..to
    double size = 10;      // a text's size in points
    QString text;          // a picture's file
    QList<QPoint> points;  // a polyline's points
    quint32 colour = 0;    // 0x00BBGGRR; black unless a chart line says otherwise
    // A text to be drawn at most this wide (1/600 inch), smaller if need be; 0: free.
    int maxWidth = 0;
    // A fitted text's width as drawn (1/600 inch); 0 until it is fitted.
    int width = 0;
    // Where a picture, scaled to fit its box, stands inside it.
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;

    static Operation textAt(int x, int y, double size, const QString& text);
    static Operation line(int x1, int y1, int x2, int y2);
};
using Page = QList<Operation>;

// The layout's unit: 600 to the inch.
inline constexpr int kUnitsPerInch = 600;

// The box a fitted text covers on the paper (1/600 inch).
QRect textBox(const Operation& text, const TextMetrics& metrics);

// The printed certificate of the current job: page 1 with the certifier,
// customer, drone, environment, test conditions and results; then the
// history table, 53 rows a page; optionally a last page of result charts.
// It holds the texts as they stood when it was made and lays out each page
// only when asked for it, so a long history is never held as drawn pages.
class ReportDocument {
  public:
    static constexpr int kRowsPerPage = 53;
    static constexpr int kColumns = 12;

    ReportDocument() = default;

    int pageCount() const;
    // The page's operations, in drawing order (0 is page 1); every page ends
    // with its number ("Page 2 of 5").
    Page page(int index) const;
    int historyRows() const { return qMax(0, history_.rows() - 1); }
    const Captions& captions() const { return captions_; }

    // From the fields of the form (by control name), the history grid (every
    // row after the heading) and the selected units. pageWidth is the width
    // of the paper in 1/600 inch; the metrics are those of the font the pages
    // are painted with, so every text is fitted to its column.
    static ReportDocument build(const core::FieldStore& fields, const core::TextGrid& history,
                                const measure::Units& units, int pageWidth,
                                std::shared_ptr<const TextMetrics> metrics);
    // Adds a last page (the result charts, laid out by the caller, below the
    // page's title).
    void appendPage(Page page) { extraPages_.append(std::move(page)); }
    // Puts the certifier's pictures on page 1 (reportpictures.cpp).
    void placePictures(const FirstPagePictures& pictures);

  private:
    Page tablePage(int tablePageIndex) const;
    Operation pageNumber(int index) const;
    // How wide a text in the column may be drawn (1/600 inch).
    int columnRoom(int column) const;

    Captions captions_;
    Page firstPage_;
    // The history's cells as they stood, shared with the grid until either
    // changes: making a document costs no copy of a long history.
    core::GridCells history_;
    QList<Page> extraPages_;
    int pageWidth_ = 0;
    std::shared_ptr<const TextMetrics> metrics_;
};

// The 29 operations of page 1 (exposed for tests), each text fitted to its
// column.
Page firstPage(const Captions& captions, const core::FieldStore& fields,
               const measure::Units& units, int pageWidth, const TextMetrics& metrics);

// A page's title, centred on the paper.
Operation pageTitle(const QString& title, int pageWidth, const TextMetrics& metrics);

// Fits every text of a page to its own column: the room up to the nearest
// text to its right on the same line, or up to the paper's right margin.
void fitToColumns(Page& page, int pageWidth, const TextMetrics& metrics);

}  // namespace velmora::report
