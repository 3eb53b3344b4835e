/*
 * Keeps the bit-mask tables and derives each sample's packed-answer layout and record size from
 * the questions and choices. SampleSizeOf sums the sizes. ComputeAnswerLayout checks that size
 * before it rewrites any layout field, then fills the per-question offsets and the totals.
 */
#include "model/survey.h"

#include <bit>

namespace kz {

namespace {

std::array<Long, 33> powersOfTwoL()
{
    std::array<Long, 33> masks{};
    // The unsigned shift lets bit 31 be set without signed overflow; entry 32 is never written and
    // stays 0.
    for (int i = 0; i < 32; ++i)
        masks[i] = static_cast<Long>(static_cast<uint32_t>(1) << i);  // entry 31 is &H80000000
    return masks;
}

std::array<Integer, 17> powersOfTwoI()
{
    std::array<Integer, 17> masks{};
    // Entry 16 is never written and stays 0, so a test of bit 16 is always false.
    for (int i = 0; i < 16; ++i)
        masks[i] = static_cast<Integer>(static_cast<uint16_t>(1u << i));  // entry 15 is &H8000
    return masks;
}

// True when any choice of question q carries AttrEssay; such a question takes a free-text slot for
// each of its answers.
bool hasEssayChoice(const Survey& questionnaire, int q)
{
    for (int c = 0; c < questionnaire.Questions[q].ChoiceCount; ++c)
        if (ChoiceHasAttr(questionnaire, static_cast<Integer>(q), static_cast<Integer>(c), AttrEssay))
            return true;
    return false;
}

// Enough bits to hold any value from 0 to ChoiceCount, for example 5 choices give 3 bits and 0
// choices give 0 bits.
int bitsPerSlot(const QuestionRec& question) { return std::bit_width(static_cast<unsigned>(question.ChoiceCount)); }

// Rounds the bits up to whole 16-bit words and returns bytes, so 17 bits give 2 words, which is 4
// bytes.
int answerBytes(int answerBits) { return (answerBits + 15) / 16 * 2; }

}  // namespace

// Filled here as well as by InitBitMasks, so that nothing that runs before
// start-up reads a table of zeros.
std::array<Long, 33> BitMaskL = powersOfTwoL();
std::array<Integer, 17> BitMaskI = powersOfTwoI();

void InitBitMasks()
{
    BitMaskL = powersOfTwoL();
    BitMaskI = powersOfTwoI();
}

SampleSize SampleSizeOf(const Survey& questionnaire)
{
    SampleSize size;
    for (int q = 0; q < questionnaire.QuestionCount; ++q) {
        const QuestionRec& question = questionnaire.Questions[q];
        size.answerBits += question.MaxAnswers * bitsPerSlot(question);
        if (hasEssayChoice(questionnaire, q))
            size.freeTextSlots += question.MaxAnswers;
    }
    // Example: a question with 3 answers of 5 choices takes 9 bits, and a 1-answer essay question
    // with 2 choices takes 2 bits; 11 bits make 2 bytes, plus 4 for the one free-text slot and 6,
    // which gives 12.
    size.recordBytes = size.freeTextSlots * 4 + answerBytes(size.answerBits) + 6;
    return size;
}

bool ComputeAnswerLayout(Survey& questionnaire)
{
    const SampleSize size = SampleSizeOf(questionnaire);
    // Returning here leaves every layout field untouched.
    if (!size.fits())
        return false;
    auto& layout = questionnaire.AnswerLayout;
    int bitOffset = 0;
    int essayOffset = 0;
    int slotCount = 0;
    layout[0].BitOffset = 0;
    layout[0].EssayOffset = 0;
    for (int q = 0; q < questionnaire.QuestionCount; ++q) {
        const QuestionRec& question = questionnaire.Questions[q];
        layout[q].Slots = question.MaxAnswers;
        layout[q].BitsPerSlot = static_cast<Integer>(bitsPerSlot(question));
        bitOffset += question.MaxAnswers * bitsPerSlot(question);
        slotCount += question.MaxAnswers;
        if (hasEssayChoice(questionnaire, q))
            essayOffset += question.MaxAnswers;
        // Entry q + 1 holds the running totals, so entry q's offsets count everything before
        // question q. The entry at QuestionCount holds the totals.
        layout[q + 1].BitOffset = static_cast<Integer>(bitOffset);
        layout[q + 1].EssayOffset = static_cast<Integer>(essayOffset);
    }
    questionnaire.AnoBytes = static_cast<Integer>(answerBytes(size.answerBits));
    questionnaire.SampleBytes = static_cast<Integer>(size.recordBytes);
    questionnaire.AnswerSlotCount = static_cast<Integer>(slotCount);
    questionnaire.EssayCount = static_cast<Integer>(size.freeTextSlots);
    return true;
}

void ToggleChoiceAttr(Survey& questionnaire, Integer q, Integer c, Integer bit)
{
    Integer& attr = questionnaire.Choices(q, c).Attr;
    // XOR flips the bit. Bit 16 has mask 0, so toggling it changes nothing.
    attr = static_cast<Integer>(attr ^ BitMaskI[bit]);
}

}  // namespace kz
