#pragma once

#include <QString>
#include <QUrlQuery>

#include "labserver/webtext.h"

namespace velmora::labserver {

// A text made safe inside HTML, in an element or a quoted attribute.
QString escaped(const QString& text);

// What every page shows around its body: the language switch, and, signed
// in, the account, the links and the logout form with its CSRF token.
struct PageFrame {
    WebLanguage language = WebLanguage::English;
    QString account;  // empty: not signed in
    QString csrf;
    QString path;  // the page's own path and query, for the language switch
};

// A whole HTML page.
QByteArray htmlPage(const PageFrame& frame, const QString& title, const QString& body);

// A link to the same page in the other language.
QString languageSwitch(const PageFrame& frame);

}  // namespace velmora::labserver
