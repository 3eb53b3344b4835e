#include <gtest/gtest.h>

#include <random>

#include "bit_stream_model.h"
#include "layout_builder.h"
#include "zuntab.h"

namespace {

// Random questionnaires of 1 to 12 questions (1 to 127 slots of 1 to 8
// bits, the widest 1016 bits) and samples of random words; a random part of
// the questions, in order, carried to a layout that puts other questions
// between them. Against the bit model: each carried question reads its
// answers as before with only 0 after its terminating 0, every other bit of
// its new words, padding and spare word included, is 0, and the samples
// outside the range keep theirs.
TEST(AnswerCarry, CarriedQuestionsReadAsBeforeAndNothingElseMoves)
{
    std::mt19937 random(20251);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        std::vector<QuestionShape> oldShapes;
        for (int q = pick(1, 12); q > 0; --q)
            oldShapes.push_back({pick(0, 3) == 0 ? pick(1, 127) : pick(1, 3), pick(1, 8)});
        std::vector<int16_t> from;
        std::vector<int16_t> to;
        std::vector<QuestionShape> newShapes;
        for (size_t k = 0; k < oldShapes.size(); ++k) {
            if (pick(0, 2) == 0)
                newShapes.push_back({pick(1, 3), pick(1, 8)});  // a question between the carried ones
            if (pick(0, 3) == 0)
                continue;  // not carried
            from.push_back(static_cast<int16_t>(k));
            to.push_back(static_cast<int16_t>(newShapes.size()));
            newShapes.push_back(oldShapes[k]);
        }
        const auto oldLayout = makeLayout(oldShapes, pick(0, 20));
        const auto newLayout = makeLayout(newShapes, pick(0, 20));
        const int oldStride = wordsFor(oldLayout);
        const int newStride = wordsFor(newLayout);
        constexpr int Samples = 3;
        std::vector<int16_t> oldWords(static_cast<size_t>(oldStride * Samples));
        std::vector<int16_t> newWords(static_cast<size_t>(newStride * Samples));
        for (int16_t& w : oldWords)
            w = static_cast<int16_t>(random());
        // Answers that end early, so that items after a 0 are met.
        for (int s = 0; s < Samples; ++s) {
            BitStreamModel model({oldWords.begin() + s * oldStride, oldWords.begin() + (s + 1) * oldStride});
            for (size_t k = 0; k < oldShapes.size(); ++k)
                if (pick(0, 1) == 0)
                    model.setItem(oldLayout[k], pick(0, oldShapes[k].slots - 1), 0);
            std::ranges::copy(model.words(), oldWords.begin() + s * oldStride);
        }
        for (int16_t& w : newWords)
            w = static_cast<int16_t>(random());
        const std::vector<int16_t> before = newWords;

        maAno_carry_rangeC(static_cast<int16_t>(from.size()), oldLayout.data(), from.data(), oldWords.data(),
                           oldStride, newLayout.data(), to.data(), newWords.data(), newStride, 1, Samples);

        EXPECT_TRUE(std::equal(newWords.begin(), newWords.begin() + newStride, before.begin()))
            << "sample 0 lies before the range";
        for (int s = 1; s < Samples; ++s) {
            const BitStreamModel source({oldWords.begin() + s * oldStride, oldWords.begin() + (s + 1) * oldStride});
            const BitStreamModel carried({newWords.begin() + s * newStride, newWords.begin() + (s + 1) * newStride});
            BitStreamModel expected(std::vector<int16_t>(static_cast<size_t>(newStride)));
            for (size_t k = 0; k < from.size(); ++k) {
                const AnswerLayoutRec& rec = newLayout[static_cast<size_t>(to[k])];
                const std::vector<int> answers = source.answers(oldLayout[static_cast<size_t>(from[k])]);
                expected.write(rec, answers);
                EXPECT_EQ(carried.answers(rec), answers);
            }
            EXPECT_EQ(carried.words(), expected.words()) << "sample " << s;
        }
    }
}

TEST(AnswerCarry, AnEmptyRangeWritesNothingAndNoQuestionWritesZeros)
{
    const auto layout = makeLayout({{2, 3}});
    const std::vector<int16_t> oldWords = {0x1F, 0};
    std::vector<int16_t> newWords = {0x7, 0x5};
    const int16_t q = 0;
    maAno_carry_rangeC(1, layout.data(), &q, oldWords.data(), 2, layout.data(), &q, newWords.data(), 2, 1, 1);
    EXPECT_EQ(newWords, (std::vector<int16_t>{0x7, 0x5}));
    maAno_carry_rangeC(1, layout.data(), &q, oldWords.data(), 2, layout.data(), &q, newWords.data(), 2, 0, 1);
    EXPECT_EQ(newWords, (std::vector<int16_t>{0x1F, 0}));
    maAno_carry_rangeC(0, layout.data(), &q, oldWords.data(), 2, layout.data(), &q, newWords.data(), 2, 0, 1);
    EXPECT_EQ(newWords, (std::vector<int16_t>{0, 0}));
}

}  // namespace
