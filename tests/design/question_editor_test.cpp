/*
 * Drives the question-and-choice editor through scripted user actions and checks the survey model,
 * the editor's controls and the stored sample answers afterwards. The fixture builds three
 * questions of four choices each and opens the editor without blocking. Before each press, the
 * test queues the answers to every message box and dialog that press will raise on a
 * test::WindowScript, and afterwards it checks script.finished(). Tests that add samples see edits
 * that change what stored answers mean ask first, show the 要回答チェック label, and convert the samples
 * when cmdDo finishes. Table-driven tests make a new ProgramStateGuard, rerun SetUp and unload the
 * editor for each case.
 */
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <functional>

#include "design/frm_auto_q.h"
#include "design/frm_q_anum.h"
#include "design/frm_question.h"
#include "host/long_job.h"
#include "model/answer_store.h"
#include "model/limit_depths.h"
#include "model/question_codes.h"
#include "model/survey.h"
#include "program_fixture.h"
#include "runtime/cp932.h"
#include "shell/frm_processing.h"
#include "shell/shell_ui.h"
#include "support/survey_fixture.h"
#include "texts/choice_texts.h"
#include "widgets/forms.h"
#include "window_calls.h"
#include "window_script.h"

namespace kz {
namespace {

using widgets::Forms;

// Compared by exact text wherever an edit must first ask before the samples are changed, so the
// editor's wording and this constant must match.
const QString AskSampleChange = QStringLiteral(
    "この操作をするとサンプルデータを修正しなくてはいけません。修正には時間がかかります。操作を続けますか？");

// The editor shown (not modally, so the test can drive it) on three
// questions of four choices each, choice texts "QqCc".
class QuestionEditorTest : public test::WindowTest, public test::ProgramSurvey {
protected:
    // ChoiceCount 4 counts choice 0, the 無回答 row, plus choices 1 to 3. Only those three get texts,
    // which is why the loop starts at 1. Question texts hold one segment per question box, each
    // ended by "\r", so "Q0\r\r\r" is box 0 filled and boxes 1 and 2 empty.
    void SetUp() override
    {
        for (int q = 0; q < 3; ++q) {
            AddQuestion(1, 4);
            survey.Questions[q].Text = QStringLiteral("Q%1\r\r\r").arg(q);
            for (int c = 1; c < 4; ++c)
                survey.Choices(q, c).Text = QStringLiteral("Q%1C%2").arg(q).arg(c);
        }
        // Rebuilt after the texts and counts are set. Tests that change ChoiceCount or
        // QuestionCount call it again before open().
        BuildLayout();
    }
    frmQuestion& open()
    {
        // Opening also unloads the windows that show the structure, which windowCalls records
        // (checked in TheOnlyQuestionIsNotDeleted).
        auto& editor = Forms::instance<frmQuestion>();
        // show() rather than a modal run, so control comes back to the test and it can click the
        // editor's buttons directly.
        editor.show();
        return editor;
    }
    // Rows map straight to indices. Question row q is question q, and the row after the last
    // question is the end row 以上↑. Choice row c is choice c, row 0 is 無回答, and one end row follows
    // the last choice.
    static void choose(frmQuestion& editor, int q, int c)
    {
        editor.lstQno->setCurrentRow(q);
        editor.lstCno->setCurrentRow(c);
    }
    QStringList messages() const
    {
        // Keeps only the texts, in the order shown, so expectations compare lists of strings.
        // Icons are read from script.messages() directly.
        QStringList texts;
        for (const auto& message : script.messages())
            texts << message.text;
        return texts;
    }

    // The finish: its question answered OK and, when answers are to be
    // checked, the correction options too.
    void finish(frmQuestion& editor, bool withOptions)
    {
        // Queued before the click because cmdDo raises its question, and frmCollect with it,
        // during the click itself. frmCollect is only scripted when the samples are marked, since
        // otherwise it is not shown.
        script.onMessage(vbOK);
        if (withOptions)
            script.on("frmCollect").click("cmdOK");
        editor.cmdDo->click();
    }

    // Members are constructed in this order and destroyed in reverse, so programState is the last
    // to go.
    test::ProgramStateGuard programState;
    ShellUi shellUi;
    test::WindowScript script;
    // Its asked list holds the names of the window calls the editor made, in order.
    test::WindowCalls windowCalls;
};

// The file dialog answers a given path.
class ChosenFileUi : public ShellUi {
public:
    // Ignores the title, filter and flag. Whatever chosen holds when the editor opens its file
    // dialog is the path it gets, so tests set chosen before ticking the code box.
    QString fileDialog(const QString&, const QString&, bool) override { return chosen; }
    QString chosen;
};

// The limit editor hands back a given condition and keeps what it was shown.
class LimitEditorStandIn : public test::WindowCalls {
public:
    // Keeps a copy of the condition and mode it was handed, then overwrites the condition with
    // result. A test sets result before the click and reads shown and modes afterwards.
    void editLimit(Condition& cond, LimitEditMode mode) override
    {
        shown.push_back(cond);
        modes.push_back(mode);
        cond = result;
    }

    // Value-initialised, so items a test does not fill stay empty. Tests set only item 1.
    Condition result{};
    std::vector<Condition> shown;
    std::vector<LimitEditMode> modes;
};

TEST_F(QuestionEditorTest, QuantityComesWithFreeTextExcludesTheCodeAndOrdersItsBounds)
{
    // Shifts bind tighter than |, so this sets both the free-text and the coded bit.
    survey.Choices(1, 2).Attr |= 1 << AttrEssay | 1 << AttrCoded;
    survey.Choices(1, 2).CodeFile = QStringLiteral("codes.txt");
    frmQuestion& editor = open();
    choose(editor, 1, 2);
    // Although the answer is No, the later expectations show the coded bit gone once the quantity
    // box is ticked.
    script.onMessage(vbNo);  // "コ－ドを消しますか？": the code box is cleared first
    // The two bounds are entered high first. The editor still stores the smaller as Low, so 10
    // then 5 gives Low 5 and High 10.
    script.on("frmInput").setText("txtInput", "10").click("cmdOK");
    script.on("frmInput").setText("txtInput", "5").click("cmdOK");
    editor.chkStatus[AttrQuantity]->click();
    EXPECT_TRUE(script.finished());
    const ChoiceRec& choice = survey.Choices(1, 2);
    // The coded bit is gone, the free-text bit stays, and the quantity bit is added.
    EXPECT_EQ(choice.Attr, 1 << AttrEssay | 1 << AttrQuantity);
    EXPECT_EQ(choice.Low, 5);
    EXPECT_EQ(choice.High, 10);
    EXPECT_FALSE(editor.chkStatus[AttrCoded]->isChecked());
    // The row of "無回答" shows no text and no free text.
    choose(editor, 1, 0);
    EXPECT_TRUE(editor.ChoiceText->text().isEmpty());
    EXPECT_FALSE(editor.chkStatus[AttrEssay]->isChecked());
    choose(editor, 1, 2);

    // Unticking the free text takes the quantity with it.
    editor.chkStatus[AttrEssay]->click();
    EXPECT_EQ(choice.Attr, 0);
    EXPECT_FALSE(editor.chkStatus[AttrQuantity]->isChecked());
    // Only the code question appears. With no samples, ticking and unticking never raise
    // AskSampleChange.
    EXPECT_EQ(messages(), QStringList{QStringLiteral("コ－ドを消しますか？")}) << "no samples: nothing to confirm";
}

TEST_F(QuestionEditorTest, ASecondOtherChoiceDeclinedKeepsBothAndAcceptedMovesTheMark)
{
    frmQuestion& editor = open();
    // Choice 1 already carries the other-choice mark, so ticking a second choice in the same
    // question raises the question naming (1)Q0C1.
    survey.Choices(0, 1).Attr |= 1 << AttrOther;
    choose(editor, 0, 2);
    // Declined: the new mark is still set, so choice 1 and choice 2 both carry it.
    script.onMessage(vbNo);
    editor.chkStatus[AttrOther]->click();
    EXPECT_NE(survey.Choices(0, 1).Attr & 1 << AttrOther, 0);
    EXPECT_NE(survey.Choices(0, 2).Attr & 1 << AttrOther, 0);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("その他選択肢は通常１つの質問につき１つです。今まで(1)Q0C1"
                                                     "がその他選択肢でしたが、交替しますか")});

