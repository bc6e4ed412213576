#pragma once

#include <QObject>
#include <QString>
#include <QTranslator>
#include <memory>

namespace velmora::core {

// The language of every text the program shows. The source texts are English;
// each other language is a Qt Linguist catalogue compiled into the program
// under :/i18n/velmora_<code>.qm. Language 0 is Italian and 1 English, as the
// configuration stores them; further catalogues take the numbers after. Qt's
// own texts (the buttons and labels of the file, colour and print dialogs)
// come from Qt's catalogue of the same language, qtbase_<code>.qm in Qt's
// translations folder, where one is installed; English needs none.
class Language : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    ~Language() override;

    // Installs the catalogue of the language, and Qt's own, on the
    // application, so tr() and Qt's dialogs answer in it from now on. Returns false for a number
    // with no language: then the English source texts stand.
    bool apply(int language);
    int current() const { return current_; }
    // The language whose texts tr() answers in now, whichever Language object
    // applied it: 1 (the English sources) while no catalogue is installed.
    static int active();
    static bool isKnown(int language);
    static QString code(int language);

  private:
    void remove(std::unique_ptr<QTranslator>& translator);
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<QTranslator> qtTranslator_;
    int current_ = -1;
};

}  // namespace velmora::core
