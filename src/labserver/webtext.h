#pragma once

#include <QString>

namespace velmora::labserver {

// The web pages' languages: every text is English in the source, marked with
// QT_TRANSLATE_NOOP("WebPages", ...), and Italian from the program's
// catalogue. Each request picks its own language; nothing global changes.
enum class WebLanguage { Italian = 0, English = 1 };

// The text in that language.
QString webText(WebLanguage language, const char* source);
// The language a browser asks for ("it-IT,it;q=0.9,en;q=0.8" is Italian);
// English for anything else.
WebLanguage browserLanguage(const QByteArray& acceptLanguage);
QString languageCode(WebLanguage language);

}  // namespace velmora::labserver
