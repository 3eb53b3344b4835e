/*
 * Tests the question list window, frmTable, over a survey of three questions in which Q3 has a
 * condition. On opening, the window lists each question, indenting Q3 under its condition, and its
 * text box shows the selected question's sheet text, which the copy menu puts on the clipboard.
 * The close button only hides the window, while the close menu unloads it and its geometry comes
 * back on reopening. The output tests pick a question range through two scripted frmQBox dialogs
 * and a file chooser, then compare the file's CP932 bytes; the last test exports the whole
 * questionnaire as text.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "design/frm_table.h"
#include "files/questionnaire_text_file.h"
#include "main_window_fixture.h"
#include "program/program_windows.h"
#include "runtime/cp932.h"
#include "support/survey_fixture.h"
#include "support/text_setup.h"
#include "texts/question_sheet.h"

namespace kz {
namespace {

using widgets::Forms;

class QuestionListTest : public test::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        for (const char* label : {"性別", "年齢", "交通"}) {
            const Integer q = AddQuestion(1, 3);
            SetQuestionText(q, QString::fromUtf8(label), QStringLiteral("どれですか"));
            survey.Choices(q, 1).Text = QStringLiteral("はい");
        }
        // Q3's condition row 1 points at Q1 choice 1, which is why the list indents Q3 with "+--".
        survey.QuestionLimit[2][1] = test::Row(3, 0, 1);
    }
    frmTable& Open()
    {
        windows_.showQuestionList();
        return *Forms::loaded<frmTable>();
    }
    static QString Shown(Integer q)
    {
        // The sheet text ends lines with CR LF while the text box hands back LF, so the expected
        // text is normalized before comparing.
        return QuestionSheetText(ProgramWorkspace(), q).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    ProgramWindows windows_;
};

TEST_F(QuestionListTest, TreeOfQuestionsAndTheSelectedOnesText)
{
    frmTable& list = Open();
    ASSERT_EQ(list.lstQno->count(), 3);
    EXPECT_EQ(list.lstQno->item(2)->text(), "+--Q3 交通");  // under its condition
    EXPECT_EQ(list.txtChoice->toPlainText(), Shown(0));
    list.lstQno->setCurrentRow(2);
    EXPECT_EQ(list.txtChoice->toPlainText(), Shown(2));

    list.txtChoice->selectAll();
    list.mnuListQuesCopy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Shown(2));

    list.cmdClose->click();
    EXPECT_FALSE(list.isVisible());
    // The button only hides the window: the same instance stays loaded.
    EXPECT_EQ(Forms::loaded<frmTable>(), &list);  // hidden, still loaded

    // Closed by its menu it goes, and comes back where it was left.
    list.setGeometry(70, 60, 500, 400);
    list.mnuClose->trigger();
    // The menu close takes effect only once pending events have run, so the loaded check comes
    // after the flush.
    test::FlushEvents();
    EXPECT_EQ(Forms::loaded<frmTable>(), nullptr);
    EXPECT_EQ(Open().geometry(), QRect(70, 60, 500, 400));
}

TEST_F(QuestionListTest, TextsOfARangeOfQuestionsAreWrittenToAFile)
{
    frmTable& list = Open();
    const QString path = dataPath("list.txt");
    // The first dialog picks row 1 (Q2) as the start. The second names Q2 as the start in its
    // label and picks row 0, and the file holds Q2 alone.
    script.on("frmQBox").select("lstQno(0)", 1).click("cmdOK");
    script.on("frmQBox")
        .inspect([](QWidget& w) { EXPECT_TRUE(w.findChild<QLabel*>("lblInfo")->text().startsWith("Q2 年齢から")); })
        .select("lstQno(0)", 0)
        .click("cmdOK");
    ChooseFile(path);
    script.onMessage(vbOK);
    list.mnuOutput->trigger();
    EXPECT_EQ(script.messages()[0].text, "終了しました");
    // Q2's sheet text followed by one more CR LF, written in CP932.
    EXPECT_EQ(Bytes(path), ToCp932(QuestionSheetText(ProgramWorkspace(), 1) + "\r\n"));  // and an empty line
    EXPECT_EQ(list.lstQno->currentRow(), 1);

    // Cancel at the first question writes nothing.
    script.on("frmQBox").click("cmdCancel");
    // Removing the file first makes its absence prove that the cancel wrote nothing.
    QFile::remove(path);
    list.mnuOutput->trigger();
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(QuestionListTest, EnterConfirmsTheSelectedQuestion)
{
    frmTable& list = Open();
    const QString path = dataPath("one.txt");
    // Enter in each list acts as OK: row 2 becomes the start, the second list's current row ends
    // the range, and the file holds Q3 alone.
    script.on("frmQBox").select("lstQno(0)", 2).typeKeys("lstQno(0)", "\r");
    script.on("frmQBox").typeKeys("lstQno(0)", "\r");
    ChooseFile(path);
    script.onMessage(vbOK);
    list.mnuOutput->trigger();
    // Every scripted step was consumed.
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(Bytes(path), ToCp932(QuestionSheetText(ProgramWorkspace(), 2) + "\r\n"));
}

TEST_F(QuestionListTest, TheQuestionnaireIsExportedAsTextData)
{
    frmTable& list = Open();
    const QString path = dataPath("structure.txt");
    ChooseFile(path);
    script.onMessage(vbOK);
    // No frmQBox step is scripted: the export asks only for the file.
    list.mnuOutputQuestion->trigger();
    EXPECT_EQ(script.messages()[0].text, "終了しました");
    EXPECT_EQ(Bytes(path), ToCp932(QuestionnaireTextFile(ProgramWorkspace())));
}

}  // namespace
}  // namespace kz
