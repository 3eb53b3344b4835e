// The chart window fed by a result sheet of the café questionnaire
// (tabulation/sheet_fixture.h), and the sheet's own edit commands.
#include <gtest/gtest.h>

#include <Q3DBars>
#include <Q3DSurface>
#include <QApplication>
#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineSeries>
#include <QMimeData>
#include <QStackedBarSeries>
#include <QTest>
#include <QTimer>

#include "host/long_job.h"
#include "host/settings.h"
#include "program/program_windows.h"
#include "program_fixture.h"
#include "shell/shell_ui.h"
#include "tabulation/frm_graph.h"
#include "tabulation/frm_grid_base.h"
#include "tabulation/sheet_fixture.h"
#include "widgets/chart_3d.h"
#include "widgets/forms.h"
#include "window_script.h"

namespace kz {
namespace {

using test::Gender;
using test::Orders;
using test::Request;
using test::Satisfaction;
using widgets::Forms;

// Men requires Gender answer 1, and Women requires Gender answer 2. Both serve as the column
// conditions of the totals below.
const Condition Men = test::MakeCondition(0, {test::Row(test::Required, Gender, 1)});
const Condition Women = test::MakeCondition(0, {test::Row(test::Required, Gender, 2)});

class ChartWindowTest : public test::WindowTest, public test::ProgramSurvey {
protected:
    // SetUp builds the café survey and totals Gender against Orders with a column each for men and
    // women. It then opens the chart window from that sheet's menu. graph is taken from the loaded
    // forms, so it is null if the menu opened nothing.
    void SetUp() override
    {
        test::BuildCafeSurvey(*this);
        sheet = &Forms::createNew<frmGridBase>();
        sheet->DoTotal(Request(Gender, Orders, {Men, Women}));
        // "グラフを描き直す": the chart window opens on this sheet.
        sheet->mnuGraphOrder[4]->trigger();
        graph = Forms::loaded<frmGraph>();
    }

    // Makes the i-th choice row of q's block the current cell.
    void SelectChoice(Integer q, int i) { SelectChoice(*sheet, q, i); }
    static void SelectChoice(frmGridBase& on, Integer q, int i)
    {
        // The i-th choice row lies BlockHeadRows below the start of q's block. If the block
        // started at row 10 and the heading took 2 rows, choice 1 would be row 13.
        on.Grid->setRow(on.result().result.RowStart[q] + BlockHeadRows + i);
        // Column 0 is the label column, so only the row chooses what the chart gets.
        on.Grid->setCol(0);
    }

