/*
 * Gathers every text a window shows into a map from a key to its plain, trimmed text, and writes
 * that map as one JSON object per line. A key is the object's path of names from the root, the
 * kind of text and, for list-like parts, an index, so a text keeps its key as long as the object
 * tree keeps its shape. Collector visits the window, then each descendant widget, then each
 * action. isLanguageNeutral decides on its own whether a text reads the same in either language,
 * using exact word sets, a three-letter test and a pattern of units, devices and data.
 */
#include "windowtexts.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QValueAxis>

namespace velmora::ui {

namespace {

// An unnamed object goes by its class name, such as QLabel.
QString segmentOf(const QObject* object) {
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

// Walks from the object up to its root and joins the segments with '/'. A segment shared by
// several siblings gets its place among them in children() order, so two unnamed labels under one
// parent read QLabel[0] and QLabel[1]; adding, removing or reordering such siblings shifts their
// keys.
QString pathOf(const QObject* object) {
    QStringList parts;
    for (const QObject* o = object; o != nullptr; o = o->parent()) {
        QString part = segmentOf(o);
        // Siblings that read alike are told apart by their place among them.
        if (const QObject* parent = o->parent()) {
            int place = 0;
            int alike = 0;
            for (const QObject* sibling : parent->children()) {
                if (segmentOf(sibling) == part) {
                    // place is set when the loop reaches the object itself, to the number of alike
                    // siblings before it.
                    place = sibling == o ? alike : place;
                    ++alike;
                }
            }
            if (alike > 1) {
                part += QStringLiteral("[%1]").arg(place);
            }
        }
        parts.prepend(part);
    }
    return parts.join(QLatin1Char('/'));
}

// Text that Qt::mightBeRichText takes for rich text is turned into its plain text, so markup never
// reaches the collected values; other text passes unchanged.
QString plain(const QString& text) {
    if (!Qt::mightBeRichText(text)) {
        return text;
    }
    QTextDocument doc;
    doc.setHtml(text);
    return doc.toPlainText();
}

class Collector {
  public:
    // Blank text is dropped. A key is path, ':', kind and '#index' when an index is given, so the
    // third combo item ends in :item#2; a later text under the same key replaces the earlier one.
    void add(const QObject* object, const QString& kind, const QString& text, int index = -1) {
        const QString t = plain(text).trimmed();
        if (t.isEmpty()) {
            return;
        }
        QString key = pathOf(object) + QLatin1Char(':') + kind;
        if (index >= 0) {
            key += QStringLiteral("#%1").arg(index);
        }
        texts.insert(key, t);
    }

    // Column and row headers are keyed by their index. Cells, only when cells is set, are keyed by
    // row times 1000 plus column, so row 2, column 3 gives #2003, with the cell's tooltip under
    // celltip.
    void model(const QObject* owner, const QAbstractItemModel* m, bool cells) {
        if (m == nullptr) {
            return;
        }
        for (int c = 0; c < m->columnCount(); ++c) {
            add(owner, QStringLiteral("column"),
                m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), c);
        }
        for (int r = 0; r < m->rowCount(); ++r) {
            add(owner, QStringLiteral("row"),
                m->headerData(r, Qt::Vertical, Qt::DisplayRole).toString(), r);
            for (int c = 0; cells && c < m->columnCount(); ++c) {
                const QModelIndex i = m->index(r, c);
                add(owner, QStringLiteral("cell"), m->data(i, Qt::DisplayRole).toString(),
                    r * 1000 + c);
                add(owner, QStringLiteral("celltip"), m->data(i, Qt::ToolTipRole).toString(),
                    r * 1000 + c);
            }
        }
    }

    // Every widget adds its tooltip and, if it is a window, its title; after that, only the first
    // matching kind below adds its own texts.
    void widget(const QWidget* w) {
        // A notice on the waiting panel keeps the language it was shown in;
        // once hidden its text is not on screen.
        if (w->objectName() == QLatin1String("PannelloAttesa") && w->isHidden()) {
            // Once a hidden PannelloAttesa is met, it and every widget under it that is visited
            // afterwards are skipped; only the latest such panel is remembered.
            skipped = w;
        }
        if (skipped != nullptr && (w == skipped || skipped->isAncestorOf(w))) {
            return;
        }
        add(w, QStringLiteral("tooltip"), w->toolTip());
        if (w->isWindow()) {
            add(w, QStringLiteral("window"), w->windowTitle());
        }
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
            add(w, QStringLiteral("text"), b->text());
        } else if (auto* l = qobject_cast<const QLabel*>(w)) {
            add(w, QStringLiteral("text"), l->text());
        } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
            add(w, QStringLiteral("title"), g->title());
        } else if (auto* e = qobject_cast<const QLineEdit*>(w)) {
            add(w, QStringLiteral("placeholder"), e->placeholderText());
        } else if (auto* m = qobject_cast<const QMenu*>(w)) {
            add(w, QStringLiteral("title"), m->title());
        } else if (auto* t = qobject_cast<const QTabWidget*>(w)) {
            for (int i = 0; i < t->count(); ++i) {
                add(w, QStringLiteral("tab"), t->tabText(i), i);
                add(w, QStringLiteral("tabtip"), t->tabToolTip(i), i);
            }
        } else if (auto* c = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i) {
                add(w, QStringLiteral("item"), c->itemText(i), i);
            }
        } else if (auto* list = qobject_cast<const QListWidget*>(w)) {
            for (int i = 0; i < list->count(); ++i) {
                add(w, QStringLiteral("item"), list->item(i)->text(), i);
            }
        } else if (auto* table = qobject_cast<const QTableView*>(w)) {
            // QTableView is the only view whose cell texts are read; other views not named here
            // add just the tooltip and title that every widget adds.
            model(w, table->model(), true);
        } else if (auto* chart = qobject_cast<const QChartView*>(w)) {
            // A chart gives its title and its axes' titles, indexed in the order the chart lists
            // its axes.
            add(w, QStringLiteral("chart"), chart->chart()->title());
            const QList<QAbstractAxis*> axes = chart->chart()->axes();
            for (int i = 0; i < axes.size(); ++i) {
                add(w, QStringLiteral("axis"), axes[i]->titleText(), i);
            }
        }
    }

    // Sorted by key, since it is a QMap; windowTextsAsJsonLines relies on that order.
    QMap<QString, QString> texts;
    // The hidden waiting panel whose subtree is being skipped, or null while none has been met.
    const QWidget* skipped = nullptr;
};

}  // namespace

