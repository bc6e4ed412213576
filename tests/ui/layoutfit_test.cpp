#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolTip>

#include "ui/gridview.h"
#include "windowfixture.h"

namespace velmora::ui {
namespace {

// Whether a text is drawn whole in its widget: the text's width and the
// room the widget's kind leaves around it.
int textWidth(const QWidget* w, const QString& text) {
    return w->fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&')));
}

QString clippedText(const QWidget* w) {
    const QString where = w->objectName().isEmpty()
                              ? QString::fromLatin1(w->metaObject()->className())
                              : w->objectName();
    auto report = [&](const QString& text, int room) {
        return QStringLiteral("%1 \"%2\": %3 px for %4 px")
            .arg(where, text)
            .arg(room)
            .arg(textWidth(w, text));
    };
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull() ||
            Qt::mightBeRichText(label->text())) {
            return QString();
        }
        const int room = label->contentsRect().width() - 2 * label->margin();
        return textWidth(w, label->text()) > room ? report(label->text(), room) : QString();
    }
    if (qobject_cast<const QCheckBox*>(w) != nullptr ||
        qobject_cast<const QRadioButton*>(w) != nullptr) {
        auto* button = static_cast<const QAbstractButton*>(w);
        // The indicator and its gap come before the text.
        const int room = w->width() - (w->sizeHint().width() - textWidth(w, button->text()));
        return !button->text().isEmpty() && textWidth(w, button->text()) > room
                   ? report(button->text(), room)
                   : QString();
    }
    if (auto* button = qobject_cast<const QPushButton*>(w)) {
        const int room = w->width() - 6;  // the bevel on both sides
        return !button->text().isEmpty() && textWidth(w, button->text()) > room
                   ? report(button->text(), room)
                   : QString();
    }
    if (auto* group = qobject_cast<const QGroupBox*>(w)) {
        const int room = w->width() - 8;
        return !group->title().isEmpty() && textWidth(w, group->title()) > room
                   ? report(group->title(), room)
                   : QString();
    }
    return QString();
}

// A heading cell (row 0, column 0) cut short without its whole text as a tooltip.
QStringList cutHeadings(const GridView* grid) {
    QStringList cut;
    const QAbstractItemModel* model = grid->model();
    auto check = [&](int row, int column) {
        const QModelIndex index = model->index(row, column);
        const QString text = model->data(index).toString();
        const bool stretched = column == model->columnCount() - 1;
        if (text.isEmpty() || stretched || grid->isColumnHidden(column)) {
            return;
        }
        const int needed = grid->sizeHintForIndex(index).width();
        const bool elidedWithTip = column == 0 && grid->elidedText(index) == text;
        if (needed > grid->columnWidth(column) && !elidedWithTip) {
            cut.append(QStringLiteral("%1 (%2,%3) \"%4\": %5 px for %6 px")
                           .arg(grid->objectName())
                           .arg(column)
                           .arg(row)
                           .arg(text)
                           .arg(grid->columnWidth(column))
                           .arg(needed));
        }
    };
    for (int column = 0; column < model->columnCount(); ++column) {
        check(0, column);
    }
    for (int row = 1; row < model->rowCount(); ++row) {
        check(row, 0);
    }
    return cut;
}

// The tables shown whole, with a value as wide as the widest they show in
// each cell the program fills.
struct WholeTable {
    const char* name;
    const char* widestValue;
};
constexpr WholeTable kWholeTables[] = {{"DBMEASURES", "-1799.00"},
                                       {"DBSTATUS", "1799.000"},
                                       {"Ambiente", "1013.25"},
                                       {"gstorico1", "-1799.00"},
                                       {"ALLARMPAR", "50000"}};

// A table meant to be seen whole: no scroll bar, its last row in full sight,
// every cell's text within its column (a first-column heading may be elided
// when it shows whole as a tooltip).
QStringList tableProblems(const GridView* grid) {
    QStringList problems;
    const QString name = grid->objectName();
    if (grid->horizontalScrollBar()->isVisible() || grid->verticalScrollBar()->isVisible()) {
        problems.append(name + QStringLiteral(": a scroll bar"));
    }
    const QAbstractItemModel* model = grid->model();
    const int last = model->rowCount() - 1;
    const int lastBottom = grid->rowViewportPosition(last) + grid->rowHeight(last);
    if (grid->rowViewportPosition(last) < 0 || lastBottom > grid->viewport()->height()) {
        problems.append(QStringLiteral("%1: last row ends at %2 px of %3 px")
                            .arg(name)
                            .arg(lastBottom)
                            .arg(grid->viewport()->height()));
    }
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    for (int column = 0; column < model->columnCount(); ++column) {
        const int right = grid->columnViewportPosition(column) + grid->columnWidth(column);
        if (right > grid->viewport()->width()) {
            problems.append(QStringLiteral("%1: column %2 ends at %3 px of %4 px")
                                .arg(name)
                                .arg(column)
                                .arg(right)
                                .arg(grid->viewport()->width()));
        }
        for (int row = 0; row <= last; ++row) {
            const QModelIndex index = model->index(row, column);
            const QString text = index.data().toString();
            const int needed = grid->fontMetrics().horizontalAdvance(text) + margins;
            const bool elidedWithTip = column == 0 && grid->elidedText(index) == text;
            if (needed > grid->columnWidth(column) && !elidedWithTip) {
                problems.append(QStringLiteral("%1 (%2,%3) \"%4\": %5 px for %6 px")
                                    .arg(name)
                                    .arg(column)
                                    .arg(row)
                                    .arg(text)
                                    .arg(grid->columnWidth(column))
                                    .arg(needed));
            }
        }
    }
    return problems;
}

