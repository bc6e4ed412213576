#include "textmemo.h"

namespace velmora::core {

void TextMemo::append(const QString& line) {
    lines_.append(line);
    if (maxLines_ > 0 && lines_.size() > maxLines_) {
        lines_.remove(0, lines_.size() - maxLines_);
    }
    emit lineAppended(line);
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
