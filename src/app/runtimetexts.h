#pragma once

#include <QList>
#include <QString>

namespace velmora::core {
class FieldStore;
}

namespace velmora::app {

// Texts the link writes into the window while the program runs (the link
// panel's offer to connect, the status bar's link messages). Made before a
// language switch, it notes how each reads in the old language; retranslate()
// then re-sets every field that still shows such a text in the new language.
// A field the program has since written with anything else is left alone.
class RunTimeTexts {
  public:
    explicit RunTimeTexts(core::FieldStore& fields);
    void retranslate();

  private:
    struct Shown {
        QString field;
        const char* context;
        const char* source;
        QString before;
    };
    core::FieldStore& fields_;
    QList<Shown> shown_;
};

}  // namespace velmora::app
