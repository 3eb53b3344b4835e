#include "design/sample_carrier.h"

#include <algorithm>

#include "answers/answer_check.h"
#include "answers/question_limit_check.h"
#include "model/limit_eval.h"
#include "model/reply_conditions.h"
#include "model/zuntab_binding.h"

namespace kz {

namespace {

// Room for one question's answers at any MaxAnswers.
constexpr int QuestionRoom = MaxChoices + 1;

// Samples the table grows by and whose kept questions move in one call:
// their words stay in the cache for the rest of their conversion.
constexpr Long CarryChunk = 1024;

// Initial question k, now q, allows as many answers as before and each of
// its remaining choices has the attributes it had: what the checks look at.
bool KeepsItsAttributes(const StructureSlot& old, Integer k, const Survey& now, Integer q, const StructureEdit& edit)
{
    if (old.Questions[static_cast<size_t>(k)].MaxAnswers != now.Questions[static_cast<size_t>(q)].MaxAnswers)
        return false;
    for (int c = 0; c < old.Questions[static_cast<size_t>(k)].ChoiceCount; ++c) {
        const Integer at = edit.CnoMap(c, k);
        if (at >= 0 && old.Choices(k, c).Attr != now.Choices(q, at).Attr)
            return false;
    }
    return true;
}

// ... and keeps every choice at its number, none added: its answers read as
// they are stored.
bool KeepsItsChoices(const StructureSlot& old, Integer k, const Survey& now, Integer q, const StructureEdit& edit)
{
    const Integer choices = old.Questions[static_cast<size_t>(k)].ChoiceCount;
    if (choices != now.Questions[static_cast<size_t>(q)].ChoiceCount)
        return false;
    for (int c = 0; c < choices; ++c) {
        if (edit.CnoMap(c, k) != c)
            return false;
    }
    return true;
}

int EssaySlots(const std::array<AnswerLayoutRec, MaxQuestions + 1>& layout, int q)
{
    return layout[static_cast<size_t>(q) + 1].EssayOffset - layout[static_cast<size_t>(q)].EssayOffset;
}

}  // namespace

SampleCarrier::SampleCarrier(Workspace& ws, const StructureEdit& edit, CarryPath path)
    : ws_(ws), edit_(edit), old_(edit.Backup[0]), path_(path), codes_(QuestionRoom), texts_(QuestionRoom),
      blank_(QuestionRoom)
{
    const Survey& survey = ws.survey;
    sourceOf_.fill(-1);
    keptAt_.fill(-1);
    for (int k = 0; k < old_.QuestionCount; ++k) {
        const Integer q = edit.QnoMap[static_cast<size_t>(k)];
        if (q >= 0)
            sourceOf_[static_cast<size_t>(q)] = static_cast<Integer>(k);
        essayQuestion_.insert(essayQuestion_.end(), static_cast<size_t>(EssaySlots(edit.oldLayout, k)),
                              static_cast<Integer>(k));
    }
    const bool onlyWhatChanged = path == CarryPath::OnlyWhatChanged;
    for (Integer q = 0; q < survey.QuestionCount; ++q) {
        const Integer k = sourceOf_[static_cast<size_t>(q)];
        renumbered_[static_cast<size_t>(q)] =
            onlyWhatChanged && k >= 0 && KeepsItsAttributes(old_, k, survey, q, edit);
        if (renumbered_[static_cast<size_t>(q)] && KeepsItsChoices(old_, k, survey, q, edit)) {
            keptAt_[static_cast<size_t>(k)] = q;
            carriedFrom_.push_back(k);
            carriedTo_.push_back(q);
        } else if (k >= 0 || !onlyWhatChanged) {
            // A new question reads unanswered: its bits of a blank sample already say so.
            general_.push_back(q);
        }
        if (survey.QuestionLimit[static_cast<size_t>(q)][1].KindRank != 0)
            conditions_.emplace_back(q, QuestionCondition(survey, q));
    }
    // The stored limits are empty: every sample meets them, whatever it answers.
    const QVector<Integer> none(AnswerWordsPerSample(survey));
    flags_ = StoredLimitFlags(survey, none.constData(), StoredLimitTests(survey));
}

void SampleCarrier::carry(const SampleStore& from, Long s)
{
    if (s == ws_.samples.Samples.size())
        grow(from, s);
    for (const Integer q : general_)
        carryQuestion(from, s, q, false);
    // A kept question's free texts are checked with its answers. Its slots
    // are neighbours, so its texts come one after the other.
    Integer taken = -1;
    for (const FreeTexts::Entry& entry : from.texts(s)) {
        if (entry.slot < 0 || entry.slot >= static_cast<int>(essayQuestion_.size()))
            continue;
        const Integer k = essayQuestion_[static_cast<size_t>(entry.slot)];
        const Integer q = keptAt_[static_cast<size_t>(k)];
        if (q >= 0 && k != taken)
            carryQuestion(from, s, q, true);
        taken = k;
    }
    checkConditions(s);
}

// The next samples, blank with their IDs, and their kept questions.
void SampleCarrier::grow(const SampleStore& from, Long first)
{
    SampleStore& to = ws_.samples.Samples;
    const Long last = std::min(first + CarryChunk, from.size());
    to.resize(last);
    for (Long s = first; s < last; ++s)
        to.setId(s, from.id(s));
    if (carriedFrom_.empty())
        return;
    if (!zuntab::maAno_carry_rangeC(static_cast<int16_t>(carriedFrom_.size()), edit_.oldLayout.data(),
                                    carriedFrom_.data(), from.allAnswers().data(), from.answerWords(),
                                    ws_.survey.AnswerLayout.data(), carriedTo_.data(), to.answers(0),
                                    to.answerWords(), first, last))
        takeEveryQuestionApart();
}

// Without the library's carry every question takes the general path.
void SampleCarrier::takeEveryQuestionApart()
{
    general_.insert(general_.end(), carriedTo_.begin(), carriedTo_.end());
    std::ranges::sort(general_);
    carriedFrom_.clear();
    carriedTo_.clear();
    keptAt_.fill(-1);
}

void SampleCarrier::carryQuestion(const SampleStore& from, Long s, Integer q, bool overwrite)
{
    const Survey& survey = ws_.survey;
    SampleStore& to = ws_.samples.Samples;
    const Integer k = sourceOf_[static_cast<size_t>(q)];
    Integer* codes = codes_.data();
    Integer n = 1;
    codes[0] = 0;
    bool mapped = true;  // no answer lost its choice
    bool withTexts = false;
    if (k >= 0) {
        zuntab::maAno_popC(edit_.oldLayout.data(), k, from.answers(s), &n, codes);
        const Integer oldChoices = old_.Questions[static_cast<size_t>(k)].ChoiceCount;
        for (int i = 0; i < n; ++i) {
            const Integer c = codes[i];
            codes[i] = c >= 0 && c < oldChoices ? edit_.CnoMap(c, k) : Integer(-1);
            mapped = mapped && codes[i] >= 0;
        }
        withTexts = readTexts(from.texts(s), k, n);
    }
    const Integer read = n;
    // Stored answers renumbered onto choices with the same attributes are as
    // sound as they were stored; only texts may still need the checks.
    if (!(mapped && !withTexts && renumbered_[static_cast<size_t>(q)]))
        CheckQuestionAnswers(survey, s, q, n, codes_, texts_, false, true, nullptr);
    Integer* words = to.answers(s);
    if (overwrite) {
        const Integer every = survey.Questions[static_cast<size_t>(q)].MaxAnswers;
        zuntab::maAno_pushC(survey.AnswerLayout.data(), q, words, &every, blank_.constData());
    }
    zuntab::maAno_pushC(survey.AnswerLayout.data(), q, words, &n, codes_.constData());
    if (withTexts)
        writeTexts(to.texts(s), q, std::max(read, n));
}

// The texts of k's answers read, by their place among the answers; whether
// there was one.
bool SampleCarrier::readTexts(const FreeTexts& texts, Integer k, Integer n)
{
    if (texts.isEmpty() || EssaySlots(edit_.oldLayout, k) == 0)
        return false;
    const int first = edit_.oldLayout[static_cast<size_t>(k)].EssayOffset;
    bool any = false;
    for (int i = 0; i < n; ++i) {
        texts_[i] = texts.text(first + i);
        any = any || !texts_[i].isEmpty();
    }
    return any;
}

// A text stays only beside an answer whose choice takes one; the first
// `used` texts are emptied for the next question.
void SampleCarrier::writeTexts(FreeTexts& texts, Integer q, int used)
{
    const Survey& survey = ws_.survey;
    const int first = survey.AnswerLayout[static_cast<size_t>(q)].EssayOffset;
    const int withSlot = EssaySlots(survey.AnswerLayout, q);
    for (int i = 0; i < used; ++i) {
        if (i < withSlot && !texts_[i].isEmpty() && ChoiceHasAttr(survey, q, codes_[i], AttrEssay) != 0)
            texts.setText(first + i, texts_[i]);
        texts_[i].clear();
    }
}

// The flags, then each condition in question order. On the general path as
// a sample's answers are checked anywhere; otherwise with the flags every
// sample gets and the check run only for a question whose condition fails.
void SampleCarrier::checkConditions(Long s)
{
    if (path_ == CarryPath::EveryQuestion) {
        UpdateSampleLimits(ws_, s);
        CheckSampleLimits(ws_, s, false, nullptr);
        return;
    }
    ws_.samples.Samples.setFlags(s, flags_);
    const Integer* words = std::as_const(ws_.samples.Samples).answers(s);
    for (const auto& [q, cond] : conditions_) {
        if (!DoLimit(ws_.survey, words, flags_, cond))
            CheckQuestionLimit(ws_, s, q, false, nullptr);
    }
}

}  // namespace kz
