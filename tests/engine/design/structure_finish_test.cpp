/*
 * Checks what finishing a structure edit does to the stored samples and the questionnaire. Each
 * test builds questions and samples through the fixture, opens the edit with OpenStructureEdit,
 * applies editor operations that record into the shared StructureEdit, then calls
 * FinishStructureEdit on the workspace and reads answers back through AnswersOf. The cases cover
 * the flags each edit records, repair of removed choices by the check options, entry line starts,
 * the confirmation text, refusal of an oversized record, the beep, stops that leave the saved file
 * untouched, and a seeded random run that follows every answer by its choice text.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <random>
#include <vector>

#include "answers/answer_check.h"
#include "design/question_rules.h"
#include "design/structure_finish.h"
#include "files/data_file_load.h"
#include "files/data_file_save.h"
#include "files/file_header.h"
#include "host/long_job.h"
#include "model/answer_store.h"
#include "model/document.h"
#include "model/limit_depths.h"
#include "model/question_codes.h"
#include "reply/paragraph_table.h"
#include "support/enter_reply.h"
#include "support/scripted_ui.h"
#include "support/survey_fixture.h"
#include "support/text_setup.h"
#include "texts/choice_texts.h"

namespace kz::test {
namespace {

using Answers = std::vector<std::vector<Integer>>;  // per question, the codes in order

// Translates between per-question code lists and the flat counts-and-codes form that
// WriteSampleAnswers and PopSampleAnswers use.
class SampleAnswersFixture : public SurveyFixture {
protected:
    // Flattens the lists: {{1}, {2, 3}, {3}} becomes counts {1, 2, 1} and codes {1, 2, 3, 3}.
    // Texts line up with the flattened codes by position, not by question, and codes beyond the
    // given texts get an empty one.
    void SetAnswers(Long s, const Answers& answers, const std::vector<QString>& texts = {})
    {
        QVector<Integer> counts;
        QVector<Integer> codes;
        for (const auto& list : answers) {
            counts.push_back(static_cast<Integer>(list.size()));
            for (Integer c : list)
                codes.push_back(c);
        }
        QVector<QString> flatTexts(codes.size());
        for (size_t i = 0; i < texts.size(); ++i)
            flatTexts[static_cast<qsizetype>(i)] = texts[i];
        WriteSampleAnswers(workspace, s, counts, codes, flatTexts);
    }

    // Splits the flat codes back by the counts, one list per question in survey.QuestionCount
    // order, so after a finish it reads the sample in the edited structure.
    Answers AnswersOf(Long s)
    {
        QVector<Integer> counts;
        QVector<Integer> codes;
        PopSampleAnswers(workspace, s, counts, codes);
        Answers answers;
        qsizetype k = 0;
        for (int q = 0; q < survey.QuestionCount; ++q) {
            answers.emplace_back(codes.begin() + k, codes.begin() + k + counts[q]);
            k += counts[q];
        }
        return answers;
    }
};

// Builds questions that all have four choices, adds samples with IDs 1, 2 and so on, and opens the
// edit; the helpers forward to the editor operations on the fixture's survey and edit_, so every
// change lands in the same StructureEdit the finish reads.
class StructureFinishTest : public SampleAnswersFixture {
protected:
    // Questions of 4 choices (1, 2, 3 and "無回答"), `maxAnswers` each.
    void build(std::initializer_list<Integer> maxAnswers, Long sampleCount)
    {
        for (Integer m : maxAnswers)
            AddQuestion(m, 4);
        BuildLayout();
        for (Long s = 0; s < sampleCount; ++s)
            AddSample(s + 1);
        // The edit opens last here; tests that change conditions, attributes or check options
        // after build open it again so the edit starts from that changed structure.
        OpenStructureEdit(survey, edit_);
    }

    void deleteChoice(Integer q, Integer c) { DeleteChoiceAt(survey, edit_, q, c); }
    void insertChoice(Integer q, Integer c) { InsertChoiceAt(survey, edit_, q, c); }
    void insertQuestion(Integer q, Integer choiceCount) { InsertNewQuestion(survey, edit_, q, choiceCount); }
    void deleteQuestion(Integer q) { DeleteQuestionAt(survey, edit_, q); }

    // Answers message boxes and progress questions from a script and keeps the boxes shown and the
    // beeps.
    ScriptedUi ui_;
    StructureEdit edit_;
};

// Each edit alone, as the editor makes it, then the finish: the edit says
// whether the samples are converted (and the entry lines reset), and the
// samples' answers stand where the edit put their questions and choices. Q2
// is asked only of those who chose 1 in Q0.
TEST_F(StructureFinishTest, EachEditRecordsWhatTheFinishDoesToTheSamples)
{
    using Edit = std::function<void(Survey&, StructureEdit&)>;
    // changed and numberingChanged are the flags the edit must record before the finish; first and
    // second are the answers samples 0 and 1 must hold after it.
    struct Case {
        const char* name;
        Edit edit;
        bool changed, numberingChanged;
        Answers first, second;  // from {1}, {2, 3}, {3} and {2}, {1, 3}, {0}
    };
    // In "lowered under a given condition" this blanks Q1 for sample 0, which chose 1 in Q0, and
    // keeps {1, 3} for sample 1, which chose 2.
    const Condition onlyTwoInQ0 = MakeCondition(0, {Row(3, 0, 2)});
    // In "choice deleted", removing choice 1 of Q0 shifts sample 1's {2} to {1} and leaves sample
    // 0's {1} as {0}; "answers allowed" cuts {2, 3} to {2} and {1, 3} to {1} without renumbering,
    // so only changed is set.
    const std::vector<Case> cases = {
        {"new question",
         [](Survey& s, StructureEdit& e) { InsertNewQuestion(s, e, 1, 3); },
         true,
         true,
         {{1}, {0}, {2, 3}, {3}},
         {{2}, {0}, {1, 3}, {0}}},
        // The copy's condition names Q0 where Q0 now stands.
        {"copy",
         [](Survey& s, StructureEdit& e) { InsertQuestionCopy(s, e, 0, 2); },
         true,
         true,
         {{0}, {1}, {2, 3}, {3}},
         {{0}, {2}, {1, 3}, {0}}},
        {"question deleted",
         [](Survey& s, StructureEdit& e) { DeleteQuestionAt(s, e, 0); },
         true,
         true,
         {{2, 3}, {3}},
         {{1, 3}, {0}}},
        {"choice inserted",
         [](Survey& s, StructureEdit& e) { InsertChoiceAt(s, e, 1, 2); },
         true,
         true,
         {{1}, {3, 4}, {3}},
         {{2}, {1, 4}, {0}}},
        // Q2's condition loses its row with the choice: Q2 is asked of all.
        {"choice deleted",
         [](Survey& s, StructureEdit& e) { DeleteChoiceAt(s, e, 0, 1); },
         true,
         true,
         {{0}, {2, 3}, {3}},
         {{1}, {1, 3}, {0}}},
        {"answers allowed",
         [](Survey& s, StructureEdit& e) { SetMaxAnswers(s, e, 1, 1); },
         true,
         false,
         {{1}, {2}, {3}},
         {{2}, {1}, {0}}},
        {"condition",
         [&](Survey& s, StructureEdit& e) { SetQuestionCondition(s, e, 2, onlyTwoInQ0); },
         true,
         false,
         {{1}, {2, 3}, {0}},
         {{2}, {1, 3}, {0}}},
        {"raised",
         [](Survey& s, StructureEdit& e) { RaiseQuestion(s, e, 2); },
         true,
         false,
         {{1}, {2, 3}, {3}},
         {{2}, {1, 3}, {0}}},
        {"lowered beside the deeper one after it",
         [](Survey& s, StructureEdit& e) { LowerQuestionBeside(s, e, 1, *LoweringSibling(s, 1)); },
         true,
         false,
         {{1}, {2, 3}, {3}},
         {{2}, {0}, {0}}},
        {"lowered under a given condition",
         [&](Survey& s, StructureEdit& e) { LowerQuestionUnder(s, e, 1, onlyTwoInQ0); },
         true,
         false,
         {{1}, {0}, {3}},
         {{2}, {1, 3}, {0}}},
        {"lowered under no condition keeps its own",
         [](Survey& s, StructureEdit& e) { LowerQuestionUnder(s, e, 2, Condition{}); },
         true,
         false,
         {{1}, {2, 3}, {3}},
         {{2}, {1, 3}, {0}}},
        {"free text",
         [](Survey& s, StructureEdit& e) {
             // Turning on the essay attribute of choice 2 in Q1 counts as a change that converts
             // the samples though no answer moves, while the multiple-selection attribute below
             // records nothing.
             SetChoiceAttributes(s, e, 1, 2, ChangedChoiceAttr(s.Choices(1, 2).Attr, AttrEssay, true).attr);
         },
         true,
         false,
         {{1}, {2, 3}, {3}},
         {{2}, {1, 3}, {0}}},
        {"multiple selection",
         [](Survey& s, StructureEdit& e) {
             SetChoiceAttributes(s, e, 1, 2, ChangedChoiceAttr(s.Choices(1, 2).Attr, AttrMultiple, true).attr);
         },
         false,
         false,
         {{1}, {2, 3}, {3}},
         {{2}, {1, 3}, {0}}},
        {"symbol set",
         [](Survey& s, StructureEdit&) { SetCodeStyle(s, 0, 3); },
         false,
         false,
         {{1}, {2, 3}, {3}},
         {{2}, {1, 3}, {0}}},
    };
    // Each case resets the fixture and builds afresh, so no case sees another's edits.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Reset();
        // Three questions allowing 1, 2 and 1 answers, and two samples.
        build({1, 2, 1}, 2);
        // The condition, check option and depths are set after build, so the edit is opened again
        // to start from them; under CheckLimitToUnanswered a sample outside a question's condition
        // ends with {0} there.
        survey.QuestionLimit[2] = MakeCondition(0, {Row(3, 0, 1)});
        survey.CheckOptions = CheckLimitToUnanswered;
        LimitDepths(survey);
        OpenStructureEdit(survey, edit_);
        SetAnswers(0, {{1}, {2, 3}, {3}});
        SetAnswers(1, {{2}, {1, 3}, {0}});
        survey.ParagraphStart[1] = MakeQC(2, 0);

        test.edit(survey, edit_);
        // The flags are checked before the finish, as the edit recorded them.
        EXPECT_EQ(edit_.changed, test.changed);
        EXPECT_EQ(edit_.numberingChanged, test.numberingChanged);
        ASSERT_EQ(FinishStructureEdit(workspace, edit_), FinishResult::Finished);
        EXPECT_EQ(AnswersOf(0), test.first);
        EXPECT_EQ(AnswersOf(1), test.second);
        EXPECT_EQ(survey.ParagraphStart[1], test.numberingChanged ? MakeQC(1, 0) : MakeQC(2, 0));
    }
}

TEST_F(StructureFinishTest, DeletedChoiceIsRepairedByTheCorrectionOptions)
{
    struct Case {
        const char* name;
        Integer options;
        Answers expected;  // for the answers {3}, {2}, {1, 2, 3}
    };
    // Deleting choice 2 in each question: {3} shifts to {2}; the deleted {2} becomes {0}, or under
    // CheckMissingToOther the other choice, now at 2; {1, 2, 3} becomes {1, 2} or {1, 2, 2}.
    const std::vector<Case> cases = {
        {"missing choice removed", 0, {{2}, {0}, {1, 2}}},
        // The other choice may be answered twice (its free texts may differ).
        {"missing choice becomes the other choice", CheckMissingToOther, {{2}, {2}, {1, 2, 2}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Reset();
        build({1, 1, 3}, 1);
        // Choice 3 of every question is the other choice; the edit is reopened after these
        // attributes are set.
        for (int q = 0; q < 3; ++q)
            survey.Choices(q, 3).Attr = 1 << AttrOther;
        OpenStructureEdit(survey, edit_);
        SetAnswers(0, {{3}, {2}, {1, 2, 3}});
        // The option is set after the edit opens; the finish applies the option the survey holds
        // when it runs.
        survey.CheckOptions = test.options;
        for (Integer q = 0; q < 3; ++q)
            deleteChoice(q, 2);

        ASSERT_EQ(FinishStructureEdit(workspace, edit_), FinishResult::Finished);
        EXPECT_EQ(AnswersOf(0), test.expected);
    }
}

// What the change does not touch survives it: each sample's ID and place,
// the answers and free texts of a question that only moved (its texts to
// its new essay slots), and the flags, all met once the stored limits are
// emptied.
TEST_F(StructureFinishTest, AnswersFollowTheirQuestionsAndChoices)
{
    // Four questions allowing 1, 2, 1 and 2 answers, and three samples.
    build({1, 2, 1, 2}, 3);
    survey.Choices(0, 3).Attr = 1 << AttrEssay;
    survey.Choices(3, 2).Attr = 1 << AttrEssay;
    // The layout is built again and the edit reopened after choice 3 of Q0 and choice 2 of Q3
    // become essay choices, before any answer or text is written to them.
    BuildLayout();
    OpenStructureEdit(survey, edit_);
    for (Long s = 0; s < 3; ++s)
        samples.Samples.setId(s, 10 * s + 7);
    // The fifth code of samples 0 and 1 is an answer of 2 to Q3, the essay choice, so "zero" sits
    // in Q3's first answer slot and "one" in its second; sample 2's text goes with its Q0 answer
    // 3.
    SetAnswers(0, {{1}, {2, 3}, {3}, {2, 1}}, {{}, {}, {}, {}, QStringLiteral("zero")});
    SetAnswers(1, {{2}, {1}, {1}, {1, 2}}, {{}, {}, {}, {}, QStringLiteral("one")});
    SetAnswers(2, {{3}, {0}, {2}, {0}}, {QStringLiteral("gone with Q0")});
    for (Long s = 0; s < 3; ++s)
        samples.Samples.setFlags(s, 5);
    // After these four edits the old Q1 to Q3 stand at 1 to 3 again behind a new Q0: sample 0's
    // {2, 3} in Q1 shifts to {3, 4}, its {3} in Q2 to {2}, and sample 2's {2} in Q2 is deleted to
    // {0}.
    insertQuestion(0, 3);
    deleteQuestion(1);   // the question that stood first
    insertChoice(1, 1);  // before choice 1 of the question moved by the insert
    deleteChoice(2, 2);

    ASSERT_EQ(FinishStructureEdit(workspace, edit_), FinishResult::Finished);
    // The IDs 10 * s + 7 keep their places.
    EXPECT_EQ(TableIDs(), (std::vector<Long>{7, 17, 27}));
    EXPECT_EQ(AnswersOf(0), (Answers{{0}, {3, 4}, {2}, {2, 1}}));
    EXPECT_EQ(AnswersOf(1), (Answers{{0}, {2}, {1}, {1, 2}}));
    EXPECT_EQ(AnswersOf(2), (Answers{{0}, {0}, {0}, {0}}));
    EXPECT_EQ(TextsOf(0), (SlotTexts{{0, QStringLiteral("zero")}}));
    EXPECT_EQ(TextsOf(1), (SlotTexts{{1, QStringLiteral("one")}}));
    EXPECT_EQ(TextsOf(2), SlotTexts{});
    // Flags set to 5 come out as -1.
    for (Long s = 0; s < 3; ++s)
        EXPECT_EQ(samples.Samples.flags(s), -1);
}

TEST_F(StructureFinishTest, LoweredMaxAnswersKeepsTheFirstValidAnswers)
{
    build({3, 3}, 1);
    SetAnswers(0, {{1, 2, 3}, {2, 3, 1}});
    // Q0 is only cut, {1, 2, 3} to {1}. In Q1, deleting choice 2 turns {2, 3, 1} into {2, 1}, the
    // old 3 renumbered to 2, and the cut to one answer keeps that 2.
    survey.Questions[0].MaxAnswers = 1;
    survey.Questions[1].MaxAnswers = 1;
    // With no options the deleted answer is dropped, not turned into another choice.
    survey.CheckOptions = 0;
    deleteChoice(1, 2);  // Q2's first answer goes; its second is kept, not lost to the cut
    ASSERT_EQ(FinishStructureEdit(workspace, edit_), FinishResult::Finished);
    EXPECT_EQ(AnswersOf(0), (Answers{{1}, {2}}));
}

TEST_F(StructureFinishTest, FinishEmptiesStoredLimitsAndSetsEveryFlag)
{
    // The stored limit is emptied and every flag set to -1 whether or not the edit recorded a
    // change; edit_.changed is set by hand for each value.
    for (bool changed : {false, true}) {
        SCOPED_TRACE(changed);
        Reset();
        build({1}, 3);
        survey.LimitTable[0][1] = LimitItem{3, MakeQC(0, 1)};
        for (Long s = 0; s < 3; ++s)
            SetAnswers(s, {{static_cast<Integer>(s + 1)}});
        edit_.changed = changed;
        ASSERT_EQ(FinishStructureEdit(workspace, edit_), FinishResult::Finished);
        for (const Condition& limit : survey.LimitTable)
            for (const LimitItem& item : limit)
                EXPECT_EQ(item.KindRank, 0);
        for (Long s = 0; s < 3; ++s)
            EXPECT_EQ(samples.Samples.flags(s), -1);
    }
}

TEST_F(StructureFinishTest, EntryLinesResetAfterANumberingChangeAndStayWithinSlotsOtherwise)
{
    build({3, 3}, 0);
    survey.ParagraphStart[1] = MakeQC(0, 2);
    survey.ParagraphStart[2] = MakeQC(1, 1);
    survey.ParagraphExeDLL[1] = -1;
    survey.Questions[0].MaxAnswers = 2;
    survey.Questions[1].MaxAnswers = 1;
    edit_.changed = true;
    ASSERT_EQ(FinishStructureEdit(workspace, edit_), FinishResult::Finished);
    EXPECT_EQ(survey.ParagraphStart[1], MakeQC(0, 1));
    EXPECT_EQ(survey.ParagraphStart[2], MakeQC(1, 0));
    EXPECT_EQ(survey.ParagraphExeDLL[1], -1);

    OpenStructureEdit(survey, edit_);
    insertQuestion(1, 2);
    ASSERT_EQ(FinishStructureEdit(workspace, edit_), FinishResult::Finished);
    EXPECT_EQ(survey.ParagraphStart[0], 0);
    for (int i = 1; i <= 254; ++i)
        EXPECT_EQ(survey.ParagraphStart[static_cast<size_t>(i)], MakeQC(static_cast<Integer>(i), 0));
    EXPECT_EQ(survey.ParagraphStart[255], survey.ParagraphStart[254]);
    EXPECT_EQ(survey.ParagraphExeDLL[1], 0);
}

// The lines after a renumbering finish take every question of any size:
// the last question is answered through the parse, and its answers and the
// lines come back from the saved file.
TEST_F(StructureFinishTest, TheLastQuestionIsAnsweredAfterAFinishAtEverySize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Sizes around 255 entry lines: 254 and 255 questions get one line each, and 256 puts two
    // questions on the last line, as the line count check shows.
    for (int questions : {254, 255, 256}) {
        SCOPED_TRACE(questions);
        Reset();
        // Every question allows one answer except the last, which allows two, so its reply "13"
        // gives two answers.
        std::vector<Integer> maxAnswers(static_cast<size_t>(questions - 1), 1);
        maxAnswers.push_back(2);
        for (Integer m : maxAnswers)
            AddQuestion(m, 4);
        BuildLayout();
        AddSample(1);
        OpenStructureEdit(survey, edit_);
        // Deleting and reinserting a choice in Q1 leaves the same structure but records a
        // numbering change, so the finish resets the lines.
        deleteChoice(1, 2);
        insertChoice(1, 2);
        ASSERT_EQ(FinishStructureEdit(workspace, edit_), FinishResult::Finished);

        // Answers 1, 2, 3, 1, ... and 1 and 3 to the last question, a line
        // break where the plan starts a line, as the delimited import writes.
        QString reply;
        int line = 0;
        for (Integer q = 0; q < questions; ++q) {
            if (q > 0 && LineStartsAt(survey, line, q, 0)) {
                reply += QStringLiteral("\r\n");
                ++line;
            }
            // For example question 5 gets "3", since 5 % 3 + 1 = 3.
            reply += q + 1 < questions ? QString::number(q % 3 + 1) : QStringLiteral("13");
        }
        EXPECT_EQ(line + 1, std::min(questions, 255)) << "lines of the reply";
        // The reply becomes the second sample, read back below as index 1; an empty message means
        // it was accepted.
        ASSERT_EQ(EnterReply(workspace, 2, reply), QString());

        const QString path = dir.filePath(QStringLiteral("last.kz"));
        ASSERT_TRUE(SaveDataFile(workspace, settings, path));
        // Lines are kept before Reset clears the survey, to compare with the loaded file.
        const auto lines = survey.ParagraphStart;
        Reset();
        QString file = path;
        ASSERT_EQ(LoadDataFile(workspace, settings, file, OpenQuestionnaire), 1);
        EXPECT_EQ(survey.ParagraphStart, lines);
        const Answers answers = AnswersOf(1);
        ASSERT_EQ(answers.size(), static_cast<size_t>(questions));
        // With 256 questions the next-to-last, Q254, expects 254 % 3 + 1 = 3.
        EXPECT_EQ(answers[static_cast<size_t>(questions - 2)],
                  std::vector<Integer>{Integer((questions - 2) % 3 + 1)});
        EXPECT_EQ(answers.back(), (std::vector<Integer>{1, 3}));
    }
}

// The question before a finish warns of a long check of the samples and
// of stored limits in use, which the finish empties.
TEST_F(StructureFinishTest, FinishQuestionNamesTheCheckAndTheStoredLimitsItEmpties)
{
    // The confirmation is the finish sentence, then the slow-check warning when samples are
    // checked, then the emptied-limits warning when stored limit 15 holds a row.
    const QString finish = QStringLiteral("終了します。");
    const QString slow = QStringLiteral("要回答チェックの時は時間がかかります。");
    const QString emptied = QStringLiteral("既成限定条件はすべて空になります。");
    struct Case {
        bool checksSamples;
        bool limitInUse;
        QString text;
    };
    const Case cases[] = {
        {false, false, finish},
        {true, false, finish + slow},
        {false, true, finish + emptied},
        {true, true, finish + slow + emptied},
    };
    // One survey serves all cases; each case overwrites stored limit 15.
    for (const Case& c : cases) {
        survey.LimitTable[15] = c.limitInUse ? MakeCondition(0, {Row(3, 0, 1)}) : Condition{};
        EXPECT_EQ(FinishConfirmation(survey, c.checksSamples), c.text);
    }
    // A condition with only its head and no rows counts as unused.
    survey.LimitTable[15] = MakeCondition(4, {});
    EXPECT_EQ(FinishConfirmation(survey, false), finish) << "a head alone is no limit in use";
}

// A structure whose sample would not fit is refused, saying what is too
// large: the answers' bits, or the record with its free-text slots.
TEST_F(StructureFinishTest, TooLargeARecordIsRefusedBeforeAnythingChanges)
{
    const struct {
        const char* name;
        Integer choiceCount;
        bool freeText;
        QString message;
    } cases[] = {
        {"33,600 answer bits", MaxChoices, false,
         QStringLiteral("この構成では１サンプルの回答が32767ビットを超えるため終了できません。"
                        "質問、選択肢または回答可能数を減らしてください。")},
        {"16,563 answer bits, 8,280 free-text slots", 2, true,
         QStringLiteral(
             "この構成では１サンプルの記述回答の欄が8280個になり、記録が32767バイトを超えるため終了できません。"
             "記述付き選択肢のある質問またはその回答可能数を減らしてください。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // One question and two samples; sample 1's answer gives the comparison with the copy
        // something to catch.
        build({1}, 2);
        SetAnswers(1, {{2}});
        const SampleStore before = samples.Samples;
        const int questions = c.freeText ? 70 : 40;
        // Questions are inserted after Q0 and their MaxAnswers raised to 120 directly, growing the
        // record until the finish refuses it.
        for (int q = 1; q < questions; ++q) {
            insertQuestion(static_cast<Integer>(q), c.choiceCount);
            survey.Questions[q].MaxAnswers = 120;
            if (c.freeText)
                survey.Choices(q, 1).Attr = 1 << AttrEssay;
        }
        ui_.expectBox(vbOK);
        // A refusal shows one box, leaves the samples equal to the copy taken before the edits,
        // keeps the edited questions in place, and does not beep, unlike a stop.
        EXPECT_EQ(FinishStructureEdit(workspace, edit_), FinishResult::TooLarge);
        EXPECT_EQ(ui_.boxes().back().prompt, c.message);
        EXPECT_EQ(samples.Samples, before);
        EXPECT_EQ(survey.QuestionCount, questions);  // the editor stays open on the edited structure
        EXPECT_EQ(ui_.beeps(), 0);
    }
}

TEST_F(StructureFinishTest, TheFinishBeepsAtItsEndAlsoAfterAStop)
{
    // The pacing lives for the whole test; the one scripted false progress answer stops the first
    // finish.
    LongJobPacing everyStep(0);
    build({1, 1}, 2);
    deleteChoice(0, 1);
    ui_.scriptProgress(false);
    ASSERT_EQ(FinishStructureEdit(workspace, edit_), FinishResult::Stopped);
    EXPECT_EQ(ui_.beeps(), 1);

    SaveRestoreStructure(survey, edit_, 0, true);  // editing goes on with the edited structure
    ASSERT_EQ(FinishStructureEdit(workspace, edit_), FinishResult::Finished);
    EXPECT_EQ(ui_.beeps(), 2);
}

// A stop anywhere in the conversion leaves the saved file byte for byte as
// before, the structure at opening active.
TEST_F(StructureFinishTest, StopLeavesTheQuestionnaireAndSamplesIntact)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // EXPECT rather than ASSERT, since gtest's ASSERT cannot be used in a lambda that returns a
    // value.
    const auto save = [&](const QString& name) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(SaveDataFile(workspace, settings, path));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    // The finish is stopped after 0, 30 or 59 progress answers that let it go on, over 60 samples.
    for (int stopAt : {0, 30, 59}) {
        SCOPED_TRACE(stopAt);
        Reset();
        LongJobPacing everyStep(0);
        build({2, 1, 1}, 60);
        // An essay choice, a stored limit, a line start and per-sample texts put all of these into
        // the saved bytes the stop must preserve.
        survey.Choices(0, 1).Attr = 1 << AttrEssay;
        survey.LimitTable[2][1] = LimitItem{3, MakeQC(1, 1)};
        survey.ParagraphStart[1] = MakeQC(1, 0);
        BuildLayout();
        OpenStructureEdit(survey, edit_);
        for (Long s = 0; s < 60; ++s)
            SetAnswers(s, {{1, static_cast<Integer>(s % 3 + 1)}, {static_cast<Integer>(s % 4)}, {3}},
                       {QStringLiteral("text %1").arg(s)});
        const QByteArray before = save(QStringLiteral("before.kz"));

        insertQuestion(0, 3);
        deleteChoice(2, 1);
        survey.Questions[1].MaxAnswers = 1;
        for (int i = 0; i < stopAt; ++i)
            ui_.scriptProgress(true);
        ui_.scriptProgress(false);
        ASSERT_EQ(FinishStructureEdit(workspace, edit_), FinishResult::Stopped);
        // The question count is that of the structure at opening, before the inserted question.
        EXPECT_EQ(survey.QuestionCount, 3);
        EXPECT_EQ(save(QStringLiteral("after.kz")), before);
    }
}

// Random inserts, copies and deletes of questions and choices and changes of
// MaxAnswers: every surviving answer still names the same choice text in the
// same question, and conditions name the same questions and choices.
class ConversionProperty : public StructureFinishTest {
protected:
    // A fixed seed, so every run draws the same questionnaires and edits.
    std::mt19937 random_{20261209};
    int nextText_ = 0;

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    // Every question and choice gets a distinct text, so an answer can be followed by text after
    // renumbering.
    QString uniqueText() { return QStringLiteral("T%1").arg(nextText_++); }

    void buildRandom()
    {
        // Eight questions of 3 to 9 choices allowing 1 to 3 answers; the last choice of each is
        // the other choice.
        for (int q = 0; q < 8; ++q) {
            const Integer n = static_cast<Integer>(pick(3, 9));
            AddQuestion(static_cast<Integer>(pick(1, 3)), n);
            survey.Questions[q].Text = uniqueText();
            for (int c = 1; c < n; ++c)
                survey.Choices(q, c).Text = uniqueText();
            survey.Choices(q, n - 1).Attr = 1 << AttrOther;
            if (q >= 4) {  // conditions on earlier questions, drawn in one order with any compiler
                const auto question = static_cast<Integer>(pick(0, 3));
                const auto choice = static_cast<Integer>(pick(1, 2));
                survey.QuestionLimit[static_cast<size_t>(q)][1] = LimitItem{3, MakeQC(question, choice)};
            }
        }
        BuildLayout();
        for (Long s = 0; s < 40; ++s) {
            AddSample(s + 1);
            Answers answers;
            for (int q = 0; q < survey.QuestionCount; ++q) {
                std::vector<Integer> list;
                // Choices are taken in ascending order, each at even odds, until the list reaches
                // want, then shuffled; an empty list is stored as {0}.
                const int want = pick(0, survey.Questions[q].MaxAnswers);
                for (int c = 1; c < survey.Questions[q].ChoiceCount && static_cast<int>(list.size()) < want; ++c)
                    if (pick(0, 1) == 1)
                        list.push_back(static_cast<Integer>(c));
                std::shuffle(list.begin(), list.end(), random_);
                answers.push_back(list.empty() ? std::vector<Integer>{0} : list);
            }
            SetAnswers(s, answers);
        }
    }

    void randomEdit()
    {
        // q and choices are drawn before the edit, and each case keeps within the editor's limits
        // itself.
        const Integer q = static_cast<Integer>(pick(0, survey.QuestionCount - 1));
        const Integer choices = survey.Questions[q].ChoiceCount;
        switch (pick(0, 5)) {
        case 0:
            // The new question's choices get texts so none can match an older choice.
            insertQuestion(q, static_cast<Integer>(pick(2, 5)));
            for (int c = 1; c < survey.Questions[q].ChoiceCount; ++c)
                survey.Choices(q, c).Text = uniqueText();
            break;
        case 1:
            InsertQuestionCopy(survey, edit_, q, static_cast<Integer>(pick(0, survey.QuestionCount - 1)));
            // Another question, which no condition names: a condition on the
            // original loses its row when the original is deleted.
            survey.Questions[q].Text = uniqueText();
            break;
        case 2:
            // The last remaining question is never deleted.
            if (survey.QuestionCount > 1)
                deleteQuestion(q);
            break;
        case 3:
            if (choices < MaxChoices) {
                // c runs up to choices, so a new choice can also go after the last one.
                const Integer c = static_cast<Integer>(pick(1, choices));
                insertChoice(q, c);
                survey.Choices(q, c).Text = uniqueText();
            }
            break;
        case 4:
            // Choices 1 to choices - 1 can be deleted, only while more than two remain.
            if (choices > 2)
                deleteChoice(q, static_cast<Integer>(pick(1, choices - 1)));
            break;
        default:
            // MaxAnswers is set directly rather than through SetMaxAnswers, so the edit is marked
            // changed by hand.
            survey.Questions[q].MaxAnswers = static_cast<Integer>(pick(1, 3));
            edit_.changed = true;
        }
    }

    // Per question text, the choice texts a condition names.
    using Named = std::vector<std::pair<QString, QString>>;
    // Reads rows from index 1 up to the first with KindRank 0, entry 0 being no row; each row's
    // code splits into question and choice, named by their texts.
    static Named ConditionNames(const Survey& s, const Condition& cond)
    {
        Named names;
        for (size_t k = 1; k < cond.size() && cond[k].KindRank != 0; ++k) {
            Integer p = 0;
            Integer c = 0;
            SplitQC(cond[k].Code, p, c);
            names.emplace_back(s.Questions[p].Text, s.Choices(p, c).Text);
        }
        return names;
    }
};

TEST_F(ConversionProperty, EverySurvivingAnswerKeepsItsChoiceText)
{
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        Reset();
        buildRandom();
        OpenStructureEdit(survey, edit_);
        // Odd rounds add CheckMissingToOther.
        survey.CheckOptions = static_cast<Integer>(CheckLimitToUnanswered | (round % 2 ? CheckMissingToOther : 0));
        const Survey before = survey;
        std::vector<Answers> answersBefore;
        for (Long s = 0; s < SampleCount(samples); ++s)
            answersBefore.push_back(AnswersOf(s));

        for (int i = 0; i < 10; ++i)
            randomEdit();
        ASSERT_EQ(FinishStructureEdit(workspace, edit_), FinishResult::Finished);

        for (int k = 0; k < before.QuestionCount; ++k) {
            // QnoMap gives old question k's new index, negative when it was deleted.
            const Integer q = edit_.QnoMap[static_cast<size_t>(k)];
            if (q < 0)
                continue;
            const Condition& limitBefore = before.QuestionLimit[static_cast<size_t>(k)];
            Named expectedNames;
            // A row is expected to remain, in its order, only while a question and choice with its
            // texts still stand together.
            for (const auto& [question, choice] : ConditionNames(before, limitBefore)) {
                bool survives = false;
                for (int p = 0; p < survey.QuestionCount; ++p)
                    for (int c = 0; c < survey.Questions[p].ChoiceCount; ++c)
                        survives |= survey.Questions[p].Text == question && survey.Choices(p, c).Text == choice;
                if (survives)
                    expectedNames.emplace_back(question, choice);
            }
            EXPECT_EQ(ConditionNames(survey, survey.QuestionLimit[static_cast<size_t>(q)]), expectedNames);
            if (limitBefore[1].KindRank != 0)
                continue;  // its answers also answer to its limit

            const Integer other = FindOtherChoice(survey, q);
            for (Long s = 0; s < SampleCount(samples); ++s) {
                std::vector<QString> expected;
                // Each old choice maps through CnoMap(c, k); a deleted one becomes the other
                // choice only under CheckMissingToOther. The cut to MaxAnswers comes before
                // duplicates go, and the other choice may repeat: two deleted answers give it
                // twice.
                for (Integer c : answersBefore[static_cast<size_t>(s)][static_cast<size_t>(k)]) {
                    const Integer now = edit_.CnoMap(c, k);
                    if (now >= 0)
                        expected.push_back(survey.Choices(q, now).Text);
                    else if (survey.CheckOptions & CheckMissingToOther && other >= 0)
                        expected.push_back(survey.Choices(q, other).Text);
                }
                if (expected.size() > static_cast<size_t>(survey.Questions[q].MaxAnswers))
                    expected.resize(static_cast<size_t>(survey.Questions[q].MaxAnswers));
                // Duplicates go, except of the other choice (its texts may differ).
                std::vector<QString> unique;
                for (const QString& text : expected)
                    if (std::find(unique.begin(), unique.end(), text) == unique.end()
                        || (other >= 0 && text == survey.Choices(q, other).Text))
                        unique.push_back(text);
                // A sample left with nothing reads as choice 0, whose text here is 無回答.
                if (unique.empty())
                    unique.push_back(QStringLiteral("無回答"));
                std::vector<QString> actual;
                const Answers now = AnswersOf(s);
                for (Integer c : now[static_cast<size_t>(q)])
                    actual.push_back(survey.Choices(q, c).Text);
                EXPECT_EQ(actual, unique) << "sample " << s << " question " << q;
            }
        }
    }
}

}  // namespace
}  // namespace kz::test