    choose(editor, 0, 3);
    // Accepted: the mark leaves choice 1 for choice 3. Choice 2 keeps the mark it got when the
    // first question was declined.
    script.onMessage(vbYes);
    editor.chkStatus[AttrOther]->click();
    EXPECT_EQ(survey.Choices(0, 1).Attr & 1 << AttrOther, 0);
    EXPECT_NE(survey.Choices(0, 3).Attr & 1 << AttrOther, 0);
}

TEST_F(QuestionEditorTest, ASymbolSetTooSmallForTheChoicesFallsBackToNumbers)
{
    // 27 counts the 無回答 row, so 26 real choices. Style 3 cannot label that many, so it falls back
    // to style 0 and its radio button.
    survey.Questions[2].ChoiceCount = 27;
    BuildLayout();
    frmQuestion& editor = open();
    editor.lstQno->setCurrentRow(2);
    editor.optChr[3]->click();
    EXPECT_EQ(survey.Questions[2].CodeStyle, 0);
    EXPECT_TRUE(editor.optChr[0]->isChecked());
    editor.optChr[1]->click();
    EXPECT_EQ(survey.Questions[2].CodeStyle, 1);

    // An inserted choice keeps the set while the choices still fit it.
    for (const Integer count : {35, 36}) {
        SCOPED_TRACE(count);
        // Unloaded so that open() shows the editor again on the rebuilt layout for this count.
        Forms::unload(*Forms::loaded<frmQuestion>());
        survey.Questions[2].ChoiceCount = count;
        survey.Questions[2].CodeStyle = 1;
        BuildLayout();
        frmQuestion& again = open();
        choose(again, 2, 1);
        again.InsertChoice->click();
        ASSERT_EQ(survey.Questions[2].ChoiceCount, count + 1);
        EXPECT_EQ(survey.Questions[2].CodeStyle, count < 36 ? 1 : 0);
        EXPECT_TRUE(again.optChr[count < 36 ? 1 : 0]->isChecked());
    }
}

TEST_F(QuestionEditorTest, The257thQuestionIsRefused)
{
    // At MaxQuestions one more insert is refused with a warning, and the count stays unchanged.
    survey.QuestionCount = MaxQuestions;
    BuildLayout();
    frmQuestion& editor = open();
    script.onMessage(vbOK);
    editor.InsertQuestion->click();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("これ以上質問は作れません")});
    EXPECT_EQ(script.messages()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(survey.QuestionCount, MaxQuestions);
}

TEST_F(QuestionEditorTest, TheOnlyQuestionIsNotDeleted)
{
    survey.QuestionCount = 1;
    BuildLayout();
    frmQuestion& editor = open();
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("質問と選択肢の設定"));
    EXPECT_EQ(windowCalls.asked, QStringList({"unloadEntryWindow", "unloadTotal", "unloadQuestionList"}))
        << "the windows that show the structure go";
    // Deleting the only question does nothing and asks nothing.
    editor.DeleteQuestion->click();
    EXPECT_EQ(survey.QuestionCount, 1);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(QuestionEditorTest, InsertingWithSamplesAsksOnceAndNotesTheUnansweredQuestion)
{
    AddSample(1);
    frmQuestion& editor = open();
    editor.lstQno->setCurrentRow(1);
    // The first OK answers AskSampleChange. "2" is then entered in frmInput, and the second OK
    // answers the note about the unanswered new question.
    script.onMessage(vbOK);
    script.on("frmInput").setText("txtInput", "2").click("cmdOK");
    script.onMessage(vbOK);
    editor.InsertQuestion->click();
    // Inserted at the current row 1. The new question has ChoiceCount 3, the 2 entered plus 無回答,
    // and the default text 質問2. Old question 1 moves to index 2.
    EXPECT_EQ(survey.QuestionCount, 4);
    EXPECT_EQ(survey.Questions[1].ChoiceCount, 3);
    EXPECT_EQ(survey.Questions[1].Text, QStringLiteral("質問2\r\r\r"));
    EXPECT_EQ(survey.Questions[2].Text, QStringLiteral("Q1\r\r\r"));
    ASSERT_EQ(messages().size(), 2);
    EXPECT_EQ(messages()[0], AskSampleChange);
    EXPECT_TRUE(messages()[1].contains("『(0)無回答』"));
    EXPECT_FALSE(editor.lblChanged->isHidden());

    // The next edit needing a conversion asks nothing more.
    choose(editor, 0, 1);
    // One OK only, to the delete confirmation: the samples are already marked, so AskSampleChange
    // is not raised a second time.
    script.onMessage(vbOK);
    editor.DeleteChoice->click();
    EXPECT_EQ(survey.Questions[0].ChoiceCount, 3);
    EXPECT_EQ(messages().size(), 3);
    EXPECT_EQ(messages()[2], QStringLiteral("本当に削除して構いませんか？"));
}

