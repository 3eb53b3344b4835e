/*
 * Tests MergeDataFile, which reads another computer's data file of the same questionnaire and adds
 * each sample whose ID the open table lacks. SetUp opens a base of IDs 10, 20 and 30 before every
 * test, and the Merge helper writes the other file and merges it. Each test then checks the result
 * (1 for a completed merge, 0 for any refusal or stop), the boxes and progress texts recorded by
 * ui_, the ID table, and the answers and texts. Answers to boxes, passwords and progress reports
 * must be queued in ui_ before a merge, in the order the merge asks for them. Every refusal, stop,
 * memory failure and read error is checked with ExpectUnchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "files/data_file_merge.h"
#include "host/long_job.h"
#include "model/answer_store.h"
#include "model/limit_eval.h"
#include "runtime/large_blocks.h"
#include "support/data_file_test_base.h"
#include "support/huge_file.h"

namespace kz::test {
namespace {

// Expected for a file whose version or header the merge will not accept; the version test and the
// oversized-file test both compare against it.
const QString WrongFormat = QStringLiteral("ファイル形式がKelvorzun95年9月版以降の形式ではありません。一度個別に読み"
                                           "込んで、保存してから取り込んでください。");

// The base questionnaire's samples: Q1 of 10 is 男, of 20 その他 with a text,
// of 30 女 (meeting stored limit 1).
std::vector<SampleContents> BaseSamples()
{
    // Fields are ID, answer codes per question, (slot, text) free texts and stored limit flags; ID
    // 20's text in slot 0 is what ExpectUnchanged reads back at table position 1.
    return {{10, {{1}, {1}}, {}, 0}, {20, {{3}, {2}}, {{0, QStringLiteral("元の記述")}}, 0}, {30, {{2}, {}}, {}, 1}};
}

class MergeDataFileTest : public DataFileTest {
protected:
    void SetUp() override
    {
        DataFileTest::SetUp();
        // Reopened before every test, so each merge starts from the same three samples and a clear
        // modified mark; basePath_ lets the tests show the merge never takes over the other file's
        // path.
        Open(SurveyFile(BaseSamples()));
        basePath_ = document.CurrentFilePath;
        // Merges unload forms, so tests compare against this baseline plus one.
        unloadsBefore_ = ui_.formsUnloaded();
    }

    // Writes the other computer's file and merges it.
    Integer Merge(const DataFileFixture& other)
    {
        const QString file = path(QStringLiteral("other.kz"));
        EXPECT_TRUE(WriteDataFile(file, other));
        return MergeDataFile(workspace, file);
    }

    // A refused merge leaves the samples, the path and the mark as they were.
    void ExpectUnchanged()
    {
        EXPECT_EQ(TableIDs(), (std::vector<Long>{10, 20, 30}));
        // Position 1 holds ID 20 only while no sample sorts ahead of it.
        EXPECT_EQ(samples.Samples.texts(1).text(0), QStringLiteral("元の記述"));
        EXPECT_FALSE(IsModified(document));
        EXPECT_EQ(document.CurrentFilePath, basePath_);
    }

    // Gives an empty string when no box was shown, so back() is never called on an empty list.
    QString lastBox() const { return ui_.boxes().empty() ? QString() : ui_.boxes().back().prompt; }

    QString basePath_;
    int unloadsBefore_ = 0;
};

TEST_F(MergeDataFileTest, TakesNewIDsInOrderDropsPresentOnesAndKeepsThePath)
{
    // Answers the single completion box.
    ui_.expectBox(vbOK);
    const Integer result = Merge(SurveyFile({{25, {{1}, {1}}, {}, 0},
                                             {20, {{3}, {3}}, {{0, QStringLiteral("他の記述")}}, 0},
                                             {5, {{2}, {}}, {}, 0},
                                             {40, {{1}, {1, 2}}, {}, 0}}));

    EXPECT_EQ(result, 1);
    // 5 lands before 10, 25 between 20 and 30, and 40 at the end, so taken samples are sorted in
    // by ID; the other file's 20 is dropped as present, leaving 3 taken.
    EXPECT_EQ(TableIDs(), (std::vector<Long>{5, 10, 20, 25, 30, 40}));
    EXPECT_EQ(lastBox(), QStringLiteral("3サンプル、取り込みました"));
    // Told once the merge is over, after a progress window that showed what
    // was read.
    EXPECT_FALSE(ui_.boxes().back().overProgress);
    EXPECT_EQ(ui_.lastProcessingText(), QStringLiteral("質問など"));
    // ID 20 moved from position 1 to 2 because 5 sorts ahead of it, and it kept the base text
    // rather than the other file's.
    EXPECT_EQ(samples.Samples.texts(2).text(0), QStringLiteral("元の記述"));
    EXPECT_TRUE(IsModified(document));
    EXPECT_EQ(document.CurrentFilePath, basePath_);
    EXPECT_EQ(ui_.formsUnloaded(), unloadsBefore_ + 1);
    // At the fourth of four samples, two (25 and 5) had been taken, so the report comes before
    // sample 40 is counted.
    EXPECT_TRUE(ui_.progressTexts().contains(QStringLiteral("回答 4/4 取り込み数:2")));
}

TEST_F(MergeDataFileTest, EverySampleKeepsItsAnswersAndTexts)
{
    const std::vector<SampleContents> others = {
        {25, {{1}, {1, 2}}, {{1, QStringLiteral("二十五")}}, 0},
        {5, {{3}, {3}}, {{0, QStringLiteral("五")}, {1, QStringLiteral("五の二")}}, 0},
        {40, {{2}, {}}, {}, 0},
        {15, {{3}, {2, 3}}, {{0, QStringLiteral("十五")}, {2, QStringLiteral("十五の三")}}, 0}};
    ui_.expectBox(vbOK);
    ASSERT_EQ(Merge(SurveyFile(others)), 1);

    // Every ID in others is new here, so the expected table is the base plus all four, sorted by
    // ID.
    std::vector<SampleContents> expected = BaseSamples();
    expected.insert(expected.end(), others.begin(), others.end());
    std::sort(expected.begin(), expected.end(),
              [](const SampleContents& a, const SampleContents& b) { return a.id < b.id; });
    ASSERT_EQ(SampleCount(samples), static_cast<Long>(expected.size()));
    for (Long pos = 0; pos < SampleCount(samples); ++pos) {
        const SampleContents& wantSample = expected[static_cast<size_t>(pos)];
        SCOPED_TRACE(wantSample.id);
        EXPECT_EQ(samples.Samples.id(pos), wantSample.id);
        for (Integer q = 0; q < 2; ++q) {
            Integer count = 0;
            QVector<Integer> codes;
            PopQuestionAnswers(workspace, pos, q, count, codes);
            // A question with no answer reads back as the single code 0.
            const std::vector<Integer> want = wantSample.answers[static_cast<size_t>(q)].empty()
                                                  ? std::vector<Integer>{0}
                                                  : wantSample.answers[static_cast<size_t>(q)];
            // Only the first count codes are meaningful; the vector may hold more.
            EXPECT_EQ(std::vector<Integer>(codes.begin(), codes.begin() + count), want);
        }
        EXPECT_EQ(TextsOf(pos), SlotTexts(wantSample.texts.begin(), wantSample.texts.end()));
    }
}

TEST_F(MergeDataFileTest, DroppedSampleLeavesNoFreeTextOnTheNextOne)
{
    ui_.expectBox(vbOK);
    ASSERT_EQ(
        Merge(SurveyFile({{20, {{3}, {3, 1}}, {{0, QStringLiteral("落ちる")}, {1, QStringLiteral("落ちる2")}}, 0},
                          {21, {{1}, {1}}, {}, 0}})),
        1);

    ASSERT_EQ(TableIDs(), (std::vector<Long>{10, 20, 21, 30}));
    // The other file's 20 is read just before 21 with texts in slots 0 and 1; ID 21 lands at
    // position 2 and must show none of them.
    for (int slot = 0; slot < survey.EssayCount; ++slot)
        EXPECT_TRUE(samples.Samples.texts(2).text(slot).isEmpty()) << slot;
}

TEST_F(MergeDataFileTest, StoredLimitFlagsOfTakenSamplesAreComputedHere)
{
    ui_.expectBox(vbOK);
    // The other file's flags are stale; only 41 (Q1 女) meets stored limit 1,
    // and every sample meets the empty ones.
    ASSERT_EQ(Merge(SurveyFile({{41, {{2}, {}}, {}, 0x1234}, {42, {{1}, {1}}, {}, 0x1235}})), 1);

    // IDs 41 and 42 sort to positions 3 and 4. Base sample 30 stores 1 for meeting stored limit 1,
    // so that limit is bit 0: 41 (Q1 女) has every bit, 42 every bit but bit 0.
    EXPECT_EQ(samples.Samples.flags(3), Integer(-1));
    EXPECT_EQ(samples.Samples.flags(4), Integer(-2));
    for (Long s : {3, 4}) {
        const Integer merged = samples.Samples.flags(s);
        // Recomputing must leave the flags as merged, showing they came from this questionnaire's
        // limits and not from the other file's 0x1234 and 0x1235.
        UpdateSampleLimits(workspace, s);
        EXPECT_EQ(samples.Samples.flags(s), merged);
    }
}

TEST_F(MergeDataFileTest, AllPresentTakesNothingButCompletes)
{
    ui_.expectBox(vbOK);
    // Both IDs are present, so nothing is taken, yet the merge still completes with a box
    // reporting zero samples.
    EXPECT_EQ(Merge(SurveyFile({{30, {{1}, {}}, {}, 0}, {10, {{2}, {}}, {}, 0}})), 1);

    EXPECT_EQ(lastBox(), QStringLiteral("0サンプル、取り込みました"));
    EXPECT_EQ(TableIDs(), (std::vector<Long>{10, 20, 30}));
    // ID 10 keeps the base's Q1 code 1, not the other file's 2.
    EXPECT_EQ(samples.Samples.answers(0)[0], PackAnswers(TwoQuestions(), {{1}, {1}})[0]);
}

TEST_F(MergeDataFileTest, TwoNewSamplesWithOneIDAreBothTakenInFileOrder)
{
    ui_.expectBox(vbOK);
    // ID 12 has no answers at all and is still taken.
    ASSERT_EQ(
        Merge(SurveyFile({{35, {{2}, {}}, {}, 0}, {15, {{1}, {}}, {}, 0}, {15, {{2}, {}}, {}, 0}, {12, {}, {}, 0}})),
        1);

    // Both samples with ID 15 are kept, so a duplicate inside the other file is not dropped.
    EXPECT_EQ(TableIDs(), (std::vector<Long>{10, 12, 15, 15, 20, 30, 35}));
    // Position 2 holds the first 15 in the file (Q1 code 1) and position 3 the second (code 2), so
    // equal IDs keep their file order.
    EXPECT_EQ(samples.Samples.answers(2)[0], PackAnswers(TwoQuestions(), {{1}, {}})[0]);
    EXPECT_EQ(samples.Samples.answers(3)[0], PackAnswers(TwoQuestions(), {{2}, {}})[0]);
}

TEST_F(MergeDataFileTest, IntoAQuestionnaireWithoutSamplesTakesEverySample)
{
    Open(SurveyFile({}));
    // The empty table is as wide as this questionnaire's samples, whatever
    // it held before.
    EXPECT_EQ(samples.Samples.answerWords(), AnswerWordsPerSample(survey));
    // Changing the width means the merge must set it from the questionnaire again rather than keep
    // 5.
    samples.Samples.reshape(5);
    ui_.expectBox(vbOK);

    EXPECT_EQ(Merge(SurveyFile({{7, {{1}, {}}, {}, 0}, {3, {{2}, {}}, {}, 0}})), 1);

    EXPECT_EQ(TableIDs(), (std::vector<Long>{3, 7}));
    EXPECT_EQ(samples.Samples.answerWords(), AnswerWordsPerSample(survey));
    EXPECT_EQ(samples.Samples.answers(0)[0], PackAnswers(TwoQuestions(), {{2}, {}})[0]);
    // Arranging still reports its progress when the base table has no samples.
    EXPECT_TRUE(ui_.progressTexts().contains(QStringLiteral("整理 1/0")));
}

TEST_F(MergeDataFileTest, DifferencesOutsideTheStructureAreMergedWithoutAWord)
{
    DataFileFixture other = SurveyFile({{50, {{1}, {}}, {}, 0}});
    // Each change below is outside what the merge checks: question text, a choice block, code
    // style, condition, limits, paragraph starts, check options, and a password with no protect
    // level.
    other.Questions[0].Text = FixedQuestionText(QStringLiteral("問1"), QStringLiteral("別の文"));
    other.Questions[1].Choices[0].Block = QStringLiteral("本\r0\r0");
    other.Questions[1].CodeStyle = 3;
    other.Questions[1].Condition = {};
    other.Limits[0] = {};
    other.Limits[5] = {{1, MakeQC(1, 1)}};
    other.ParagraphStarts = {0, 0};
    other.CheckOptions = 0;
    other.Password = QStringLiteral("unused");
    ui_.expectBox(vbOK);

    EXPECT_EQ(Merge(other), 1);

    // Only the completion box appears: none of these differences is reported.
    ASSERT_EQ(ui_.boxes().size(), 1u);
    // This questionnaire's check options and limit table stay; the other file's 0 options and
    // limit 5 entry are not taken.
    EXPECT_EQ(survey.CheckOptions, 7);
    EXPECT_EQ(survey.LimitTable[5][1].KindRank, 0);
    // ProtectLevel is left as the fixture has it, so the set password is never asked for.
    EXPECT_TRUE(ui_.passwordsAsked().isEmpty());
}

TEST_F(MergeDataFileTest, TitleMismatchCancelledRefuses)
{
    DataFileFixture other = SurveyFile({{50, {{1}, {}}, {}, 0}});
    other.Title = QStringLiteral("別調査");
    // Cancel is the answer to the title prompt.
    ui_.expectBox(vbCancel);

    EXPECT_EQ(Merge(other), 0);

    EXPECT_EQ(lastBox(), QStringLiteral("タイトルが一致しません(別調査) 続行しますか"));
    EXPECT_EQ(ui_.boxes().back().style, vbOKCancel);
    ExpectUnchanged();
    // Forms are unloaded even when the merge is refused.
    EXPECT_EQ(ui_.formsUnloaded(), unloadsBefore_ + 1);
}

TEST_F(MergeDataFileTest, TitleMismatchAcceptedGoesOnToPasswordAndAuthor)
{
    DataFileFixture other = SurveyFile({{50, {{1}, {}}, {}, 0}});
    other.Title = QStringLiteral("別調査");
    other.Author = QStringLiteral("別人");
    other.ProtectLevel = 1;
    other.Password = QStringLiteral("key");
    // Queued in asking order: OK to the title prompt, the right password, then Cancel to the
    // author prompt; so the title is checked first, then the password, then the author.
    ui_.expectBox(vbOK);
    ui_.expectPassword(true);
    ui_.expectBox(vbCancel);

    EXPECT_EQ(Merge(other), 0);

    EXPECT_EQ(ui_.passwordsAsked(), QStringList{QStringLiteral("key")});
    EXPECT_EQ(lastBox(), QStringLiteral("制作者名が一致しません(別人) 続行しますか"));
    ExpectUnchanged();
}

TEST_F(MergeDataFileTest, LockedFileNeedsItsPassword)
{
    DataFileFixture other = SurveyFile({{50, {{1}, {}}, {}, 0}});
    other.ProtectLevel = 2;
    other.Password = QStringLiteral("abc");

    // A wrong password refuses the merge with no box.
    ui_.expectPassword(false);
    EXPECT_EQ(Merge(other), 0);
    EXPECT_TRUE(ui_.boxes().empty());
    ExpectUnchanged();

    // A later merge asks for the password again.
    ui_.expectPassword(true);
    ui_.expectBox(vbOK);
    EXPECT_EQ(Merge(other), 1);
    EXPECT_EQ(ui_.passwordsAsked(), (QStringList{QStringLiteral("abc"), QStringLiteral("abc")}));
    EXPECT_EQ(TableIDs(), (std::vector<Long>{10, 20, 30, 50}));
}

TEST_F(MergeDataFileTest, EachStructureMismatchIsNamed)
{
    struct Case {
        std::function<void(DataFileFixture&)> change;
        QString message;
        int style;
    };
    // A question-count mismatch gets a plain OK box, per-question mismatches an exclamation box;
    // dropping Q1's last choice leaving 3 shows the base Q1 has 4 choices.
    const std::vector<Case> cases = {
        {[](DataFileFixture& f) { f.Questions.push_back(f.Questions[0]); },
         QStringLiteral("質問数が違う(3個)ため、取り込めません"), vbOKOnly},
        {[](DataFileFixture& f) { f.Questions[1].MaxAnswers = 1; },
         QStringLiteral("Q2の[複数]回答数が違う(1個)ため、取り込めません"), vbExclamation},
        {[](DataFileFixture& f) { f.Questions[0].Choices.pop_back(); },
         QStringLiteral("Q1の選択肢数が違う(3個)ため、取り込めません"), vbExclamation},
        {[](DataFileFixture& f) { f.Questions[1].Choices[2].Attr = 1; },
         QStringLiteral("Q2 (3)の選択肢の種類が違うので、取り込めません"), vbExclamation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // The other file has no samples, so any refusal comes from the structure alone.
        DataFileFixture other = SurveyFile({});
        c.change(other);
        ui_.expectBox(vbOK);

        EXPECT_EQ(Merge(other), 0);

        EXPECT_EQ(lastBox(), c.message);
        EXPECT_EQ(ui_.boxes().back().style, c.style);
        ExpectUnchanged();
    }
}

TEST_F(MergeDataFileTest, OnlyTheCurrentGenerationIsMerged)
{
    // Both versions differ from the fixture's own and are refused with the format message.
    for (Integer version : {Integer(1002), Integer(2001)}) {
        DataFileFixture other = SurveyFile({});
        other.Version = version;
        ui_.expectBox(vbOK);

        EXPECT_EQ(Merge(other), 0);

        EXPECT_EQ(lastBox(), WrongFormat);
        ExpectUnchanged();
    }
}

TEST_F(MergeDataFileTest, StopWhileReadingOrArrangingLeavesTheTable)
{
    const DataFileFixture other = SurveyFile({{1, {{1}, {}}, {}, 0}, {2, {{1}, {}}, {}, 0}});
    // With a report at every step, reading reports at each of the two
    // samples, arranging at each position.
    const LongJobPacing everyStep(0);
    // The number of reports answered to go on before the one answered to stop; 0 and 1 stop while
    // the two samples are read, 2 and 3 while positions are arranged.
    for (int reportsBeforeStop : {0, 1, 2, 3}) {
        SCOPED_TRACE(reportsBeforeStop);
        for (int i = 0; i < reportsBeforeStop; ++i)
            ui_.scriptProgress(true);
        ui_.scriptProgress(false);

        EXPECT_EQ(Merge(other), 0);

        ExpectUnchanged();
    }
    // A stop shows no box at any of these points.
    EXPECT_TRUE(ui_.boxes().empty());
}

TEST_F(MergeDataFileTest, AStopLeavesTheRestOfALargeFileUnread)
{
    // 6 MB of free texts.
    std::vector<SampleContents> others;
    // 200 samples of 30000 characters in slot 0, about 6 MB.
    for (Long id = 1; id <= 200; ++id)
        others.push_back({id, {{3}, {}}, {{0, QString(30000, u'x')}}, 0});
    const QString file = path(QStringLiteral("other.kz"));
    ASSERT_TRUE(WriteDataFile(file, SurveyFile(others)));
    // Reports made before this merge are skipped when comparing below.
    const qsizetype reports = ui_.progressTexts().size();
    const LongJobPacing everyStep(0);
    // The merge's first report is answered to stop.
    ui_.scriptProgress(false);
    const qint64 before = BytesReadByThisProcess();
    EXPECT_EQ(MergeDataFile(workspace, file), 0);
    // Under two pieces read shows the stop came before the rest of the file was read.
    EXPECT_LT(BytesReadByThisProcess() - before, 2 * BinaryReader::PieceBytes);
    // The only report is at the first sample, with nothing taken yet.
    EXPECT_EQ(ui_.progressTexts().mid(reports), QStringList{QStringLiteral("回答 1/200 取り込み数:0")});
    ExpectUnchanged();
}

TEST_F(MergeDataFileTest, AFileLargerThanMemoryIsRefusedByItsHeaderUnread)
{
    // Over unsaved work, which stays.
    SetModified(document);
    const QString huge = path(QStringLiteral("huge.kz"));
    // A 100 GiB file.
    MakeHugeFile(huge, qint64(100) << 30);
    ui_.expectBox(vbOK);
    const qint64 before = BytesReadByThisProcess();
    EXPECT_EQ(MergeDataFile(workspace, huge), 0);
    EXPECT_LT(BytesReadByThisProcess() - before, 2 * BinaryReader::PieceBytes);
    EXPECT_EQ(lastBox(), WrongFormat);
    EXPECT_TRUE(IsModified(document));
    // ExpectUnchanged requires a clear mark, so it is cleared only after the mark is shown to have
    // stayed.
    ClearModified(document);
    ExpectUnchanged();
}

TEST_F(MergeDataFileTest, AFilePaddedToBeyondMemoryMergesAsWithoutItsPadding)
{
    const QString file = path(QStringLiteral("other.kz"));
    ASSERT_TRUE(WriteDataFile(file, SurveyFile({{25, {{1}, {1, 2}}, {{1, QStringLiteral("二十五")}}, 0},
                                                {5, {{3}, {3}}, {{0, QStringLiteral("五")}}, 0}})));
    ui_.expectBox(vbOK);
    ASSERT_EQ(MergeDataFile(workspace, file), 1);
    // The table after merging the unpadded file, to compare with the padded run.
    const SampleStore unpadded = samples.Samples;
    // Reopens the base so the padded file merges into the same starting table.
    Open(SurveyFile(BaseSamples()));
    // Pads the same file to 64 GiB.
    PadFile(file, qint64(64) << 30);
    ui_.expectBox(vbOK);
    const qint64 before = BytesReadByThisProcess();
    EXPECT_EQ(MergeDataFile(workspace, file), 1);
    EXPECT_LT(BytesReadByThisProcess() - before, 2 * BinaryReader::PieceBytes);
    EXPECT_EQ(lastBox(), QStringLiteral("2サンプル、取り込みました"));
    // The whole store, not only the IDs, matches the unpadded merge.
    EXPECT_EQ(samples.Samples, unpadded);
}

TEST_F(MergeDataFileTest, MemoryRunningOutAnywhereInTheMergeLeavesTheTable)
{
    std::vector<SampleContents> others;
    // IDs 3, 6, …, 120, which include 30.
    for (Long id = 1; id <= 40; ++id)
        others.push_back({id * 3, {{1}, {2}}, {{1, QStringLiteral("記述%1").arg(id)}}, 0});
    const DataFileFixture other = SurveyFile(others);
    // Each large block the merge asks for in turn is refused, until none is.
    Long refusals = 0;
    for (Long block = 0;; ++block) {
        SCOPED_TRACE(block);
        // While it lives, refuses the large block request with this index; 0 refuses the first
        // one.
        const LargeBlockRefusal refusal(block);
        ui_.expectBox(vbOK);
        // Stops once the index passes the last large block the merge asks for.
        if (Merge(other) == 1)
            break;
        ++refusals;
        EXPECT_EQ(lastBox(),
                  QStringLiteral("メモリが足りません。\r\n** "
                                 "ファイル関係のエラーの場合、ディスク接続不良・破損、データ破損、またはデー"
                                 "タがKelvorzun用でない可能性があります。\r\n取り込みを中止しました。今ま"
                                 "で扱っていたデータは変わっていません。"));
        ExpectUnchanged();
    }
    // ID 30 is present already.
    EXPECT_EQ(lastBox(), QStringLiteral("39サンプル、取り込みました"));
    // The 3 base samples plus 39 taken.
    EXPECT_EQ(SampleCount(samples), 42);
    // The taken samples' growing table, then the merged one's.
    EXPECT_GE(refusals, 20);
}

TEST_F(MergeDataFileTest, DamagedFileIsAReadErrorThatLeavesTheTable)
{
    // A well-formed file, to be cut short below.
    const QByteArray good = BuildDataFile(SurveyFile({{1, {{1}, {}}, {{0, QStringLiteral("記述")}}, 0}}));
    // Cut inside the sample block, and a free-text slot past the table.
    DataFileFixture badSlot = SurveyFile({{1, {{3}, {}}, {{3, QStringLiteral("外")}}, 0}});
    // The good file with its last 40 bytes cut, and a file whose free text names slot 3.
    for (const QByteArray& bytes : {good.left(good.size() - 40), BuildDataFile(badSlot)}) {
        ASSERT_TRUE(WriteBytes(path(QStringLiteral("other.kz")), bytes));
        ui_.expectBox(vbOK);

        EXPECT_EQ(MergeDataFile(workspace, path(QStringLiteral("other.kz"))), 0);

        EXPECT_TRUE(lastBox().endsWith(
            QStringLiteral("\r\n取り込みを中止しました。今まで扱っていたデータは変わっていません。")));
        EXPECT_EQ(ui_.boxes().back().style, vbExclamation);
        ExpectUnchanged();
        // As the message says, what was loaded may still be saved.
        EXPECT_LT(document.ProtectLevel, 2);
    }
}

}  // namespace
}  // namespace kz::test
