#pragma once

#include <QString>

namespace velmora::report {

struct Operation;

// How the report's font measures a text, in 1/600 inch; the painter draws
// with the same font, so a text fitted with these figures fits on paper.
class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    // The width of the text drawn at the size in points.
    virtual double width(const QString& text, double points) const = 0;
    // The height of a line at the size in points, from its top to the
    // lowest descender.
    virtual double height(double points) const = 0;
    // The height from a line's top to its baseline at the size in points.
    virtual double ascent(double points) const = 0;
};

// The smallest size a text is shrunk to before it is cut.
inline constexpr double kSmallestReadablePoints = 6.0;

// A text as it is drawn in a room: smaller if need be, down to the smallest
// readable size, then cut short with "…".
struct FittedText {
    QString text;
    double size = 10.0;
    int width = 0;  // 1/600 inch
};

// The text at `size` points fitted into `room` (1/600 inch); a room of 0 or
// less leaves it as it is.
FittedText fitText(const QString& text, double size, int room, const TextMetrics& metrics);

// Fits a text operation into its maxWidth and records its drawn width; a
// text drawn smaller keeps the baseline of its line.
void fitOperation(Operation& operation, const TextMetrics& metrics);

}  // namespace velmora::report
