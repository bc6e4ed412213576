#pragma once

#include <QList>
#include <QString>

namespace velmora::core {
class FieldStore;
}

namespace velmora::app {

// Texts written into the window while the program runs (the link panel's
// offer to connect, the status bar's link messages and autonomy, the caption
// the example gives the window). Made before a language switch, it notes how
// each reads in the old language; retranslate() then re-sets every field that
// still shows such a text in the new language, keeping a figure that follows
// a leading text. A field written since with anything else is left alone.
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
        QString figure;  // what follows a leading text, kept as it is
    };
    core::FieldStore& fields_;
    QList<Shown> shown_;
};

}  // namespace velmora::app
