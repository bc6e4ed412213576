#pragma once

#include <QString>

#include "core/interfaces.h"
#include "core/textencoding.h"
#include "core/textmemo.h"

namespace velmora::runs {

// The operator logbook (MemoLogbook): one line per event, "date  time  message"
// in the system's short formats, kept in "Velmora.log" between sessions.
class Logbook {
  public:
    Logbook(core::TextMemo& memo, core::Clock& clock) : memo_(memo), clock_(clock) {}

    void AddLogbook(const QString& message);
    // Loads the file into the memo; a missing file gives an empty logbook.
    // False (memo unchanged) when the file exists but cannot be read.
    bool load(const QString& path);
    // Writes the memo to the file atomically: a failed save leaves the old file.
    // The file is written in the encoding it was loaded in (a logbook kept on a
    // Windows machine stays Windows-1252); a new logbook is UTF-8.
    bool save(const QString& path) const;

  private:
    core::TextMemo& memo_;
    core::Clock& clock_;
    core::TextEncoding encoding_ = core::TextEncoding::Utf8;
};

}  // namespace velmora::runs
