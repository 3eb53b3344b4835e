// Adding an answer to listed samples: given choices, copies with shifts and
// bands, full and exclusive targets under the correction options, asking
// per sample, stops, and listings that outlive inserts.
#include <gtest/gtest.h>

#include "answers/answer_check.h"
#include "document/listed_samples.h"
#include "document/menu_state.h"
#include "host/long_job.h"
#include "model/answer_store.h"
#include "model/sample_table.h"
#include "support/long_free_texts.h"
#include "support/scripted_ui.h"
#include "support/survey_fixture.h"
#include "tabulation/answer_addition.h"

namespace kz {
namespace {

// Q1 "購入": up to 2 of choices 0..7; choice 1 takes free text, 6 is
// exclusive. Q2 "金額": one answer, choice 1 a quantity. Q3 "店": one of
// 0..7. Samples ID 1..4, all unanswered.
enum : Integer { Target = 0, Quantity = 1, Source = 2 };

// Holds a sample's stored codes and texts side by side; the defaulted equality compares both lists
// whole, so a wrong text fails a check as surely as a wrong code.
struct Answers {
    QVector<Integer> codes;
    QStringList texts;
    bool operator==(const Answers&) const = default;
};

// Lets gtest print Answers in failure messages as code:text pairs; value(i) yields an empty text
// where the texts run short.
void PrintTo(const Answers& a, std::ostream* out)
{
    for (int i = 0; i < a.codes.size(); ++i)
        *out << a.codes[i] << ':' << a.texts.value(i).toStdString() << ' ';
}

// Stands in for the addition window: form() hands the engine `state` as each test has set it, and
// dropBands() turns the band conversion off in that state and counts the calls.
class FormWindow : public AnswerAdditionWindow {
public:
    AnswerAdditionForm form() override { return state; }
    void dropBands() override
    {
        state.CopyNum = false;
        ++drops;
    }

    AnswerAdditionForm state;
    int drops = 0;
};

class AnswerAdditionTest : public test::SurveyFixture {
protected:
    // Attributes are set on choices right after their question is added and before BuildLayout;
    // CheckDropExclusive is the default option, and the listing starts empty for the current
    // samples.
    void SetUp() override
    {
        AddQuestion(2, 8, {1});
        survey.Choices(Target, 6).Attr |= 1 << AttrExclusive;
        AddQuestion(1, 3, {1});
        survey.Choices(Quantity, 1).Attr |= 1 << AttrQuantity;
        AddQuestion(1, 8);
        BuildLayout();
        for (Long id = 1; id <= 4; ++id)
            AddSample(id);
        survey.CheckOptions = CheckDropExclusive;
        listed.clear(samples);
    }

    // Pads the texts with empty strings to one per code, then writes the codes' count as the
    // answer count, e.g. Store(1, Quantity, {1}, {"4"}) stores one answer, choice 1 with text "4".
    void Store(Long id, Integer q, QVector<Integer> codes, QStringList texts = {})
    {
        while (texts.size() < codes.size())
            texts << QString();
        WriteQuestionAnswers(workspace, FindSamplePos(samples.Samples, id), q, static_cast<Integer>(codes.size()),
                             codes, QVector<QString>(texts.begin(), texts.end()));
    }
    // Keeps only the first n entries the read reports; texts.value() supplies an empty text where
    // none was read.
    Answers Stored(Long id, Integer q = Target)
    {
        Integer n = 0;
        QVector<Integer> codes;
        QVector<QString> texts;
        ReadQuestionAnswers(workspace, FindSamplePos(samples.Samples, id), q, n, codes, texts);
        Answers a;
        for (int i = 0; i < n; ++i) {
            a.codes << codes[i];
            a.texts << texts.value(i);
        }
        return a;
    }
    // Appends the IDs as given, duplicates included; the first test lists ID 3 twice.
    void List(std::initializer_list<Long> ids)
    {
        for (Long id : ids)
            listed.append(id);
    }
    // The engine's return is checked as the number of samples changed.
    Long Add(bool askEach = false) { return AddAnswersToListed(workspace, listed, askEach, window); }
    // The shift is kept as text, so tests can pass values that do not parse, such as "abc".
    void Copy(Integer source, const char* shift)
    {
        window.state.copy = true;
        window.state.AddQno = source;
        window.state.Alpha = QString::fromLatin1(shift);
    }

