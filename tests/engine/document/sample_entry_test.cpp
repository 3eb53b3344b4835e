/*
 * Tests the sample-entry operations on a small fixture survey: adding a blank sample, deleting
 * one, dropping an unanswered one, changing a sample's ID and committing typed reply text. Each
 * test checks the sample table that results and whether the document's modified mark is set. Only
 * a change to stored data may set the mark, except that committing a reply sets it even when the
 * text is refused.
 */
#include <gtest/gtest.h>

#include "document/menu_state.h"
#include "document/sample_entry.h"
#include "model/answer_store.h"
#include "model/question_codes.h"
#include "support/scripted_ui.h"
#include "support/survey_fixture.h"

namespace kz::test {
namespace {

// Q0 one answer of 1-3 with free text on choice 0, Q1 two answers of 1-3;
// samples 10, 20 and 30, this computer's range 1 to 25.
class SampleEntryTest : public SurveyFixture {
protected:
    void SetUp() override
    {
        // The free-text choice list names choice 0, so Q0's first choice carries a text beside its
        // answer.
        AddQuestion(1, 4, {0});
        AddQuestion(2, 4);
        // The layout is built once all questions exist and before any sample is added.
        BuildLayout();
        for (Long ID : {10, 20, 30})
            AddSample(ID);
        // One reply line per question.
        survey.ParagraphStart.fill(MakeQC(2, 0));
        // Every entry after the first two names question 2, one past the last question, which ends
        // the list of reply lines.
        survey.ParagraphStart[0] = MakeQC(0, 0);
        survey.ParagraphStart[1] = MakeQC(1, 0);
        settings.IDRangeLow = 1;
        settings.IDRangeHigh = 25;
        // The cursor sits on 20 so that deleting sample 20 shows where it moves next.
        samples.NextIDCursor = 20;
    }

    ScriptedUi ui_;
};

TEST_F(SampleEntryTest, AnAddedSampleTakesItsPlaceAndMarksTheQuestionnaire)
{
    // The table stays sorted by ID, so 15 goes between 10 and 20, at position 1.
    const AddedSample added = AddBlankSample(workspace, 15);
    EXPECT_EQ(added.result, AddedSample::Result::Added);
    EXPECT_EQ(added.Dno, 1);
    EXPECT_EQ(TableIDs(), (std::vector<Long>{10, 15, 20, 30}));
    EXPECT_FALSE(SampleHasAnswer(workspace, 1));
    EXPECT_TRUE(IsModified(document));

    // The mark is cleared so the two refusals below can be seen to leave it clear.
    ClearModified(document);
    EXPECT_EQ(AddBlankSample(workspace, 20).result, AddedSample::Result::IDInUse);
    // Each sample of 32767 bytes: one more would take the table to 2^31.
    survey.SampleBytes = 32767;
    // 65538 × 32767 is 2,147,483,646 bytes; one more sample of 32767 passes 2^31.
    samples.Samples.resize(65'538);
    EXPECT_EQ(AddBlankSample(workspace, 40).result, AddedSample::Result::TableFull);
    EXPECT_EQ(SampleCount(samples), 65'538);
    EXPECT_FALSE(IsModified(document)) << "a refused sample changes nothing";
}

TEST_F(SampleEntryTest, ADeletedSampleGivesItsIDBackToTheRange)
{
    // -1 and 3 both lie outside the three positions 0 to 2.
    for (const Long outside : {-1, 3}) {
        EXPECT_FALSE(DeleteSampleAt(workspace, settings, outside));
        EXPECT_FALSE(IsModified(document));
    }
    // Position 1 holds ID 20, the ID the cursor was on.
    ASSERT_TRUE(DeleteSampleAt(workspace, settings, 1));
    EXPECT_EQ(TableIDs(), (std::vector<Long>{10, 30}));
    EXPECT_EQ(samples.NextIDCursor, 10) << "30 lies outside this computer's range";
    EXPECT_TRUE(IsModified(document));
}

// Only an answer above 0 counts, in any question and slot; a free text
// beside no answer does not.
TEST_F(SampleEntryTest, OnlyAChoiceAboveZeroMakesASampleAnswered)
{
    const struct {
        const char* name;
        QVector<Integer> counts, codes;
        QVector<QString> texts;
        bool answered;
    } cases[] = {
        {"nothing", {1, 1}, {0, 0}, {}, false},
        {"a free text alone", {1, 1}, {0, 0}, {QStringLiteral("memo")}, false},
        {"the first question", {1, 1}, {2, 0}, {}, true},
        {"the last slot of the last question", {1, 2}, {0, 1, 3}, {}, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Counts give the filled slots of each question in turn; codes run through those slots in
        // the same order.
        WriteSampleAnswers(workspace, 2, test.counts, test.codes, test.texts);
        EXPECT_EQ(SampleHasAnswer(workspace, 2), test.answered);
        // The mark is cleared so that it reflects only the drop.
        ClearModified(document);
        EXPECT_EQ(DropUnansweredSample(workspace, settings, 2), !test.answered);
        EXPECT_EQ(SampleCount(samples), test.answered ? 3 : 2);
        EXPECT_EQ(IsModified(document), !test.answered);
        // A dropped sample was ID 30 at position 2; it is added back so the next case again starts
        // from three samples.
        if (!test.answered)
            AddSample(30);
    }
    EXPECT_FALSE(DropUnansweredSample(workspace, settings, 3)) << "past the table";
}

TEST_F(SampleEntryTest, OnlyAMovedIDMarksTheQuestionnaire)
{
    const struct {
        QString typed;
        IDChange change;
    } cases[] = {
        {QStringLiteral("20"), IDChange::Kept},
        {QStringLiteral("26"), IDChange::OutsideRange},
        {QStringLiteral("10"), IDChange::InUse},
        {QStringLiteral("5"), IDChange::Moved},
    };
    // The mark is not cleared between cases, so the one Moved case must come last for the earlier
    // ones to show an unmarked document.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.typed.toStdString());
        // Position 1 holds ID 20: 20 is its own ID, 26 lies past the range 1 to 25, 10 belongs to
        // another sample and 5 is free.
        EXPECT_EQ(ChangeEnteredSampleID(workspace, 1, test.typed, {1, 25}).change, test.change);
        EXPECT_EQ(IsModified(document), test.change == IDChange::Moved);
    }
    // ID 20 became 5 and the table was sorted again.
    EXPECT_EQ(TableIDs(), (std::vector<Long>{5, 10, 30}));
}

// The mark comes before the parse: a refused reply also leaves the
// questionnaire modified, as a typed reply always has.
TEST_F(SampleEntryTest, ACommittedReplyMarksTheQuestionnaireStoredOrNot)
{
    // The accepted reply comes first, storing 2 for Q0 and 1 and 3 for Q1, so the refused reply
    // then has stored answers to leave in place.
    for (const bool refused : {false, true}) {
        ClearModified(document);
        QString reply = refused ? QStringLiteral("1[abc") : QStringLiteral("2\r\n1 3\r\n");
        Integer cursorQ = 0;
        Integer cursorN = 0;
        int caret = -1;
        Integer caretQ = -1;
        QString status;
        CommitReplyText(workspace, 0, reply, cursorQ, cursorN, caret, caretQ, status, nullptr);
        EXPECT_EQ(status, refused ? QStringLiteral("質問名が[]でくくれていません。") : QString());
        EXPECT_TRUE(SampleHasAnswer(workspace, 0)) << "a refused reply leaves the stored answers";
        EXPECT_TRUE(IsModified(document));
    }
}

}  // namespace
}  // namespace kz::test
