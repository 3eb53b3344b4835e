// The tabulation request window over the café questionnaire
// (tabulation/sheet_fixture.h), driven as a user drives it, with the result
// sheets it sends its requests to.
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include "model/question_codes.h"
#include "program/program_windows.h"
#include "program_fixture.h"
#include "shell/shell_ui.h"
#include "tabulation/frm_grid_base.h"
#include "tabulation/frm_limit.h"
#include "tabulation/frm_total.h"
#include "tabulation/sheet_fixture.h"
#include "texts/condition_texts.h"
#include "widgets/forms.h"
#include "window_script.h"

namespace kz {
namespace {

using test::Gender;
using test::Orders;
using test::Required;
using test::Satisfaction;
using widgets::Forms;

class RequestWindowTest : public test::WindowTest, public test::ProgramSurvey {
protected:
    void SetUp() override
    {
        // The questionnaire is built before the window is shown, so the window's question lists
        // are filled from the café survey.
        test::BuildCafeSurvey(*this);
        // Page 1 opens the count page (frameTotal[0]); showTotal(2) later switches the same window
        // to the listing page (frameTotal[1]) rather than opening a second one.
        windows().showTotal(1);
    }

    // This assumes the window is loaded; the pointer from Forms::loaded is dereferenced unchecked.
    frmTotal& total() { return *Forms::loaded<frmTotal>(); }
    // The result sheet the window drives.
    frmGridBase* driven() { return qobject_cast<frmGridBase*>(total().ParentGrid()); }

    // In Qt, setCurrentIndex alone does not emit activated, because that signal belongs to user
    // choices. It is emitted here so the window's handlers run as if the user had picked the
    // entry.
    static void Choose(QComboBox* list, int index)
    {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    // These are the condition list's texts in row order; the last line is always the end marker
    // "以上↑", which is not a condition.
    QStringList Lines() const
    {
        QStringList lines;
        for (int i = 0; i < Forms::loaded<frmTotal>()->lstLimit->count(); ++i)
            lines << Forms::loaded<frmTotal>()->lstLimit->item(i)->text();
        return lines;
    }

    // Open result sheets are collected in the order Forms::openForms lists them. The tests treat
    // the last one as the newest.
    static QList<frmGridBase*> Sheets()
    {
        QList<frmGridBase*> sheets;
        for (widgets::KzForm* form : Forms::openForms())
            if (auto* sheet = qobject_cast<frmGridBase*>(form))
                sheets << sheet;
        return sheets;
    }

    // The request of the sheet the window drives.
    const TotalOptionRec& Sent() { return driven()->result().SheetOption; }

    // The limit editor writes "choice c of question q, required" and closes.
    void ExpectLimitEditorWriting(int q, int c)
    {
        // The queued script waits for the next frmLimit that opens, so it must be set up before
        // the click that opens the editor.
        script.on("frmLimit")
            .inspect([q, c](QWidget& w) {
                // The question and choice numbers are used directly as list rows.
                static_cast<frmLimit&>(w).lstQno->setCurrentRow(q);
                static_cast<frmLimit&>(w).lstCno->setCurrentRow(c);
            })
            .click("cmdWrite(3)")
            .click("cmdClose");
    }

    // This produces the text the window shows for a condition with a single "required" row, so
    // list lines can be compared with it.
    QString Requires(Integer q, Integer c)
    {
        return ConditionText(survey, test::MakeCondition(0, {test::Row(test::Required, q, c)}), false);
    }

    // Members are destroyed in reverse order, so this guard outlives the shell, the windows and
    // the script declared after it.
    test::ProgramStateGuard state;
    ShellUi shellUi;
    ProgramWindows programWindows;
    // Dialogs the window opens are answered from this script in the order they were queued.
    test::WindowScript script;
};

TEST_F(RequestWindowTest, OpensWithTheDefaultRequest)
{
    frmTotal& w = total();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "集計");
    EXPECT_EQ(w.tabTotal->tabText(0), "記号集計");
    EXPECT_EQ(w.pages->currentWidget(), w.frameTotal[0]);
    EXPECT_EQ(w.txtNname->text(), "(題名)");
    EXPECT_EQ(Lines(), (QStringList{"条件なし", "以上↑"}));
    EXPECT_EQ(w.lstLimit->currentRow(), 0);
    // With no cross question chosen, the free conditions option (optCross[2]) is the one selected.
    EXPECT_TRUE(w.optCross[2]->isChecked());
    EXPECT_EQ(w.lblExLimit[0]->text(), "条件なし");
    EXPECT_EQ(w.lblExLimit[1]->text(), "条件なし");
    EXPECT_FALSE(w.chkRough->isEnabled()) << "fewer than 200 samples";
    // Picking Orders as the first question also moves the last question to Orders. It fills the
    // rank list with four entries, the last being "3位".
    Choose(w.cmbQno, Orders);
    EXPECT_EQ(w.cmbToQno->currentIndex(), Orders);
    EXPECT_EQ(w.cmbRank->count(), 4);
    EXPECT_EQ(w.cmbRank->itemText(3), "3位");

