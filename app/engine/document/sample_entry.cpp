/*
 * Wraps the sample table's add, delete, ID and reply changes for the entry window, marking the
 * document modified only when a change goes ahead: each refusal returns before SetModified.
 */
#include "document/sample_entry.h"

#include <QVector>

#include <algorithm>

#include "document/menu_state.h"
#include "model/answer_store.h"
#include "model/sample_table.h"

namespace kz {

bool SampleTableFull(const Workspace& ws)
{
    // With SampleBytes 1024, the table is full at 2,097,151 samples, since one more would make
    // (count + 1) × 1024 reach 2^31.
    constexpr qint64 TableLimit = qint64{1} << 31;
    return (qint64{ws.samples.Samples.size()} + 1) * ws.survey.SampleBytes >= TableLimit;
}

AddedSample AddBlankSample(Workspace& ws, Long ID)
{
    if (SampleTableFull(ws))
        return {AddedSample::Result::TableFull};
    if (FindSampleByID(ws.samples.Samples, ID) >= 0)
        return {AddedSample::Result::IDInUse};
    SetModified(ws.document);
    return {AddedSample::Result::Added, AppendSampleRec(ws, ID)};
}

bool DeleteSampleAt(Workspace& ws, const Settings& computer, Long Dno)
{
    if (Dno < 0 || Dno >= SampleCount(ws.samples))
        return false;
    SetModified(ws.document);
    DeleteSampleRec(ws.samples.Samples, Dno);
    ResetIDCursor(ws.samples, computer);
    return true;
}

bool SampleHasAnswer(const Workspace& ws, Long Dno)
{
    QVector<Integer> counts;
    QVector<Integer> codes;
    PopSampleAnswers(ws, Dno, counts, codes);
    qsizetype answers = 0;
    for (const Integer n : counts)
        answers += n;
    // The summed counts, held to codes' length, bound how many codes are looked at; any code above
    // 0 is an answer.
    answers = std::min(answers, codes.size());
    return std::any_of(codes.cbegin(), codes.cbegin() + answers, [](Integer c) { return c > 0; });
}

bool DropUnansweredSample(Workspace& ws, const Settings& computer, Long Dno)
{
    // The range is checked first, so SampleHasAnswer never reads a position outside the table.
    if (Dno < 0 || Dno >= SampleCount(ws.samples) || SampleHasAnswer(ws, Dno))
        return false;
    return DeleteSampleAt(ws, computer, Dno);
}

IDChangeResult ChangeEnteredSampleID(Workspace& ws, Long Dno, const QString& text, const IDRange& range)
{
    const IDChangeResult result = ChangeSampleID(ws.samples, Dno, text, range);
    if (result.change == IDChange::Moved)
        SetModified(ws.document);
    return result;
}

void CommitReplyText(Workspace& ws, Long Dno, QString& Reply, Integer& CursorQ, Integer& CursorN, int& Caret,
                     Integer& CaretQ, QString& Status, ReplyView* view)
{
    SetModified(ws.document);
    ParseReply(ws, Dno, Reply, CursorQ, CursorN, Caret, CaretQ, Status, view);
}

}  // namespace kz
