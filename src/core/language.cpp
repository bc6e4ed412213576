#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace velmora::core {

namespace {
// Italian and English first, in the order the configuration numbers them, then
// any further catalogue compiled in, by its code.
QStringList languageCodes() {
    QStringList codes{QStringLiteral("it"), QStringLiteral("en")};
    const QStringList files =
        QDir(QStringLiteral(":/i18n"))
            .entryList({QStringLiteral("velmora_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString c = file.mid(8, file.size() - 11);
        if (!codes.contains(c)) {
            codes.append(c);
        }
    }
    return codes;
}
constexpr int kEnglish = 1;
// The language last applied, and by whom: tr() is one for the whole program.
int activeLanguage = kEnglish;
const Language* activeOwner = nullptr;
}  // namespace

Language::~Language() {
    if (QCoreApplication::instance()) {
        remove(translator_);
        remove(qtTranslator_);
    }
    if (activeOwner == this) {
        activeOwner = nullptr;
        activeLanguage = kEnglish;
    }
}

void Language::remove(std::unique_ptr<QTranslator>& translator) {
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

int Language::active() {
    return activeLanguage;
}

bool Language::isKnown(int language) {
    return language >= 0 && language < languageCodes().size();
}

QString Language::code(int language) {
    return isKnown(language) ? languageCodes().at(language) : QString();
}

bool Language::apply(int language) {
    current_ = language;
    activeOwner = this;
    activeLanguage = isKnown(language) ? language : kEnglish;
    remove(translator_);
    remove(qtTranslator_);
    if (!isKnown(language)) {
        return false;
    }
    // Qt's first: the one installed last is asked first, and ours may answer
    // a text of Qt's context in the bench's own words.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + code(language),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qtTranslator_ = std::move(qt);
    }
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral(":/i18n/velmora_%1.qm").arg(code(language)))) {
        QCoreApplication::installTranslator(translator.get());
        translator_ = std::move(translator);
    }
    return true;
}

}  // namespace velmora::core
