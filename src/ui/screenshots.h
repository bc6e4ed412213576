#pragma once

#include <QSize>
#include <QString>

namespace velmora::ui {

class QuietWindow;

// Pictures of every tab of the window in Italian and in English at one window
// size, as PNG files "<W>x<H>-<it|en>-<NN>-<page>.png" in folder, with the
// example's data loaded so grids and read-outs hold values. Returns the number
// of files written, or -1 with the reason on stderr.
int takeScreenshots(QuietWindow& quiet, const QString& folder, QSize size);

// "1280x800" as a size; an invalid size for anything else.
QSize parseWindowSize(const QString& text);

}  // namespace velmora::ui
