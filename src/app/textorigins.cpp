/*
 * Records the context, source and disambiguation of each text looked up through Qt's translator
 * chain, so texts can later be rebuilt in the language installed now. translate() only fills the
 * origin table under a mutex and answers nothing, so the lookup goes on to the other translators.
 * shownNow() snapshots every recorded origin with its current rendering and a pattern for its
 * places. Shown::again() maps a rendered text back to its origin and renders it again, keeping the
 * figures that filled its places.
 */
#include "textorigins.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QRegularExpression>
#include <map>

namespace velmora::app {

namespace {

// An empty disambiguation is passed as null, as a lookup without one would pass it.
QString made(const TextOrigins::Origin& o) {
    return QCoreApplication::translate(
        o.context.constData(), o.source.constData(),
        o.disambiguation.isEmpty() ? nullptr : o.disambiguation.constData());
}

// A text with places (%1…) as a pattern that catches what fills them, by
// place number; none for a text without places or with too little of its
// own around them to tell it from another.
std::optional<TextOrigins::Places> placesOf(const QString& text) {
    // Only places %1 to %9 count. In "%10" the match is %1, followed by a literal 0.
    static const QRegularExpression place(QStringLiteral("%([1-9])"));
    static const QRegularExpression letters(QStringLiteral("\\p{L}{3,}"));
    // After its places are removed, a text like "%1: %2" is left with only punctuation and would
    // match nearly anything. A text therefore needs a run of at least three letters of its own to
    // get a pattern.
    if (!text.contains(place) || !QString(text).remove(place).contains(letters)) {
        return std::nullopt;
    }
    TextOrigins::Places p;
    QString pattern;
    qsizetype from = 0;
    for (auto it = place.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Literal stretches are escaped and each place becomes a lazy group. For example, "Older
        // notices dropped: %1" gives one group, with numbers [1].
        pattern += QRegularExpression::escape(text.mid(from, m.capturedStart() - from));
        pattern += QStringLiteral("(.*?)");
        p.numbers.append(m.captured(1).toInt());
        from = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(text.mid(from));
    // The pattern is anchored so the whole text must match, and dot matches newlines so a figure
    // spanning lines is still caught.
    p.pattern.setPattern(QRegularExpression::anchoredPattern(pattern));
    p.pattern.setPatternOptions(QRegularExpression::DotMatchesEverythingOption);
    return p;
}

}  // namespace

TextOrigins::TextOrigins() {
    QCoreApplication::installTranslator(this);
}

TextOrigins::~TextOrigins() {
    // Removal is skipped when the application object is already gone.
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::removeTranslator(this);
    }
}

void TextOrigins::reinstall() {
    QCoreApplication::removeTranslator(this);
    QCoreApplication::installTranslator(this);
}

QString TextOrigins::translate(const char* context, const char* sourceText,
                               const char* disambiguation, int n) const {
    // Counted forms are made anew by their own callers.
    if (context != nullptr && sourceText != nullptr && n < 0) {
        // The key joins the three parts with zero bytes, so ("ab","c") and ("a","bc") do not
        // collide. A null disambiguation and an empty one share a key.
        QByteArray key(context);
        key.append('\0')
            .append(sourceText)
            .append('\0')
            .append(disambiguation != nullptr ? disambiguation : "");
        QMutexLocker lock(&mutex_);
        if (!origins_.contains(key)) {
            origins_.insert(key, Origin{context, sourceText, disambiguation});
        }
    }
    // An empty answer lets Qt carry on to the next translator, so the catalogue's text is what the
    // caller gets.
    return QString();
}

TextOrigins::Shown TextOrigins::shownNow() const {
    QList<Origin> origins;
    {
        QMutexLocker lock(&mutex_);
        // The origins are copied under the lock and rendered outside it. made() goes through
        // QCoreApplication::translate, which calls this object's translate() again, and that call
        // locks the non-recursive mutex_.
        origins = origins_.values();
    }
    Shown shown;
    for (const Origin& o : origins) {
        const QString text = made(o);
        shown.made_.append({text, o, placesOf(text)});
    }
    return shown;
}

QString TextOrigins::Shown::again(const QString& text) const {
    if (text.isEmpty()) {
        return text;
    }
    // Exact matches are tried first, so a text that also fits another text's pattern is remade
    // from its own origin.
    for (const Made& m : made_) {
        if (m.text == text) {
            return made(m.origin);
        }
    }
    for (const Made& m : made_) {
        const std::optional<Places>& places = m.places;
        if (!places) {
            continue;
        }
        const QRegularExpressionMatch match = places->pattern.match(text);
        if (!match.hasMatch()) {
            continue;
        }
        // Captures are ordered by place number because QString::arg fills the lowest remaining
        // place. For example, "%2 of %1" shown as "3 of 5" gives {1:"5", 2:"3"}. arg("5") then
        // arg("3") restores both places in the new wording.
        std::map<int, QString> byNumber;
        for (int i = 0; i < places->numbers.size(); ++i) {
            byNumber.emplace(places->numbers.at(i), match.captured(i + 1));
        }
        QString again = made(m.origin);
        for (const auto& [number, figure] : byNumber) {
            again = again.arg(figure);
        }
        return again;
    }
    // A text with neither an exact nor a pattern match comes back unchanged.
    return text;
}

}  // namespace velmora::app