TEST_F(QuestionEditorTest, CancelBringsBackTheStructureAtOpening)
{
    const auto questions = survey.Questions;
    frmQuestion& editor = open();
    choose(editor, 2, 1);
    script.onMessage(vbOK);
    editor.DeleteQuestion->click();
    editor.lstQno->setCurrentRow(0);
    // setText alone stores nothing. The editor writes the box to the model on editingFinished,
    // hence the emit.
    editor.QuesText[0]->setText(QStringLiteral("改名"));
    emit editor.QuesText[0]->editingFinished();
    choose(editor, 1, 1);
    editor.InsertChoice->click();
    choose(editor, 0, 2);
    editor.chkStatus[AttrExclusive]->click();
    ASSERT_EQ(survey.QuestionCount, 2);
    ASSERT_EQ(survey.Questions[0].Text, QStringLiteral("改名\r\r\r"));

    // Answers the Cancel confirmation. Cancel then restores the questions, texts, choice counts
    // and attributes as they were at opening.
    script.onMessage(vbOK);
    editor.cmdCancel->click();
    EXPECT_TRUE(editor.isHidden());
    EXPECT_EQ(survey.QuestionCount, 3);
    for (int q = 0; q < 3; ++q) {
        EXPECT_EQ(survey.Questions[q].Text, questions[q].Text);
        EXPECT_EQ(survey.Questions[q].ChoiceCount, 4);
        for (int c = 1; c < 4; ++c) {
            EXPECT_EQ(survey.Choices(q, c).Text, QStringLiteral("Q%1C%2").arg(q).arg(c));
            EXPECT_EQ(survey.Choices(q, c).Attr, 0);
        }
    }
}

TEST_F(QuestionEditorTest, FinishCarriesTheAnswersToTheirMovedQuestion)
{
    AddSample(1);
    // Question 0 of the sample holds one answer, code 2, and no texts.
    WriteQuestionAnswers(workspace, 0, 1, 1, {2}, {});
    frmQuestion& editor = open();
    editor.lstQno->setCurrentRow(0);
    script.onMessage(vbOK);
    // Three choices for a question inserted at row 0, so old question 0 moves to index 2 and its
    // answer must follow it there.
    script.on("frmInput").setText("txtInput", "3").click("cmdOK");
    script.onMessage(vbOK);
    editor.InsertQuestion->click();
    finish(editor, true);
    EXPECT_TRUE(editor.finished());
    EXPECT_TRUE(editor.isHidden());
    Integer count = 0;
    QVector<Integer> codes;
    QVector<QString> texts;
    ReadQuestionAnswers(workspace, 0, 2, count, codes, texts);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(codes[0], 2);
    ReadQuestionAnswers(workspace, 0, 0, count, codes, texts);
    // QVector::value returns 0 past the end, so this passes whether the new question has no code
    // or code 0.
    EXPECT_EQ(codes.value(0), 0) << "the new question reads unanswered";
}