// A read-only field whose value is cut short.
QString cutValue(const QLineEdit* edit) {
    const int room = edit->contentsRect().width() - 2 * 2 - edit->textMargins().left() -
                     edit->textMargins().right();  // the line edit's own margin
    const int needed = edit->fontMetrics().horizontalAdvance(edit->text());
    return needed > room ? QStringLiteral("%1 \"%2\": %3 px for %4 px")
                               .arg(edit->objectName(), edit->text())
                               .arg(room)
                               .arg(needed)
                         : QString();
}

class LayoutFitTest : public testing::WindowFixture {
  protected:
    // Fills the whole tables' empty value cells and the analysis figures with
    // values as wide as the widest they show.
    void fillWithWideValues() {
        for (const WholeTable& table : kWholeTables) {
            core::TextGrid& grid = app.grids()[QLatin1String(table.name)];
            for (int row = 1; row < grid.rowCount(); ++row) {
                for (int column = 1; column < grid.columnCount(); ++column) {
                    if (grid.cell(column, row).isEmpty()) {
                        grid.setCell(column, row, QLatin1String(table.widestValue));
                    }
                }
            }
        }
        // The drone's weight with the weight unit's three decimals.
        for (QLineEdit* edit : analysisFigures()) {
            app.fields().setText(edit->objectName(), QStringLiteral("1799.000"));
        }
    }
    QList<QLineEdit*> analysisFigures() const {
        QWidget* page = window->findChild<QWidget*>(QStringLiteral("TabSheet12"));
        return page->findChildren<QLineEdit*>();
    }
    // The pages that ask for the most room, with what they ask.
    QString tallestPages() const {
        QStringList pages;
        QTabWidget* tabs = window->tabs();
        for (int page = 0; page < tabs->count(); ++page) {
            const QSize least = tabs->widget(page)->minimumSizeHint();
            pages.append(QStringLiteral("%1 %2x%3")
                             .arg(tabs->widget(page)->objectName())
                             .arg(least.width())
                             .arg(least.height()));
        }
        return pages.join(QStringLiteral(", "));
    }
    // Every tab on show in turn, at the window's present size: what does not fit.
    QStringList whatDoesNotFit() {
        QStringList problems;
        QTabWidget* tabs = window->tabs();
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QApplication::processEvents();
            const QString prefix = tabs->widget(page)->objectName() + QStringLiteral(": ");
            for (const QWidget* w : window->findChildren<QWidget*>()) {
                if (!w->isVisible() || w->width() <= 0) {
                    continue;
                }
                const QString clipped = clippedText(w);
                if (!clipped.isEmpty()) {
                    problems.append(prefix + clipped);
                }
                if (auto* grid = qobject_cast<const GridView*>(w)) {
                    for (const QString& cut : cutHeadings(grid)) {
                        problems.append(prefix + cut);
                    }
                    for (const WholeTable& table : kWholeTables) {
                        if (grid->objectName() == QLatin1String(table.name)) {
                            problems.append(tableProblems(grid));
                        }
                    }
                }
                auto* edit = qobject_cast<const QLineEdit*>(w);
                if (edit != nullptr && analysisFigures().contains(edit)) {
                    const QString cut = cutValue(edit);
                    if (!cut.isEmpty()) {
                        problems.append(prefix + cut);
                    }
                }
            }
        }
        problems.removeDuplicates();
        return problems;
    }
};

// Each text a label, button, check box, radio button, group title or grid
// heading holds is drawn whole, in both languages, on the smaller and the
// larger screen most benches have; the window fits either screen. The tables
// meant to be read at a glance show whole, each value within its column, and
// the analysis figures show whole.
TEST_F(LayoutFitTest, EveryTextFitsAtBothSizesInBothLanguages) {
    fillWithWideValues();
    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        window->resize(size);
        // English first: both languages are measured after a switch.
        for (int language : {1, 0}) {
            app.lingua(language);
            const QStringList problems = whatDoesNotFit();
            const QString at = QStringLiteral("%1x%2, language %3")
                                   .arg(size.width())
                                   .arg(size.height())
                                   .arg(language);
            EXPECT_EQ(window->size(), size)
                << at.toStdString() << ": " << tallestPages().toStdString();
            EXPECT_TRUE(problems.isEmpty())
                << at.toStdString() << ", " << problems.size() << " texts cut:\n"
                << problems.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// A heading too long for its column at 1280 pixels is elided by design and
// shows whole as a tooltip; one that fits shows none.
TEST_F(LayoutFitTest, AnElidedHeadingShowsWholeAsATooltip) {
    window->resize(1280, 800);
    app.lingua(0);
    QApplication::processEvents();
    auto* environment = window->findChild<GridView*>(QStringLiteral("Ambiente"));
    ASSERT_NE(environment, nullptr);
    auto tooltipAt = [environment](int row) {
        const QRect cell = environment->visualRect(environment->model()->index(row, 0));
        QHelpEvent help(QEvent::ToolTip, cell.center(),
                        environment->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(environment->viewport(), &help);
        QApplication::processEvents();
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    const QString longText = environment->model()->index(5, 0).data().toString();
    ASSERT_TRUE(longText.startsWith(QStringLiteral("Variazione forze"))) << longText.toStdString();
    EXPECT_LT(environment->columnWidth(0),
              environment->sizeHintForIndex(environment->model()->index(5, 0)).width());
    EXPECT_EQ(tooltipAt(5), longText);
    // "Rumore [db]" fits: nothing to show beyond the cell.
    EXPECT_TRUE(environment->elidedText(environment->model()->index(3, 0)).isEmpty());
}

}  // namespace
}  // namespace velmora::ui
