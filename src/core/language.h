#pragma once

#include <QObject>
#include <QString>
#include <QTranslator>
#include <memory>

namespace velmora::core {

// The language of every text the program shows. The source texts are English;
// each other language is a Qt Linguist catalogue compiled into the program
// under :/i18n/velmora_<code>.qm. Language 0 is Italian and 1 English, as the
// configuration stores them; further catalogues take the numbers after.
class Language : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    ~Language() override;

    // Installs the catalogue of the language on the application, so tr()
    // answers in it from now on. Returns false for a number with no language:
    // then the English source texts stand.
    bool apply(int language);
    int current() const { return current_; }
    // The language whose texts tr() answers in now, whichever Language object
    // applied it: 1 (the English sources) while no catalogue is installed.
    static int active();
    static bool isKnown(int language);
    static QString code(int language);

  private:
    std::unique_ptr<QTranslator> translator_;
    int current_ = -1;
};

}  // namespace velmora::core