// Each edit that changes what the stored answers mean marks the samples
// (要回答チェック shown, the correction options asked at the finish), and the
// finish then carries the sample over: answers renumbered, checked by the
// choices' attributes, the answers allowed and the questions' conditions. An
// edit of the numbering also puts every question on a line of its own.
TEST_F(QuestionEditorTest, EveryEditThatChangesTheAnswersMarksTheSamplesForTheFinish)
{
    using Answers = std::vector<std::vector<Integer>>;  // by question
    // The one text that can survive a case. Each case's textKept says whether it must still be
    // found after the finish.
    const QString freeText = QStringLiteral("記");
    // Question 0's first answer carries the free text when its choice takes one.
    const auto answer = [&](const Answers& answers) {
        // Only question 0's first answer gets the free text. The texts vector needs one slot per
        // code, so the other slots stay empty.
        for (size_t q = 0; q < answers.size(); ++q) {
            const QVector<Integer> codes(answers[q].begin(), answers[q].end());
            QVector<QString> texts(codes.size());
            texts[0] = q == 0 ? freeText : QString();
            WriteQuestionAnswers(workspace, 0, static_cast<Integer>(q), static_cast<Integer>(codes.size()), codes,
                                 texts);
        }
    };
    QStringList textsRead;
    // Reads every question of the converted sample and keeps only the first count codes of each.
    // The non-empty texts are collected into textsRead.
    const auto answered = [&] {
        Answers answers;
        textsRead.clear();
        for (Integer q = 0; q < survey.QuestionCount; ++q) {
            Integer count = 0;
            QVector<Integer> codes;
            QVector<QString> texts;
            ReadQuestionAnswers(workspace, 0, q, count, codes, texts);
            // Assumes the reader returns at least count codes.
            answers.emplace_back(codes.begin(), codes.begin() + count);
            for (const QString& text : texts)
                if (!text.isEmpty())
                    textsRead << text;
        }
        return answers;
    };
    const auto essayOnQ0C2 = [this] { survey.Choices(0, 2).Attr |= 1 << AttrEssay; };
    // Question 2 chosen, the sample question answered, then `press`.
    const auto onQuestion2 = [this](const std::function<void(frmQuestion&)>& press) {
        return [this, press](frmQuestion& editor) {
            editor.lstQno->setCurrentRow(2);
            script.onMessage(vbOK);
            press(editor);
        };
    };
    LimitEditorStandIn limitEditor;
    // The condition handed back when question 2's limit label is clicked in "condition given".
    // Item 1 names choice 1 of question 0.
    limitEditor.result[1] = LimitItem{3, MakeQC(0, 1)};
    const struct {
        const char* name;
        std::function<void()> prepare;  // before the sample is answered
        Answers before;
        std::function<void(frmQuestion&)> edit;  // its boxes scripted
        Answers after;
        bool numbering;
        bool textKept = false;  // question 0's text, where its choice takes one
    } cases[] = {
        {"insert a choice",
         essayOnQ0C2,
         {{2}, {1}, {3}},
         [this](frmQuestion& editor) {
             choose(editor, 0, 1);
             script.onMessage(vbOK);
             editor.InsertChoice->click();
         },
         {{3}, {1}, {3}},
         true,
         true},
        {"free text unticked",
         essayOnQ0C2,
         {{2}, {1}, {3}},
         [this](frmQuestion& editor) {
             choose(editor, 0, 2);
             script.onMessage(vbOK);
             editor.chkStatus[AttrEssay]->click();
         },
         {{2}, {1}, {3}},
         false,
         false},
        {"delete a choice",
         [] {},
         {{3}, {1}, {3}},
         [this](frmQuestion& editor) {
             choose(editor, 0, 1);
             script.onMessage(vbOK);
             script.onMessage(vbOK);
             editor.DeleteChoice->click();
             EXPECT_EQ(editor.lstCno->count(), 4) << "無回答, two choices, the end";
             EXPECT_EQ(editor.lstCno->item(1)->text(), QStringLiteral("(1)Q0C2"));
         },
         {{2}, {1}, {3}},
         true},
        {"copy a question",
         [this] { survey.Questions[2].CodeStyle = 1; },
         {{2}, {1}, {3}},
         [this](frmQuestion& editor) {
             editor.lstQno->setCurrentRow(0);
             script.onMessage(vbOK);
             script.on("frmInput").setText("txtInput", "").click("cmdOK");
             script.on("frmQBox").select("lstQno(0)", 2).click("cmdOK");
             script.onMessage(vbOK);  // the new question unanswered
             editor.InsertQuestion->click();
             EXPECT_EQ(survey.Questions[0].Text, QStringLiteral("Q2\r\r\r"));
             EXPECT_EQ(survey.Choices(0, 3).Text, QStringLiteral("Q2C3"));
             EXPECT_EQ(survey.Questions[0].CodeStyle, 1);
             EXPECT_TRUE(editor.optChr[1]->isChecked());
             EXPECT_EQ(editor.lstQno->currentRow(), 0);
         },
         {{0}, {2}, {1}, {3}},
         true},
        {"delete a question",
         [] {},
         {{2}, {1}, {3}},
         [this](frmQuestion& editor) {
             editor.lstQno->setCurrentRow(0);
             script.onMessage(vbOK);
             script.onMessage(vbOK);
             editor.DeleteQuestion->click();
             EXPECT_EQ(editor.lstQno->count(), 3) << "two questions, the end";
             EXPECT_EQ(editor.QuesText[0]->text(), QStringLiteral("Q1")) << "the next question shown";
         },
         {{1}, {3}},
         true},
        {"bulk entry",
         [] {},
         {{2}, {1}, {3}},
         [this](frmQuestion& editor) {
             choose(editor, 0, 1);
             script.onMessage(vbOK);
             script.on("frmAutoQ").inspect([](QWidget& w) {
                 auto& form = static_cast<frmAutoQ&>(w);
                 form.txtData->setPlainText(QStringLiteral("甲"));
                 form.cmdDo->click();
             });
             script.onMessage(vbOK);  // the insert asks again: opening the dialog marked nothing
             script.onMessage(vbOK);  // "終了しました"
             editor.cmdAuto->click();
         },
         {{3}, {1}, {3}},
         true},
        {"exclusive ticked",
         [this] { survey.Questions[1].MaxAnswers = 3; },
         {{2}, {1, 2}, {3}},
         [this](frmQuestion& editor) {
             choose(editor, 1, 2);
             script.onMessage(vbOK);
             editor.chkStatus[AttrExclusive]->click();
         },
         {{2}, {2}, {3}},
         false},
        {"answers allowed lowered",
         [this] { survey.Questions[1].MaxAnswers = 3; },
         {{2}, {3, 1, 2}, {3}},
         [this](frmQuestion& editor) {
             editor.lstQno->setCurrentRow(1);
             script.onMessage(vbOK);
             script.on("frmQAnum")
                 .inspect([](QWidget& w) {
                     EXPECT_EQ(static_cast<frmQAnum&>(w).lblQAnum->text(), QStringLiteral("3"));
                     static_cast<frmQAnum&>(w).UpDown1->setValue(1);
                 })
                 .click("cmdClose");
             // frmQAnum shows the current limit 3, is set to 1 and closed. The label then reads
             // 1つまで and the form is unloaded.
             editor.cmdQAnum->click();
             EXPECT_EQ(editor.lblAnum->text(), QStringLiteral("1つまで"));
             EXPECT_EQ(Forms::loaded<frmQAnum>(), nullptr);
         },
         {{2}, {3}, {3}},
         false},
        // The check answers an unanswered parent of an answered question.
        {"condition given",
         [] {},
         {{0}, {1}, {3}},
         onQuestion2([](frmQuestion& editor) { QTest::mouseClick(editor.lblQLimit, Qt::LeftButton); }),
         {{1}, {1}, {3}},
         false},
        {"lowered into a branch",
         [this] {
             survey.QuestionLimit[1][1] = LimitItem{3, MakeQC(0, 1)};
         },
         {{0}, {0}, {3}},
         onQuestion2([](frmQuestion& editor) { editor.cmdDirDown->click(); }),
         {{1}, {0}, {3}},
         false},
        {"raised out of a branch",
         [this] {
             survey.QuestionLimit[1][1] = LimitItem{3, MakeQC(0, 1)};
             survey.QuestionLimit[2][1] = LimitItem{3, MakeQC(1, 1)};
         },
         {{0}, {0}, {3}},
         onQuestion2([](frmQuestion& editor) { editor.cmdDirUp->click(); }),
         {{1}, {0}, {3}},
         false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        test::ProgramStateGuard state;
        // The fixture runs again here, and each case expects the three-question survey. The case's
        // prepare then changes it before the layout is built.
        SetUp();
        test.prepare();
        // Runs on the conditions set by prepare, before BuildLayout and before the editor reads
        // them.
        LimitDepths(survey);
        BuildLayout();
        // The sample's id 7 must still be the only table id after the conversion.
        AddSample(7);
        answer(test.before);
        frmQuestion& editor = open();
        EXPECT_TRUE(editor.lblChanged->isHidden());
        test.edit(editor);
        EXPECT_FALSE(editor.lblChanged->isHidden()) << "要回答チェック";
        // Always with the options, since each edit is expected to have marked the samples.
        finish(editor, true);
        EXPECT_TRUE(script.finished());
        EXPECT_TRUE(script.messages().back().text.contains(QStringLiteral("要回答チェックの時は時間がかかります。")));
        ASSERT_TRUE(editor.finished());
        EXPECT_EQ(answered(), test.after);
        EXPECT_EQ(textsRead, test.textKept ? QStringList{freeText} : QStringList{});
        EXPECT_EQ(TableIDs(), std::vector<Long>{7});
        // Only edits of the numbering put question 1 at the start of its own paragraph. The other
        // edits leave ParagraphStart[1] as it was.
        EXPECT_EQ(survey.ParagraphStart[1] == MakeQC(1, 0), test.numbering) << "a line for each question";
        // Unloaded so that the next case opens a new editor on its own survey.
        Forms::unload(editor);
    }
}

// A conversion stopped part-way leaves the samples as they were and the
// editor open on the edited structure; Cancel then brings the structure at
// opening back.
TEST_F(QuestionEditorTest, AStoppedFinishGoesOnEditingTheEditedStructure)
{
    // Lives for the whole test, so it is in force while cmdDo runs the conversion.
    const LongJobPacing everyStep(0);
    AddSample(1);
    WriteQuestionAnswers(workspace, 0, 0, 1, {3}, {});
    frmQuestion& editor = open();
    choose(editor, 0, 1);
    script.onMessage(vbOK);  // delete
    script.onMessage(vbOK);  // the samples must be converted
    editor.DeleteChoice->click();
    script.onMessage(vbOK);  // "終了します。"
    script.on("frmCollect")
        .inspect([](QWidget&) {
            // Queued while frmCollect is being answered, so it runs only once the event loop turns
            // during the conversion. If the progress form is loaded at that point, its Stop is
            // pressed.
            QTimer::singleShot(0, [] {
                if (auto* progress = Forms::loaded<frmProcessing>())
                    progress->cmdStop->click();
            });
        })
        .click("cmdOK");
    // Answers the stop question. The expectations after it show the conversion abandoned and the
    // editor still open on the edited structure.
    script.onMessage(vbOK);  // "中止しますか？"
    editor.cmdDo->click();
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.messages().back().text, QStringLiteral("中止しますか？"));
    EXPECT_FALSE(editor.finished());
    EXPECT_FALSE(editor.isHidden());
    EXPECT_FALSE(editor.Frame1->isHidden());
    EXPECT_EQ(survey.Questions[0].ChoiceCount, 3) << "the edited structure";
    EXPECT_FALSE(editor.lblChanged->isHidden());

    script.onMessage(vbOK);
    // Cancel after the stopped finish restores ChoiceCount 4, and the sample still reads code 3,
    // never converted.
    editor.cmdCancel->click();
    EXPECT_EQ(survey.Questions[0].ChoiceCount, 4);
    Integer count = 0;
    QVector<Integer> codes;
    QVector<QString> texts;
    ReadQuestionAnswers(workspace, 0, 0, count, codes, texts);
    EXPECT_EQ(codes.value(0), 3) << "the sample as it was";
}

