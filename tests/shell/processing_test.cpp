/*
 * Tests the progress window shown during long jobs: how a piece of the bar is coloured, how a
 * share becomes a percent, and how ShowProcessing, SetProcessingProgress and EndProcessing work
 * together. ShowProcessing opens a job with a title, an info text, a progress text and three
 * flags, which the cases here use as damaging-if-stopped, shown and save. SetProcessingProgress
 * updates the text and the bar, and returns false once Stop has been confirmed. EndProcessing
 * hides the window and enables the other windows again.
 */
#include <QMessageBox>

#include "document/cmd_box.h"
#include "document/menu_state.h"
#include "model/document.h"
#include "program_fixture.h"
#include "shell/frm_processing.h"
#include "shell/shell_ui.h"
#include "widgets/forms.h"
#include "window_script.h"

namespace kz {
namespace {

using widgets::Forms;

TEST(ProgressDrawingTest, ColourOfAPieceGoesFromGreenToWhite)
{
    // A piece at 0 % is green (0, 191, 0) and at 100 % white, with each channel moving linearly in
    // between and rounding half to even; for example, 30 % gives red 255 × 0.3 = 76.5, which stays
    // 76.
    EXPECT_EQ(ProgressColour(0), QColor(0, 191, 0));
    EXPECT_EQ(ProgressColour(10), QColor(26, 197, 26));    // 25.5 -> 26, 197.4 -> 197
    EXPECT_EQ(ProgressColour(50), QColor(128, 223, 128));  // 127.5 -> 128
    EXPECT_EQ(ProgressColour(30), QColor(76, 210, 76));    // 76.5 -> 76 (even)
    EXPECT_EQ(ProgressColour(100), QColor(255, 255, 255));
}

TEST(ProgressDrawingTest, PercentRoundsHalvesToEvenAndIsCapped)
{
    // 0.125 is 12.5 %, which rounds to the even 12, while 37.5 % goes up to 38; shares above 1 or
    // below 0 are held at 100 and 0.
    EXPECT_EQ(ProgressPercent(0.125f), 12);
    EXPECT_EQ(ProgressPercent(0.375f), 38);
    EXPECT_EQ(ProgressPercent(0.5f), 50);
    EXPECT_EQ(ProgressPercent(1.7f), 100);
    EXPECT_EQ(ProgressPercent(-0.2f), 0);
}

class ProcessingTest : public test::WindowTest, public test::ProgramSurvey {
protected:
    test::ProgramStateGuard programState;
    frmProcessing& window() { return Forms::instance<frmProcessing>(); }
    // Reads the colour on the bar's middle row, percent of the way across, clamped to the last
    // column so that 100 stays inside the picture.
    QColor barAt(Long percent)
    {
        const QImage& bar = window().pctBar->picture();
        return bar.pixelColor(std::min<int>(bar.width() - 1, bar.width() * percent / 100), bar.height() / 2);
    }

