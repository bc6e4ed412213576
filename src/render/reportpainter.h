#pragma once

#include <QFont>
#include <memory>

#include "report/reportdocument.h"

class QPainter;
class QPagedPaintDevice;

namespace velmora::render {

// The report's font at a size in points: a plain sans face, its words kept as
// text a PDF reader can extract (no ligatures).
QFont reportFont(double pointSize);

// The report font's measures, as the painter will draw it (needs a
// QGuiApplication, no screen).
std::shared_ptr<const report::TextMetrics> reportMetrics();

// Paints one page of the report on the painter's device. The layout's 1/600
// inch become device pixels at the device's resolution, so the page looks the
// same on every printer and in a PDF. A text with a width limit that would
// run past it is drawn smaller, so it stays whole on the paper.
void paintPage(QPainter& painter, const report::Page& page);
// One operation of a page, as paintPage paints it (the painter's antialiasing
// is paintPage's to set).
void paintOperation(QPainter& painter, const report::Operation& operation);

// The paper's width of a paged device in 1/600 inch.
int pageWidthUnits(const QPagedPaintDevice& device);

}  // namespace velmora::render