TEST_F(QuestionEditorTest, ARefusedBulkInsertLeavesEveryChoiceAsItWas)
{
    AddSample(1);
    frmQuestion& editor = open();
    choose(editor, 1, 2);
    // Setting the caption starts the bulk insert, which asks the sample question first. Cancel
    // refuses it.
    script.onMessage(vbCancel);
    editor.lblAuto->setCaption(QStringLiteral("new"));
    // Only the one answer was queued, and script.finished() still holds, so the refusal is not
    // asked for again.
    editor.lblAuto->setCaption(QStringLiteral("next"));  // not asked again
    EXPECT_TRUE(script.finished());
    ASSERT_EQ(survey.Questions[1].ChoiceCount, 4);
    for (int c = 1; c < 4; ++c)
        EXPECT_EQ(survey.Choices(1, c).Text, QStringLiteral("Q1C%1").arg(c));
}

TEST_F(QuestionEditorTest, LoweringBesideADeeperQuestionJoinsItsBranchAndRaisingLeavesIt)
{
    // Question 1 hangs under choice 1 of question 0, one level deeper than question 2.
    survey.QuestionLimit[1][1] = LimitItem{3, MakeQC(0, 1)};
    frmQuestion& editor = open();
    editor.lstQno->setCurrentRow(2);
    // Lowering question 2 copies question 1's condition, so question 2 joins the same branch at
    // depth 1.
    editor.cmdDirDown->click();
    EXPECT_EQ(survey.QuestionLimit[2][1].Code, MakeQC(0, 1));
    EXPECT_EQ(survey.QuestionLimit[2][0].KindRank, 1);
    EXPECT_TRUE(editor.lstQno->item(2)->text().startsWith("+--") || editor.lstQno->item(2)->text().startsWith("|"));

    editor.lstQno->setCurrentRow(1);
    // Raising question 1 takes its condition away completely. Both items read KindRank 0, and the
    // label says there is no condition.
    editor.cmdDirUp->click();
    EXPECT_EQ(survey.QuestionLimit[1][1].KindRank, 0);
    EXPECT_EQ(survey.QuestionLimit[1][0].KindRank, 0);
    EXPECT_EQ(editor.lblQLimit->text(), QStringLiteral("限定条件はありません"));
    EXPECT_TRUE(editor.lstQno->item(1)->text().startsWith(QStringLiteral("Q2"))) << "the tree redrawn";

    // Lowered before a deeper question, it joins that one's branch.
    editor.cmdDirDown->click();
    EXPECT_EQ(survey.QuestionLimit[1][1].Code, MakeQC(0, 1));
    EXPECT_EQ(survey.QuestionLimit[1][0].KindRank, 1);
}

TEST_F(QuestionEditorTest, EscIsCancel)
{
    frmQuestion& editor = open();
    choose(editor, 0, 1);
    script.onMessage(vbOK);
    editor.DeleteChoice->click();
    ASSERT_EQ(survey.Questions[0].ChoiceCount, 3);
    // Esc raises the same question as Cancel. Cancel keeps the editor open on the edited
    // structure, and OK hides it and restores ChoiceCount 4 without finishing.
    script.onMessage(vbCancel);
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_FALSE(editor.isHidden()) << "editing goes on";
    EXPECT_EQ(survey.Questions[0].ChoiceCount, 3);
    script.onMessage(vbOK);
    QTest::keyClick(&editor, Qt::Key_Escape);
    EXPECT_TRUE(editor.isHidden());
    EXPECT_FALSE(editor.finished());
    EXPECT_EQ(survey.Questions[0].ChoiceCount, 4);
}

TEST_F(QuestionEditorTest, TheFinishIsConfirmedAndSaysWhatItWillDo)
{
    const QString checkNote = QStringLiteral("要回答チェックの時は時間がかかります。");
    const QString limitsNote = QStringLiteral("既成限定条件はすべて空になります。");
    const struct {
        const char* name;
        bool samplesChanged;
        bool storedLimit;
        int answer;      // to the finish's question
        bool optionsOk;  // to the correction options, when they are asked
        bool finished;
    } cases[] = {
        {"no change, declined", false, false, vbCancel, true, false},
        {"no change, accepted", false, false, vbOK, true, true},
        {"stored limit, accepted", false, true, vbOK, true, true},
        {"samples changed, options cancelled", true, false, vbOK, false, false},
        {"samples changed and a stored limit, accepted", true, true, vbOK, true, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        test::ProgramStateGuard state;
        SetUp();
        AddSample(1);
        if (test.storedLimit)
            survey.LimitTable[3][1] = LimitItem{1, MakeQC(0, 1)};
        const Integer choicesBefore = survey.Questions[0].ChoiceCount;
        frmQuestion& editor = open();
        if (test.samplesChanged) {
            choose(editor, 0, 1);
            script.onMessage(vbOK);  // delete
            script.onMessage(vbOK);  // the samples must be converted
            editor.DeleteChoice->click();
        }
        // Counted before the finish, so exactly one message is expected from it.
        const qsizetype before = script.messages().size();
        script.onMessage(test.answer);
        if (test.answer == vbOK && test.samplesChanged)
            script.on("frmCollect").click(test.optionsOk ? "cmdOK" : "cmdCancel");
        editor.cmdDo->click();
        EXPECT_TRUE(script.finished());
        ASSERT_EQ(script.messages().size(), before + 1);
        const QString question = script.messages().back().text;
        EXPECT_TRUE(question.startsWith(QStringLiteral("終了します。")));
        EXPECT_EQ(question.contains(checkNote), test.samplesChanged);
        EXPECT_EQ(question.contains(limitsNote), test.storedLimit);
        EXPECT_EQ(editor.finished(), test.finished);
        EXPECT_EQ(editor.isHidden(), test.finished);
        EXPECT_EQ(survey.LimitTable[3][1].KindRank != 0, test.storedLimit && !test.finished);
        if (test.samplesChanged && !test.finished) {
            EXPECT_EQ(survey.Questions[0].ChoiceCount, choicesBefore - 1) << "editing goes on";
        }
        Forms::unload(editor);
    }
}

TEST_F(QuestionEditorTest, ACodeTableThatCannotBeReadIsReportedAndNotKept)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A path to a missing file, and a folder path that cannot be read as a file either.
    const QString paths[] = {folder.filePath(QStringLiteral("missing.txt")), folder.path()};
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        ChosenFileUi chooser;
        chooser.chosen = path;
        frmQuestion& editor = open();
        choose(editor, 1, 2);
        const qsizetype before = script.messages().size();
        // The one OK answers the error naming the path.
        script.onMessage(vbOK);
        editor.chkStatus[AttrCoded]->click();
        ASSERT_EQ(script.messages().size(), before + 1);
        EXPECT_EQ(script.messages().back().text, QStringLiteral("コード表ファイルを読めません : ") + path);
        const ChoiceRec& choice = survey.Choices(1, 2);
        // No table is kept, but the coded bit stays set and the free-text bit comes with it.
        EXPECT_TRUE(choice.CodeFile.isEmpty());
        EXPECT_NE(choice.Attr & 1 << AttrCoded, 0) << "the bit stays, without a table";
        EXPECT_NE(choice.Attr & 1 << AttrEssay, 0);
        Forms::unload(editor);
        // Reset so that the next path starts from an untouched choice.
        survey.Choices(1, 2).Attr = 0;
    }
}

