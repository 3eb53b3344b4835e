// The question and choice editor's record of a structure change: where every
// question and choice that existed at opening stands now, the structure at
// opening kept for Cancel, and what the finish must do to the samples. The
// editor changes the structure only through the edits below, each whole: the
// tables, the maps, the questions' conditions and the record stay in step.
// The finish (design/structure_finish.h) then carries the stored samples
// over by the maps.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "model/survey.h"

namespace kz {

// One copy of the structure: questions, their choices and their conditions.
struct StructureSlot {
    Integer QuestionCount = 0;
    std::array<QuestionRec, MaxQuestions> Questions;
    ChoiceTable Choices;
    std::array<Condition, MaxQuestions> Limits{};
};

// CnoMap(c, q): where initial choice c of initial question q stands now
// within its question, -1 once deleted.
class ChoiceMap {
public:
    ChoiceMap() : map_(static_cast<size_t>(MaxQuestions) * MaxChoices, -1) {}
    Integer& operator()(int c, int q) { return map_[static_cast<size_t>(q) * MaxChoices + static_cast<size_t>(c)]; }
    Integer operator()(int c, int q) const
    {
        return map_[static_cast<size_t>(q) * MaxChoices + static_cast<size_t>(c)];
    }

private:
    std::vector<Integer> map_;
};

struct StructureEdit {
    // By initial question number: its current position, -1 once deleted.
    std::array<Integer, MaxQuestions> QnoMap{};
    ChoiceMap CnoMap;
    // Slot 0: the structure at opening; slot 1: the edited one, while the
    // finish or Cancel swaps them.
    std::array<StructureSlot, 2> Backup;
    // The packed-answer layout at opening, by which stored samples are read.
    std::array<AnswerLayoutRec, MaxQuestions + 1> oldLayout{};
    Integer oldAnswerSlotCount = 0;
    // An edit that needs the samples converted or rechecked was made.
    bool changed = false;
    // A question or choice was inserted, copied or deleted.
    bool numberingChanged = false;
};

// The editor opens: the questionnaire's structure goes to slot 0 and the maps start as the
// identity.
void OpenStructureEdit(const Survey& questionnaire, StructureEdit& edit);

// Saves the questionnaire's structure into `slot`; with swap, loads the
// other slot into the questionnaire and recomputes the answer layout.
void SaveRestoreStructure(Survey& questionnaire, StructureEdit& edit, Integer slot, bool swap);

// Whether the edits below may be made; each edit expects its own to hold.
bool CanInsertQuestion(const Survey& questionnaire);
bool CanDeleteQuestion(const Survey& questionnaire, Integer q);
// c = ChoiceCount appends after the last choice.
bool CanInsertChoice(const Survey& questionnaire, Integer q, Integer c);
bool CanDeleteChoice(const Survey& questionnaire, Integer q, Integer c);

// A new question of choiceCount choices ("無回答" included) at position q
// (MakeNewQuestion); it keeps the symbol set of the question that stood there
// when its choices fit it.
void InsertNewQuestion(Survey& questionnaire, StructureEdit& edit, Integer q, Integer choiceCount);
// A copy of question `source` (numbered as before the insert: the question at
// q and those after it move on) at position q: its record, choices and
// condition. The copy has no stored answers of its own.
void InsertQuestionCopy(Survey& questionnaire, StructureEdit& edit, Integer q, Integer source);
void DeleteQuestionAt(Survey& questionnaire, StructureEdit& edit, Integer q);
// An empty choice at c of question q; the question keeps its symbol set
// while its choices fit it.
void InsertChoiceAt(Survey& questionnaire, StructureEdit& edit, Integer q, Integer c);
void DeleteChoiceAt(Survey& questionnaire, StructureEdit& edit, Integer q, Integer c);

// Question q allows maxAnswers answers. Recorded as a change even when the
// number stays, as the editor has always done.
void SetMaxAnswers(Survey& questionnaire, StructureEdit& edit, Integer q, Integer maxAnswers);
// Question q's condition becomes `cond`; the depths follow.
void SetQuestionCondition(Survey& questionnaire, StructureEdit& edit, Integer q, const Condition& cond);
// Raising q one level: q takes its parent's condition (a question without a
// condition takes the first question's).
void RaiseQuestion(Survey& questionnaire, StructureEdit& edit, Integer q);
// The question whose condition q takes when it is lowered one level: the
// question before it when that one is one level deeper, else the one after
// it when that one is; none when the user must give the condition.
std::optional<Integer> LoweringSibling(const Survey& questionnaire, Integer q);
// Lowering q beside `sibling` (LoweringSibling): q takes its condition.
void LowerQuestionBeside(Survey& questionnaire, StructureEdit& edit, Integer q, Integer sibling);
// Lowering q under a condition the user gave; one without rows leaves q's
// own. Recorded as a change either way.
void LowerQuestionUnder(Survey& questionnaire, StructureEdit& edit, Integer q, const Condition& given);
// Choice c of question q takes the attributes `attr` (ChangedChoiceAttr
// gives them); its code table goes with the code bit. A change of the free
// text or exclusive bit is recorded: the stored answers must be checked again.
void SetChoiceAttributes(Survey& questionnaire, StructureEdit& edit, Integer q, Integer c, Integer attr);
// The symbol set chosen for question q, kept only when its choices fit it.
void SetCodeStyle(Survey& questionnaire, Integer q, Integer style);

}  // namespace kz