    // state is declared first, so it is constructed before and destroyed after the shell, script
    // and windows declared after it.
    test::ProgramStateGuard state;
    ShellUi shellUi;
    test::WindowScript script;
    ProgramWindows programWindows;
    frmGridBase* sheet = nullptr;
    frmGraph* graph = nullptr;
};

TEST_F(ChartWindowTest, TheChartShowsTheSelectedQuestionOnceAndAgainWhenAsked)
{
    ASSERT_TRUE(graph);
    EXPECT_TRUE(graph->isVisible());
    EXPECT_EQ(graph->windowTitle(), "グラフ");
    EXPECT_EQ(graph->ParentGrid.get(), sheet);
    // SetUp leaves the cursor on the heading row, so opening the chart gives it no data.
    EXPECT_TRUE(graph->Graph->table().categories.isEmpty()) << "the heading row sends nothing";

    SelectChoice(Orders, 1);
    EXPECT_EQ(graph->Graph->table().categories, QStringList({"コーヒー", "紅茶", "ケーキ", "その他", "無回答"}));
    // There is one series for each column of the sheet: men and women.
    EXPECT_EQ(graph->Graph->table().series.size(), 2);
    EXPECT_TRUE(graph->Graph->titleText().startsWith(QStringLiteral("よく注文するものは。")));

    // The same question is not sent again, unless asked for.
    graph->Graph->setChartData({});
    SelectChoice(Orders, 2);
    // The move to another choice of the same question sends nothing.
    EXPECT_TRUE(graph->Graph->table().categories.isEmpty());
    sheet->SheetCommand(QStringLiteral("Resend GraphData"));
    EXPECT_EQ(graph->Graph->table().categories.size(), 5);
    graph->Graph->setChartData({});
    sheet->mnuGraphOrder[4]->trigger();  // "グラフを描き直す"
    EXPECT_EQ(graph->Graph->table().categories.size(), 5);

    // A chart switch sends again with the new option.
    sheet->mnuGraphOrder[1]->trigger();
    EXPECT_TRUE(sheet->mnuGraphOrder[1]->isChecked());
    // The second order option changes the category order so that 無回答 comes first.
    EXPECT_EQ(graph->Graph->table().categories.front(), "無回答");
}

// A count stopped in its third column charts the two it counted whole, as
// the sheet shows them; the blank one is no column of zeros.
TEST_F(ChartWindowTest, AStoppedCountChartsOnlyTheColumnsItCountedWhole)
{
    // With the pacing at 0, the count lets the zero-interval timer run between steps, which the
    // stop below depends on.
    LongJobPacing everyStep(0);
    const QString thirdColumn = QStringLiteral("質問:Q2/Q2まで  限定条件:3/3");
    frmGridBase* stopped = nullptr;
    QTimer stopInThirdColumn;
    QObject::connect(&stopInThirdColumn, &QTimer::timeout, [&] {
        // The timer polls the progress label and clicks cancel once, as soon as the third column's
        // counting is shown.
        if (stopped && stopped->lblInfo2->text() == thirdColumn) {
            stopInThirdColumn.stop();
            stopped->cmdCancel->click();
        }
    });
    stopInThirdColumn.start(0);
    // The script answers OK to the question that cancelling raises.
    script.onMessage(vbOK);  // "中止しますか？"
    stopped = &Forms::createNew<frmGridBase>();
    // There are three columns: everyone without a condition, men and women.
    stopped->DoTotal(Request(Orders, Orders, {test::MakeCondition(0, {}), Men, Women}));
    const CountSheet& counted = stopped->result();
    ASSERT_TRUE(counted.result.counted(Orders, 1));
    // Column 1 was counted whole and column 2 was not, so only the first two columns may be
    // charted.
    ASSERT_FALSE(counted.result.counted(Orders, 2));

    SelectChoice(*stopped, Orders, 0);
    EXPECT_EQ(graph->Graph->table().series, counted.ColumnText.mid(0, 2));
    EXPECT_EQ(graph->Graph->table().categories, QStringList({"コーヒー", "紅茶", "ケーキ", "その他", "無回答"}));
    // The first row holds everyone's counts (9 in all), and the second row holds the men's.
    EXPECT_EQ(graph->Graph->table().values, (QList<QList<double>>{{2, 3, 1, 1, 2}, {2, 2, 1, 0, 1}}));

    // "カーソルのある列のみ": the counted column under the cursor, then the blank one.
    stopped->mnuGraphOrder[3]->trigger();
    stopped->Grid->setCol(counted.columns.ColStart[1]);
    EXPECT_EQ(graph->Graph->table().series, QStringList{counted.ColumnText.at(1)});
    stopped->Grid->setCol(counted.columns.ColStart[2]);
    // Under the blank column the chart gets no series and no categories, yet it keeps the
    // question's title.
    EXPECT_TRUE(graph->Graph->table().series.isEmpty());
    EXPECT_TRUE(graph->Graph->table().categories.isEmpty());
    EXPECT_TRUE(graph->Graph->titleText().startsWith(QStringLiteral("よく注文するものは。")));
}

TEST_F(ChartWindowTest, TheChartWorksOnTheSheetThatFedItOrWasActivatedLast)
{
    frmGridBase& other = Forms::createNew<frmGridBase>();
    other.DoTotal(Request(Gender, Orders, {Women}));
    SelectChoice(Orders, 0);
    // Only the sheet whose row was selected feeds the chart, so a sheet merely totalled later does
    // not take it over.
    EXPECT_EQ(graph->ParentGrid.get(), sheet) << "it fed the chart";

    for (frmGridBase* activated : {sheet, &other}) {
        QApplication::setActiveWindow(activated);
        ASSERT_TRUE(QTest::qWaitForWindowActive(activated));
    }
    // Activating a window moves ParentGrid to that sheet; the last one activated wins.
    EXPECT_EQ(graph->ParentGrid.get(), &other);
    EXPECT_EQ(graph->Graph->table().series.size(), 2) << "activation sends nothing";
}

TEST_F(ChartWindowTest, ARunOfTheFeedingSheetSendsItsChartAgain)
{
    SelectChoice(Orders, 0);
    ASSERT_EQ(graph->Graph->table().series.size(), 2);
    // Another sheet that never fed the chart runs without touching it.
    Forms::createNew<frmGridBase>().DoHandedTotal(Request(Gender, Gender, {Men}));
    ASSERT_EQ(graph->Graph->table().series.size(), 2);

    // "更新" with the women alone: their choices with a count, 紅茶 and その他.
    sheet->DoHandedTotal(Request(Gender, Orders, {Women}));
    EXPECT_EQ(graph->Graph->table().series.size(), 1);
    // The women's run counts only 紅茶 and その他, so choices without a count are left out of the
    // chart.
    EXPECT_EQ(graph->Graph->table().categories, QStringList({"紅茶", "その他"}));
    EXPECT_EQ(graph->Graph->table().values, (QList<QList<double>>{{1, 1}}));
    EXPECT_TRUE(graph->Graph->titleText().startsWith(QStringLiteral("よく注文するものは。")));

    // A run without the question leaves the chart nothing of it.
    sheet->DoHandedTotal(Request(Gender, Gender, {Women}));
    EXPECT_TRUE(graph->Graph->table().categories.isEmpty());
    // Once the question is gone from the sheet, both the data and the title are cleared.
    EXPECT_TRUE(graph->Graph->titleText().isEmpty());
}

TEST_F(ChartWindowTest, ARunOfASheetOnlyActivatedSinceLeavesTheChartToTheSheetThatFedIt)
{
    SelectChoice(Orders, 0);
    frmGridBase& second = Forms::createNew<frmGridBase>();
    second.DoTotal(Request(Gender, Satisfaction, {Men}));
    SelectChoice(second, Satisfaction, 0);
    const QStringList fed = graph->Graph->table().categories;
    ASSERT_EQ(fed, QStringList({"満足", "不満"}));

    QApplication::setActiveWindow(sheet);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    // "更新" without the question the first sheet once sent.
    sheet->DoHandedTotal(Request(Gender, Gender, {Women}));
    // Activating sheet did not make it the feeder, so its run leaves second's data in place: men's
    // satisfaction, {1, 2}.
    EXPECT_EQ(graph->Graph->table().categories, fed);
    EXPECT_EQ(graph->Graph->table().values, (QList<QList<double>>{{1, 2}}));

    // Each sheet's row click charts its own counts, also the question it sent last.
    SelectChoice(Gender, 0);
    // sheet's last run had only the women's column, so the chart shows 女性 and 無回答.
    EXPECT_EQ(graph->Graph->table().categories, QStringList({"女性", "無回答"}));
    SelectChoice(second, Satisfaction, 1);
    // second sends Satisfaction again even though it sent that question last, because sheet fed
    // the chart in between.
    EXPECT_EQ(graph->Graph->table().categories, fed);
}

TEST_F(ChartWindowTest, EachChartTypeDrawsTheSeriesItsWay)
{
    SelectChoice(Orders, 0);
    struct Case {
        int item;
        int chartType;
        // A 2D bar chart holds one QBarSeries with a bar set for each column, while the other
        // types hold one series per column.
        int series;  // what the 2D chart holds
        const char* seriesClass;
    };
    const Case cases[] = {
        {0, widgets::Bar2d, 1, "QBarSeries"},   {1, widgets::Pie2d, 2, "QPieSeries"},
        {2, widgets::Line2d, 2, "QLineSeries"}, {3, widgets::Area2d, 2, "QAreaSeries"},
        {4, widgets::Step2d, 2, "QLineSeries"},
    };
    for (const Case& c : cases) {
        graph->Graph->setChartData({});
        graph->mnuGraphType[static_cast<size_t>(c.item)]->trigger();
        SCOPED_TRACE(c.item);
        EXPECT_EQ(graph->Graph->chartType(), c.chartType);
        const QList<QAbstractSeries*> series = graph->Graph->chart()->series();
        // The chart was emptied before the switch, so a non-zero count proves that the type change
        // made the sheet send its rows again.
        ASSERT_EQ(series.size(), c.series) << "the sheet sent its rows again";
        EXPECT_STREQ(series.front()->metaObject()->className(), c.seriesClass);
        // An area's line goes with the area when the chart is redrawn.
        for (QAbstractSeries* s : series) {
            if (auto* area = qobject_cast<QAreaSeries*>(s)) {
                EXPECT_EQ(area->upperSeries()->parent(), area);
            }
        }
    }
    // Steps hold each value across its category.
    auto* steps = qobject_cast<QLineSeries*>(graph->Graph->chart()->series().front());
    // A step line has two points per category, so 5 categories give 10 points. Choice 0's value of
    // 2 runs from x = −0.5 to 0.5.
    ASSERT_EQ(steps->count(), 10);
    EXPECT_EQ(steps->at(0), QPointF(-0.5, 2));
    EXPECT_EQ(steps->at(1), QPointF(0.5, 2));
}

// Each series of a 3D chart in the colour the 2D bars give it, named in the
// legend; its bars beside the others' (the graph only where OpenGL is).
TEST_F(ChartWindowTest, ThreeDimensionalTypesShowEachSeriesInItsOwnColourAndName)
{
    // The sheet is rerun with three columns so that three distinct colours can be compared.
    sheet->DoHandedTotal(Request(Gender, Orders, {test::MakeCondition(0, {}), Men, Women}));
    SelectChoice(Orders, 0);
    graph->mnuGraphType[0]->trigger();
    const widgets::ChartTable table = graph->Graph->table();
    ASSERT_EQ(table.series.size(), 3);
    QList<QColor> colours;
    QStringList names;
    QStringList legend;
    for (QBarSet* set : qobject_cast<QBarSeries*>(graph->Graph->chart()->series().front())->barSets()) {
        colours << set->color();
        names << set->color().name();
        // The expected legend writes each set as a coloured square in its 2D colour, followed by
        // its label, one per line.
        legend << QStringLiteral("<span style=\"color:%1\">■</span> %2").arg(names.back(), set->label());
    }
    names.removeDuplicates();
    ASSERT_EQ(names.size(), 3) << "a colour of its own";

    const std::pair<int, int> cases[] = {
        {5, widgets::Bar3d}, {6, widgets::Line3d}, {7, widgets::Area3d}, {8, widgets::Step3d}};
    for (const auto& [item, chartType] : cases) {
        graph->mnuGraphType[static_cast<size_t>(item)]->trigger();
        SCOPED_TRACE(item);
        EXPECT_EQ(graph->Graph->chartType(), chartType);
        EXPECT_EQ(graph->Graph->legend3d()->text(), legend.join(QStringLiteral("<br>")));
        // Without OpenGL (a test machine without a display) the chart says
        // so instead of drawing.
        if (!graph->Graph->graph())
            continue;
        QList<QAbstract3DSeries*> drawn;
        if (auto* bars = qobject_cast<Q3DBars*>(graph->Graph->graph())) {
            ASSERT_EQ(bars->seriesList().size(), 3);
            for (qsizetype s = 0; s < 3; ++s) {
                const QBarDataProxy* proxy = bars->seriesList().at(s)->dataProxy();
                // Each series keeps a single row, so the columns stand beside each other along one
                // row.
                ASSERT_EQ(proxy->rowCount(), 1) << "side by side, none behind another";
                QList<double> values;
                for (const QBarDataItem& bar : *proxy->rowAt(0))
                    values << static_cast<double>(bar.value());
                EXPECT_EQ(values, table.values.at(s)) << s;
                drawn << bars->seriesList().at(s);
            }
            EXPECT_EQ(bars->columnAxis()->labels(), table.categories);
            // Step bars touch with no spacing; the other bar types keep 0.2.
            EXPECT_EQ(bars->barSpacing().width(), chartType == widgets::Step3d ? 0 : 0.2);
        } else {
            auto* surface = qobject_cast<Q3DSurface*>(graph->Graph->graph());
            ASSERT_TRUE(surface);
            ASSERT_EQ(surface->seriesList().size(), 3);  // one ribbon per column
            // Each choice and each column names its own position.
            EXPECT_EQ(surface->axisX()->labels(), table.categories);
            EXPECT_EQ(surface->axisZ()->labels(), table.series);
            for (QSurface3DSeries* ribbon : surface->seriesList())
                drawn << ribbon;
        }
        for (qsizetype s = 0; s < 3; ++s) {
            EXPECT_EQ(drawn.at(s)->name(), table.series.at(s)) << s;
            EXPECT_EQ(drawn.at(s)->baseColor(), colours.at(s)) << s;
            // The uniform style makes each series take its base colour, which is the 2D bar
            // colour.
            EXPECT_EQ(drawn.at(s)->colorStyle(), Q3DTheme::ColorStyleUniform) << s;
        }
    }
}

// The 3D value axis (drawn only where OpenGL is): round steps as the 2D
// chart takes them, whole ones without decimals for counts.
TEST(ChartValueAxisTest, CountsGoInWholeStepsAndSharesAsTheTwoDimensionalChartShowsThem)
{
    struct Case {
        QList<double> values;
        float max;
        int segments;
        const char* labelFormat;
    };
    // The axis rounds the maximum value up to a round step. 100006 gives 150000 in 3 steps of
    // 50000. 2 gives 2 steps of 1, with no half steps. 66.67 gives 80 in 4 steps of 20 with one
    // decimal. 0.4 gives 4 steps of 0.1 with two decimals.
    const Case cases[] = {
        {{100006, 20000}, 150000, 3, "%.0f"},
        {{2, 1}, 2, 2, "%.0f"},  // no half steps
        {{66.6667, 33.3333}, 80, 4, "%.1f"},
        {{0.4, 0.25}, 0.4f, 4, "%.2f"},
    };
    for (const Case& c : cases) {
        widgets::ChartTable table{{"a"}, {"b", "c"}, {c.values}};
        QValue3DAxis axis;
        widgets::ScaleValueAxis(axis, table, false);
        SCOPED_TRACE(c.values.front());
        EXPECT_FLOAT_EQ(axis.max(), c.max);
        EXPECT_EQ(axis.segmentCount(), c.segments);
        EXPECT_EQ(axis.labelFormat(), c.labelFormat);
    }
}

TEST_F(ChartWindowTest, StackingAddsTheSeriesUpAndTwiceReturnsToPlain)
{
    SelectChoice(Orders, 0);
    graph->mnuGraphType[2]->trigger();  // lines show the sums
    auto secondLine = [this] { return qobject_cast<QLineSeries*>(graph->Graph->chart()->series().at(1)); };
    // The second line is the women's series, and its point 1 is 紅茶.
    EXPECT_EQ(secondLine()->at(1).y(), 1);  // 紅茶: 1 woman
    graph->mnuStack->trigger();
    EXPECT_TRUE(graph->Graph->stacking());
    // Stacking adds the men's series to it: 2 + 1 = 3.
    EXPECT_EQ(secondLine()->at(1).y(), 3);  // 2 men + 1 woman
    graph->mnuGraphType[0]->trigger();
    // Stacking carries over to a change of type, and the bars become a stacked series.
    EXPECT_TRUE(qobject_cast<QStackedBarSeries*>(graph->Graph->chart()->series().front()));
    graph->mnuStack->trigger();
    EXPECT_FALSE(graph->Graph->stacking());
    EXPECT_TRUE(qobject_cast<QBarSeries*>(graph->Graph->chart()->series().front()));
}

TEST_F(ChartWindowTest, CopyPutsThePictureAloneAsSvgAndPng)
{
    SelectChoice(Orders, 0);
    // Plain text is put on the clipboard first, and the exact format list below proves that the
    // copy replaced it.
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    // The copy is checked with a 2D bar chart (item 0) and a 3D bar chart (item 5).
    for (size_t item : {size_t{0}, size_t{5}}) {
        graph->mnuGraphType[item]->trigger();
        graph->mnuCopy->trigger();
        const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        ASSERT_TRUE(mime);
        QStringList formats = mime->formats();
        formats.sort();
        EXPECT_EQ(formats, QStringList({"image/png", "image/svg+xml"}));
        EXPECT_FALSE(QImage::fromData(mime->data(QStringLiteral("image/png")), "PNG").isNull());
        EXPECT_TRUE(mime->data(QStringLiteral("image/svg+xml")).contains("<svg"));
    }
}

TEST_F(ChartWindowTest, MenusTakeTheirCaptionsAndCloseUnloads)
{
    EXPECT_EQ(graph->mnuEdit->title(), "ｸﾞﾗﾌ(&G)");
    EXPECT_EQ(graph->mnuCopy->text(), "コピー(&C)");
    EXPECT_EQ(graph->mnuPrint->text(), "印刷(&P)");
    EXPECT_EQ(graph->mnuGraphType[0]->text(), "2次元 棒");
    EXPECT_EQ(graph->mnuGraphType[8]->text(), "3次元 棒階段");
    EXPECT_EQ(graph->mnuStack->text(), "積み上げ");
    EXPECT_EQ(graph->mnuClose->text(), "閉じる(&C)");
    // The slot is emptied, so a positive width afterwards shows that closing stored the placement.
    settings.WindowRecs[WindowSlot::frmGraph] = WindowRec{};
    graph->mnuClose->trigger();
    // Pending events are flushed before checking that the form is gone.
    test::FlushEvents();
    EXPECT_FALSE(Forms::loaded<frmGraph>());
    EXPECT_GT(settings.WindowRecs[WindowSlot::frmGraph].Width, 0) << "the placement is kept";
}

TEST_F(ChartWindowTest, AChartOutlivingItsSheetAsksNobody)
{
    Forms::unload(*sheet);
    test::FlushEvents();
    // Unloading the sheet leaves the chart with no ParentGrid, and its menus must still work
    // without one.
    EXPECT_EQ(graph->ParentGrid.get(), nullptr);
    graph->mnuGraphType[1]->trigger();
    graph->mnuStack->trigger();
    EXPECT_EQ(graph->Graph->chartType(), widgets::Pie2d);
}

TEST_F(ChartWindowTest, PrintCancelledPrintsNothing)
{
    script.on(QStringLiteral("PrintDialog")).closeFrame();
    graph->mnuPrint->trigger();
    // finished confirms that the dialog step was reached and used.
    EXPECT_TRUE(script.finished());
}

TEST_F(ChartWindowTest, SheetCopiesItsSelectionAsTabbedLines)
{
    sheet->Grid->setRow(5);
    sheet->Grid->setCol(0);
    sheet->Grid->setRowSel(6);
    sheet->Grid->setColSel(1);
    sheet->mnuCopy->trigger();
    // 女性 and 無回答 with the men's counts.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "女性\t0\r\n無回答\t0\r\n");

    sheet->mnuAll->trigger();
    // Select all starts at row 1, not 0, and runs to the last row and column.
    EXPECT_EQ(sheet->Grid->row(), 1);
    EXPECT_EQ(sheet->Grid->col(), 0);
    EXPECT_EQ(sheet->Grid->rowSel(), sheet->Grid->rows() - 1);
    EXPECT_EQ(sheet->Grid->colSel(), sheet->Grid->cols() - 1);
}

}  // namespace
}  // namespace kz
