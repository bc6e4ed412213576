#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

class QWidget;

namespace velmora::ui {

// Every text a window holds that an operator can read: captions, titles,
// labels, tooltips, placeholders, menu and list items, tab titles, grid
// headings and cells, chart and axis titles. Keys name where the text sits
// (the object's name path, the kind of text and an index) and stay the same
// for the same window, so two calls can be compared after a language switch.
QMap<QString, QString> windowTexts(QWidget* window);

// The same texts as JSON lines {"name": …, "text": …}, sorted by name.
QByteArray windowTextsAsJsonLines(QWidget* window);

// A text that reads the same in every language: empty, numbers, units,
// symbols, or a name on the allow-list.
bool isLanguageNeutral(const QString& text);

}  // namespace velmora::ui
