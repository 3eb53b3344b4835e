/*
 * Tests the design rules as free functions. FittingCodeStyle falls back to numbers when there are
 * too many choices. ChangedChoiceAttr is checked against a table of single clicks and then swept
 * over all 64 attribute values, each of the 6 bits, on and off, for its invariants. Smaller tests
 * cover OrderedBounds, InvalidCodeTableLine and JoinQuestionText. Two fixture tests check that
 * MakeNewQuestion resets a question, and CopyParentLimit copies a condition only through its
 * ending row.
 */
#include <gtest/gtest.h>

#include "design/question_rules.h"
#include "model/question_codes.h"
#include "support/survey_fixture.h"

namespace kz::test {
namespace {

TEST(FittingCodeStyle, FallsBackToNumbersWhenTheChoicesOutgrowTheSet)
{
    // Style 1 holds 36 choices, style 2 holds 46 and style 3 holds 26, and one more falls back to
    // 0; style 0 holds 128, and styles 4 and -1 give 0.
    const struct {
        Integer style, choiceCount, shown;
    } cases[] = {
        {0, 128, 0}, {1, 36, 1}, {1, 37, 0}, {2, 46, 2}, {2, 47, 0}, {3, 26, 3}, {3, 27, 0}, {4, 2, 0}, {-1, 2, 0},
    };
    for (const auto& test : cases)
        EXPECT_EQ(FittingCodeStyle(test.style, test.choiceCount), test.shown)
            << test.style << " " << test.choiceCount;
}

// Every attribute ticked and cleared: what follows, and whether the stored
// answers must be checked again. Then, over every combination of bits, the
// bit asked for takes its state and no bit outside the rules moves.
TEST(ChangedChoiceAttr, GivesTheAttributesThatFollowTheClick)
{
    constexpr Integer E = 1 << AttrEssay, N = 1 << AttrQuantity, X = 1 << AttrExclusive, O = 1 << AttrOther,
                      D = 1 << AttrCoded, M = 1 << AttrMultiple;
    // For example, ticking Quantity on 0 gives E|N and checks the samples because E changed;
    // ticking it on E|D drops the code and gives E|N with no check.
    const struct {
        Integer attr, bit;
        bool on;
        Integer after;
        bool checksSamples;
    } cases[] = {
        {0, AttrEssay, true, E, true},          {E | N, AttrEssay, false, 0, true},
        {E | D | M, AttrEssay, false, M, true}, {0, AttrQuantity, true, E | N, true},
        {E, AttrQuantity, true, E | N, false},  {E | D, AttrQuantity, true, E | N, false},
        {E | N, AttrQuantity, false, E, false}, {0, AttrExclusive, true, X, true},
        {X | O, AttrExclusive, false, O, true}, {0, AttrOther, true, O, false},
        {O | E, AttrOther, false, E, false},    {0, AttrCoded, true, E | D, true},
        {E | N, AttrCoded, true, E | D, false}, {E | D, AttrCoded, false, E, false},
        {E, AttrMultiple, true, E | M, false},  {M | X, AttrMultiple, false, X, false},
    };
    for (const auto& test : cases) {
        const ChoiceAttrChange change = ChangedChoiceAttr(test.attr, test.bit, test.on);
        EXPECT_EQ(change.attr, test.after) << test.attr << " bit " << test.bit << " " << test.on;
        EXPECT_EQ(change.checksSamples, test.checksSamples) << test.attr << " bit " << test.bit << " " << test.on;
    }
    // 64 values cover every combination of the 6 attribute bits.
    for (Integer attr = 0; attr < 64; ++attr) {
        for (Integer bit = 0; bit < 6; ++bit) {
            for (const bool on : {false, true}) {
                const Integer mask = static_cast<Integer>(1 << bit);
                const ChoiceAttrChange change = ChangedChoiceAttr(attr, bit, on);
                const bool freeTextRule = bit == AttrEssay || bit == AttrQuantity || bit == AttrCoded;
                const Integer free = freeTextRule ? Integer(E | N | D) : Integer(0);
                EXPECT_EQ((change.attr & mask) != 0, on) << attr << " " << bit;
                // Apart from the clicked bit, and E, N and D for a free-text click, every bit
                // stays as it was.
                EXPECT_EQ(change.attr & ~(mask | free), attr & ~(mask | free)) << attr << " " << bit;
                // Stored answers are checked again exactly when the Essay or Exclusive bit
                // changes.
                EXPECT_EQ(change.checksSamples, ((attr ^ change.attr) & (E | X)) != 0) << attr << " " << bit;
                if (freeTextRule) {
                    // Quantity and code come only with the free text, and never both.
                    EXPECT_EQ((change.attr & E) != 0, on || (bit != AttrEssay && (attr & E) != 0)) << attr;
                    // Unticking E clears N and D with it.
                    EXPECT_EQ(bit == AttrEssay && !on ? change.attr & (N | D) : 0, 0) << attr;
                    // Ticking N or D never leaves both set.
                    EXPECT_NE(on && bit != AttrEssay ? change.attr & (N | D) : 0, N | D) << attr << " " << bit;
                }
            }
        }
    }
}

TEST(OrderedBounds, PutsTheSmallerFirst)
{
    EXPECT_EQ(OrderedBounds(10, 5), (std::pair<double, double>{5, 10}));
    EXPECT_EQ(OrderedBounds(-1, 3), (std::pair<double, double>{-1, 3}));
    EXPECT_EQ(OrderedBounds(2, 2), (std::pair<double, double>{2, 2}));
}

TEST(InvalidCodeTableLine, RefusesTheFirstLineWithTwoCommas)
{
    // A line starting with an apostrophe passes despite its commas, and so does an empty line.
    EXPECT_EQ(InvalidCodeTableLine({"1,東京", "", "'a,b,c", "2,大阪"}), std::nullopt);
    // Only the first offending line is reported, not the later one.
    EXPECT_EQ(InvalidCodeTableLine({"1,東京", "2,大,阪", "3,x,y,z"}), QStringLiteral("2,大,阪"));
    EXPECT_EQ(InvalidCodeTableLine({}), std::nullopt);
}

TEST(JoinQuestionText, EndsEachPartWithCrAndCutsAt128)
{
    // Each of the three parts gets a CR, even when it is empty.
    EXPECT_EQ(JoinQuestionText("名", "文", ""), QStringLiteral("名\r文\r\r"));
    // 130 characters plus the other parts are cut to 128 in all.
    EXPECT_EQ(JoinQuestionText(QString(130, u'x'), "文", "限").size(), 128);
}

class QuestionRulesTest : public SurveyFixture {};

TEST_F(QuestionRulesTest, MakeNewQuestionClearsChoicesAndConditionAndHandsBackTheStyle)
{
    const Integer q = AddQuestion(3, 6);
    survey.Questions[q].CodeStyle = 2;
    // An old choice and condition row are set so the reset can be seen.
    survey.Choices(q, 1) = ChoiceRec{"old", 1, 2, "codes.txt", 1};
    survey.QuestionLimit[q][1] = LimitItem{3, MakeQC(0, 1)};
    // Returns the question's former CodeStyle, 2, and resets it to 0.
    EXPECT_EQ(MakeNewQuestion(survey, q, 3), 2);
    const QuestionRec& made = survey.Questions[q];
    EXPECT_EQ(made.Text, QStringLiteral("質問1\r\r\r"));
    EXPECT_EQ(made.MaxAnswers, 1);
    EXPECT_EQ(made.ChoiceCount, 3);
    EXPECT_EQ(made.CodeStyle, 0);
    EXPECT_EQ(survey.Choices(q, 0).Text, QStringLiteral("無回答"));
    EXPECT_EQ(survey.Choices(q, 0).Attr, 4);
    EXPECT_TRUE(survey.Choices(q, 1).Text.isEmpty());
    EXPECT_TRUE(survey.Choices(q, 1).CodeFile.isEmpty());
    EXPECT_EQ(survey.Choices(q, 1).Attr, 0);
    EXPECT_EQ(survey.QuestionLimit[q][1].KindRank, 0);
}

TEST_F(QuestionRulesTest, CopyParentLimitCopiesUpToTheEndingRowOnly)
{
    AddQuestion(1, 3);
    AddQuestion(1, 3);
    auto& src = survey.QuestionLimit[0];
    auto& dst = survey.QuestionLimit[1];
    // Row 2, of KindRank 0, ends the condition; row 3 lies past the end.
    src[0] = LimitItem{1, 0};
    src[1] = LimitItem{3, MakeQC(2, 1)};
    src[2] = LimitItem{0, 0};
    src[3] = LimitItem{5, 7};
    // A preset destination row past the end must survive the copy.
    dst[3] = LimitItem{9, 9};
    CopyParentLimit(survey, 0, 1);
    EXPECT_EQ(dst[1].Code, MakeQC(2, 1));
    // The ending row itself is copied.
    EXPECT_EQ(dst[2].KindRank, 0);
    EXPECT_EQ(dst[3].KindRank, 9) << "rows after the end stay";
}

}  // namespace
}  // namespace kz::test