    windows().showTotal(2);
    EXPECT_EQ(w.pages->currentWidget(), w.frameTotal[1]);
    // Orders has four choices, and the choice list adds entries around them; six in all, with the
    // no-answer-excluding "all choices" entry current.
    w.cmbEQno->setCurrentIndex(Orders);
    EXPECT_EQ(w.cmbECno->count(), 6);
    EXPECT_EQ(w.cmbECno->currentText(), "全選択肢(無回答除く)");
    EXPECT_EQ(w.cmbERank->count(), 4);
}

TEST_F(RequestWindowTest, NewSheetsAndUpdatesAndAClosedSheetIsNeverDriven)
{
    frmTotal& w = total();
    // First is set to Satisfaction and last to Gender, out of order. The sheet receives them
    // swapped, earlier question first.
    Choose(w.cmbQno, Satisfaction);
    w.cmbToQno->setCurrentIndex(Gender);
    // cmdTotal[1] is 新規作成, which always opens a new sheet; cmdTotal[0] is 更新, which re-runs in the
    // driven sheet when there is one.
    w.cmdTotal[1]->click();
    ASSERT_EQ(Sheets().size(), 1);
    frmGridBase* first = Sheets()[0];
    EXPECT_EQ(driven(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->result().SheetOption.Qno, Gender) << "counted from the earlier question";
    EXPECT_EQ(first->result().SheetOption.ToQno, Satisfaction);

    // "更新" re-runs in the same sheet.
    Choose(w.cmbQno, Orders);
    w.txtNname->setText("注文だけ");
    w.cmdTotal[0]->click();
    ASSERT_EQ(Sheets().size(), 1);
    EXPECT_EQ(first->result().SheetOption.Title, "注文だけ");
    EXPECT_EQ(first->result().SheetOption.Qno, Orders);
    EXPECT_EQ(first->result().SheetOption.ToQno, Orders);

    // Once its sheet is closed, "更新" starts a new one.
    Forms::unload(*first);
    // Events are flushed so the closed sheet is gone before driven() is read.
    test::FlushEvents();
    EXPECT_EQ(driven(), nullptr);
    w.cmdTotal[0]->click();
    ASSERT_EQ(Sheets().size(), 1);
    EXPECT_EQ(driven(), Sheets()[0]);
    EXPECT_TRUE(Sheets()[0]->isVisible());

    // Calling DoTotal(1) from code acts like the new-sheet button and makes a second sheet.
    w.DoTotal(1);
    EXPECT_EQ(Sheets().size(), 2);
    EXPECT_EQ(driven(), Sheets()[1]);
    w.cmdTotal[1]->click();
    EXPECT_EQ(Sheets().size(), 3) << "新規作成 makes a sheet of its own";
    EXPECT_EQ(driven(), Sheets()[2]);
}

TEST_F(RequestWindowTest, CrossesByAQuestionAndByTheStoredLimits)
{
    frmTotal& w = total();
    // Choosing a cross question switches to crossing by question. It makes one line per choice, 1
    // to 4, then the no-answer choice 0, then the end line.
    Choose(w.cmbXQno, Orders);
    EXPECT_TRUE(w.optCross[0]->isChecked());
    EXPECT_EQ(Lines(), (QStringList{Requires(Orders, 1), Requires(Orders, 2), Requires(Orders, 3),
                                    Requires(Orders, 4), Requires(Orders, 0), "以上↑"}));
    w.cmdTotal[1]->click();
    EXPECT_EQ(Sent().CrossMode, 0);
    EXPECT_EQ(Sent().XQno, Orders);
    EXPECT_EQ(Sent().LimitCount, 5);
    // Limits[0] holds the overall condition, so the columns are Limits[1] to Limits[LimitCount].
    // The fifth is the no-answer column, code 0 of Orders.
    EXPECT_EQ(Sent().Limits[5][1].Code, MakeQC(Orders, 0));
    // The cross already chosen keeps its columns.
    w.optCross[0]->click();
    EXPECT_EQ(Lines().size(), 6);

    w.optCross[1]->click();
    EXPECT_EQ(Lines(), (QStringList{"条件なし", "以上↑"})) << "no stored limit defined";
    // Stored limits are written straight into the survey's table, out of order on purpose. The
    // window lists them by table index, so entry 2 (Gender 1) comes before entry 5 (Gender 2).
    survey.LimitTable[5] = test::MakeCondition(0, {test::Row(Required, Gender, 2)});
    survey.LimitTable[2] = test::MakeCondition(0, {test::Row(Required, Gender, 1)});
    // Clicking the already chosen option keeps its lines, so another option is chosen first to
    // make optCross[1] reload the table.
    w.optCross[2]->click();
    w.optCross[1]->click();
    EXPECT_EQ(Lines(), (QStringList{Requires(Gender, 1), Requires(Gender, 2), "以上↑"}));
    w.cmdTotal[0]->click();
    EXPECT_EQ(Sent().CrossMode, 1);
    EXPECT_EQ(Sent().LimitCount, 2);

    // Choosing the free conditions starts them anew.
    w.optCross[2]->click();
    EXPECT_EQ(Lines(), (QStringList{"条件なし", "以上↑"}));
}

TEST_F(RequestWindowTest, AddChangeAndDeleteIndividualConditions)
{
    frmTotal& w = total();
    // With only "条件なし" left, deleting does nothing.
    w.cmdDelLimit->click();
    EXPECT_EQ(Lines(), (QStringList{"条件なし", "以上↑"})) << "the last condition stays";

    // Row 1 is the end line; adding while it is current appends before it, and the end line stays
    // current at row 2.
    w.lstLimit->setCurrentRow(1);
    ExpectLimitEditorWriting(Gender, 1);
    w.cmdAddLimit->click();
    EXPECT_EQ(Lines(), (QStringList{"条件なし", Requires(Gender, 1), "以上↑"})) << "appended";
    EXPECT_EQ(w.lstLimit->currentRow(), 2);
    w.cmdDelLimit->click();
    EXPECT_EQ(Lines().size(), 3) << "the end line is not deleted";

    // Changing rewrites the current row in place instead of appending.
    w.lstLimit->setCurrentRow(0);
    ExpectLimitEditorWriting(Orders, 2);
    w.cmdChangeLimit->click();
    EXPECT_EQ(Lines(), (QStringList{Requires(Orders, 2), Requires(Gender, 1), "以上↑"}));
    // The remaining line moves up and row 0 stays current.
    w.cmdDelLimit->click();
    EXPECT_EQ(Lines(), (QStringList{Requires(Gender, 1), "以上↑"}));
    EXPECT_EQ(w.lstLimit->currentRow(), 0);

    // Adding to a cross keeps its columns and makes them free ones; a
    // condition left empty is a column too.
    Choose(w.cmbXQno, Gender);
    // Row 3 is the end line after the three Gender lines. The editor is closed without writing, so
    // an empty "条件なし" is appended and LimitCount counts it, making 4.
    w.lstLimit->setCurrentRow(3);
    script.on("frmLimit").click("cmdClose");
    w.cmdAddLimit->click();
    EXPECT_TRUE(w.optCross[2]->isChecked());
    EXPECT_EQ(Lines(),
              (QStringList{Requires(Gender, 1), Requires(Gender, 2), Requires(Gender, 0), "条件なし", "以上↑"}));
    w.cmdTotal[1]->click();
    EXPECT_EQ(Sent().CrossMode, 2);
    EXPECT_EQ(Sent().LimitCount, 4);

    // Double-clicking a condition edits it; the end line edits nothing (no
    // editor is expected).
    const QString first = Lines()[0];
    w.lstLimit->setCurrentRow(0);
    ExpectLimitEditorWriting(Orders, 1);
    emit w.lstLimit->itemDoubleClicked(w.lstLimit->item(0));
    EXPECT_TRUE(script.finished());
    EXPECT_NE(Lines()[0], first);
    // Only the last four characters of the expected text are required in the edited line.
    EXPECT_TRUE(Lines()[0].contains(Requires(Orders, 1).right(4))) << Lines()[0].toStdString();
    w.lstLimit->setCurrentRow(4);
    emit w.lstLimit->itemDoubleClicked(w.lstLimit->item(4));
}

TEST_F(RequestWindowTest, The129thConditionIsRefused)
{
    TotalOptionRec request = test::Request(Gender, Gender);
    // The window is filled through SetTotalOption with exactly MaxLimitCount free conditions, one
    // short of what adding would need.
    request.CrossMode = 2;
    request.LimitCount = MaxLimitCount;
    frmTotal& w = total();
    w.SetTotalOption(request);
    ASSERT_EQ(Lines().size(), MaxLimitCount + 1);
    w.lstLimit->setCurrentRow(MaxLimitCount);
    // The answer is queued before the warning appears, since the message box is modal and would
    // otherwise wait.
    script.onMessage(vbOK);
    w.cmdAddLimit->click();
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_EQ(script.messages()[0].text, "個別の限定は128個までです。");
    EXPECT_EQ(script.messages()[0].icon, QMessageBox::Warning);
    // The refused add leaves the list as it was: MaxLimitCount conditions plus the end line.
    EXPECT_EQ(Lines().size(), MaxLimitCount + 1);
}

TEST_F(RequestWindowTest, OverallConditionAndFreeTextCriteria)
{
    frmTotal& w = total();
    windows().showTotal(2);
    ExpectLimitEditorWriting(Gender, 2);
    // The overall condition is edited by clicking its label. The written text appears on
    // lblExLimit[0] and as the tooltip of lblExLimit[1].
    QTest::mouseClick(w.lblExLimit[1], Qt::LeftButton);
    EXPECT_EQ(w.lblExLimit[0]->text(), Requires(Gender, 2));
    EXPECT_EQ(w.lblExLimit[1]->toolTip(), Requires(Gender, 2));

    // Choosing answers with a text enables Frame1, which holds the text criteria.
    w.optCon[WithText]->click();
    EXPECT_TRUE(w.Frame1->isEnabled());
    // Quantities entered upper first are swapped; cancelled boxes keep them.
    script.on("frmInput").setText("txtInput", "9").click("cmdOK");
    script.on("frmInput").setText("txtInput", "2.5").click("cmdOK");
    w.optCon[QuantityBetween]->click();
    EXPECT_EQ(w.lblCon->text(), "2.5 ～ 9");
    // Clicking the criterion label asks for both bounds again. Cancelling both leaves 2.5 ～ 9
    // unchanged.
    script.on("frmInput").click("cmdCancel");
    script.on("frmInput").click("cmdCancel");
    QTest::mouseClick(w.lblCon, Qt::LeftButton);
    EXPECT_EQ(w.lblCon->text(), "2.5 ～ 9");
    // Code ranges are swapped the same way: C then A shows as "A ～ C".
    script.on("frmInput").setText("txtInput", "C").click("cmdOK");
    script.on("frmInput").setText("txtInput", "A").click("cmdOK");
    w.optCon[CodeBetween]->click();
    EXPECT_EQ(w.lblCon->text(), "A ～ C");
    // A contains-text criterion asks for one value only, so one box is queued each time.
    script.on("frmInput").setText("txtInput", "苦い").click("cmdOK");
    w.optCon[TextContains]->click();
    script.on("frmInput").click("cmdCancel");
    QTest::mouseClick(w.lblCon, Qt::LeftButton);
    EXPECT_EQ(w.lblCon->text(), "苦い");

    // The listing request reuses fields. The choice index goes out in XQno, the rank in Rank, and
    // the chosen criterion in CrossMode.
    w.cmbEQno->setCurrentIndex(Orders);
    w.cmbECno->setCurrentIndex(2);
    w.cmbERank->setCurrentIndex(1);
    w.txtNname->setText(QStringLiteral("苦いという声"));
    w.cmdTotal[3]->click();
    EXPECT_EQ(Sent().Kind, TotalFreeTexts);
    EXPECT_EQ(Sent().Title, "苦いという声");
    EXPECT_EQ(Sent().Qno, Orders);
    EXPECT_EQ(Sent().XQno, 2);
    EXPECT_EQ(Sent().Rank, 1);
    EXPECT_EQ(Sent().CrossMode, TextContains);
    EXPECT_EQ(Sent().EssayText, "苦い");
    EXPECT_EQ(Sent().QtyMax, 0) << "only the chosen criterion's values are sent";
    EXPECT_EQ(Sent().Limits[0][1].Code, MakeQC(Gender, 2));

    // Requiring an answer disables the criteria frame and sends AnyAnswer whatever criterion was
    // picked. cmdTotal[2] re-runs in the existing sheet, so there is still one.
    w.chkRequire->setChecked(true);
    EXPECT_FALSE(w.frameELimit->isEnabled());
    w.cmdTotal[2]->click();
    EXPECT_EQ(Sent().CrossMode, AnyAnswer);
    EXPECT_EQ(Sheets().size(), 1);

    // A request for answers without a text loads back as such.
    TotalOptionRec withoutText = Sent();
    // Loading a request clears the require box when its criterion is WithoutText. That option is
    // checked and Frame1 disabled.
    withoutText.CrossMode = WithoutText;
    w.SetTotalOption(withoutText);
    EXPECT_FALSE(w.chkRequire->isChecked());
    EXPECT_TRUE(w.optCon[WithoutText]->isChecked());
    EXPECT_FALSE(w.Frame1->isEnabled());
}

TEST_F(RequestWindowTest, ActivatingAnOlderSheetLoadsItsRequestBack)
{
    frmTotal& w = total();
    // This is a cross-by-question sheet over Orders with Satisfaction as the last question;
    // activating it later must bring these values back.
    Choose(w.cmbXQno, Orders);
    w.cmbToQno->setCurrentIndex(Satisfaction);
    w.cmdTotal[1]->click();
    frmGridBase* crossSheet = driven();

    windows().showTotal(2);
    w.optCon[WithText]->click();
    script.on("frmInput").setText("txtInput", "5").click("cmdOK");
    script.on("frmInput").setText("txtInput", "1").click("cmdOK");
    w.optCon[QuantityBetween]->click();
    w.cmdTotal[3]->click();
    frmGridBase* listing = driven();
    ASSERT_NE(listing, crossSheet);
    // Values typed afterwards belong to no sheet yet.
    script.on("frmInput").setText("txtInput", "8").click("cmdOK");
    script.on("frmInput").setText("txtInput", "7").click("cmdOK");
    QTest::mouseClick(w.lblCon, Qt::LeftButton);
    ASSERT_EQ(w.lblCon->text(), "7 ～ 8");

    // A request stated freely, with a rough count that this window could not
    // offer with so few samples, loaded and run as a sheet's listing does.
    TotalOptionRec free = test::Request(Gender, Orders, {test::MakeCondition(0, {test::Row(Required, Orders, 3)})});
    free.CrossMode = 2;
    free.Rough = true;
    free.Title = "自由";
    w.SetTotalOption(free);
    w.DoTotal(1);
    frmGridBase* freeSheet = driven();

    // Events are flushed so the activation reaches the tabulation window, which then loads that
    // sheet's request, page included.
    QApplication::setActiveWindow(crossSheet);
    test::FlushEvents();
    EXPECT_EQ(driven(), crossSheet);
    EXPECT_EQ(w.pages->currentWidget(), w.frameTotal[0]);
    EXPECT_TRUE(w.optCross[0]->isChecked());
    EXPECT_EQ(w.cmbXQno->currentIndex(), Orders);
    EXPECT_EQ(Lines().size(), 6);
    EXPECT_EQ(w.cmbToQno->currentIndex(), Satisfaction);

    QApplication::setActiveWindow(listing);
    test::FlushEvents();
    EXPECT_EQ(w.pages->currentWidget(), w.frameTotal[1]);
    EXPECT_TRUE(w.optCon[WithText]->isChecked());
    EXPECT_TRUE(w.optCon[QuantityBetween]->isChecked());
    EXPECT_EQ(w.lblCon->text(), "1 ～ 5");

    QApplication::setActiveWindow(freeSheet);
    test::FlushEvents();
    EXPECT_EQ(w.txtNname->text(), "自由");
    EXPECT_TRUE(w.optCross[2]->isChecked());
    EXPECT_EQ(Lines(), (QStringList{Requires(Orders, 3), "以上↑"}));
    // Rough stays set even though the window cannot offer it with so few samples.
    EXPECT_TRUE(w.chkRough->isChecked()) << "kept as stored";
    // "更新" re-runs the activated sheet's request in that sheet.
    w.cmdTotal[0]->click();
    // Still three sheets: the re-run used freeSheet instead of opening another.
    EXPECT_EQ(Sheets().size(), 3);
    EXPECT_TRUE(freeSheet->result().SheetOption.Rough);
    EXPECT_EQ(freeSheet->result().SheetOption.ToQno, Orders);
}

}  // namespace
}  // namespace kz
