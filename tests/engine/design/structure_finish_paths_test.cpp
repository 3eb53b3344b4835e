// The finish's two paths give the same result: random questionnaires with
// samples entered through the answer checks, random edits as the editor
// makes them, and every sample, free text, flag and the saved data file
// compared byte for byte between the finish that moves kept questions as
// bits and the one that takes every question apart. A stop at a random
// sample leaves everything as it was.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <random>
#include <vector>

#include "answers/answer_check.h"
#include "answers/question_limit_check.h"
#include "design/question_rules.h"
#include "design/structure_finish.h"
#include "files/data_file_save.h"
#include "host/long_job.h"
#include "host/program_folder.h"
#include "model/answer_store.h"
#include "model/limit_depths.h"
#include "model/question_codes.h"
#include "model/zuntab_binding.h"
#include "support/scripted_ui.h"
#include "support/survey_fixture.h"

namespace kz::test {
namespace {

class StructureFinishPaths : public SurveyFixture {
protected:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    Integer pickQuestion() { return static_cast<Integer>(pick(0, survey.QuestionCount - 1)); }

    // Up to 4 answers of up to 9 choices, attribute bits at random, and
    // conditions on earlier questions.
    void buildQuestionnaire()
    {
        for (int q = pick(2, 9); q > 0; --q) {
            // Drawn in one order with any compiler.
            const auto choices = static_cast<Integer>(pick(2, 10));
            const Integer n = AddQuestion(static_cast<Integer>(pick(1, 4)), choices);
            for (int c = 1; c < survey.Questions[n].ChoiceCount; ++c)
                survey.Choices(n, c).Attr = static_cast<Integer>(pick(0, 7) == 0 ? pick(0, 63) : 0);
            if (n > 0 && pick(0, 2) == 0)
                survey.QuestionLimit[static_cast<size_t>(n)] = randomCondition(n);
        }
        survey.CheckOptions = static_cast<Integer>(pick(0, 15));
        LimitDepths(survey);
        BuildLayout();
    }

    Condition randomCondition(Integer before)
    {
        Condition cond{};
        for (int k = 1; k <= pick(1, 3); ++k) {
            const auto q = static_cast<Integer>(pick(0, before - 1));
            const auto c = static_cast<Integer>(pick(0, survey.Questions[q].ChoiceCount - 1));
            cond[static_cast<size_t>(k)] = LimitItem{static_cast<Integer>(k == 1 ? 3 : pick(1, 4)), MakeQC(q, c)};
        }
        return cond;
    }

    // A sample as the entry stores it: answers at random, checked and
    // repaired, then the questions' conditions. Entered twice, the second
    // time shorter, it keeps what a shortened list leaves behind.
    void enterSample(Long s)
    {
        for (int time = 0; time < 2; ++time) {
            QVector<Integer> counts;
            QVector<Integer> codes;
            QVector<QString> texts;
            for (int q = 0; q < survey.QuestionCount; ++q) {
                const int n = pick(0, time == 0 ? survey.Questions[q].MaxAnswers : 1);
                counts.push_back(static_cast<Integer>(n));
                for (int i = 0; i < n; ++i) {
                    codes.push_back(static_cast<Integer>(pick(0, survey.Questions[q].ChoiceCount - 1)));
                    texts.push_back(pick(0, 2) == 0 ? QStringLiteral("t%1").arg(pick(0, 99)) : QString());
                }
            }
            CheckSampleAnswers(survey, s, counts, codes, texts, false, nullptr);
            WriteSampleAnswers(workspace, s, counts, codes, texts);
            CheckSampleLimits(workspace, s, false, nullptr);
        }
    }

    // One edit as the editor makes it, where the editor allows it.
    void randomEdit()
    {
        const Integer q = pickQuestion();
        const Integer c = static_cast<Integer>(pick(1, survey.Questions[q].ChoiceCount));
        switch (pick(0, 11)) {
        case 0:
            if (CanInsertQuestion(survey))
                InsertNewQuestion(survey, edit_, q, static_cast<Integer>(pick(2, 6)));
            break;
        case 1:
            if (CanInsertQuestion(survey))
                InsertQuestionCopy(survey, edit_, q, pickQuestion());
            break;
        case 2:
            if (CanDeleteQuestion(survey, q))
                DeleteQuestionAt(survey, edit_, q);
            break;
        case 3:
            if (CanInsertChoice(survey, q, c))
                InsertChoiceAt(survey, edit_, q, c);
            break;
        case 4:
            if (CanDeleteChoice(survey, q, c))
                DeleteChoiceAt(survey, edit_, q, c);
            break;
        case 5:
            SetMaxAnswers(survey, edit_, q, static_cast<Integer>(pick(1, 4)));
            break;
        case 6:
        case 7:
            if (c < survey.Questions[q].ChoiceCount) {
                const auto bit = static_cast<Integer>(pick(0, 5));
                const bool on = (survey.Choices(q, c).Attr & (1 << bit)) == 0;
                SetChoiceAttributes(survey, edit_, q, c, ChangedChoiceAttr(survey.Choices(q, c).Attr, bit, on).attr);
            }
            break;
        case 8:
            if (q > 0)
                SetQuestionCondition(survey, edit_, q, randomCondition(q));
            break;
        case 9:
            RaiseQuestion(survey, edit_, q);
            break;
        case 10:
            if (const std::optional<Integer> sibling = LoweringSibling(survey, q))
                LowerQuestionBeside(survey, edit_, q, *sibling);
            break;
        default:
            SetCodeStyle(survey, q, static_cast<Integer>(pick(0, 3)));
        }
        ++edits_;
    }

