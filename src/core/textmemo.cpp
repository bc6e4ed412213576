/*
 * Trims each appended line to the memo's length cap and drops the oldest lines past its line cap.
 * Listeners get lineAppended for one new line and reset when the whole list changes.
 */
#include "textmemo.h"

namespace velmora::core {

void TextMemo::append(const QString& line) {
    if (maxLineLength_ > 0 && line.size() > maxLineLength_) {
        const QString cut =
            line.left(maxLineLength_) + QStringLiteral("... (%1 characters)").arg(line.size());
        lines_.append(cut);
    } else {
        lines_.append(line);
    }
    if (maxLines_ > 0 && lines_.size() > maxLines_) {
        lines_.remove(0, lines_.size() - maxLines_);
    }
    // Sends the stored form, so a cut line reaches listeners with its length note.
    emit lineAppended(lines_.last());
}

void TextMemo::setLines(const QStringList& lines) {
    lines_ = lines;
    emit reset();
}

void TextMemo::clear() {
    lines_.clear();
    emit reset();
}

}  // namespace velmora::core