// A code table beside the data file is kept by its name, and the texts
// already answered are coded as the user chooses; unticking the code takes
// the codes off them again. While 要回答チェック is shown neither is done.
TEST_F(QuestionEditorTest, ACodeTableCodesTheTextsAnsweredAndUntickingUncodesThem)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString table = folder.filePath(QStringLiteral("codes.txt"));
    QFile file(table);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The table is written in CP932 with CRLF line ends: a line beginning with an apostrophe, then
    // code,word pairs.
    file.write(ToCp932(QStringLiteral("'地名\r\n1,大阪\r\n2,東京\r\n")));
    file.close();
    const struct {
        const char* name;
        bool changedFirst;   // a choice deleted before
        const char* button;  // in the coding question
        QString text;
        QString coded;
        QString uncoded;
    } cases[] = {
        {"by code", false, "cmdFunc1", QStringLiteral("2"), QStringLiteral("2:東京"), QStringLiteral("東京")},
        {"by word", false, "cmdFunc2", QStringLiteral("東京"), QStringLiteral("2:東京"), QStringLiteral("東京")},
        {"not coded", false, "cmdCancel", QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("?")},
        {"samples to be checked", true, nullptr, QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2")},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        test::ProgramStateGuard state;
        SetUp();
        // Puts the data file in the same folder as the table, so the table can be kept by its bare
        // name codes.txt.
        document.CurrentFilePath = folder.filePath(QStringLiteral("survey.kz"));
        survey.Choices(1, 2).Attr |= 1 << AttrEssay;
        BuildLayout();
        AddSample(1);
        WriteQuestionAnswers(workspace, 0, 1, 1, {2}, {test.text});
        const auto text = [this] {
            Integer count = 0;
            QVector<Integer> codes;
            QVector<QString> texts;
            ReadQuestionAnswers(workspace, 0, 1, count, codes, texts);
            return texts.value(0);
        };
        ChosenFileUi chooser;
        chooser.chosen = table;
        frmQuestion& editor = open();
        if (test.changedFirst) {
            choose(editor, 0, 1);
            script.onMessage(vbOK);
            script.onMessage(vbOK);
            editor.DeleteChoice->click();
        }
        choose(editor, 1, 2);
        // The first Yes keeps the table by its name. When the samples are marked, the coding offer
        // is replaced by a refusal, answered with OK.
        script.onMessage(vbYes);  // kept by its name, beside the data file
        if (test.changedFirst)
            script.onMessage(vbOK);
        else
            script.on("frmAsk").click(test.button);
        editor.chkStatus[AttrCoded]->click();
        EXPECT_TRUE(script.finished());
        EXPECT_EQ(survey.Choices(1, 2).CodeFile, QStringLiteral("codes.txt"));
        // By code, "2" becomes "2:東京". By word, "東京" becomes "2:東京". Declining leaves "2", and so
        // does the refusal.
        EXPECT_EQ(text(), test.coded);
        EXPECT_FALSE(editor.Frame1->isHidden());
        EXPECT_EQ(editor.cmdDo->text(), QStringLiteral("終了(&X)"));
        EXPECT_TRUE(editor.cmdCancel->isEnabled());

        // Yes answers コ－ドを消しますか？. When the samples are marked, OK answers the refusal instead.
        script.onMessage(test.changedFirst ? vbOK : vbYes);
        editor.chkStatus[AttrCoded]->click();
        EXPECT_TRUE(script.finished());
        EXPECT_TRUE(survey.Choices(1, 2).CodeFile.isEmpty());
        // Uncoding strips "2:東京" back to "東京". The text that was never coded, "2", reads "?", and
        // with the samples marked the text stays "2".
        EXPECT_EQ(text(), test.uncoded);
        EXPECT_EQ(script.messages().back().text,
                  test.changedFirst
                      ? QStringLiteral("コードを消すのは要回答チェックが表示されていない時だけ出来ます。")
                      : QStringLiteral("コ－ドを消しますか？"));
        if (test.changedFirst) {
            EXPECT_EQ(
                script.messages()[script.messages().size() - 2].text,
                QStringLiteral("既にある記述回答に対する割り付けは要回答チェックが表示されていない時だけ出来ます。"));
        }
        Forms::unload(editor);
    }
}

// The free-text and exclusive boxes change what stored answers mean: declined
// at the sample question, the box goes back and nothing is marked; the other
// boxes ask nothing.
TEST_F(QuestionEditorTest, AnAttributeDeclinedAtTheSampleQuestionGoesBack)
{
    AddSample(1);
    frmQuestion& editor = open();
    choose(editor, 1, 2);
    // The same choice is used for each box. Each Cancel has to leave every box unticked, Attr at 0
    // and nothing marked, or the next box would start from a changed state.
    for (const int box : {AttrEssay, AttrExclusive, AttrQuantity}) {
        SCOPED_TRACE(box);
        script.onMessage(vbCancel);
        editor.chkStatus[box]->click();
        EXPECT_TRUE(script.finished());
        EXPECT_EQ(survey.Choices(1, 2).Attr, 0);
        for (QCheckBox* other : editor.chkStatus)
            EXPECT_FALSE(other->isChecked());
        EXPECT_TRUE(editor.lblChanged->isHidden());
    }
    // Three asks, one per box, the quantity box included.
    EXPECT_EQ(messages(), QStringList(3, AskSampleChange));

    // The other-choice mark asks nothing and changes the row's label to the marked form given by
    // ChoiceLabel.
    editor.chkStatus[AttrOther]->click();
    EXPECT_EQ(editor.lstCno->item(2)->text(), ChoiceLabel(survey, 1, 2, true, true)) << "the row shows the mark";
    EXPECT_NE(editor.lstCno->item(2)->text(), QStringLiteral("(2)Q1C2"));
    // Sets the multiple bit on every choice of the current question only, question 1, and neither
    // asks nor marks.
    editor.cmdAllMulti->click();
    EXPECT_EQ(messages().size(), 3);
    EXPECT_EQ(survey.Choices(1, 2).Attr, 1 << AttrOther | 1 << AttrMultiple);
    for (int q = 0; q < 3; ++q) {
        for (int c = 1; c < 4; ++c)
            EXPECT_EQ((survey.Choices(q, c).Attr & 1 << AttrMultiple) != 0, q == 1) << q << c;
    }
    EXPECT_TRUE(editor.chkStatus[AttrMultiple]->isChecked());
    EXPECT_TRUE(editor.lblChanged->isHidden());
}

