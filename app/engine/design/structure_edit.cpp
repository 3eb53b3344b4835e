/*
 * Carries out the structure editor's edits while keeping StructureEdit's maps in step with the
 * questionnaire. Every insert or delete goes through ShiftStructure, which first shifts the QnoMap
 * or CnoMap entries of the initial questions, then moves the question records or one question's
 * choices to open or close the gap, then renumbers the conditions. Each public edit calls
 * MarkChanged first, so the finish knows whether samples need converting and whether numbering
 * moved. OpenStructureEdit must run before any edit: the map loops take their bounds from the slot
 * 0 it fills.
 */
#include "design/structure_edit.h"

#include "design/condition_renumbering.h"
#include "design/position_shift.h"
#include "design/question_rules.h"
#include "host/ui_seam.h"
#include "model/condition_arrays.h"
#include "model/limit_depths.h"
#include "model/question_codes.h"

namespace kz {

namespace {

// Question `to` of `dst` becomes question `from` of `src`: its record, its
// choices and its condition.
using QuestionArray = std::array<QuestionRec, MaxQuestions>;
using LimitArray = std::array<Condition, MaxQuestions>;

// Only the source's first ChoiceCount choices are copied; the destination row's later choice cells
// keep what they held.
void CopyQuestion(QuestionArray& dstQuestions, ChoiceTable& dstChoices, LimitArray& dstLimits, int to,
                  const QuestionArray& srcQuestions, const ChoiceTable& srcChoices, const LimitArray& srcLimits,
                  int from)
{
    dstQuestions[static_cast<size_t>(to)] = srcQuestions[static_cast<size_t>(from)];
    for (int c = 0; c < srcQuestions[static_cast<size_t>(from)].ChoiceCount; ++c)
        dstChoices(to, c) = srcChoices(from, c);
    dstLimits[static_cast<size_t>(to)] = srcLimits[static_cast<size_t>(from)];
}

void MoveQuestion(Survey& questionnaire, int to, int from)
{
    CopyQuestion(questionnaire.Questions, questionnaire.Choices, questionnaire.QuestionLimit, to,
                 questionnaire.Questions, questionnaire.Choices, questionnaire.QuestionLimit, from);
}

// Each initial question's current position is moved past the insert or delete at q; entries
// already -1 are left alone, so a deleted question stays deleted.
void ShiftQuestionMaps(StructureEdit& edit, Integer q, Integer delta)
{
    for (int k = 0; k < edit.Backup[0].QuestionCount; ++k) {
        Integer& at = edit.QnoMap[static_cast<size_t>(k)];
        if (at >= 0)
            at = ShiftedPosition(at, q, delta);
    }
}

// Only the initial questions now standing at q are touched, and only their initial choices (slot
// 0's ChoiceCount), each shifted around the edited choice c.
void ShiftChoiceMaps(StructureEdit& edit, Integer q, Integer c, Integer delta)
{
    for (int k = 0; k < edit.Backup[0].QuestionCount; ++k) {
        if (edit.QnoMap[static_cast<size_t>(k)] != q)
            continue;
        for (int j = 0; j < edit.Backup[0].Questions[static_cast<size_t>(k)].ChoiceCount; ++j) {
            Integer& at = edit.CnoMap(j, k);
            if (at >= 0)
                at = ShiftedPosition(at, c, delta);
        }
    }
}

void MoveRecords(Survey& questionnaire, Integer q, Integer c, Integer delta, Integer oldQuestionCount)
{
    // Copies run from the end down, so each record is read before it is overwritten: old count 3,
    // q 1 gives 2→3, then 1→2, and position 1 still holds its old question for the caller to
    // replace.
    if (c < 0 && delta > 0) {
        for (int i = oldQuestionCount; i > q; --i)
            MoveQuestion(questionnaire, i, i - 1);
    } else if (c < 0) {
        // Each record from q+1 on moves down one; the old last record stays in place beyond the
        // lowered QuestionCount.
        for (int i = q; i <= oldQuestionCount - 2; ++i)
            MoveQuestion(questionnaire, i, i + 1);
    } else if (delta > 0) {
        // ChoiceCount already includes the new choice: with 5 now and c 2, choice 3 goes to 4,
        // then 2 to 3, leaving c free.
        for (int j = questionnaire.Questions[q].ChoiceCount - 1; j > c; --j)
            questionnaire.Choices(q, j) = questionnaire.Choices(q, j - 1);
    } else {
        // ChoiceCount already excludes the deleted choice: with 4 now and c 2, choices 3 and 4
        // move to 2 and 3.
        for (int j = c; j < questionnaire.Questions[q].ChoiceCount; ++j)
            questionnaire.Choices(q, j) = questionnaire.Choices(q, j + 1);
    }
}

void SaveStructure(const Survey& questionnaire, StructureSlot& saved)
{
    saved.QuestionCount = questionnaire.QuestionCount;
    for (int q = 0; q < questionnaire.QuestionCount; ++q)
        CopyQuestion(saved.Questions, saved.Choices, saved.Limits, q, questionnaire.Questions, questionnaire.Choices,
                     questionnaire.QuestionLimit, q);
}

// After an insert (delta +1, before position q or choice c) or a delete
// (delta -1, at q or c) in question q; c is -1 for a whole question. For a
// choice edit q's ChoiceCount has already changed; a question insert leaves
// position q to be filled.
void ShiftStructure(Survey& questionnaire, StructureEdit& edit, Integer q, Integer c, Integer delta)
{
    HourglassScope hourglass;
    // Taken before the count changes: MoveRecords needs the number of records that existed before
    // the edit.
    const Integer oldQuestionCount = questionnaire.QuestionCount;
    if (c < 0) {
        ShiftQuestionMaps(edit, q, delta);
        questionnaire.QuestionCount = static_cast<Integer>(questionnaire.QuestionCount + delta);
    } else {
        ShiftChoiceMaps(edit, q, c, delta);
    }
    MoveRecords(questionnaire, q, c, delta, oldQuestionCount);
    // Conditions are renumbered last, after the maps and records have moved.
    RenumberConditions(questionnaire, q, c, delta);
}

void MarkChanged(StructureEdit& edit, bool numbering)
{
    edit.changed = true;
    // Sticky: once a numbering edit is made, later attribute or condition edits cannot clear it.
    edit.numberingChanged = edit.numberingChanged || numbering;
}

void AdoptCondition(Survey& questionnaire, StructureEdit& edit, Integer src, Integer q)
{
    // Not a numbering change: q keeps its position, only its condition is replaced.
    CopyParentLimit(questionnaire, src, q);
    MarkChanged(edit, false);
}

}  // namespace

void OpenStructureEdit(const Survey& questionnaire, StructureEdit& edit)
{
    SaveStructure(questionnaire, edit.Backup[0]);
    for (int q = 0; q < MaxQuestions; ++q) {
        const bool exists = q < questionnaire.QuestionCount;
        // Questions beyond the current count, and choices beyond a question's ChoiceCount, map to
        // -1 from the start.
        edit.QnoMap[static_cast<size_t>(q)] = exists ? Integer(q) : Integer(-1);
        for (int c = 0; c < MaxChoices; ++c)
            edit.CnoMap(c, q) = exists && c < questionnaire.Questions[q].ChoiceCount ? Integer(c) : Integer(-1);
    }
    edit.oldLayout = questionnaire.AnswerLayout;
    edit.oldAnswerSlotCount = questionnaire.AnswerSlotCount;
    edit.changed = false;
    edit.numberingChanged = false;
}

void SaveRestoreStructure(Survey& questionnaire, StructureEdit& edit, Integer slot, bool swap)
{
    // The current structure is saved before the other slot is loaded: the finish's stop passes
    // slot 1, keeping the edited structure there and bringing back slot 0, the one at opening.
    SaveStructure(questionnaire, edit.Backup[static_cast<size_t>(slot)]);
    if (!swap)
        return;
    const StructureSlot& other = edit.Backup[static_cast<size_t>(1 - slot)];
    questionnaire.QuestionCount = other.QuestionCount;
    for (int q = 0; q < other.QuestionCount; ++q)
        CopyQuestion(questionnaire.Questions, questionnaire.Choices, questionnaire.QuestionLimit, q, other.Questions,
                     other.Choices, other.Limits, q);
    ComputeAnswerLayout(questionnaire);
}

bool CanInsertQuestion(const Survey& questionnaire) { return questionnaire.QuestionCount < MaxQuestions; }

bool CanDeleteQuestion(const Survey& questionnaire, Integer q)
{
    // At least one question must remain.
    return q >= 0 && q < questionnaire.QuestionCount && questionnaire.QuestionCount > 1;
}

bool CanInsertChoice(const Survey& questionnaire, Integer q, Integer c)
{
    if (q < 0 || q >= questionnaire.QuestionCount)
        return false;
    const Integer choices = questionnaire.Questions[q].ChoiceCount;
    return c >= 1 && c <= choices && choices < MaxChoices;
}

bool CanDeleteChoice(const Survey& questionnaire, Integer q, Integer c)
{
    if (q < 0 || q >= questionnaire.QuestionCount)
        return false;
    const Integer choices = questionnaire.Questions[q].ChoiceCount;
    // Choice 0 is never deleted and at least two choices remain: with 3 choices only c 1 or 2
    // qualifies, leaving 2.
    return c >= 1 && c < choices && choices > 2;
}

void InsertNewQuestion(Survey& questionnaire, StructureEdit& edit, Integer q, Integer choiceCount)
{
    MarkChanged(edit, true);
    ShiftStructure(questionnaire, edit, q, -1, +1);
    const Integer formerStyle = MakeNewQuestion(questionnaire, q, choiceCount);
    SetCodeStyle(questionnaire, q, formerStyle);
}

void InsertQuestionCopy(Survey& questionnaire, StructureEdit& edit, Integer q, Integer source)
{
    MarkChanged(edit, true);
    ShiftStructure(questionnaire, edit, q, -1, +1);
    // The shift moved every question from q on up one: inserting at 2 a copy of source 3 reads
    // position 4, while source 1 stays 1.
    const Integer from = source >= q ? static_cast<Integer>(source + 1) : source;
    MoveQuestion(questionnaire, q, from);
    SetCodeStyle(questionnaire, q, questionnaire.Questions[q].CodeStyle);
}

void DeleteQuestionAt(Survey& questionnaire, StructureEdit& edit, Integer q)
{
    MarkChanged(edit, true);
    ShiftStructure(questionnaire, edit, q, -1, -1);
}

void InsertChoiceAt(Survey& questionnaire, StructureEdit& edit, Integer q, Integer c)
{
    MarkChanged(edit, true);
    // Raised before the shift, as ShiftStructure expects for a choice edit: MoveRecords moves the
    // choices within the new count.
    ++questionnaire.Questions[q].ChoiceCount;
    ShiftStructure(questionnaire, edit, q, c, +1);
    // Until this reset, position c still holds a copy of the choice that stood there before.
    questionnaire.Choices(q, c) = ChoiceRec{};
    SetCodeStyle(questionnaire, q, questionnaire.Questions[q].CodeStyle);
}

void DeleteChoiceAt(Survey& questionnaire, StructureEdit& edit, Integer q, Integer c)
{
    MarkChanged(edit, true);
    --questionnaire.Questions[q].ChoiceCount;
    ShiftStructure(questionnaire, edit, q, c, -1);
}

void SetMaxAnswers(Survey& questionnaire, StructureEdit& edit, Integer q, Integer maxAnswers)
{
    MarkChanged(edit, false);
    questionnaire.Questions[q].MaxAnswers = maxAnswers;
}

void SetQuestionCondition(Survey& questionnaire, StructureEdit& edit, Integer q, const Condition& cond)
{
    MarkChanged(edit, false);
    StoreCondition(cond, questionnaire.QuestionLimit, q);
    LimitDepths(questionnaire);
}

void RaiseQuestion(Survey& questionnaire, StructureEdit& edit, Integer q)
{
    Integer parent = 0;
    Integer choice = 0;
    // Entry 1's code of q's condition packs a question and a choice; only the question is used,
    // and q takes that question's condition.
    SplitQC(questionnaire.QuestionLimit[static_cast<size_t>(q)][1].Code, parent, choice);
    AdoptCondition(questionnaire, edit, parent, q);
}

std::optional<Integer> LoweringSibling(const Survey& questionnaire, Integer q)
{
    const auto depth = [&questionnaire](int question) {
        return questionnaire.QuestionLimit[static_cast<size_t>(question)][0].KindRank;
    };
    // The earlier neighbour is tried first: depths 2, 1, 2 at q-1, q, q+1 return q-1; depths 1, 1,
    // 2 return q+1; a neighbour two levels deeper does not qualify.
    if (q >= 1 && depth(q - 1) - depth(q) == 1)
        return static_cast<Integer>(q - 1);
    if (q < questionnaire.QuestionCount - 1 && depth(q + 1) - depth(q) == 1)
        return static_cast<Integer>(q + 1);
    return std::nullopt;
}

void LowerQuestionBeside(Survey& questionnaire, StructureEdit& edit, Integer q, Integer sibling)
{
    AdoptCondition(questionnaire, edit, sibling, q);
}

void LowerQuestionUnder(Survey& questionnaire, StructureEdit& edit, Integer q, const Condition& given)
{
    if (ConditionRowCount(given) > 0)
        SetQuestionCondition(questionnaire, edit, q, given);
    MarkChanged(edit, false);
}

void SetChoiceAttributes(Survey& questionnaire, StructureEdit& edit, Integer q, Integer c, Integer attr)
{
    ChoiceRec& choice = questionnaire.Choices(q, c);
    // The XOR keeps the bits that differ; a change confined to other bits, the code bit included,
    // leaves the change flag as it was.
    if (((choice.Attr ^ attr) & (BitMaskI[AttrEssay] | BitMaskI[AttrExclusive])) != 0)
        MarkChanged(edit, false);
    // The code table is cleared only when the code bit goes from set to clear.
    if ((attr & BitMaskI[AttrCoded]) == 0 && (choice.Attr & BitMaskI[AttrCoded]) != 0)
        choice.CodeFile.clear();
    choice.Attr = attr;
}

void SetCodeStyle(Survey& questionnaire, Integer q, Integer style)
{
    QuestionRec& question = questionnaire.Questions[static_cast<size_t>(q)];
    question.CodeStyle = FittingCodeStyle(style, question.ChoiceCount);
}

}  // namespace kz
