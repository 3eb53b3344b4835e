/*
 * Tests StructureEdit on four questions set up by the fixture, each with numbered texts, after
 * OpenStructureEdit has recorded them. Question inserts and deletes, and choice inserts and
 * deletes, change the survey. They also keep QnoMap and CnoMap pointing from each initial question
 * and choice to where it now stands, or to -1 once removed. Further tests check the Can* limits,
 * the code style that inserts keep, and how condition rows are renumbered. A last test checks that
 * SaveRestoreStructure brings back the opened structure and its answer layout. The renumbering
 * test calls Reset and SetUp again for each case, so every case starts from the same survey.
 */
#include <gtest/gtest.h>

#include <vector>

#include "design/structure_edit.h"
#include "model/question_codes.h"
#include "support/survey_fixture.h"

namespace kz::test {
namespace {

constexpr Integer Required = 3;

// A condition row from a kind rank and the question and choice packed by MakeQC.
LimitItem Row(Integer kindRank, Integer q, Integer c) { return LimitItem{kindRank, MakeQC(q, c)}; }

class StructureEditTest : public SurveyFixture {
protected:
    // The rows of q's condition up to its end, as (KindRank, question, choice).
    std::vector<std::vector<int>> RowsOf(Integer q)
    {
        std::vector<std::vector<int>> rows;
        const Condition& cond = survey.QuestionLimit[static_cast<size_t>(q)];
        // Row 0 is the head and is skipped; the first row with KindRank 0 ends the condition.
        for (size_t k = 1; k < cond.size() && cond[k].KindRank != 0; ++k) {
            Integer p = 0;
            Integer c = 0;
            SplitQC(cond[k].Code, p, c);
            rows.push_back({cond[k].KindRank, p, c});
        }
        return rows;
    }

    void SetUp() override
    {
        // Question 3 has one choice less: the -2 rule looks at the
        // choices of the question whose condition it is.
        for (int q = 0; q < 4; ++q) {
            // ChoiceCount counts choice 0, so Q0 to Q2 have choices 1 to 3 and Q3 has choices 1 to
            // 2; choice 0 keeps no text.
            AddQuestion(1, q < 3 ? 4 : 3);
            survey.Questions[q].Text = QStringLiteral("Q%1").arg(q);
            for (int c = 1; c < survey.Questions[q].ChoiceCount; ++c)
                survey.Choices(q, c).Text = QStringLiteral("Q%1C%2").arg(q).arg(c);
        }
        // The layout is built first so that OpenStructureEdit records a complete structure.
        BuildLayout();
        OpenStructureEdit(survey, edit_);
    }