TEST_F(QuestionEditorTest, AConditionFromTheLimitEditorBecomesTheQuestionsLimit)
{
    LimitEditorStandIn limitEditor;
    survey.QuestionLimit[2][1] = LimitItem{1, MakeQC(0, 3)};
    AddSample(1);
    frmQuestion& editor = open();
    editor.lstQno->setCurrentRow(2);
    // The condition that comes back names choice 2 of question 1, replacing question 2's condition
    // on choice 3 of question 0.
    limitEditor.result[1] = LimitItem{1, MakeQC(1, 2)};
    // The only message of the test. The label click asks first, then opens the limit editor.
    script.onMessage(vbOK);  // the samples must be checked
    QTest::mouseClick(editor.lblQLimit, Qt::LeftButton);

    ASSERT_EQ(limitEditor.shown.size(), 1u);
    EXPECT_EQ(limitEditor.modes[0], LimitEditMode::WithoutStoredLimits);
    EXPECT_EQ(limitEditor.shown[0][1].Code, MakeQC(0, 3)) << "the editor starts from the question's condition";
    EXPECT_EQ(limitEditor.shown[0][2].KindRank, 0);
    EXPECT_EQ(survey.QuestionLimit[2][1].Code, MakeQC(1, 2));
    EXPECT_EQ(survey.QuestionLimit[2][2].KindRank, 0);
    EXPECT_EQ(survey.QuestionLimit[2][0].KindRank, 1) << "one level below its parent";
    EXPECT_TRUE(editor.lblQLimit->text().contains(QStringLiteral("Q1C2")));
    EXPECT_FALSE(editor.lblChanged->isHidden());
    EXPECT_EQ(script.messages().size(), 1);
}

TEST_F(QuestionEditorTest, TheLimitDescriptionBoxShowsOnlyTheStoredDescription)
{
    survey.QuestionLimit[1][1] = LimitItem{3, MakeQC(0, 1)};
    // Box 2 of question 2 holds a stored description. Question 1 has a condition but an empty box
    // 2.
    survey.Questions[2].Text = QStringLiteral("Q2\r\r男性のみ\r");
    survey.QuestionLimit[2][1] = LimitItem{3, MakeQC(0, 2)};
    frmQuestion& editor = open();
    editor.lstQno->setCurrentRow(1);
    EXPECT_EQ(editor.QuesText[2]->text(), QString()) << "empty stays empty";

    // Leaving any box stores the description as shown: still empty, so the
    // text made from the condition keeps following it.
    editor.QuesText[0]->setText(QStringLiteral("renamed"));
    emit editor.QuesText[0]->editingFinished();
    EXPECT_EQ(survey.Questions[1].Text, QStringLiteral("renamed\r\r\r"));

    editor.lstQno->setCurrentRow(2);
    EXPECT_EQ(editor.QuesText[2]->text(), QStringLiteral("男性のみ"));
}

// The window shown and active, so that keys reach the control with the focus.
frmQuestion& Activate(frmQuestion& editor)
{
    // Keys are sent to the focused control only once the window is active, so this waits for
    // activation and expects it to succeed.
    editor.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
    return editor;
}

// The end row "以上↑" hides the choice part but keeps its room: nothing of
// the question part moves, and it shows nothing of a question.
TEST_F(QuestionEditorTest, TheEndRowHidesTheChoicesButMovesNothing)
{
    frmQuestion& editor = open();
    // A fixed size, so the places measured before and after selecting a row can be compared.
    editor.resize(1100, 640);
    // Set after opening. The label reads it when the row is selected, giving 3つまで.
    survey.Questions[2].MaxAnswers = 3;
    const std::array<QWidget*, 5> questionControls = {editor.InsertQuestion, editor.DeleteQuestion,
                                                      editor.QuesText[0], editor.cmdQAnum, editor.lblQLimit};
    const auto placed = [&] {
        // Lets pending layout events run before the geometry is read.
        test::FlushEvents();
        std::vector<QRect> places;
        for (QWidget* control : questionControls)
            places.push_back(QRect(control->mapTo(&editor, QPoint()), control->size()));
        return places;
    };
    choose(editor, 2, 1);
    const std::vector<QRect> onAQuestion = placed();
    ASSERT_EQ(editor.lblAnum->text(), QStringLiteral("3つまで"));
    ASSERT_EQ(editor.lblQLimit->text(), QStringLiteral("限定条件はありません"));

    // Row 3 is the end row after the three questions. The question controls keep their places, but
    // they are emptied and the choice frame is hidden.
    editor.lstQno->setCurrentRow(3);
    ASSERT_EQ(editor.lstQno->currentItem()->text(), QStringLiteral("以上↑"));
    EXPECT_EQ(placed(), onAQuestion);
    EXPECT_TRUE(editor.frameChoice->isHidden());
    EXPECT_EQ(editor.lblAnum->text(), QString());
    EXPECT_EQ(editor.lblQLimit->text(), QString());
    EXPECT_EQ(editor.QuesText[0]->text(), QString());

    choose(editor, 2, 1);
    EXPECT_EQ(placed(), onAQuestion);
    EXPECT_TRUE(editor.frameChoice->isVisible());
    EXPECT_EQ(editor.lblAnum->text(), QStringLiteral("3つまで"));
}

