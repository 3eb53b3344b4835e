// Carrying packed answers from one layout to another as bits. The carried
// questions are read in steps of up to 48 bits, neighbours together; the
// lists of several slots in a step are ended at their first 0 at once, with
// no branch per slot; and each sample's new words are written from the first
// upwards, each once.
#include <algorithm>
#include <cstring>
#include <vector>

#include "packed_bits.h"

using namespace zuntab;

namespace {

// Bits one step reads: a 64-bit window holds them at any shift within a word.
constexpr int kStepBits = 48;
constexpr int kWindowWords = 4;

// At most kStepBits bits.
uint64_t lowBits(int bits) { return (uint64_t{1} << bits) - 1; }

// Bits read together; of the lists of several slots among them, as bits of
// the step: all their slots, the bits below each slot's highest and the
// highest, and each list's first and last bit.
struct Step {
    int from;  // first bit in the old words
    int to;    // first bit in the new words
    int bits;
    uint64_t lists = 0;
    uint64_t lows = 0;
    uint64_t highs = 0;
    uint64_t starts = 0;
    uint64_t tops = 0;
};

struct Plan {
    std::vector<Step> steps;
    // Lists too long for a step, ended once the sample is written.
    std::vector<AnswerLayoutRec> longLists;
};

// Adds `bits` bits of one question to the plan; a list (slots > 1) that fits
// a step lies within one.
void addQuestion(Plan& plan, int from, int to, int bits, const AnswerLayoutRec& rec)
{
    const bool list = rec.Slots > 1 && bits <= kStepBits;
    if (rec.Slots > 1 && !list)
        plan.longLists.push_back(rec);
    while (bits > 0) {
        Step* step = plan.steps.empty() ? nullptr : &plan.steps.back();
        const bool joins = step && step->from + step->bits == from && step->to + step->bits == to
                           && step->bits < kStepBits && (!list || step->bits + bits <= kStepBits);
        if (!joins) {
            plan.steps.push_back({from, to, 0});
            step = &plan.steps.back();
        }
        const int take = std::min(bits, kStepBits - step->bits);
        if (list) {
            uint64_t highs = 0;
            for (int i = 0; i < rec.Slots; ++i)
                highs |= uint64_t{1} << (step->bits + (i + 1) * rec.BitsPerSlot - 1);
            const uint64_t all = lowBits(take) << step->bits;
            step->lists |= all;
            step->lows |= all & ~highs;
            step->highs |= highs;
            step->starts |= uint64_t{1} << step->bits;
            step->tops |= uint64_t{1} << (step->bits + take - 1);
        }
        step->bits += take;
        from += take;
        to += take;
        bits -= take;
    }
}

// Up to 64 bits of a sample's words from word `first` on, none read past them.
uint64_t readWindow(const uint16_t* words, int first, int32_t count)
{
    uint64_t window = 0;
    if (first + kWindowWords <= count) {
        std::memcpy(&window, words + first, sizeof window);  // little-endian, as the words
        return window;
    }
    for (int i = 0; first + i < count && i < kWindowWords; ++i)
        window |= static_cast<uint64_t>(words[first + i]) << (16 * i);
    return window;
}

// The step's lists with their items after the first 0 cleared, all lists at
// once. A slot is 0 when adding its lower bits to all ones below its highest
// bit carries nothing into that bit and the bit is clear (no slot carries
// into the next). Marking each list's top as well, taking 1 from each list's
// first bit borrows up to its lowest mark and no further; the bits that
// change are the ones up to the first 0, to keep.
uint64_t endListsAtFirstZero(const Step& step, uint64_t items)
{
    const uint64_t zeros = ~(((items & step.lows) + step.lows) | items) & step.highs;
    const uint64_t marks = zeros | step.tops;
    const uint64_t kept = marks ^ (marks - step.starts);
    return items & ~(step.lists & ~kept);
}

// One sample's new words, written upwards: the bits put gather in 64 bits
// and each word is stored once; the bits not put are 0.
class Writer {
public:
    Writer(uint16_t* words, int32_t count) : words_(words), count_(count) {}

    // `n` bits (at most 48) at bit `at`, after every bit put so far.
    void put(int at, uint64_t bits, int n)
    {
        while (at - base_ >= 64)
            storeWindow();
        const int offset = at - base_;
        value_ |= bits << offset;
        if (offset + n >= 64) {
            storeWindow();
            value_ = offset > 0 ? bits >> (64 - offset) : 0;
        }
    }

    // The words from the window on, to the last of the sample.
    void finish()
    {
        for (int word = base_ >> 4; word < count_; ++word) {
            words_[word] = static_cast<uint16_t>(value_);
            value_ >>= 16;
        }
    }

private:
    // The window lies within the carried bits, so within the sample's words.
    void storeWindow()
    {
        std::memcpy(words_ + (base_ >> 4), &value_, sizeof value_);
        value_ = 0;
        base_ += 64;
    }

    uint16_t* words_;
    int32_t count_;
    int base_ = 0;  // the bit of the window's lowest word
    uint64_t value_ = 0;
};

void endLongList(const AnswerLayoutRec& rec, uint16_t* words)
{
    for (int i = 0; i + 1 < rec.Slots; ++i) {
        if (readItem(words, placeOf(rec, i)) != 0)
            continue;
        for (int j = i + 1; j < rec.Slots; ++j)
            writeItem(words, placeOf(rec, j), 0);
        return;
    }
}

}  // namespace

extern "C" {

void maAno_carry_rangeC(int16_t n, const AnswerLayoutRec* oldLayout, const int16_t* from, const int16_t* oldPacked,
                        int32_t oldStride, const AnswerLayoutRec* newLayout, const int16_t* to, int16_t* newPacked,
                        int32_t newStride, int32_t first, int32_t last)
{
    Plan plan;
    for (int k = 0; k < n; ++k) {
        const AnswerLayoutRec& rec = newLayout[to[k]];
        addQuestion(plan, static_cast<uint16_t>(oldLayout[from[k]].BitOffset), static_cast<uint16_t>(rec.BitOffset),
                    rec.Slots * rec.BitsPerSlot, rec);
    }
    for (int32_t s = first; s < last; ++s) {
        const uint16_t* src = asWords(oldPacked) + static_cast<int64_t>(s) * oldStride;
        uint16_t* dst = asWords(newPacked) + static_cast<int64_t>(s) * newStride;
        Writer out(dst, newStride);
        for (const Step& step : plan.steps) {
            uint64_t items = (readWindow(src, step.from >> 4, oldStride) >> (step.from & 15)) & lowBits(step.bits);
            if (step.lists != 0)
                items = endListsAtFirstZero(step, items);
            out.put(step.to, items, step.bits);
        }
        out.finish();
        for (const AnswerLayoutRec& rec : plan.longLists)
            endLongList(rec, dst);
    }
}

}  // extern "C"
