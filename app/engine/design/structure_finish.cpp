/*
 * Finishes a structure edit: lays out the edited questionnaire's answers, empties the stored
 * limits, then either converts every sample through SampleCarrier or, when no converting edit was
 * made or there are no samples, only refreshes each sample's limit flags. The entry lines are then
 * reset or clamped. The conversion fills a fresh table while the old one waits aside, so a stop
 * swaps it back and, with the saved limits and the opening structure restored, undoes the finish.
 */
#include "design/structure_finish.h"

#include <algorithm>
#include <utility>

#include "design/question_rules.h"
#include "design/sample_carrier.h"
#include "document/cmd_box.h"
#include "document/menu_state.h"
#include "host/long_job.h"
#include "host/ui_seam.h"
#include "model/limit_eval.h"
#include "model/question_codes.h"
#include "reply/paragraph_table.h"

namespace kz {

namespace {

// Builds the converted table beside the old one, in place of it; false, with
// the old table back in place, when the user stopped.
bool ConvertSamples(Workspace& ws, const StructureEdit& edit, CarryPath path)
{
    SampleTable& samples = ws.samples;
    const Long n = SampleCount(samples);
    SampleStore table;
    table.reshape(AnswerWordsPerSample(ws.survey));
    table.reserve(n);
    std::swap(samples.Samples, table);  // `table` now holds the samples at opening

    ShowProcessing(QStringLiteral("質問と選択肢の設定"), QStringLiteral("回答を新しい質問構成に移しています"),
                   QStringLiteral("回答"), false, true, false);
    // The carrier writes into ws.samples.Samples, now the empty new table, and reads the opening
    // samples from `table`.
    SampleCarrier carrier(ws, edit, path);
    LongJob job(n, QStringLiteral("回答"));
    bool done = true;
    // A sample is carried only after job.step accepts it; a refused step ends the loop, and the
    // partial new table is then dropped by the swap below.
    for (Long s = 0; s < n && done; ++s) {
        done = job.step(s);
        if (done)
            carrier.carry(table, s);
    }
    EndProcessing();
    if (!done) {
        std::swap(samples.Samples, table);
        return false;
    }
    // The generation moves only when the converted table is kept.
    ++samples.generation;
    return true;
}

bool AnyStoredLimitDefined(const Survey& questionnaire)
{
    // A stored limit counts as defined when entry 1's KindRank is nonzero.
    for (const Condition& limit : questionnaire.LimitTable)
        if (limit[1].KindRank != 0)
            return true;
    return false;
}

void EmptyStoredLimits(Survey& questionnaire)
{
    for (Condition& limit : questionnaire.LimitTable)
        for (LimitItem& item : limit)
            item.KindRank = 0;
}

// A line that started at a slot its question no longer has starts at the
// question's last slot.
void ClampEntryLines(Survey& questionnaire)
{
    for (Integer& start : questionnaire.ParagraphStart) {
        Integer q = 0;
        Integer slot = 0;
        SplitQC(start, q, slot);
        // Lines of questions no longer present are left alone; with MaxAnswers 3, a line at slot 5
        // moves to slot 2.
        if (q < questionnaire.QuestionCount && slot >= questionnaire.Questions[q].MaxAnswers)
            start = MakeQC(q, static_cast<Integer>(questionnaire.Questions[q].MaxAnswers - 1));
    }
}

}  // namespace

FinishResult FinishStructureEdit(Workspace& ws, StructureEdit& edit, CarryPath path)
{
    Survey& questionnaire = ws.survey;
    if (!ComputeAnswerLayout(questionnaire)) {
        MsgBox(TooLargeStructureMessage(questionnaire), vbExclamation);
        return FinishResult::TooLarge;
    }
    HourglassScope hourglass;
    // Copied before emptying so a stop can put them back.
    const auto storedLimits = questionnaire.LimitTable;
    EmptyStoredLimits(questionnaire);
    if (edit.changed && SampleCount(ws.samples) >= 1) {
        if (!ConvertSamples(ws, edit, path)) {
            questionnaire.LimitTable = storedLimits;
            SaveRestoreStructure(questionnaire, edit, 1, true);
            Beep();
            return FinishResult::Stopped;
        }
    } else {
        for (Long s = 0; s < SampleCount(ws.samples); ++s)
            UpdateSampleLimits(ws, s);
    }
    if (edit.numberingChanged || edit.Backup[0].QuestionCount == 1)
        OneLinePerQuestionAfterRenumbering(questionnaire);
    else
        ClampEntryLines(questionnaire);
    SetModified(ws.document);
    Beep();
    return FinishResult::Finished;
}

QString FinishConfirmation(const Survey& questionnaire, bool checksSamples)
{
    QString text = QStringLiteral("終了します。");
    if (checksSamples)
        text += QStringLiteral("要回答チェックの時は時間がかかります。");
    if (AnyStoredLimitDefined(questionnaire))
        text += QStringLiteral("既成限定条件はすべて空になります。");
    return text;
}

}  // namespace kz
