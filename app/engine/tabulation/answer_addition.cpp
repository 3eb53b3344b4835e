/*
 * Adds answers to one question for each listed sample. The answer is either a fixed code and text
 * from the form, or another question's answers copied over, shifted by an offset or, for
 * quantities, mapped into numbered bands. AddAnswersToListed runs the loop. For each distinct
 * listed position it may ask the user, reads the form again and builds the new answers with
 * AnswersToAdd. MergeAddedAnswers then places them into the sample's existing answers, which are
 * checked and written back. A LongJob reports progress and can stop the loop.
 */
#include "tabulation/answer_addition.h"

#include <algorithm>
#include <cmath>

#include "answers/answer_check.h"
#include "answers/question_limit_check.h"
#include "document/cmd_box.h"
#include "document/listed_samples.h"
#include "document/menu_state.h"
#include "host/long_job.h"
#include "host/ui_seam.h"
#include "model/answer_store.h"
#include "model/free_texts.h"
#include "model/sample_table.h"
#include "model/survey.h"
#include "runtime/number_format.h"
#include "runtime/rounding.h"
#include "runtime/val.h"

namespace kz {

namespace {

// Band starts, widths and quantities this long are not read.
constexpr qsizetype TooLong = 10;

// Usable means one to nine characters; an empty text is refused too.
bool Usable(const QString& text) { return !text.isEmpty() && text.size() < TooLong; }

// A choice of the target for a computed code, rounded half to even: below
// its choices "無回答", above them its last choice.
Integer WithinChoices(double code, Integer choiceCount)
{
    // With 5 choices, 2.5 rounds to 2 and 3.5 to 4. 4.6 rounds to 5, which is past the last choice
    // 4, so it gives 4. -0.4 rounds to 0, which gives 0.
    const double rounded = RoundHalfEven(code);
    // A NaN also fails "> 0" and lands on 0.
    if (!(rounded > 0))
        return 0;
    return rounded >= choiceCount - 1 ? static_cast<Integer>(choiceCount - 1) : CInt(rounded);
}

QString AskText(const SampleStore& table, Long sample)
{
    return QStringLiteral("ＩＤ") + SampleIDText(table, sample)
           + QStringLiteral("のサンプルに指定の回答を追加します。");
}

}  // namespace

std::optional<Band> ReadBand(const QString& start, const QString& width)
{
    if (!Usable(start) || !Usable(width))
        return std::nullopt;
    bool startIsNumber = false;
    bool widthIsNumber = false;
    const Band band{start.trimmed().toDouble(&startIsNumber), width.trimmed().toDouble(&widthIsNumber)};
    // A zero, negative or NaN width is refused, and so is a start that is not finite.
    if (!startIsNumber || !widthIsNumber || !(band.width > 0) || !std::isfinite(band.start))
        return std::nullopt;
    return band;
}

QString BandText(const Band& band)
{
    // For start 0 and width 10, the bounds named are 0, 10 and 20.
    const QString second = Format(band.start + band.width);
    return Format(band.start) + u'～' + second + QStringLiteral("未満を(1)、") + second + u'～'
           + Format(band.start + 2 * band.width) + QStringLiteral("未満を(2)...とします");
}

AddedAnswers AnswersToAdd(const Workspace& ws, Long sample, const AnswerAdditionForm& form,
                          const std::optional<Band>& band)
{
    AddedAnswers added;
    if (!form.copy) {
        added.codes = {form.Cno};
        added.texts = {form.AddEssay};
        return added;
    }
    // The choice count is that of the target question Qno, not of the source question AddQno.
    const Integer choiceCount = ws.survey.Questions[form.Qno].ChoiceCount;
    const double shift = Val(form.Alpha);
    Integer m = 0;
    QVector<Integer> codes;
    QVector<QString> texts;
    ReadQuestionAnswers(ws, sample, form.AddQno, m, codes, texts);
    // Texts are padded to m entries, so texts[i] exists for every answer read even when fewer
    // texts came back.
    texts.resize(std::max<qsizetype>(texts.size(), m));
    for (int i = 0; i < m; ++i) {
        // A 0 code in the source is skipped and adds nothing.
        if (codes[i] == 0)
            continue;
        Integer code = WithinChoices(codes[i] + shift, choiceCount);
        if (band) {
            const QString& quantity = texts[i];
            // Start 0, width 10 and quantity "25" give floor(2.5) + 1 = 3. "-5" gives floor(-0.5)
            // + 1 = 0, which is no answer. An unusable quantity gives 0 as well.
            code = Usable(quantity)
                       ? WithinChoices(std::floor((Val(quantity) - band->start) / band->width) + 1, choiceCount)
                       : 0;
            // In band mode the offset field acts as a floor: a band code below it becomes 0.
            if (code < shift)
                code = 0;
        }
        // Each non-zero source answer adds one entry, even when its code came out 0.
        added.codes.push_back(code);
        added.texts.push_back(texts[i]);
    }
    return added;
}

bool MergeAddedAnswers(Integer maxAnswers, Integer rank, Integer& n, QVector<Integer>& codes, QVector<QString>& texts,
                       const AddedAnswers& added)
{
    bool placed = false;
    // Growing both vectors to max(maxAnswers, n) keeps every index written below in range.
    const qsizetype room = std::max<qsizetype>(maxAnswers, n);
    codes.resize(std::max(codes.size(), room));
    texts.resize(std::max(texts.size(), room));
    for (qsizetype i = 0; i < added.codes.size(); ++i) {
        int at = -1;
        // Rank 0 appends. With maxAnswers 3, n 2 and two added answers, the first goes to index 2
        // and makes n 3. The second also goes to index 2 and replaces it.
        if (rank == 0) {
            if (n < maxAnswers)
                ++n;
            at = n - 1;
        } else if (n >= rank) {
            at = rank - 1;
        }
        if (at < 0)
            continue;
        codes[at] = added.codes[i];
        texts[at] = added.texts[i];
        placed = true;
    }
    return placed;
}

Long AddAnswersToListed(Workspace& ws, ListedSamples& listed, bool askEach, AnswerAdditionWindow& window)
{
    // Refused before anything changes: taken in, the text would fail every
    // later save.
    if (const AnswerAdditionForm form = window.form(); !form.copy && !FreeTextFits(form.AddEssay)) {
        MsgBox(QStringLiteral("追加する") + FreeTextTooLongMessage(), vbExclamation);
        return 0;
    }
    ShowProcessing(QStringLiteral("追加"), QStringLiteral("追加中です"), {}, false, true, false);
    // The document is marked modified as soon as the run starts, whether or not any sample
    // changes.
    SetModified(ws.document);
    HourglassScope hourglass;
    const Long total = SampleCount(ws.samples);
    LongJob job(total, {}, LongJob::Bar::Fills,
                [](const QString& text, float ratio) { return SetProcessingProgress(text, ratio); });
    Long handled = 0;
    Long changed = 0;
    // A sample listed more than once is visited once.
    for (const Long s : DistinctListedPositions(listed)) {
        ++handled;
        // A false step ends the loop, and the samples already written stay changed.
        if (!job.step(s, [&] { return QStringLiteral("該当:%1  経過:%2/%3").arg(handled).arg(s + 1).arg(total); }))
            break;
        ui().yieldToEvents();
        if (askEach) {
            const int answer = MsgBox(AskText(ws.samples.Samples, s), vbYesNoCancel | vbExclamation);
            // Cancel ends the whole run; No skips only this sample.
            if (answer == vbCancel)
                break;
            if (answer == vbNo)
                continue;
        }
        // The form is read again for each sample rather than once before the loop.
        AnswerAdditionForm form = window.form();
        std::optional<Band> band;
        if (form.copy && form.CopyNum) {
            band = ReadBand(form.SetNumFrom, form.SetNumCno);
            // An unreadable band drops the band settings, and this copy goes on in offset mode
            // with no band.
            if (!band)
                window.dropBands();
        }
        const AddedAnswers added = AnswersToAdd(ws, s, form, band);
        const Integer q = form.Qno;
        Integer n = 0;
        QVector<Integer> codes;
        QVector<QString> texts;
        ReadQuestionAnswers(ws, s, q, n, codes, texts);
        // A sample where nothing was placed is neither written nor counted.
        if (!MergeAddedAnswers(ws.survey.Questions[q].MaxAnswers, form.Rank, n, codes, texts, added))
            continue;
        // The answers are checked before they are written; the question's limit is checked after
        // the write.
        CheckQuestionAnswers(ws.survey, s, q, n, codes, texts, false, true, nullptr);
        WriteQuestionAnswers(ws, s, q, n, codes, texts);
        CheckQuestionLimit(ws, s, q, false, nullptr);
        ++changed;
    }
    EndProcessing();
    Beep();
    // The count of samples written; 0 also when the added text was refused.
    return changed;
}

}  // namespace kz
