#pragma once

#include <QString>

namespace velmora::server {

// A text that came from the server made fit to be shown, printed or logged:
// whole escape sequences (ESC [ ... final, ESC ] ... BEL or ST, and their
// one-character C1 forms) are dropped, tabs and line breaks become a blank,
// every other control character (C0, DEL, C1) and the bidirectional
// overrides that would reorder what is shown are removed; a text longer than
// kShownLength characters is cut there and ends with "…".
QString shownServerText(const QString& text);

inline constexpr int kShownLength = 200;

}  // namespace velmora::server