// The number boxes keep their width whatever they show: a question or choice
// number of three digits neither widens the window nor moves a button.
TEST_F(QuestionEditorTest, ThreeDigitNumbersMoveNothing)
{
    // SetUp already made three questions, so the returned index is 3 and lblQno shows "4".
    const Integer wide = AddQuestion(1, MaxChoices);
    while (survey.QuestionCount < 101)
        AddQuestion(1, 4);
    BuildLayout();
    frmQuestion& editor = open();
    const std::array<QWidget*, 7> controls = {editor.InsertQuestion, editor.DeleteQuestion, editor.cmdQAnum,
                                              editor.InsertChoice,   editor.DeleteChoice,   editor.cmdAuto,
                                              editor.cmdDo};
    const auto placed = [&] {
        test::FlushEvents();
        // The editor's own geometry is included, so widening the window would also fail the
        // comparison.
        std::vector<QRect> places{editor.geometry()};
        for (QWidget* control : controls)
            places.push_back(QRect(control->mapTo(&editor, QPoint()), control->size()));
        return places;
    };
    choose(editor, 0, 1);
    const std::vector<QRect> onOneDigit = placed();

    const struct {
        const char* name;
        int q;
        int c;
        const char* questionNumber;
        const char* choiceNumber;
    } cases[] = {
        {"choice 127", wide, MaxChoices - 1, "4", "127"},
        {"question 101", survey.QuestionCount - 1, 3, "101", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        choose(editor, c.q, c.c);
        ASSERT_EQ(editor.lblQno->text(), QLatin1String(c.questionNumber));
        ASSERT_EQ(editor.lblCno->text(), QLatin1String(c.choiceNumber));
        EXPECT_EQ(placed(), onOneDigit);
    }
}

TEST_F(QuestionEditorTest, EnterInAListGoesOnToTheTextToEdit)
{
    frmQuestion& editor = Activate(open());
    choose(editor, 1, 2);
    editor.lstQno->setFocus();
    // Return in the question list moves focus to the first question box, and the row stays the
    // same.
    QTest::keyClick(editor.lstQno, Qt::Key_Return);
    EXPECT_TRUE(editor.QuesText[0]->hasFocus());
    EXPECT_EQ(editor.lstQno->currentRow(), 1);

    editor.lstCno->setFocus();
    QTest::keyClick(editor.lstCno, Qt::Key_Return);
    EXPECT_TRUE(editor.ChoiceText->hasFocus());
    EXPECT_EQ(editor.lstCno->currentRow(), 2);
    editor.ChoiceText->clear();
    QTest::keyClicks(editor.ChoiceText, QStringLiteral("c"));
    // Return in the choice text stores it into the choice and sends focus back to the choice list.
    QTest::keyClick(editor.ChoiceText, Qt::Key_Return);
    EXPECT_TRUE(editor.lstCno->hasFocus());
    EXPECT_EQ(survey.Choices(1, 2).Text, QStringLiteral("c"));

    // Through the question's boxes, the last one stores them and goes on to
    // the next question.
    editor.QuesText[0]->setFocus();
    // Return in boxes 0 and 1 moves to the next box. Return in box 2 stores all three as
    // "0\r1\r2\r" and selects the next question.
    for (int box = 0; box < 3; ++box) {
        editor.QuesText[box]->clear();
        QTest::keyClicks(editor.QuesText[box], QString::number(box));
        QTest::keyClick(editor.QuesText[box], Qt::Key_Return);
        if (box < 2) {
            EXPECT_TRUE(editor.QuesText[box + 1]->hasFocus()) << box;
        }
    }
    EXPECT_TRUE(editor.lstQno->hasFocus());
    EXPECT_EQ(editor.lstQno->currentRow(), 2);
    EXPECT_EQ(editor.QuesText[0]->text(), QStringLiteral("Q2"));
    EXPECT_EQ(survey.Questions[1].Text, QStringLiteral("0\r1\r2\r"));
}

TEST_F(QuestionEditorTest, CtrlUpAndDownChangeTheQuestionFromAnyControl)
{
    frmQuestion& editor = Activate(open());
    const struct {
        const char* name;
        QWidget* control;
    } cases[] = {
        {"question list", editor.lstQno},   {"choice list", editor.lstCno}, {"question name", editor.QuesText[0]},
        {"choice text", editor.ChoiceText}, {"a button", editor.cmdAuto},   {"a check box", editor.chkStatus[2]},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        choose(editor, 1, 2);
        test.control->setFocus();
        // Ctrl+Down moves from any control. At the last question a second press leaves row 2, and
        // three presses of Ctrl+Up stop at row 0.
        QTest::keyClick(test.control, Qt::Key_Down, Qt::ControlModifier);
        EXPECT_EQ(editor.lstQno->currentRow(), 2);
        EXPECT_EQ(editor.lblQno->text(), QStringLiteral("3"));
        QTest::keyClick(test.control, Qt::Key_Down, Qt::ControlModifier);
        EXPECT_EQ(editor.lstQno->currentRow(), 2) << "the last question stays";
        QTest::keyClick(test.control, Qt::Key_Up, Qt::ControlModifier);
        QTest::keyClick(test.control, Qt::Key_Up, Qt::ControlModifier);
        QTest::keyClick(test.control, Qt::Key_Up, Qt::ControlModifier);
        EXPECT_EQ(editor.lstQno->currentRow(), 0) << "the first question stays";
        EXPECT_EQ(editor.QuesText[0]->text(), QStringLiteral("Q0"));
    }

    // What was typed belongs to the question it was typed for.
    for (QLineEdit* box : {editor.QuesText[1], editor.ChoiceText}) {
        choose(editor, 1, 2);
        box->setFocus();
        box->setText(QStringLiteral("文"));
        // The typed text is stored for question 1 before the move, so question 2's texts stay as
        // they were.
        QTest::keyClick(box, Qt::Key_Down, Qt::ControlModifier);
        EXPECT_EQ(editor.lstQno->currentRow(), 2);
    }
    EXPECT_EQ(survey.Questions[1].Text, QStringLiteral("Q1\r文\r\r"));
    EXPECT_EQ(survey.Choices(1, 2).Text, QStringLiteral("文"));
    EXPECT_EQ(survey.Questions[2].Text, QStringLiteral("Q2\r\r\r"));
    EXPECT_EQ(survey.Choices(2, 1).Text, QStringLiteral("Q2C1"));
}

TEST_F(QuestionEditorTest, BulkEnteredLinesBecomeChoicesBeforeTheCurrentOne)
{
    frmQuestion& editor = open();
    choose(editor, 1, 2);
    script.on("frmAutoQ").inspect([](QWidget& w) {
        auto& form = static_cast<frmAutoQ&>(w);
        // Three lines entered with choice 2 current, so they go in as choices 2 to 4 and old
        // choices 2 and 3 move to 5 and 6.
        form.txtData->setPlainText(QStringLiteral("甲\n乙\n丙"));
        form.cmdDo->click();
    });
    script.onMessage(vbOK);  // "終了しました"
    editor.cmdAuto->click();
    EXPECT_TRUE(script.finished());
    ASSERT_EQ(survey.Questions[1].ChoiceCount, 7);
    const QStringList expected = {"Q1C1", "甲", "乙", "丙", "Q1C2", "Q1C3"};
    for (int c = 1; c < 7; ++c)
        EXPECT_EQ(survey.Choices(1, c).Text, expected[c - 1]) << c;
    // Seven choices plus the end row. The current row is 5, old choice 2 at its new index 2 + 3.
    EXPECT_EQ(editor.lstCno->count(), 8);
    EXPECT_EQ(editor.lstCno->currentRow(), 5) << "the next line would go after the last one entered";
    EXPECT_EQ(survey.Questions[0].ChoiceCount, 4);
}

}  // namespace
}  // namespace kz