    // Declared first, so the seam is installed before the listing and window exist and removed
    // after them.
    test::ScriptedUi ui;
    ListedSampleIds listed;
    FormWindow window;
};

// Pads like Store, so A({0}) matches an unanswered sample's stored 0 with its empty text.
Answers A(QVector<Integer> codes, QStringList texts = {})
{
    while (texts.size() < codes.size())
        texts << QString();
    return {codes, texts};
}

TEST_F(AnswerAdditionTest, GivenChoiceGoesToEachListedSampleOnceAndNowhereElse)
{
    List({1, 3, 3});
    window.state.Cno = 1;
    window.state.AddEssay = QStringLiteral("メモ");
    // IDs 1 and 3 change once each, so 2 even with 3 listed twice.
    EXPECT_EQ(Add(), 2);
    // The unanswered 0 and the new answer: 0 is exclusive and goes.
    EXPECT_EQ(Stored(1), A({1}, {"メモ"}));
    EXPECT_EQ(Stored(3), A({1}, {"メモ"}));
    EXPECT_EQ(Stored(2), A({0}));
    EXPECT_EQ(Stored(4), A({0}));
    EXPECT_TRUE(IsModified(document));
    EXPECT_EQ(ui.processingEnded(), 1);
    EXPECT_EQ(ui.beeps(), 1);
}

// A text longer than a data file keeps (32767 bytes of CP932) is refused
// before any sample changes; one of exactly that length is added.
TEST_F(AnswerAdditionTest, AGivenTextIsAddedUpToWhatADataFileKeeps)
{
    List({2});
    window.state.Cno = 1;
    for (const test::LongFreeText& t : test::FreeTextsAtTheLimit()) {
        SCOPED_TRACE(t.name);
        window.state.AddEssay = t.text;
        // Each fitting text is added as another answer; with at most 2 answers, later ones replace
        // the last, so only texts.back() is checked.
        if (t.fits) {
            EXPECT_EQ(Add(), 1);
            EXPECT_EQ(Stored(2).texts.back(), t.text);
            continue;
        }
        const Answers before = Stored(2);
        // Cleared first so that IsModified staying false shows the refusal touched nothing.
        ClearModified(document);
        ui.expectBox(vbOK);
        EXPECT_EQ(Add(), 0);
        EXPECT_EQ(ui.boxes().back().prompt,
                  QStringLiteral("追加する記述回答文が長すぎます(半角32767文字、全角16383文字まで)。"));
        EXPECT_EQ(Stored(2), before);
        EXPECT_FALSE(IsModified(document));
    }
}

TEST_F(AnswerAdditionTest, FullTargetsRanksAndExclusiveChoicesUnderTheCorrectionOptions)
{
    struct Case {
        const char* name;
        QVector<Integer> before;
        Integer rank;
        Integer add;
        Integer options;
        Answers after;
    };
    // Rank 0 appends or, when both places are full, replaces the last: {2, 3} plus 4 gives {2, 4}.
    // Rank 1 replaces the first.
    const Case cases[] = {
        {"room left", {2}, 0, 3, CheckDropExclusive, A({2, 3})},
        {"full: the last answer is replaced", {2, 3}, 0, 4, CheckDropExclusive, A({2, 4})},
        {"rank 1 replaced", {2, 3}, 1, 5, CheckDropExclusive, A({5, 3})},
        {"rank 2 of one answer: unchanged", {2}, 2, 5, CheckDropExclusive, A({2})},
        {"exclusive dropped", {2, 3}, 0, 6, CheckDropExclusive, A({2})},
        {"exclusive kept, the others go", {2, 3}, 0, 6, 0, A({6})},
    };
    for (const Case& c : cases) {
        // Each case overwrites sample 1's answers and rebuilds the listing under its own options.
        Store(1, Target, c.before);
        survey.CheckOptions = c.options;
        listed.clear(samples);
        List({1});
        window.state.Rank = c.rank;
        window.state.Cno = c.add;
        Add();
        EXPECT_EQ(Stored(1), c.after) << c.name;
    }
}

TEST_F(AnswerAdditionTest, CopiesAreShiftedWithinTheChoicesAndUnansweredSourcesAddNothing)
{
    Store(1, Source, {6});
    Store(2, Source, {5});
    Store(3, Source, {2});
    List({1, 2, 3, 4});
    Copy(Source, "3");
    // Sample 4's source is the unanswered 0, which adds nothing, so three samples change.
    EXPECT_EQ(Add(), 3);
    // 6 + 3 = 9 lies past the last choice 7 and is capped; 2 + 3 gives 5.
    EXPECT_EQ(Stored(1), A({7}));
    EXPECT_EQ(Stored(2), A({7})) << "capped at the last choice";
    EXPECT_EQ(Stored(3), A({5}));
    EXPECT_EQ(Stored(4), A({0})) << "無回答 is not copied";

    struct Case {
        const char* shift;
        Integer code;
    };
    // A fractional shift rounds half to even: 2.5 gives 2, 3.5 gives 4.
    for (const Case& c : {Case{"1e30", 7}, Case{"-1e30", 0}, Case{"-1", 1}, Case{"abc", 2}, Case{"0.5", 2},
                          Case{"1.5", 4}, Case{"0.6", 3}, Case{"-1.5", 0}}) {
        window.state.Alpha = QString::fromLatin1(c.shift);
        // std::nullopt asks for no band conversion.
        EXPECT_EQ(AnswersToAdd(workspace, FindSamplePos(samples.Samples, 3), window.state, std::nullopt).codes,
                  QVector<Integer>{c.code})
            << c.shift;
    }
}

TEST_F(AnswerAdditionTest, QuantitiesTurnIntoBands)
{
    Store(1, Quantity, {1}, {"4"});
    Store(2, Quantity, {1}, {"5"});
    Store(3, Quantity, {1}, {""});
    Store(4, Quantity, {1}, {"1234567890"});
    Copy(Quantity, "0");
    // Bands of width 5 from 0: 4 falls in band 1 and 5 in band 2; an empty or oversized quantity
    // gives 0.
    const Band band{0, 5};
    struct Case {
        Long id;
        Integer code;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{3, 0}, Case{4, 0}})
        EXPECT_EQ(AnswersToAdd(workspace, FindSamplePos(samples.Samples, c.id), window.state, band).codes,
                  QVector<Integer>{c.code})
            << c.id;
    Store(1, Quantity, {1}, {"-20"});
    EXPECT_EQ(AnswersToAdd(workspace, FindSamplePos(samples.Samples, 1), window.state, band).codes,
              QVector<Integer>{0})
        << "below the bands";
    Store(1, Quantity, {1}, {"500"});
    EXPECT_EQ(AnswersToAdd(workspace, FindSamplePos(samples.Samples, 1), window.state, band).codes,
              QVector<Integer>{7})
        << "above them";
    window.state.Alpha = QStringLiteral("2");
    Store(1, Quantity, {1}, {"4"});
    EXPECT_EQ(AnswersToAdd(workspace, FindSamplePos(samples.Samples, 1), window.state, band).codes,
              QVector<Integer>{0})
        << "below the shift";

