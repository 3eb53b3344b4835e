// Carrying the samples of the table at opening, one at a time, into the same
// places of the workspace's table in the edited structure: the finish's
// conversion (design/structure_finish.h).
//
// A question whose choices, answer count and attributes are what they were
// keeps its stored answers: they passed the answer checks when they were
// stored, and nothing those checks look at has changed. Its bits therefore
// move to their new place as they are, without being read (each list ended at
// its first 0, as a question written anew has it). The other questions, and
// a kept one with free texts in the sample at hand, take the general path:
// read, renumbered by the maps, checked and written; answers that only moved
// to choices with the attributes they had stay as sound as they were stored
// and skip the checks, and a new question's bits of a blank sample already
// read unanswered. The questions' own
// conditions depend on other questions' answers and are checked for every
// sample, as the general path does.
#pragma once

#include <QString>
#include <QVector>

#include <array>
#include <utility>
#include <vector>

#include "design/structure_edit.h"
#include "model/workspace.h"

namespace kz {

enum class CarryPath {
    OnlyWhatChanged,  // kept questions move as bits
    EveryQuestion,    // every question takes the general path (the results are the same)
};

class SampleCarrier {
public:
    // The workspace holds the edited structure, its layout and the table to
    // fill, empty and as wide as the layout; the stored limits are empty.
    SampleCarrier(Workspace& ws, const StructureEdit& edit, CarryPath path);

    // Sample s of `from`, the table at opening; samples come in order from
    // 0, and the table grows with them.
    void carry(const SampleStore& from, Long s);

private:
    void grow(const SampleStore& from, Long first);
    void takeEveryQuestionApart();
    // The general path for new question q; `overwrite` when its bits were
    // carried already.
    void carryQuestion(const SampleStore& from, Long s, Integer q, bool overwrite);
    bool readTexts(const FreeTexts& texts, Integer k, Integer n);
    void writeTexts(FreeTexts& texts, Integer q, int used);
    void checkConditions(Long s);

    Workspace& ws_;
    const StructureEdit& edit_;
    const StructureSlot& old_;
    CarryPath path_;
    std::array<Integer, MaxQuestions> sourceOf_{};           // by new question: its initial one, -1 for a new one
    std::array<Integer, MaxQuestions> keptAt_{};             // by initial question: where it is kept, -1 when not
    std::array<bool, MaxQuestions> renumbered_{};            // by new question: its choices keep their attributes
    std::vector<Integer> carriedFrom_;                       // kept questions, initial numbers
    std::vector<Integer> carriedTo_;                         // and their new numbers
    std::vector<Integer> general_;                           // new questions on the general path
    std::vector<Integer> essayQuestion_;                     // the initial question of each initial essay slot
    std::vector<std::pair<Integer, Condition>> conditions_;  // new questions with a condition
    Integer flags_ = 0;                                      // every sample's flags once converted
    QVector<Integer> codes_;
    QVector<QString> texts_;  // empty between questions
    QVector<Integer> blank_;  // an unanswered list of any length
};

}  // namespace kz
