#pragma once

#include "core/textgrid.h"

namespace velmora::core {

// The rows of the history the files and the analysis count, heading included.
// The row counter is the index of the last row while a test adds rows, and
// the row count once a table file was written or read; a filled row at the
// counter's own index is counted, so the last sample of a test is never left
// out. `most` is the largest count a table file may announce.
inline int historyRowCount(const GridCells& history, int counter, int most) {
    if (counter > 0 && counter < most && counter < history.rows() &&
        !history.cell(1, counter).isEmpty()) {
        return counter + 1;
    }
    return counter;
}
inline int historyRowCount(const TextGrid& history, int counter, int most) {
    return historyRowCount(history.cells(), counter, most);
}

}  // namespace velmora::core