    EXPECT_EQ(BandText(band), QStringLiteral("0～5未満を(1)、5～10未満を(2)...とします"));
    // Start 1.5, width 2.5: bands run 1.5 to 4, then 4 to 6.5.
    EXPECT_EQ(BandText({1.5, 2.5}), QStringLiteral("1.5～4未満を(1)、4～6.5未満を(2)...とします"));
}

TEST_F(AnswerAdditionTest, UnusableBandsSwitchTheConversionOff)
{
    struct Case {
        const char* start;
        const char* width;
        bool usable;
    };
    // A band is usable only with a numeric start and a positive width; an empty field, zero, a
    // negative or 1234567890 as width is refused.
    for (const Case& c : {Case{"0", "5", true}, Case{"", "5", false}, Case{"0", "", false}, Case{"0", "0", false},
                          Case{"0", "-5", false}, Case{"x", "5", false}, Case{"0", "1234567890", false}})
        EXPECT_EQ(ReadBand(QString::fromLatin1(c.start), QString::fromLatin1(c.width)).has_value(), c.usable)
            << c.start << " / " << c.width;

    Store(1, Quantity, {1}, {"12"});
    Store(2, Quantity, {1}, {"3"});
    List({1, 2});
    Copy(Quantity, "1");
    window.state.CopyNum = true;
    // Width "0" is unusable, so the run calls dropBands once and then copies sample 1's code 1
    // shifted by 1 to 2.
    window.state.SetNumFrom = QStringLiteral("0");
    window.state.SetNumCno = QStringLiteral("0");
    Add();
    EXPECT_EQ(window.drops, 1) << "once, for every later sample";
    EXPECT_EQ(Stored(1), A({2})) << "copied and shifted as without bands";
}

TEST_F(AnswerAdditionTest, AskingPerSampleYesNoCancel)
{
    List({1, 2, 3});
    window.state.Cno = 3;
    // Yes adds to ID 1, No skips ID 2, and Cancel stops before ID 3 is changed.
    ui.expectBox(vbYes);
    ui.expectBox(vbNo);
    ui.expectBox(vbCancel);
    EXPECT_EQ(Add(true), 1);
    ASSERT_EQ(ui.boxes().size(), 3u);
    EXPECT_EQ(ui.boxes()[0].prompt, QStringLiteral("ＩＤ1のサンプルに指定の回答を追加します。"));
    EXPECT_EQ(Stored(1), A({3}));
    EXPECT_EQ(Stored(2), A({0}));
    EXPECT_EQ(Stored(3), A({0}));
    EXPECT_EQ(ui.processingEnded(), 1);
}

TEST_F(AnswerAdditionTest, StopKeepsTheChangedSamplesAndTheQuestionnaireSavable)
{
    // Pacing 0 is given to the run's reports; the first report answers go on and the second stops,
    // after sample 1 has changed.
    LongJobPacing everyStep(0);
    List({1, 2, 3});
    window.state.Cno = 3;
    ui.scriptProgress(true);
    ui.scriptProgress(false);
    EXPECT_EQ(Add(), 1);
    EXPECT_EQ(Stored(1), A({3}));
    EXPECT_EQ(Stored(2), A({0}));
    // A stop is not shown as fatal, and the document stays modified so the change can be saved.
    EXPECT_FALSE(ui.lastProcessingFatal());
    EXPECT_TRUE(IsModified(document));
}

TEST_F(AnswerAdditionTest, SamplesInsertedOrDeletedAfterTheListingDoNotShiftIt)
{
    List({2, 3, 4});
    // The entry window inserts ID 0 before them all and deletes ID 3.
    samples.Samples.insert(0, 0);
    samples.Samples.copy(0, samples.Samples, 1);
    samples.Samples.setId(0, 0);
    samples.Samples.remove(FindSamplePos(samples.Samples, 3));
    window.state.Cno = 3;
    // The listing holds IDs, so the answer reaches IDs 2 and 4 at their new positions while IDs 0
    // and 1 stay unanswered.
    EXPECT_EQ(Add(), 2);
    EXPECT_EQ(Stored(0), A({0}));
    EXPECT_EQ(Stored(1), A({0}));
    EXPECT_EQ(Stored(2), A({3}));
    EXPECT_EQ(Stored(4), A({3}));
}

}  // namespace
}  // namespace kz
