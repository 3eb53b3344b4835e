/*
 * Checks FlexGrid through its cell-matrix calls and through the QTableView it holds. It covers
 * resizes that keep the surviving texts, rows added from tab-separated lines, and the current cell
 * and selection corners, set from code or by mouse and keyboard. It also covers twip sizes
 * converted to pixels, row 0 shown as the header, and redraw held while filling. Each test builds
 * its own grid, and Fill and View give every cell a text naming its place and reach the inner
 * view. The last test times filling and scrolling the largest sheet and prints the figures.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "widgets/flex_grid.h"
#include "widgets/twips.h"

namespace kz::widgets {
namespace {

// A text such as "2,1" names its own cell, so a moved, lost or wrongly clipped cell shows up
// plainly in any failed expectation.
QString Cell(int row, int col) { return QStringLiteral("%1,%2").arg(row).arg(col); }

// Reads rows() and cols() as they stand, so it must come after the grid is sized; a 3x3 grid ends
// with "0,0" through "2,2".
void Fill(FlexGrid& grid)
{
    for (int row = 0; row < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col)
            grid.setTextMatrix(row, col, Cell(row, col));
}

// The grid must hold a QTableView child: the pointer findChild returns is dereferenced as it is.
QTableView& View(FlexGrid& grid) { return *grid.findChild<QTableView*>(); }

TEST(FlexGridTest, ChangingRowsAndColsKeepsTheRemainingTexts)
{
    struct Case {
        int rows, cols;
    };
    // Each case shrinks or grows the filled 3x3 grid, then returns it to 4x4. For {2, 3}, row 2 is
    // cut and comes back empty, rows 0-1 keep "r,c" in cols 0-2, and col 3 was never filled.
    for (const Case c : {Case{5, 3}, Case{2, 3}, Case{3, 6}, Case{3, 1}, Case{1, 7}, Case{9, 2}}) {
        FlexGrid grid;
        grid.setRows(3);
        grid.setCols(3);
        Fill(grid);
        grid.setRows(c.rows);
        grid.setCols(c.cols);
        grid.setRows(4);  // cut rows come back empty
        grid.setCols(4);
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col)
                EXPECT_EQ(grid.textMatrix(row, col),
                          row < std::min(3, c.rows) && col < std::min(3, c.cols) ? Cell(row, col) : QString())
                    << c.rows << "x" << c.cols << " cell " << row << "," << col;
        // Row 4 lies past the 4-row grid: the write is dropped, and reading the same cell gives an
        // empty string rather than failing.
        grid.setTextMatrix(4, 0, QStringLiteral("x"));
        EXPECT_EQ(grid.textMatrix(4, 0), QString());
    }
}

TEST(FlexGridTest, AddItemFillsANewRowFromTabSeparatedFields)
{
    struct Case {
        const char16_t* line;
        QStringList cells;
    };
    // Fields past cols() are dropped and missing ones stay empty: "a\tb\tc\td" keeps a, b and c,
    // and the empty line still adds a row of three empty cells.
    for (const Case& c : {Case{u"a\tb\tc", {"a", "b", "c"}}, Case{u"a", {"a", "", ""}}, Case{u"\tb", {"", "b", ""}},
                          Case{u"a\tb\tc\td", {"a", "b", "c"}}, Case{u"", {"", "", ""}}}) {
        FlexGrid grid;
        grid.setCols(3);
        grid.addItem(c.line);
        // A fresh grid has two rows before addItem, so the added row is index 2 and rows() becomes
        // 3.
        ASSERT_EQ(grid.rows(), 3);
        EXPECT_EQ((QStringList{grid.textMatrix(2, 0), grid.textMatrix(2, 1), grid.textMatrix(2, 2)}), c.cells);
    }

    // The view shows each cell's text in its column's alignment, and nothing else.
    FlexGrid grid;
    grid.setCols(2);
    grid.addItem(u"x\ty");
    // The alignment is set after the row exists and still reaches the cell, so it belongs to the
    // column rather than to each cell.
    grid.setColAlignment(1, Qt::AlignRight);
    const QAbstractItemModel& model = *View(grid).model();
    const QModelIndex cell = model.index(2, 1);
    EXPECT_EQ(model.data(cell, Qt::DisplayRole).toString(), "y");
    EXPECT_EQ(model.data(cell, Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight);
    EXPECT_FALSE(model.data(cell, Qt::ForegroundRole).isValid());
}

TEST(FlexGridTest, SelectionSetFromCodeAndItsClipText)
{
    struct Case {
        int row, col, rowSel, colSel;
        const char* clip;
    };
    // Corners in either order, and corners past the grid held at its edge.
    for (const Case& c :
         {Case{1, 1, 1, 1, "1,1"}, Case{1, 0, 2, 1, "1,0\t1,1\r2,0\t2,1"}, Case{2, 2, 1, 1, "1,1\t1,2\r2,1\t2,2"},
          Case{0, 2, 9, 2, "0,2\r1,2\r2,2"}, Case{-3, 0, 0, 9, "0,0\t0,1\t0,2"}}) {
        // The grid is rebuilt and refilled for each case, so no selection or current cell carries
        // over from the case before.
        FlexGrid grid;
        grid.setRows(3);
        grid.setCols(3);
        Fill(grid);
        grid.setRowSel(2);  // widened, then collapsed by setting the current cell
        grid.setColSel(2);
        grid.setRow(c.row);
        grid.setCol(c.col);
        // Setting the current cell collapses the selection onto it, so a wider selection has to be
        // set after setRow and setCol, never before.
        EXPECT_EQ(grid.rowSel(), grid.row());
        EXPECT_EQ(grid.colSel(), grid.col());
        grid.setRowSel(c.rowSel);
        grid.setColSel(c.colSel);
        // For {-3, 0, 0, 9}, the row is held at 0 and colSel at 2, so clip gives row 0, cols 0-2.
        // Cells are joined by tabs and rows by a bare CR, and reversed corners such as {2, 2, 1,
        // 1} still list from the top-left.
        EXPECT_EQ(grid.clip(), QString::fromLatin1(c.clip)) << c.row << "," << c.col << " " << c.rowSel;
    }
}

TEST(FlexGridTest, SelectionChangesAreAnnouncedOnceEach)
{
    FlexGrid grid;
    grid.setRows(5);
    grid.setCols(4);
    grid.resize(400, 300);
    grid.show();
    QSignalSpy changes(&grid, &FlexGrid::selectionChanged);
    grid.setRow(3);
    grid.setRow(3);  // no change
    grid.setColSel(2);
    grid.setRows(2);  // cuts the current row: held at the last one
    // One change from setRow(3), none from the repeat, one from setColSel(2), and one from
    // setRows(2), which pulls row and rowSel down to 1.
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.rowSel(), 1);

    // The user clicks a cell, then shift-clicks another: the first stays the current cell.
    grid.setRows(5);
    QTableView& view = View(grid);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(view.model()->index(3, 2)).center());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      view.visualRect(view.model()->index(1, 0)).center());
    QCoreApplication::processEvents();
    // After processEvents the spy holds exactly one more change, although the mouse moved the
    // selection twice.
    EXPECT_EQ(changes.count(), 4);
    EXPECT_EQ((std::vector{grid.row(), grid.col(), grid.rowSel(), grid.colSel()}), (std::vector{3, 2, 1, 0}));

    view.selectAll();  // Ctrl+A leaves out the fixed row
    // Model rows match grid rows one to one, because the view keeps row 0 as a hidden row rather
    // than removing it.
    EXPECT_EQ((std::vector{grid.row(), grid.col(), grid.rowSel(), grid.colSel()}), (std::vector{1, 0, 4, 3}));
    // Each later click is read too.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(view.model()->index(2, 1)).center());
    QCoreApplication::processEvents();
    EXPECT_EQ((std::vector{grid.row(), grid.col(), grid.rowSel(), grid.colSel()}), (std::vector{2, 1, 2, 1}));

    // Keys given the grid go to its cells.
    QApplication::setActiveWindow(&grid);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    grid.setFocus();
    EXPECT_TRUE(view.hasFocus());

    QSignalSpy clicks(&grid, &FlexGrid::rightClicked);
    // The event carries local {5, 5} and global {105, 205}; rightClicked is expected to pass on
    // the global point.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, {5, 5}, {105, 205});
    QCoreApplication::sendEvent(view.viewport(), &menu);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toPoint(), QPoint(105, 205));
}

TEST(FlexGridTest, TwipsConvertAtTheEdge)
{
    struct Case {
        int twips;
        qreal dpi;
        int pixels;
        int backInTwips;
    };
    // At 96 dpi one pixel is 15 twips. 1000 twips is 66.67 px, rounded to 67, which reads back as
    // 1005; 400 gives 26.67, then 27, then 405. At 120 dpi, 1440 twips is exactly 120 px both
    // ways.
    for (const Case c : {Case{15, 96, 1, 15}, Case{1000, 96, 67, 1005}, Case{400, 96, 27, 405}, Case{0, 96, 0, 0},
                         Case{1440, 120, 120, 1440}}) {
        EXPECT_EQ(TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips;
        EXPECT_EQ(PixelsToTwips(c.pixels, c.dpi), c.backInTwips) << c.twips;
    }

    FlexGrid grid;
    grid.setRows(3);
    QTableView& view = View(grid);
    grid.setColWidth(1, 1000);
    grid.setColWidth(0, 50);
    grid.setRowHeight(2, 400);
    // Row 0 is the fixed row, so its height sets the horizontal header's height, as checked at
    // 318.
    grid.setRowHeight(0, 600);
    EXPECT_EQ(grid.colWidth(1), 1000);  // as set, not as rounded to pixels
    grid.setColWidth(1, 0);
    EXPECT_EQ(grid.colWidth(1), 0) << "a hidden column";
    // An index one past the last column reads as 0 rather than failing.
    EXPECT_EQ(grid.colWidth(grid.cols()), 0) << "no such column";
    grid.setColWidth(1, 1000);
    EXPECT_EQ(view.horizontalHeader()->sectionSize(1), TwipsToPixels(1000, grid.logicalDpiX()));
    EXPECT_EQ(view.horizontalHeader()->sectionSize(0), TwipsToPixels(50, grid.logicalDpiX()));
    EXPECT_EQ(view.rowHeight(2), TwipsToPixels(400, grid.logicalDpiY()));
    EXPECT_EQ(view.horizontalHeader()->height(), TwipsToPixels(600, grid.logicalDpiY()));

    view.horizontalHeader()->resizeSection(1, 80);  // the user drags the column edge
    // After a drag, the stored width is recomputed from pixels: at 96 dpi, 80 px would read back
    // as 1200 twips.
    EXPECT_EQ(grid.colWidth(1), PixelsToTwips(80, grid.logicalDpiX()));

    const int defaultHeight = grid.rowHeight(1);
    QFont font = grid.font();
    font.setPointSizeF(font.pointSizeF() * 3);
    grid.setFont(font);  // default rows follow the font, set heights stay
    EXPECT_GT(grid.rowHeight(1), defaultHeight);
    EXPECT_EQ(view.rowHeight(2), TwipsToPixels(400, grid.logicalDpiY()));
    // A height of -1 drops the set height, so row 2 follows the font-driven default again, like
    // row 1.
    grid.setRowHeight(2, -1);
    EXPECT_EQ(grid.rowHeight(2), grid.rowHeight(1));
}

TEST(FlexGridTest, FixedRowIsRowZeroShownAsTheHeader)
{
    FlexGrid grid;
    grid.setCols(2);
    grid.setTextMatrix(0, 1, QStringLiteral("記述文"));
    QTableView& view = View(grid);
    EXPECT_EQ(grid.fixedRows(), 1);
    EXPECT_TRUE(view.isRowHidden(0));
    EXPECT_EQ(view.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("記述文"));
    // The fixed row cannot be cut: rows() stays at 1 after asking for 0.
    grid.setRows(0);  // the fixed row stays
    EXPECT_EQ(grid.rows(), 1);

    // With no fixed row, row 0 becomes an ordinary visible row, and the header is hidden with no
    // texts.
    grid.setFixedRows(0);
    EXPECT_TRUE(view.horizontalHeader()->isHidden());
    EXPECT_FALSE(view.isRowHidden(0));
    EXPECT_EQ(view.model()->headerData(1, Qt::Horizontal), QVariant());
    grid.setFixedRows(3);
    // At most one fixed row is kept: asking for 3 gives 1.
    EXPECT_EQ(grid.fixedRows(), 1);
}

TEST(FlexGridTest, RedrawOffAnnouncesTheChangesOnceWhenOnAgain)
{
    FlexGrid grid;
    grid.setRows(10);
    grid.setCols(10);
    QSignalSpy changes(View(grid).model(), &QAbstractItemModel::dataChanged);
    // While redraw is off, cell writes are gathered instead of being announced through
    // dataChanged.
    grid.setRedraw(false);
    grid.setTextMatrix(2, 3, QStringLiteral("a"));
    grid.setTextMatrix(5, 1, QStringLiteral("b"));
    grid.setRows(4);  // the change at row 5 is gone
    EXPECT_EQ(changes.count(), 0);
    grid.setRedraw(true);
    ASSERT_EQ(changes.count(), 1);
    // The held writes merge into one rectangle. Rows 2-5 and cols 1-3 cover both writes, and
    // cutting to 4 rows clips this to rows 2-3 while col 1 from the dropped write stays, giving
    // (2,1)-(3,3).
    EXPECT_EQ(changes.at(0).at(0).toModelIndex(), View(grid).model()->index(2, 1));
    EXPECT_EQ(changes.at(0).at(1).toModelIndex(), View(grid).model()->index(3, 3));
}

// The largest result sheet: filled with redraw off, then scrolled a screen at a time.
TEST(FlexGridTest, FillsAndScrollsTheLargestSheetQuickly)
{
    FlexGrid grid;
    grid.resize(1200, 800);
    grid.show();
    QElapsedTimer timer;
    timer.start();
    grid.setRedraw(false);
    // Nearly a million cells; the per-column widths and all texts are written while redraw is
    // held.
    grid.setRows(1999);
    grid.setCols(500);
    for (int col = 0; col < 500; ++col)
        grid.setColWidth(col, 1000);
    for (int row = 0; row < 1999; ++row)
        for (int col = 0; col < 500; ++col)
            grid.setTextMatrix(row, col, QString::number(row * col));
    grid.setRedraw(true);
    const qint64 fillMs = timer.elapsed();

    QTableView& view = View(grid);
    QScrollBar* bar = view.verticalScrollBar();
    timer.restart();
    int frames = 0;
    // Steps one page at a time up to the scrollbar's maximum, counting the screens painted.
    for (int value = 0; value < bar->maximum(); value += bar->pageStep(), ++frames) {
        bar->setValue(value);
        view.viewport()->grab();  // paints the screen now
    }
    // std::max keeps the division defined should the sheet fit in one screen and the loop never
    // run.
    const double frameMs = double(timer.elapsed()) / std::max(frames, 1);
    std::printf("1999 x 500 cells filled in %lld ms; %d screens scrolled, %.2f ms each\n", fillMs, frames, frameMs);
    // The last cell is spot-checked, so the timings are known to come from a fully filled sheet.
    EXPECT_EQ(grid.textMatrix(1998, 499), QString::number(1998 * 499));
    // Bounds that only a cost growing with the sheet's size breaks, not a
    // loaded machine or a sanitizer build; the figures are printed above.
    EXPECT_LT(fillMs, 60000);
    EXPECT_LT(frameMs, 5000);
}

}  // namespace
}  // namespace kz::widgets