// The window comes first, then every descendant widget, then every descendant action; separators
// carry no text and are skipped.
QMap<QString, QString> windowTexts(QWidget* window) {
    Collector collect;
    collect.widget(window);
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (const QWidget* w : widgets) {
        collect.widget(w);
    }
    const QList<QAction*> actions = window->findChildren<QAction*>();
    for (const QAction* a : actions) {
        if (a->isSeparator()) {
            continue;
        }
        // The '&' that marks a shortcut letter is removed, so the text reads as shown. An action
        // with no tooltip of its own reports its text as its tooltip, so a tooltip is kept only
        // when it differs from that text.
        collect.add(a, QStringLiteral("text"), QString(a->text()).remove(QLatin1Char('&')));
        if (a->toolTip() != QString(a->text()).remove(QLatin1Char('&'))) {
            collect.add(a, QStringLiteral("tooltip"), a->toolTip());
        }
    }
    return collect.texts;
}

// The lines come out sorted by key, as the map iterates, each one a compact object with name and
// text and ending in a newline.
QByteArray windowTextsAsJsonLines(QWidget* window) {
    const QMap<QString, QString> texts = windowTexts(window);
    QByteArray lines;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const QJsonObject line{{QStringLiteral("name"), it.key()},
                               {QStringLiteral("text"), it.value()}};
        lines += QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    }
    return lines;
}