    QByteArray saved(Workspace& ws, const QString& name)
    {
        const QString path = dir_.filePath(name);
        EXPECT_TRUE(SaveDataFile(ws, settings, path));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    std::mt19937 random_{4101};
    QTemporaryDir dir_;
    ScriptedUi ui_;
    StructureEdit edit_;
    int edits_ = 0;
};

TEST_F(StructureFinishPaths, BothPathsGiveTheSameSamplesAndAStopLeavesThemAsTheyWere)
{
    ASSERT_TRUE(dir_.isValid());
    LongJobPacing everyStep(0);
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE(round);
        Reset();
        buildQuestionnaire();
        for (Long s = 0; s < 24; ++s) {
            AddSample(3 * s + 1);
            enterSample(s);
        }
        OpenStructureEdit(survey, edit_);
        const Workspace before = workspace;
        const QByteArray fileBefore = saved(workspace, QStringLiteral("before.kz"));
        for (int i = pick(1, 12); i > 0; --i)
            randomEdit();
        survey.CheckOptions = static_cast<Integer>(pick(0, 15));

        if (round % 5 == 4) {
            for (int i = pick(0, 23); i > 0; --i)
                ui_.scriptProgress(true);
            ui_.scriptProgress(false);
            ASSERT_EQ(FinishStructureEdit(workspace, edit_), FinishResult::Stopped);
            EXPECT_TRUE(samples.Samples == before.samples.Samples);
            EXPECT_EQ(survey.QuestionCount, before.survey.QuestionCount);
            EXPECT_EQ(survey.AnoBytes, before.survey.AnoBytes);
            survey.CheckOptions = before.survey.CheckOptions;
            EXPECT_EQ(saved(workspace, QStringLiteral("stopped.kz")), fileBefore);
            continue;
        }
        Workspace apart = workspace;
        StructureEdit apartEdit = edit_;
        ASSERT_EQ(FinishStructureEdit(workspace, edit_), FinishResult::Finished);
        ASSERT_EQ(FinishStructureEdit(apart, apartEdit, CarryPath::EveryQuestion), FinishResult::Finished);
        for (Long s = 0; s < SampleCount(samples); ++s) {
            EXPECT_EQ(samples.Samples.id(s), apart.samples.Samples.id(s)) << s;
            EXPECT_EQ(samples.Samples.flags(s), apart.samples.Samples.flags(s)) << s;
            EXPECT_TRUE(std::equal(samples.Samples.answers(s),
                                   samples.Samples.answers(s) + samples.Samples.answerWords(),
                                   apart.samples.Samples.answers(s)))
                << "answers of sample " << s;
            EXPECT_TRUE(samples.Samples.texts(s) == apart.samples.Samples.texts(s)) << "texts of sample " << s;
        }
        EXPECT_TRUE(samples.Samples == apart.samples.Samples);
        EXPECT_EQ(saved(workspace, QStringLiteral("kept.kz")), saved(apart, QStringLiteral("apart.kz")));
    }
    EXPECT_GE(edits_, 1000);
}

// Answers the checks never saw (a file written elsewhere): a kept question
// whose free texts send it through the checks comes out as the general path
// writes it, its list shorter by the duplicates the checks removed.
TEST_F(StructureFinishPaths, AKeptQuestionTheChecksShortenIsWrittenWhole)
{
    AddQuestion(4, 4, {2});
    AddQuestion(1, 4);
    BuildLayout();
    AddSample(1);
    const QString x = QStringLiteral("x");
    WriteSampleAnswers(workspace, 0, {4, 1}, {2, 2, 2, 1, 3}, {x, x, x, {}, {}});
    OpenStructureEdit(survey, edit_);
    DeleteChoiceAt(survey, edit_, 1, 1);
    Workspace apart = workspace;
    StructureEdit apartEdit = edit_;
    ASSERT_EQ(FinishStructureEdit(workspace, edit_), FinishResult::Finished);
    ASSERT_EQ(FinishStructureEdit(apart, apartEdit, CarryPath::EveryQuestion), FinishResult::Finished);
    EXPECT_TRUE(samples.Samples == apart.samples.Samples);
    QVector<Integer> counts;
    QVector<Integer> codes;
    PopSampleAnswers(workspace, 0, counts, codes);
    EXPECT_EQ(counts.mid(0, 2), (QVector<Integer>{2, 1}));
    EXPECT_EQ(codes.mid(0, 3), (QVector<Integer>{2, 1, 2}));
    EXPECT_EQ(TextsOf(0), (SlotTexts{{0, x}}));
}

// A library without the carry, as an older build: the missing routine is
// reported once and every question takes the general path.
TEST_F(StructureFinishPaths, WithoutTheLibrarysCarryEveryQuestionIsTakenApart)
{
    buildQuestionnaire();
    for (Long s = 0; s < 1500; ++s) {
        AddSample(s + 1);
        enterSample(s);
    }
    OpenStructureEdit(survey, edit_);
    InsertNewQuestion(survey, edit_, 0, 3);
    Workspace apart = workspace;
    StructureEdit apartEdit = edit_;
    ASSERT_EQ(FinishStructureEdit(apart, apartEdit, CarryPath::EveryQuestion), FinishResult::Finished);

    zuntab::BindLibraryForTest(QFile::encodeName(AppDir() + QStringLiteral("libkz_zuntab_without_carry.so")));
    ui_.expectBox(vbOK);
    ASSERT_EQ(FinishStructureEdit(workspace, edit_), FinishResult::Finished);
    zuntab::BindLibraryForTest({});
    ASSERT_EQ(ui_.boxes().size(), 1u);
    EXPECT_TRUE(ui_.boxes()[0].prompt.contains(QStringLiteral("maAno_carry_rangeC")));
    EXPECT_TRUE(samples.Samples == apart.samples.Samples);
}

}  // namespace
}  // namespace kz::test