    ShellUi shellUi;
    test::WindowScript script;
};

TEST_F(ProcessingTest, BarGrowsInTheColourOfEachPieceAndShrinksToBlack)
{
    ShowProcessing("読み込み", "info", "0/10", true, true, false);
    EXPECT_EQ(window().windowTitle(), "読み込み");
    EXPECT_EQ(window().lblInfomation->text(), "info");
    EXPECT_TRUE(window().isVisible());
    test::ExpectControlsApart(window());
    // Each call draws a new piece from the previous share to the new one, coloured by where it
    // starts: 0–30 in ProgressColour(0), 30–60 in ProgressColour(30), and the rest black.
    EXPECT_TRUE(SetProcessingProgress("3/10", 0.3f));
    EXPECT_EQ(window().lblProcessing->text(), "3/10");
    EXPECT_TRUE(SetProcessingProgress("6/10", 0.6f));
    EXPECT_EQ(barAt(10), ProgressColour(0));
    EXPECT_EQ(barAt(45), ProgressColour(30));
    EXPECT_EQ(barAt(80), QColor(Qt::black));
    // Going back to 40 % blacks out 40–60 but keeps the start of the 30 % piece.
    EXPECT_TRUE(SetProcessingProgress("4/10", 0.4f));
    EXPECT_EQ(barAt(50), QColor(Qt::black));
    EXPECT_EQ(barAt(35), ProgressColour(30));
    // 1.7 is capped at 100 %, so the piece from 40 % to the end takes ProgressColour(40).
    EXPECT_TRUE(SetProcessingProgress("all", 1.7f));
    EXPECT_EQ(barAt(99), ProgressColour(40));
    EndProcessing();
    EXPECT_FALSE(window().isVisible());
    // The next job starts from an empty bar.
    ShowProcessing("c", "i", "p", false, true, false);
    EXPECT_EQ(barAt(10), QColor(Qt::black));
    EndProcessing();
}

TEST_F(ProcessingTest, OtherWindowsAreDisabledWhileTheJobRunsAndAllEnabledAfter)
{
    class frmOtherWindow : public widgets::KzForm {
    public:
        frmOtherWindow() : KzForm(QStringLiteral("frmOtherWindow")) {}
    };
    // A plain extra form stands for any other open window.
    auto& other = Forms::instance<frmOtherWindow>();
    other.show();
    ShowProcessing("c", "i", "p", false, false, false);  // not shown, still disabling
    EXPECT_FALSE(other.isEnabled());
    EXPECT_TRUE(window().isEnabled());
    EXPECT_TRUE(Forms::longJobRunning());
    other.close();  // refused while the job runs
    EXPECT_TRUE(other.isVisible());
    EndProcessing();
    EXPECT_TRUE(other.isEnabled());
    EXPECT_FALSE(Forms::longJobRunning());
}

TEST_F(ProcessingTest, StopOfAFatalJobMakesTheDocumentUnsavable)
{
    ShowProcessing("c", "i", "p", true, true, false);
    // Cancelling the warning keeps the job going: Stop stays enabled, progress still returns true
    // and the level is not changed.
    script.onMessage(vbCancel);
    window().cmdStop->click();
    EXPECT_TRUE(window().cmdStop->isEnabled());
    EXPECT_TRUE(SetProcessingProgress("p", 0.1f));
    EXPECT_EQ(document.ProtectLevel, 0);
    // Confirming disables Stop and makes the next progress call return false. It also locks the
    // questionnaire at level 2 and gives it the unsavable path without marking it modified.
    script.onMessage(vbOK);
    window().cmdStop->click();
    EXPECT_FALSE(window().cmdStop->isEnabled());
    EXPECT_FALSE(SetProcessingProgress("p", 0.2f));
    EXPECT_EQ(document.ProtectLevel, 2);
    EXPECT_EQ(document.CurrentFilePath, UnsavablePath);
    EXPECT_FALSE(IsModified(document));
    const auto& shown = script.messages();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].text, "中止するとKelvorzun内部のアンケートデータが壊れて保存出来なくなります。");
    EXPECT_EQ(shown[0].icon, QMessageBox::Warning);
    // The warning's default answer is Cancel, so pressing Enter alone does not stop the job.
    EXPECT_EQ(shown[0].defaultAnswer, vbCancel);
    EndProcessing();
}

TEST_F(ProcessingTest, StopOfASaveWarnsThenNotifies)
{
    ShowProcessing("保存", "i", "p", true, true, true);
    // With the save flag the texts differ: the first click is cancelled, and the second is
    // confirmed and followed by a notice that offers only OK.
    script.onMessage(vbCancel);
    window().cmdStop->click();
    EXPECT_TRUE(SetProcessingProgress("p", 0.1f));
    script.onMessage(vbOK);
    script.onMessage(vbOK);
    window().cmdStop->click();
    EXPECT_FALSE(SetProcessingProgress("p", 0.2f));
    EXPECT_EQ(document.ProtectLevel, 0);  // a save leaves the questionnaire usable
    const auto& shown = script.messages();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[1].text, "中止すると保存先のファイルが中途半端で読み込めなくなります。");
    EXPECT_EQ(shown[2].text,
              "保存先のファイルが読み込めなくなりました。Kelvorzun終了前に必ず改めて保存し直してください。");
    EXPECT_EQ(shown[2].answers, (QList<int>{vbOK}));
    EndProcessing();
}

TEST_F(ProcessingTest, StopOfAnOrdinaryJobAsksOnceAndTheNextJobCanStopAgain)
{
    ShowProcessing("c", "i", "p", false, true, false);
    // An ordinary job asks the plain stop question, and after Cancel it goes on.
    script.onMessage(vbCancel);
    window().cmdStop->click();
    EXPECT_TRUE(SetProcessingProgress("p", 0.5f));
    script.onMessage(vbOK);
    window().cmdStop->click();
    EXPECT_FALSE(SetProcessingProgress("p", 0.6f));
    ASSERT_EQ(script.messages().size(), 2);
    EXPECT_EQ(script.messages()[1].text, "中止しますか？");
    EndProcessing();
    // A new job enables Stop again and reports no stop carried over from the previous one.
    ShowProcessing("c", "i", "p", false, true, false);
    EXPECT_TRUE(window().cmdStop->isEnabled());
    EXPECT_TRUE(SetProcessingProgress("p", 0.1f));
    EndProcessing();
}

TEST_F(ProcessingTest, HiddenWindowNeverReportsAStop)
{
    ShowProcessing("c", "i", "p", false, false, false);
    // Stop is disabled here by hand; with the window hidden no stop can come, and progress keeps
    // returning true.
    window().cmdStop->setEnabled(false);
    EXPECT_TRUE(SetProcessingProgress("p", 0.5f));
    EndProcessing();
}

}  // namespace
}  // namespace kz