    StructureEdit edit_;
};

TEST_F(StructureEditTest, MapsFollowEveryInitialQuestionAndChoice)
{
    // Trace: the insert shifts the initial Q0 to Q3 up by one; deleting current Q1 removes the
    // initial Q0, so the initial Q1 to Q3 are back at 1 to 3; in the initial Q2 choice 1 moves to
    // 2; in the initial Q3 choice 2 moves to 1.
    InsertNewQuestion(survey, edit_, 0, 2);
    DeleteQuestionAt(survey, edit_, 1);   // the question that stood first
    InsertChoiceAt(survey, edit_, 2, 1);  // before choice 1 of initial Q2, moved to 2
    DeleteChoiceAt(survey, edit_, 3, 1);  // choice 1 of initial Q3

    EXPECT_EQ(edit_.QnoMap[0], -1);
    EXPECT_EQ(edit_.QnoMap[1], 1);
    EXPECT_EQ(edit_.QnoMap[2], 2);
    EXPECT_EQ(edit_.QnoMap[3], 3);
    // CnoMap takes the choice first, then the initial question; choice 0 never moves.
    EXPECT_EQ(edit_.CnoMap(0, 2), 0);
    EXPECT_EQ(edit_.CnoMap(1, 2), 2);
    EXPECT_EQ(edit_.CnoMap(3, 2), 4);
    EXPECT_EQ(edit_.CnoMap(1, 3), -1);
    EXPECT_EQ(edit_.CnoMap(2, 3), 1);

    EXPECT_EQ(survey.QuestionCount, 4);
    // A new question gets the default text and blank choices.
    EXPECT_EQ(survey.Questions[0].Text, QStringLiteral("質問1\r\r\r"));
    EXPECT_EQ(survey.Questions[1].Text, QStringLiteral("Q1"));
    EXPECT_EQ(survey.Choices(2, 2).Text, QStringLiteral("Q2C1"));
    EXPECT_EQ(survey.Choices(2, 1).Text, QString());
    EXPECT_EQ(survey.Choices(3, 1).Text, QStringLiteral("Q3C2"));
    // The deleted choice leaves Q3 with 2 of its 3.
    EXPECT_EQ(survey.Questions[3].ChoiceCount, 2);
}

// The limits an edit stops at: 256 questions, the last question, 128
// choices ("無回答" included), the last real choice.
TEST_F(StructureEditTest, EditsStopAtTheLimitsOfTheTables)
{
    // Each case overwrites the question count and Q0's choice count in place, then asks all four
    // Can* checks at (q, c).
    const struct {
        const char* name;
        Integer questions, choices;  // of question 0
        Integer q, c;
        bool insertQuestion, deleteQuestion, insertChoice, deleteChoice;
    } cases[] = {
        {"room for all", 4, 4, 0, 1, true, true, true, true},
        {"the row after the last choice appends", 4, 4, 0, 4, true, true, true, false},
        {"past the rows", 4, 4, 0, 5, true, true, false, false},
        {"choice 0 stays", 4, 4, 0, 0, true, true, false, false},
        {"127 choices take one more", 4, 127, 0, 1, true, true, true, true},
        {"128 choices are full", 4, 128, 0, 1, true, true, false, true},
        {"the last real choice stays", 4, 2, 0, 1, true, true, true, false},
        {"the row after the last question", 4, 4, 4, 1, true, false, false, false},
        {"the only question stays", 1, 4, 0, 1, true, false, true, true},
        {"255 questions take one more", 255, 4, 0, 1, true, true, true, true},
        {"256 questions are full", 256, 4, 0, 1, false, true, true, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Nothing is restored between cases, so each case sets both values itself.
        survey.QuestionCount = test.questions;
        survey.Questions[0].ChoiceCount = test.choices;
        EXPECT_EQ(CanInsertQuestion(survey), test.insertQuestion);
        EXPECT_EQ(CanDeleteQuestion(survey, test.q), test.deleteQuestion);
        EXPECT_EQ(CanInsertChoice(survey, test.q, test.c), test.insertChoice);
        EXPECT_EQ(CanDeleteChoice(survey, test.q, test.c), test.deleteChoice);
    }
}

// A new question keeps the symbol set of the question it displaced, a copy
// its source's, and an inserted choice its question's, each while the
// choices fit the set (26 for "0,A-Z").
TEST_F(StructureEditTest, InsertsKeepTheSymbolSetWhileTheChoicesFitIt)
{
    survey.Questions[1].CodeStyle = 3;
    survey.Questions[2].CodeStyle = 1;
    // 26 choices fit style 3, so the new Q1 takes the displaced question's style, and the
    // displaced question moves to 2.
    InsertNewQuestion(survey, edit_, 1, 26);
    EXPECT_EQ(survey.Questions[1].CodeStyle, 3);
    // 27 choices outgrow style 3, so the new Q1 falls back to 0; now Q2 is the question of 26
    // choices, and the initial Q1 and Q2 stand at 3 and 4.
    InsertNewQuestion(survey, edit_, 1, 27);
    EXPECT_EQ(survey.Questions[1].CodeStyle, 0);
    InsertQuestionCopy(survey, edit_, 0, 2);  // the one of 26 choices, moved on to 3 by the insert
    EXPECT_EQ(survey.Questions[0].CodeStyle, 3);
    EXPECT_EQ(survey.Questions[0].ChoiceCount, 26);
    EXPECT_EQ(survey.Questions[0].Text, survey.Questions[3].Text);
    // Choice 26 added to the copy makes 27 choices, so the copy drops to 0, while its source at 3
    // keeps 3.
    InsertChoiceAt(survey, edit_, 0, 26);
    EXPECT_EQ(survey.Questions[0].CodeStyle, 0);
    EXPECT_EQ(survey.Questions[3].CodeStyle, 3);
    // Q5 is now the initial Q2, with style 1; its 5 choices still fit, so the style stays.
    InsertChoiceAt(survey, edit_, 5, 1);
    EXPECT_EQ(survey.Questions[5].Text, QStringLiteral("Q2"));
    EXPECT_EQ(survey.Questions[5].CodeStyle, 1);
    EXPECT_EQ(survey.QuestionCount, 7);
}

// c below 0 means a question edit at q, and the sign of delta means insert or delete. before is
// written into Q3's condition from row 1; after is the expected rows of that condition wherever it
// ends up.
struct RenumberCase {
    const char* name;
    Integer q, c, delta;
    std::vector<LimitItem> before;  // the condition of question 3
    std::vector<std::vector<int>> after;
};

TEST_F(StructureEditTest, ConditionRowsFollowTheEdit)
{
    // When a referenced row goes, a following -1 row, or a -2 row now beyond the choices of the
    // condition's own question (Q3 has 3), takes the removed row's kind; a plain row keeps its
    // own. Example: deleting Q0 choice 3 drops (3,0,3), and the row (-2,1,1) becomes (3,1,1).
    const std::vector<RenumberCase> cases = {
        {"question inserted before", 1, -1, +1, {Row(Required, 0, 1), Row(1, 1, 2)}, {{3, 0, 1}, {1, 2, 2}}},
        {"question deleted before a -1 row takes its kind",
         1,
         -1,
         -1,
         {Row(Required, 1, 1), Row(-1, 2, 3)},
         {{3, 1, 3}}},
        // No choice moves into a deleted question's place: -2 takes the kind too.
        {"question deleted before a -2 row", 1, -1, -1, {Row(Required, 1, 1), Row(-2, 2, 3)}, {{3, 1, 3}}},
        {"question deleted before a plain row", 1, -1, -1, {Row(Required, 1, 1), Row(1, 2, 3)}, {{1, 1, 3}}},
        {"choice inserted",
         0,
         2,
         +1,
         {Row(Required, 0, 1), Row(1, 0, 2), Row(1, 1, 2)},
         {{3, 0, 1}, {1, 0, 3}, {1, 1, 2}}},
        {"choice deleted, later moves down", 0, 1, -1, {Row(Required, 0, 3)}, {{3, 0, 2}}},
        {"choice deleted, its row goes",
         0,
         2,
         -1,
         {Row(Required, 0, 1), Row(1, 0, 2), Row(1, 0, 3)},
         {{3, 0, 1}, {1, 0, 2}}},
        {"-1 after a removed row takes its kind", 0, 1, -1, {Row(Required, 0, 1), Row(-1, 0, 3)}, {{3, 0, 2}}},
        {"-2 keeps the removed row", 0, 1, -1, {Row(Required, 0, 1), Row(-2, 0, 3)}, {{3, 0, 1}, {-2, 0, 2}}},
        {"-2 past the question's choices takes the kind",
         0,
         3,
         -1,
         {Row(Required, 0, 3), Row(-2, 1, 1)},
         {{3, 1, 1}}},
        {"other questions untouched", 2, 1, -1, {Row(Required, 0, 1), Row(4, 1, 1)}, {{3, 0, 1}, {4, 1, 1}}},
    };
    for (const RenumberCase& test : cases) {
        SCOPED_TRACE(test.name);
        Reset();
        SetUp();
        Condition& cond = survey.QuestionLimit[3];
        for (size_t k = 0; k < test.before.size(); ++k)
            cond[k + 1] = test.before[k];
        // Question inserts add a new question of 2 choices.
        if (test.c < 0 && test.delta > 0)
            InsertNewQuestion(survey, edit_, test.q, 2);
        else if (test.c < 0)
            DeleteQuestionAt(survey, edit_, test.q);
        else if (test.delta > 0)
            InsertChoiceAt(survey, edit_, test.q, test.c);
        else
            DeleteChoiceAt(survey, edit_, test.q, test.c);
        // Q3's condition now sits at 2 after a question was deleted before it, at 4 after an
        // insert, and at 3 after a choice edit.
        const Integer owner = test.c < 0 && test.delta < 0 ? 2 : test.c < 0 ? 4 : 3;
        EXPECT_EQ(RowsOf(owner), test.after);
    }
}

TEST_F(StructureEditTest, RestoringSlotZeroBringsBackTheStructureAtOpening)
{
    // A condition row and an essay choice are added, then the layout is rebuilt and the edit
    // reopened, so the opened state differs from the fixture's.
    survey.QuestionLimit[2][1] = Row(Required, 1, 2);
    survey.Choices(1, 2).Attr = 1 << AttrEssay;
    BuildLayout();
    OpenStructureEdit(survey, edit_);
    const Survey opened = survey;

    // Structural edits, then direct changes to text, attributes and MaxAnswers, all of which the
    // restore must undo.
    InsertNewQuestion(survey, edit_, 0, 2);
    DeleteQuestionAt(survey, edit_, 2);
    DeleteChoiceAt(survey, edit_, 2, 1);
    survey.Questions[1].Text = QStringLiteral("renamed");
    survey.Choices(3, 1).Attr = 1 << AttrOther;
    survey.Questions[3].MaxAnswers = 8;
    survey.Choices(2, 1).Attr = 1 << AttrEssay;
    // A new layout makes AnoBytes differ, so equal values after the restore prove that the layout
    // came back too.
    ASSERT_TRUE(ComputeAnswerLayout(survey));  // as the finish does before it may be stopped
    ASSERT_NE(survey.AnoBytes, opened.AnoBytes);

    // Afterwards the survey is the opened one, and Backup[1] holds the edited one, as the last two
    // checks show.
    SaveRestoreStructure(survey, edit_, 1, true);

    ASSERT_EQ(survey.QuestionCount, opened.QuestionCount);
    for (int q = 0; q < opened.QuestionCount; ++q) {
        SCOPED_TRACE(q);
        EXPECT_EQ(survey.Questions[q].Text, opened.Questions[q].Text);
        EXPECT_EQ(survey.Questions[q].MaxAnswers, opened.Questions[q].MaxAnswers);
        ASSERT_EQ(survey.Questions[q].ChoiceCount, opened.Questions[q].ChoiceCount);
        for (int c = 0; c < opened.Questions[q].ChoiceCount; ++c) {
            EXPECT_EQ(survey.Choices(q, c).Text, opened.Choices(q, c).Text);
            EXPECT_EQ(survey.Choices(q, c).Attr, opened.Choices(q, c).Attr);
        }
        // Only Q2 had a condition row when the edit opened.
        EXPECT_EQ(RowsOf(static_cast<Integer>(q)).size(), q == 2 ? 1u : 0u);
    }
    // The entry at QuestionCount has only its offsets checked; Slots and BitsPerSlot are compared
    // for the real questions.
    for (int q = 0; q <= opened.QuestionCount; ++q) {
        SCOPED_TRACE(q);
        EXPECT_EQ(survey.AnswerLayout[q].BitOffset, opened.AnswerLayout[q].BitOffset);
        EXPECT_EQ(survey.AnswerLayout[q].EssayOffset, opened.AnswerLayout[q].EssayOffset);
        if (q < opened.QuestionCount) {
            EXPECT_EQ(survey.AnswerLayout[q].Slots, opened.AnswerLayout[q].Slots);
            EXPECT_EQ(survey.AnswerLayout[q].BitsPerSlot, opened.AnswerLayout[q].BitsPerSlot);
        }
    }
    EXPECT_EQ(survey.AnoBytes, opened.AnoBytes);
    EXPECT_EQ(survey.SampleBytes, opened.SampleBytes);
    EXPECT_EQ(survey.AnswerSlotCount, opened.AnswerSlotCount);
    EXPECT_EQ(survey.EssayCount, opened.EssayCount);
    // One question inserted and one deleted leaves 4.
    EXPECT_EQ(edit_.Backup[1].QuestionCount, 4);
    EXPECT_EQ(edit_.Backup[1].Questions[1].Text, QStringLiteral("renamed"));
}

}  // namespace
}  // namespace kz::test
