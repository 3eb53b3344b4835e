/*
 * Tests SaveDataFile on the DataFileTest fixture. Each test first sets up a survey, samples and
 * document state, either by opening a fixture file or by building them in memory. It then saves to
 * a path in the test folder and checks the written bytes, the folder's entries, the boxes the
 * scripted UI recorded and the saved or modified state. Byte checks compare with BuildDataFile's
 * output, and the round trip reloads with LoadDataFile and compares field by field. Tests that
 * stop or break a save script the UI's answers or lower the write limit first, and TearDown resets
 * that limit.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>

#include <algorithm>
#include <functional>
#include <random>

#include "files/data_file_save.h"
#include "files/data_file_write.h"
#include "host/long_job.h"
#include "support/data_file_test_base.h"
#include "support/listed_rows.h"
#include "support/text_setup.h"
#include "texts/choice_texts.h"

namespace kz::test {
namespace {

// Whole prompt expected when a progress report is answered with stop.
const QString Cancelled = QStringLiteral("保存がｷｬﾝｾﾙされました。");
// Expected end of every failure prompt; the text before it varies with the cause, so most checks
// use endsWith.
const QString Failed = QStringLiteral("正しく保存出来ませんでした。");

// The ids 10, 20 and 30 reappear in the expected too-long-text messages of the content-fault test.
std::vector<SampleContents> ThreeSamples()
{
    return {{10, {{1}, {1, 2}}, {}, 0},
            {20, {{3}, {3}}, {{0, QStringLiteral("自転車")}, {1, QStringLiteral("釣り")}}, 0},
            {30, {{2}, {}}, {}, 1}};
}

class SaveDataFileTest : public DataFileTest {
protected:
    void TearDown() override
    {
        // Undo the lowered write limit before the base teardown, so a limit set by one test never
        // reaches the next.
        SetSaveWriteLimit(-1);
        DataFileTest::TearDown();
    }

    // Saves `file` once as a first version with one sample less than now,
    // and returns its bytes.
    QByteArray SaveFirstVersion(const QString& file)
    {
        const SampleStore all = samples.Samples;
        // Dropping the last sample makes these bytes differ from the full save that follows, so
        // backup and target can be told apart.
        samples.Samples.resize(SampleCount(samples) - 1);
        EXPECT_TRUE(SaveDataFile(workspace, settings, file));
        // Restore the full table, so the caller's next save writes every sample again.
        samples.Samples = all;
        // The save clears the modified mark; setting it again leaves the state as unsaved as
        // before the call.
        SetModified(document);
        return ReadAll(file);
    }
};

// A loaded file saved under another name must come out byte for byte the same, and without any
// box.
TEST_F(SaveDataFileTest, WritesExactlyTheBytesOfTheFileItWasLoadedFrom)
{
    const DataFileFixture fixture = SurveyFile(ThreeSamples());
    Open(fixture);
    const QString target = path(QStringLiteral("copy.kz"));

    EXPECT_TRUE(SaveDataFile(workspace, settings, target));

    EXPECT_EQ(ReadAll(target), BuildDataFile(fixture));
    // No box means the save asked nothing and reported no problem.
    EXPECT_TRUE(ui_.boxes().empty());
}

TEST_F(SaveDataFileTest, PadsQuestionTextsAndGoesFromAnEmptySampleTableStraightToTheTail)
{
    // Built in memory, not loaded: the question text is short and unpadded.
    AddQuestion(1, 2);
    survey.Questions[0].Text = QStringLiteral("Q1\r\r\r");
    SetChoiceText(survey, 0, 1, QStringLiteral("はい"));
    survey.Title = QStringLiteral("空");
    survey.Author = QStringLiteral("誰か");
    survey.Password = QStringLiteral("pw");
    document.ProtectLevel = 1;
    document.WWWDistName = QStringLiteral("newfile");
    BuildLayout();
    const QString target = path(QStringLiteral("empty.kz"));

    EXPECT_TRUE(SaveDataFile(workspace, settings, target));

    DataFileFixture expected;
    expected.Title = survey.Title;
    expected.Author = survey.Author;
    expected.Password = QStringLiteral("pw");
    expected.ProtectLevel = 1;
    FixtureQuestion q;
    // The question text is written padded with spaces to 128 characters.
    q.Text = QStringLiteral("Q1\r\r\r").leftJustified(128, u' ');
    // The saved choice entry is its text followed by two "\r0" parts.
    q.Choices = {{QStringLiteral("はい\r0\r0"), 0}};
    expected.Questions = {q};
    expected.CheckOptions = 0;
    expected.Tail = FixtureTail{3, QStringLiteral("newfile"), 0, false, std::vector<Integer>{}, QString()};
    EXPECT_EQ(ReadAll(target), BuildDataFile(expected));
}

TEST_F(SaveDataFileTest, SaveThenLoadGivesBackEveryTableAndEverySample)
{
    // A fixed seed gives the same random survey and samples on every run, so a failure repeats.
    std::mt19937 random(7);
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int q = 0; q < 12; ++q) {
        // Between 2 and 127 choices per question, so small and large choice tables are both
        // written.
        const auto choices = static_cast<Integer>(pick(2, 127));
        AddQuestion(static_cast<Integer>(pick(1, 5)), choices, {1});
        survey.Questions[q].Text = QStringLiteral("Q%1\r問%1\r\r").arg(q + 1).leftJustified(128, u' ');
        survey.Questions[q].CodeStyle = static_cast<Integer>(q % 4);
        for (Integer c = 1; c < choices; ++c) {
            ChoiceRec& choice = survey.Choices(q, c);
            choice.Text = QStringLiteral("選択肢%1").arg(c);
            // Every third choice gets a code file instead of a High value, which is why Low and
            // High are compared only when CodeFile is empty.
            if (c % 3 == 0)
                choice.CodeFile = QStringLiteral("codes%1.txt").arg(c);
            else
                choice.High = c * 1.5;
            // Every seventh choice also gets the exclusive attribute bit, so Attr must survive
            // with extra bits set.
            choice.Attr = static_cast<Integer>(choice.Attr | (c % 7 == 0 ? 1 << AttrExclusive : 0));
        }
        // Each question after the first gets a condition that refers to the question before it.
        if (q > 0)
            survey.QuestionLimit[q] = MakeCondition(0, {Row(1, 0, 1), Row(4, Integer(q - 1), 2)});
    }
    survey.LimitTable[3] = MakeCondition(0, {Row(3, 2, 1, 1)});
    for (size_t k = 0; k < survey.ParagraphStart.size(); ++k)
        survey.ParagraphStart[k] = MakeQC(static_cast<Integer>(std::min<size_t>(k, 5)), 0);
    // Checked after reload only for being nonzero, not for its value.
    survey.ParagraphExeDLL[2] = -1;
    survey.ExternProcessName = QStringLiteral("Kz.Extern");
    survey.CheckOptions = 11;
    survey.Title = QStringLiteral("往復");
    survey.Author = QStringLiteral("検査");
    survey.Password = QStringLiteral("Secret1");
    document.WWWDistName = QStringLiteral("roundtrip");
    document.WWWDistQno = 4;
    document.WWWEssayFull = true;
    BuildLayout();
    for (Long id = 1; id <= 300; ++id) {
        const Long s = AddSample(id * 3);
        // Flags span the whole 16-bit range.
        samples.Samples.setFlags(s, static_cast<Integer>(pick(0, 0xFFFF)));
        // Narrow slots cannot hold a value the loader refuses.
        for (int w = 0; w < survey.AnoBytes / 2; ++w)
            samples.Samples.answers(s)[w] = static_cast<Integer>(pick(0, 0xFFFF) & 0x3F3F);
        for (int e = 0; e < survey.EssayCount; ++e)
            if (pick(0, 3) == 0)
                samples.Samples.texts(s).setText(e, QStringLiteral("記述%1-%2").arg(id).arg(e));
    }
    // Copies taken before Reset clears everything, so the comparison cannot see values left over
    // from before the load.
    const Survey saved = survey;
    const SampleStore savedSamples = samples.Samples;
    const DocumentState savedDocument = document;
    const QString target = path(QStringLiteral("round.kz"));
    ASSERT_TRUE(SaveDataFile(workspace, settings, target));

    Reset();
    QString file = target;
    // The load must return 1 and refill survey, document and samples from the file alone.
    ASSERT_EQ(LoadDataFile(workspace, settings, file, OpenQuestionnaire), 1);

    EXPECT_EQ(survey.Title, saved.Title);
    EXPECT_EQ(survey.Author, saved.Author);
    EXPECT_EQ(survey.Password, saved.Password);
    EXPECT_EQ(document.ProtectLevel, savedDocument.ProtectLevel);
    ASSERT_EQ(survey.QuestionCount, saved.QuestionCount);
    for (int q = 0; q < saved.QuestionCount; ++q) {
        SCOPED_TRACE(q);
        EXPECT_EQ(survey.Questions[q].Text, saved.Questions[q].Text);
        EXPECT_EQ(survey.Questions[q].MaxAnswers, saved.Questions[q].MaxAnswers);
        EXPECT_EQ(survey.Questions[q].ChoiceCount, saved.Questions[q].ChoiceCount);
        EXPECT_EQ(survey.Questions[q].CodeStyle, saved.Questions[q].CodeStyle);
        for (int c = 0; c < saved.Questions[q].ChoiceCount; ++c) {
            EXPECT_EQ(survey.Choices(q, c).Text, saved.Choices(q, c).Text);
            EXPECT_EQ(survey.Choices(q, c).CodeFile, saved.Choices(q, c).CodeFile);
            if (saved.Choices(q, c).CodeFile.isEmpty()) {
                EXPECT_EQ(survey.Choices(q, c).Low, saved.Choices(q, c).Low);
                EXPECT_EQ(survey.Choices(q, c).High, saved.Choices(q, c).High);
            }
            EXPECT_EQ(survey.Choices(q, c).Attr, saved.Choices(q, c).Attr);
        }
        // Rows are compared from 1 up to and including the first row whose KindRank is 0; rows
        // after that end row are not compared.
        for (size_t i = 1; i < 16 && (i == 1 || saved.QuestionLimit[q][i - 1].KindRank != 0); ++i) {
            EXPECT_EQ(survey.QuestionLimit[q][i].KindRank, saved.QuestionLimit[q][i].KindRank);
            if (saved.QuestionLimit[q][i].KindRank != 0) {
                EXPECT_EQ(survey.QuestionLimit[q][i].Code, saved.QuestionLimit[q][i].Code);
            }
        }
    }
    // Only KindRank is compared in every stored limit table; table 3 row 1, the one set above,
    // also has its Code checked.
    for (int L = 0; L < StoredLimitCount; ++L)
        for (size_t i = 1; i < 16; ++i)
            EXPECT_EQ(survey.LimitTable[L][i].KindRank, saved.LimitTable[L][i].KindRank);
    EXPECT_EQ(survey.LimitTable[3][1].Code, saved.LimitTable[3][1].Code);
    EXPECT_EQ(survey.ParagraphStart, saved.ParagraphStart);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(survey.ParagraphExeDLL[k] != 0, saved.ParagraphExeDLL[k] != 0) << k;
    EXPECT_EQ(survey.CheckOptions, saved.CheckOptions);
    EXPECT_EQ(survey.ExternProcessName, saved.ExternProcessName);
    EXPECT_EQ(document.WWWDistName, savedDocument.WWWDistName);
    EXPECT_EQ(document.WWWDistQno, savedDocument.WWWDistQno);
    EXPECT_EQ(document.WWWEssayFull, savedDocument.WWWEssayFull);

    ASSERT_EQ(SampleCount(samples), savedSamples.size());
    const SampleStore& got = samples.Samples;
    for (Long s = 0; s < SampleCount(samples); ++s) {
        ASSERT_EQ(got.id(s), savedSamples.id(s));
        EXPECT_EQ(got.flags(s), savedSamples.flags(s));
        // Compares AnoBytes / 2 answer words of each sample.
        EXPECT_TRUE(std::equal(got.answers(s), got.answers(s) + survey.AnoBytes / 2, savedSamples.answers(s))) << s;
        EXPECT_EQ(got.texts(s), savedSamples.texts(s)) << s;
    }
}

// A first save under a new name must not make a backup. It clears the modified mark, records the
// sample count and save time, puts the file first in the MRU list, and opens and closes the
// processing window once.
TEST_F(SaveDataFileTest, FirstSaveUnderANewNameLeavesNoBackupAndMarksTheQuestionnaireSaved)
{
    Open(SurveyFile(ThreeSamples()));
    SetModified(document);
    const QString target = path(QStringLiteral("new.kz"));
    const int shown = ui_.processingShown();
    const int ended = ui_.processingEnded();

    EXPECT_TRUE(SaveDataFile(workspace, settings, target));

    // Only the loaded file and the new one: no backup and no leftover temporary file.
    EXPECT_EQ(FolderEntries(), (QStringList{QStringLiteral("base.kz"), QStringLiteral("new.kz")}));
    EXPECT_FALSE(IsModified(document));
    // All three samples count as saved.
    EXPECT_EQ(samples.SavedSampleCount, 3);
    EXPECT_GT(samples.LastSaveTime, 40000.0);
    EXPECT_EQ(settings.MRUFiles[0], target);
    EXPECT_EQ(ui_.processingShown(), shown + 1);
    EXPECT_FALSE(ui_.lastProcessingFatal());  // a stop leaves the previous file as it was
    EXPECT_EQ(ui_.processingEnded(), ended + 1);
    EXPECT_FALSE(ui_.hourglass());
}

// The second save moves the first version's bytes into the kz~ backup.
TEST_F(SaveDataFileTest, SecondSaveKeepsTheFirstInTheBackup)
{
    Open(SurveyFile(ThreeSamples()));
    const QString target = path(QStringLiteral("data.kz"));
    const QByteArray first = SaveFirstVersion(target);

    EXPECT_TRUE(SaveDataFile(workspace, settings, target));

    EXPECT_EQ(ReadAll(path(QStringLiteral("data.kz~"))), first);
    EXPECT_NE(ReadAll(target), first);
    // The full save has the same content as the loaded base.kz, so its bytes match.
    EXPECT_EQ(ReadAll(target), ReadAll(path(QStringLiteral("base.kz"))));
}

// A target whose extension is kz~ in either case is refused with a box, and the existing file is
// not touched.
TEST_F(SaveDataFileTest, RefusesAnExistingTargetNamedLikeABackupInAnyCase)
{
    Open(SurveyFile(ThreeSamples()));
    for (const QString& name : {QStringLiteral("X.KZ~"), QStringLiteral("x.kz~")}) {
        const QString target = path(name);
        ASSERT_TRUE(WriteBytes(target, "old"));
        ui_.expectBox(vbOK);

        EXPECT_FALSE(SaveDataFile(workspace, settings, target));

        EXPECT_EQ(ui_.boxes().back().prompt, QStringLiteral("ファイル名の拡張子を kz~ 以外にしてください"));
        EXPECT_EQ(ReadAll(target), "old");
    }
    // base.kz plus the two files written by the loop; the refused saves add nothing.
    EXPECT_EQ(FolderEntries().size(), 3);
}

// A dot in a folder name is no extension: a name without one gets .kz~ added, and a name with
// several dots keeps all but its last extension.
TEST_F(SaveDataFileTest, BackupNameReplacesOnlyTheExtensionOfTheFileName)
{
    EXPECT_EQ(BackupFileName(QStringLiteral("C:\\a.b\\data")), QStringLiteral("C:\\a.b\\data.kz~"));
    EXPECT_EQ(BackupFileName(QStringLiteral("/d/x.tar.kz")), QStringLiteral("/d/x.tar.kz~"));
}

// Both data.kz and data have the same backup name, a.b/data.kz~, so each save overwrites it, and
// the check runs after each one.
TEST_F(SaveDataFileTest, BackupStaysInAFolderWithADotAlsoForANameWithoutExtension)
{
    Open(SurveyFile(ThreeSamples()));
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("a.b")));
    for (const QString& name : {QStringLiteral("data.kz"), QStringLiteral("data")}) {
        const QString target = path(QStringLiteral("a.b/") + name);
        // On the second pass this overwrites the backup made on the first.
        const QByteArray first = SaveFirstVersion(target);
        EXPECT_TRUE(SaveDataFile(workspace, settings, target));
        EXPECT_EQ(ReadAll(path(QStringLiteral("a.b/data.kz~"))), first) << name.toStdString();
    }
    EXPECT_EQ(FolderEntries(QStringLiteral("a.b")),
              (QStringList{QStringLiteral("data"), QStringLiteral("data.kz"), QStringLiteral("data.kz~")}));
}

// After two saves the target holds the second version and the backup the first. A stop while
// writing questions, or later while writing samples, must leave both, the modified mark and the
// save time as they were.
TEST_F(SaveDataFileTest, StopInEitherPhaseLeavesThePreviousFileAndBackupAndTheModifiedMark)
{
    Open(SurveyFile(ThreeSamples()));
    const QString target = path(QStringLiteral("data.kz"));
    const QByteArray first = SaveFirstVersion(target);
    // From here on, data.kz holds `second` and data.kz~ holds `first`.
    ASSERT_TRUE(SaveDataFile(workspace, settings, target));
    const QByteArray second = ReadAll(target);
    SetModified(document);
    const double lastSave = samples.LastSaveTime;

    // With a report at every step, the two questions report once each, then
    // the samples report.
    const LongJobPacing everyStep(0);
    // With no true answers the first question report is stopped; with two, the stop comes at the
    // samples' first report.
    for (int reportsBeforeStop : {0, 2}) {
        for (int i = 0; i < reportsBeforeStop; ++i)
            ui_.scriptProgress(true);
        // True answers let the save go on; the false answer is the stop.
        ui_.scriptProgress(false);
        ui_.expectBox(vbOK);

        EXPECT_FALSE(SaveDataFile(workspace, settings, target));

        EXPECT_EQ(ui_.boxes().back().prompt, Cancelled);
        EXPECT_EQ(ReadAll(target), second);
        EXPECT_EQ(ReadAll(path(QStringLiteral("data.kz~"))), first);
        EXPECT_TRUE(IsModified(document));
        EXPECT_EQ(samples.LastSaveTime, lastSave);
        // Three entries: base.kz, data.kz and data.kz~, so a stopped save leaves no temporary
        // file.
        EXPECT_EQ(FolderEntries().size(), 3) << FolderEntries().join(u' ').toStdString();
    }
}

// A stop during a save under a new name must leave no file of that name behind.
TEST_F(SaveDataFileTest, StoppedSaveUnderANewNameLeavesNoFile)
{
    Open(SurveyFile(ThreeSamples()));
    ui_.scriptProgress(false);
    ui_.expectBox(vbOK);

    EXPECT_FALSE(SaveDataFile(workspace, settings, path(QStringLiteral("new.kz"))));

    EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("base.kz")});
}

TEST_F(SaveDataFileTest, WriteFailureReportsAndLeavesThePreviousFile)
{
    Open(SurveyFile(ThreeSamples()));
    const QString target = path(QStringLiteral("base.kz"));
    const QByteArray previous = ReadAll(target);
    SetModified(document);
    // With only 100 bytes allowed, writing the file fails partway.
    SetSaveWriteLimit(100);
    ui_.expectBox(vbOK);

    EXPECT_FALSE(SaveDataFile(workspace, settings, target));

    ASSERT_EQ(ui_.boxes().size(), 1u);
    // The failure prompt has a first line about the cause, then CR LF and the common failure text.
    EXPECT_TRUE(ui_.boxes()[0].prompt.endsWith(QStringLiteral("\r\n") + Failed));
    EXPECT_EQ(ui_.boxes()[0].style, vbExclamation);
    EXPECT_EQ(ReadAll(target), previous);
    // Neither a backup nor a partly written file is left.
    EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("base.kz")});
    EXPECT_TRUE(IsModified(document));
    // The sample count of the last good save is kept.
    EXPECT_EQ(samples.SavedSampleCount, 3);
}

TEST_F(SaveDataFileTest, ContentTheFileCannotHoldFailsTheSaveInsteadOfWritingAnUnreadableFile)
{
    Open(SurveyFile(ThreeSamples()));
    const QString target = path(QStringLiteral("base.kz"));
    const QByteArray previous = ReadAll(target);
    const Survey good = survey;
    const SampleStore goodSamples = samples.Samples;
    // Every row from 1 on is filled, so the condition has no empty end row.
    const auto fullCondition = [] {
        Condition cond{};
        for (size_t i = 1; i < cond.size(); ++i)
            cond[i] = Row(1, 0, 1);
        return cond;
    }();
    // A free text too long for the file names its sample and question.
    const QString tooLong = QStringLiteral("」の記述回答が長すぎるため保存できません。(") + QString(20, QChar(0x3042))
                            + QStringLiteral("…)\r\n") + Failed;
    const struct {
        std::function<void()> fault;
        QString message;  // "": only the end is checked
    } faults[] = {
        {[&] { survey.QuestionLimit[1] = fullCondition; }, {}},
        {[&] { survey.LimitTable[15] = fullCondition; }, {}},
        {[this] { survey.Password = QStringLiteral("パス"); }, {}},
        {[this] {
             for (size_t k = 0; k < survey.ParagraphStart.size(); ++k)
                 survey.ParagraphStart[k] = static_cast<Integer>(k);
         },
         {}},
        {[this] { samples.Samples.texts(1).setText(0, QString(16384, QChar(0x3042))); },
         QStringLiteral("サンプルID 20 の「Q1 Q1") + tooLong},
        {[this] { samples.Samples.texts(2).setText(2, QString(16384, QChar(0x3042))); },
         QStringLiteral("サンプルID 30 の「Q2 Q2") + tooLong},
    };
    for (size_t i = 0; i < std::size(faults); ++i) {
        SCOPED_TRACE(i);
        // Restore the good state before each case, so each save meets only its own fault.
        survey = good;
        samples.Samples = goodSamples;
        faults[i].fault();
        ui_.expectBox(vbOK);

        EXPECT_FALSE(SaveDataFile(workspace, settings, target));

        if (faults[i].message.isEmpty())
            EXPECT_TRUE(ui_.boxes().back().prompt.endsWith(Failed));
        else
            EXPECT_EQ(ui_.boxes().back().prompt, faults[i].message);
        // A failed save never replaces the file already on disk.
        EXPECT_EQ(ReadAll(target), previous);
    }
}

// Exporting a sheet writes only the listed sample positions in sheet order, and each once. It
// leaves the modified mark, saved count and save time alone but still updates the MRU list.
TEST_F(SaveDataFileTest, ExportWritesTheListedSamplesInTheSheetOrderAndLeavesTheSavedState)
{
    AddQuestion(1, 4, {3});
    BuildLayout();
    for (Long id = 1; id <= 100; ++id) {
        const Long s = AddSample(id);
        samples.Samples.answers(s)[0] = static_cast<Integer>(id % 4);
        samples.Samples.texts(s).setText(0, id == 8 ? QStringLiteral("八") : QString());
    }
    SetModified(document);
    // Values the export must leave as they were.
    samples.SavedSampleCount = 60;
    samples.LastSaveTime = 45000.5;
    // 7 is listed on two rows and written once.
    test::ListedRows sheet({42, 7, 99, 7});
    const QString target = path(QStringLiteral("export.kz"));

    EXPECT_TRUE(SaveDataFile(workspace, settings, target, &sheet));

    // The expected bytes are built with the writer itself: a count of 3, then the blocks of
    // positions 42, 7 and 99, which must appear in the file in that order.
    QByteArray blocks;
    QBuffer buffer(&blocks);
    buffer.open(QIODevice::WriteOnly);
    BinaryWriter out(buffer);
    out.writeLong(3);
    for (Long s : {42, 7, 99})
        WriteSampleBlock(out, survey, samples.Samples, s);
    EXPECT_TRUE(ReadAll(target).contains(blocks));
    EXPECT_TRUE(IsModified(document));
    EXPECT_EQ(samples.SavedSampleCount, 60);
    EXPECT_EQ(samples.LastSaveTime, 45000.5);
    EXPECT_EQ(settings.MRUFiles[0], target);
    // The progress counts against the whole table.
    EXPECT_TRUE(ui_.progressTexts().contains(QStringLiteral("回答 100/100")));
}

// The table has one sample, at position 0, so the listed position 1 lies outside it. The save
// fails with the failure text and leaves the folder empty.
TEST_F(SaveDataFileTest, ExportOfAPositionOutsideTheTableFails)
{
    AddQuestion(1, 2);
    BuildLayout();
    AddSample(1);
    test::ListedRows sheet({0, 1});
    ui_.expectBox(vbOK);

    EXPECT_FALSE(SaveDataFile(workspace, settings, path(QStringLiteral("export.kz")), &sheet));

    EXPECT_TRUE(ui_.boxes().back().prompt.endsWith(Failed));
    EXPECT_TRUE(FolderEntries().isEmpty());
}

}  // namespace
}  // namespace kz::test