// A text counts as neutral when it is in either exact set, has no run of three letters, or matches
// the pattern. Matching is case-sensitive, which is why both Link and LINK are listed.
bool isLanguageNeutral(const QString& text) {
    // Names of parts, products and people's fields, captions the bench shows
    // the same in both languages, and data the window holds.
    static const QSet<QString> same{QStringLiteral("Home"),
                                    QStringLiteral("File"),
                                    QStringLiteral("Link"),
                                    QStringLiteral("LINK"),
                                    QStringLiteral("Debug"),
                                    QStringLiteral("Text"),
                                    QStringLiteral("Demo"),
                                    QStringLiteral("Zero"),
                                    QStringLiteral("Power"),
                                    QStringLiteral("STOP"),
                                    QStringLiteral("ON"),
                                    QStringLiteral("OFF"),
                                    QStringLiteral("Freeze"),
                                    QStringLiteral("Freeze 1"),
                                    QStringLiteral("Freeze 2"),
                                    QStringLiteral("Start"),
                                    QStringLiteral("Default"),
                                    QStringLiteral("Payload"),
                                    QStringLiteral("Live"),
                                    QStringLiteral("Nom."),
                                    QStringLiteral("Max"),
                                    QStringLiteral("Min"),
                                    QStringLiteral("Max-Min"),
                                    QStringLiteral("Cond."),
                                    QStringLiteral("Reset test"),
                                    QStringLiteral("TIME"),
                                    QStringLiteral("SCORE"),
                                    QStringLiteral("Mail"),
                                    QStringLiteral("Username"),
                                    QStringLiteral("Password"),
                                    QStringLiteral("Server"),
                                    QStringLiteral("Firmware"),
                                    QStringLiteral("Bluetooth"),
                                    QStringLiteral("Strain Gage"),
                                    QStringLiteral("S/P standard"),

                                    QStringLiteral("Batt.C"),
                                    QStringLiteral("Batt.C max"),
                                    QStringLiteral("MKS"),
                                    QStringLiteral("cgs"),
                                    QStringLiteral("Hex"),
                                    QStringLiteral("Dec"),
                                    QStringLiteral("Dia"),
                                    QStringLiteral("aux"),
                                    QStringLiteral("Sec"),
                                    QStringLiteral("rho"),
                                    QStringLiteral("Imu"),
                                    QStringLiteral("ESC"),
                                    QStringLiteral("GSM"),
                                    QStringLiteral("Frame"),
                                    QStringLiteral("VMI"),
                                    QStringLiteral("VMIs"),
                                    QStringLiteral("VMIs max"),
                                    QStringLiteral("VMIs min"),
                                    QStringLiteral("Simulated head"),
                                    QStringLiteral("No com"),
                                    QStringLiteral("VELMORA"),
                                    QStringLiteral("Velmora")};
    // Data the bench writes in one wording: the analysis' row labels and
    // the reasons a history row was written, kept in the table files as they are.
    static const QSet<QString> data{
        QStringLiteral("max"),      QStringLiteral("fxy"),       QStringLiteral("End"),
        QStringLiteral("Pause"),    QStringLiteral("Resume"),    QStringLiteral("PWR ON"),
        QStringLiteral("PWR Off"),  QStringLiteral("I max"),     QStringLiteral("Spinta max"),
        QStringLiteral("Hovering"), QStringLiteral("Dforza"),    QStringLiteral("DforzaX"),
        QStringLiteral("DforzaY"),  QStringLiteral("Dtensione"), QStringLiteral("Dcorrente"),
        QStringLiteral("DTempo")};
    if (same.contains(text) || data.contains(text)) {
        return true;
    }
    // Fewer than three letters in a row: numbers, symbols, "X:", "mA".
    static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
    // \p{L} matches letters of any script, so "12.5", "X:" and "mA" are neutral here, while
    // "Thrust" goes on to the pattern test.
    if (!word.match(text).hasMatch()) {
        return true;
    }
    // Compiled once, on the first call. Most alternatives are anchored at both ends and must be
    // the whole text, such as "[kgF]", "12 sec" or "FCA2". The identity line matches anywhere in
    // the text, and the Vm, Offset, Max payload, program-name and /dev/ alternatives only need to
    // start it.
    static const QRegularExpression neutral(QStringLiteral(
        // unit symbols and headings made of a unit ("[grF]", "W/kgF", "mbar")
        "^\\[?(grF|kgF|ozf|lbf|psi|kPa|mbar|mWh|Wh|mAh|W/kgF|W/lbf|W/grF|grf/W|gf/W|mN/W)\\]?$"
        // a number with its unit ("12 sec"), a head memory word ("FCA2")
        "|^\\d+\\s*([Ss]ec|min|ms)$|^[0-9A-F]{4}$"
        // the state of the last frame on the head tab ("Good! A", "Error!")
        "|^(Good!? [ANM]|Error!)$"
        // a history row written by a cut-off ("Cut-off: current")
        "|^Cut-off: [a-zSTOP-]+$"
        // the head's identity line, as the head gives it
        "|\\bSer\\.:.* Rel\\.:"
        // sensors, chips and heads by name, sensor channels
        "|^(ADC HX711|BME280|BMP280|DHT22|GY801|GY521|Quorvix|Librant|Ostrel \\d+K)$"
        "|^(Acc\\.|Gyro |Strain)[XYZ1-4]?\\s?[XYZ]?$"
        // electrical quantities named by their symbol
        "|^(V|I|R)(batt|drone|vm|t|\\s?)\\s?\\[(mV|mA|ohm|mOhm)\\]$"
        "|^Vm[Ii]s? \\[|^Offset f|^Max payload \\["
        // the program's name, version and device names
        "|^Velmora\\s+Rel\\.|^/dev/"));
    return neutral.match(text).hasMatch();
}

}  // namespace velmora::ui
