#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QRegularExpression>
#include <QString>
#include <QTranslator>
#include <optional>

namespace velmora::app {

// Remembers the source text and context of every text the program asked
// the catalogue for, so a text already made (a notice waiting its turn or
// on show) can be made again in another language. It sits first among the
// application's translators and answers nothing itself: the catalogue's
// answer stands. Texts never passed through the catalogue (the logbook's
// lines, the head notices kept in Italian) are not known to it, so they
// stay as they are.
class TextOrigins : public QTranslator {
  public:
    TextOrigins();
    ~TextOrigins() override;

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }

    // Puts it first again: a catalogue installed since is asked before it.
    void reinstall();

    struct Origin {
        QByteArray context;
        QByteArray source;
        QByteArray disambiguation;
    };
    // A text's places (%1…) as a pattern that catches what fills them.
    struct Places {
        QRegularExpression pattern;
        QList<int> numbers;  // the place number of each captured group
    };

    // The texts as the language installed now makes them, to be turned
    // into the next language's once that is installed.
    class Shown {
      public:
        // The text made again in the language installed now; a text with
        // no known origin comes back as it is. Figures put in a text's
        // places (%1, %2…) are kept.
        QString again(const QString& text) const;

      private:
        friend class TextOrigins;
        struct Made {
            QString text;
            Origin origin;
            std::optional<Places> places;
        };
        QList<Made> made_;
    };
    Shown shownNow() const;

  private:
    mutable QMutex mutex_;
    // By context, source and disambiguation.
    mutable QHash<QByteArray, Origin> origins_;
};

}  // namespace velmora::app
