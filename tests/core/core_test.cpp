/*
 * Tests for the core helpers: FieldStore signals only real changes and answers for unknown names;
 * TextGrid keeps text and colours by (column, row), although its model indexes are (row, column),
 * shows tick cells as check boxes backed by "1" or empty text, and lets copies of its cells
 * outlive shrinking or replacement; TextMemo caps lines and cuts long ones; fixed() rounds to the
 * nearest and never uses exponents.
 */
#include <gtest/gtest.h>
#include <QSignalSpy>

#include "core/fieldstore.h"
#include "core/numberformat.h"
#include "core/textgrid.h"
#include "core/textmemo.h"

namespace velmora::core {
namespace {

TEST(FieldStore, NotifiesOnlyRealChanges) {
    FieldStore fields;
    QSignalSpy changed(&fields, &FieldStore::changed);
    fields.setText(QStringLiteral("tnomcliente"), QStringLiteral("ACME"));
    // Setting the same text again is not a change.
    fields.setText(QStringLiteral("tnomcliente"), QStringLiteral("ACME"));
    fields.setChecked(QStringLiteral("link1"), false);  // already false
    // Only the first setText emitted changed.
    EXPECT_EQ(changed.count(), 1);
    fields.setItems(QStringLiteral("SerialChannel"), {QStringLiteral("a"), QStringLiteral("b")});
    fields.setItemIndex(QStringLiteral("SerialChannel"), 1);
    EXPECT_EQ(fields.selectedText(QStringLiteral("SerialChannel")), QStringLiteral("b"));
    // An unknown name reads as empty text but counts as visible.
    EXPECT_EQ(fields.text(QStringLiteral("unknown")), QString());
    EXPECT_TRUE(fields.visible(QStringLiteral("unknown")));
}

TEST(TextGrid, KeepsCellsAndColoursByColumnAndRowAcrossResizes) {
    TextGrid grid(3, 2);
    grid.setCell(2, 1, QStringLiteral("x"));
    grid.setCellColours(2, 1, 0x0000FF, 0x00FF00);
    // A cell outside the grid is ignored, not added.
    grid.setCell(5, 5, QStringLiteral("ignored"));
    grid.setRows(4);
    EXPECT_EQ(grid.rows(), 4);
    EXPECT_EQ(grid.cell(2, 1), QStringLiteral("x"));
    // index(1, 2) is row 1, column 2, the cell that setCell(2, 1) filled.
    EXPECT_EQ(grid.data(grid.index(1, 2), TextGrid::kTextColourRole).toUInt(), 0x0000FFu);
    // A cell with no colour set returns an invalid value, not a default colour.
    EXPECT_FALSE(grid.data(grid.index(0, 0), TextGrid::kBackColourRole).isValid());
    grid.setRows(1);
    // After shrinking to one row, row 1 no longer exists and reads empty.
    EXPECT_EQ(grid.cell(2, 1), QString());
}

TEST(TextGrid, TickCellsShowACheckBoxAndKeepTheirStateAsText) {
    TextGrid grid(3, 4);
    grid.setEditable(true);
    // Only rows 1 and 3 of column 2 are tick cells.
    grid.setTickCells(2, {1, 3});
    grid.setCell(2, 1, QStringLiteral("1"));
    const QModelIndex ticked = grid.index(1, 2);  // (row, column) in the model's order
    EXPECT_EQ(grid.data(ticked, Qt::CheckStateRole).toInt(), Qt::Checked);
    // A tick cell shows no text, only its check box.
    EXPECT_FALSE(grid.data(ticked, Qt::DisplayRole).isValid());
    EXPECT_TRUE(grid.flags(ticked) & Qt::ItemIsUserCheckable);
    // A tick cell is changed through its check state, never through an editor.
    EXPECT_FALSE(grid.flags(ticked) & Qt::ItemIsEditable);

    ASSERT_TRUE(grid.setData(grid.index(3, 2), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(grid.cell(2, 3), QStringLiteral("1"));
    ASSERT_TRUE(grid.setData(ticked, Qt::Unchecked, Qt::CheckStateRole));
    // Unchecking stores empty text, not "0".
    EXPECT_EQ(grid.cell(2, 1), QString());
    // Row 2 of the same column is an ordinary cell.
    EXPECT_FALSE(grid.data(grid.index(2, 2), Qt::CheckStateRole).isValid());
    // An ordinary cell refuses a check state.
    EXPECT_FALSE(grid.setData(grid.index(2, 2), Qt::Checked, Qt::CheckStateRole));
}

// A long grid lets its old cells go to a worker: what it keeps is unchanged
// and its own, and the cells given up are the ones freed, not shared ones.
TEST(TextGrid, ALongGridShrunkOrReplacedKeepsWhatItKeeps) {
    TextGrid grid(12, 4000);
    grid.setCell(11, 2, QStringLiteral("kept"));
    grid.setCellColours(11, 2, 0x0000FF, 0x00FF00);
    grid.setCell(3, 3000, QStringLiteral("dropped"));
    // A copy taken before shrinking, standing for cells held elsewhere.
    const GridCells before = grid.cells();
    QSignalSpy removed(&grid, &QAbstractItemModel::rowsRemoved);
    grid.setRows(3);
    // The 3997 rows are removed with a single signal.
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.cell(11, 2), QStringLiteral("kept"));
    EXPECT_EQ(grid.textColour(11, 2), 0x0000FFu);
    EXPECT_EQ(grid.cell(3, 3000), QString());
    grid.setCell(11, 2, QStringLiteral("changed"));
    EXPECT_EQ(before.cell(11, 2), QStringLiteral("kept"));  // the copy held elsewhere is whole
    EXPECT_EQ(before.cell(3, 3000), QStringLiteral("dropped"));

    // Replacing with a copy takes the copy's row count, 4000.
    EXPECT_TRUE(grid.replaceCells(before));
    EXPECT_EQ(grid.rows(), 4000);
    EXPECT_TRUE(grid.replaceCells(GridCells(12, 2)));
    EXPECT_EQ(grid.rows(), 2);
    // Replacing the grid again leaves the earlier copy untouched.
    EXPECT_EQ(before.rows(), 4000);
    EXPECT_EQ(before.cell(3, 3000), QStringLiteral("dropped"));
}

TEST(TextMemo, CapsItsLines) {
    TextMemo memo(3);
    for (int i = 0; i < 5; ++i) {
        memo.append(QString::number(i));
    }
    // Only the last three lines stay; 0 and 1 are dropped.
    EXPECT_EQ(memo.lines(), (QStringList{"2", "3", "4"}));
}

TEST(TextMemo, CutsLinesLongerThanItsLimit) {
    // At most three lines of at most five characters each.
    TextMemo memo(3, 5);
    QStringList shown;
    QObject::connect(&memo, &TextMemo::lineAppended,
                     [&shown](const QString& line) { shown.append(line); });
    memo.append(QStringLiteral("12345"));
    memo.append(QStringLiteral("123456789"));
    // A longer line keeps its first five characters and reports its full length, 9.
    const QStringList kept{"12345", "12345... (9 characters)"};
    EXPECT_EQ(memo.lines(), kept);
    // The signal carries the cut line, the same text that is kept.
    EXPECT_EQ(shown, kept);
}

TEST(NumberFormat, FixedNotationRoundsToTheNearestAndNeverUsesExponents) {
    // Halves round away from zero (1.25 to 1.3, -1.5 to -2), a negative result rounded to zero has
    // no minus sign, 9.9996 carries into 10.000, and 1e20 is written in full.
    const std::tuple<double, int, const char*> cases[] = {
        {1.25, 1, "1.3"},
        {-1.5, 0, "-2"},
        {0.05, 2, "0.05"},
        {-0.3, 0, "0"},
        {0, 3, "0.000"},
        {5, 0, "5"},
        {123456.789, 2, "123456.79"},
        {-12.5, 1, "-12.5"},
        {1e20, 0, "100000000000000000000"},
        {0.0004, 3, "0.000"},
        {9.9996, 3, "10.000"},
    };
    for (const auto& [value, decimals, text] : cases) {
        EXPECT_EQ(fixed(value, decimals), QString::fromLatin1(text)) << value << " " << decimals;
    }
}

}  // namespace
}  // namespace velmora::core
