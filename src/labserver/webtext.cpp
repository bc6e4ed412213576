/*
 * Gives each web request its texts in the language it asked for. webText looks a source text up in
 * the Italian catalogue, which is loaded on first use, and falls back to the English source when
 * English is asked for or the catalogue has no entry. browserLanguage picks the language from the
 * Accept-Language header, and languageCode gives the page's two-letter code.
 */
#include "webtext.h"

#include <QTranslator>

namespace velmora::labserver {

namespace {

const QTranslator& italian() {
    // Built once on the first call and never deleted. A failed load leaves an empty translator, so
    // every lookup misses and English is shown.
    static QTranslator* translator = [] {
        auto* t = new QTranslator;
        if (!t->load(QStringLiteral(":/i18n/velmora_it.qm"))) {
            qWarning("velmora-server: no Italian catalogue; the pages stay in English");
        }
        return t;
    }();
    return *translator;
}

}  // namespace

QString webText(WebLanguage language, const char* source) {
    if (language == WebLanguage::Italian) {
        const QString translated = italian().translate("WebPages", source);
        if (!translated.isEmpty()) {
            return translated;
        }
    }
    return QString::fromUtf8(source);
}

WebLanguage browserLanguage(const QByteArray& acceptLanguage) {
    // The first language named is the one the browser prefers.
    const QByteArray first = acceptLanguage.split(',').value(0).trimmed().toLower();
    return first.startsWith("it") ? WebLanguage::Italian : WebLanguage::English;
}

QString languageCode(WebLanguage language) {
    return language == WebLanguage::Italian ? QStringLiteral("it") : QStringLiteral("en");
}

}  // namespace velmora::labserver
