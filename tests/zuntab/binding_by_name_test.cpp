// The program knows only the library's file in its folder, the export names
// and the ABI, which the header declares.
#include <gtest/gtest.h>

#include <cstdint>
#include <dlfcn.h>
#include <filesystem>

#include "zuntab.h"

namespace {

class LibraryByName : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The library is looked for next to the running test binary, found through /proc/self/exe.
        const auto file = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "libzuntab.so";
        // RTLD_NOW resolves every symbol at load, so an undefined one fails here; RTLD_LOCAL keeps
        // the library's symbols out of later global lookups.
        library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
    }
    void TearDown() override
    {
        if (library)
            dlclose(library);
    }
    template <typename Fn>
    Fn bind(const char* name)
    {
        void* symbol = dlsym(library, name);
        EXPECT_NE(symbol, nullptr) << name;
        return reinterpret_cast<Fn>(symbol);
    }
    void* library = nullptr;
};

TEST_F(LibraryByName, EveryExportResolves)
{
    for (const char* name : {"qcDecodeC", "maAno_popC", "maAno_pushC", "maAno_pop_verstC", "maAno_push_verstC",
                             "maAno_carry_rangeC", "lmDoC", "VerstTotalC", "VerstTotalRangeC", "VerstTotalListC", "VerstTotalQuestionsC",
                             "CallExternDLL", "KZStringAlloc", "KZStringFree", "KZStringLength", "KZStringArrayGet"})
        EXPECT_NE(dlsym(library, name), nullptr) << name;
}

TEST_F(LibraryByName, PackedAnswersAndConditionsThroughBoundPointers)
{
    // Called through a pointer of the declared type: any other is undefined.
    auto push = bind<decltype(&maAno_pushC)>("maAno_pushC");
    auto pop = bind<decltype(&maAno_popC)>("maAno_popC");
    auto evaluate = bind<decltype(&lmDoC)>("lmDoC");
    auto total = bind<decltype(&VerstTotalC)>("VerstTotalC");

    // By the numbers: question 0 has two 3-bit slots from bit 0, question 1 has one 8-bit slot
    // from bit 6, and the last record sits at bit 14.
    const AnswerLayoutRec layout[] = {{2, 0, 3, 0}, {1, 6, 8, 0}, {0, 14, 0, 0}};
    int16_t words[2] = {};
    const int16_t count = 2, values[] = {6, 2};
    push(layout, 0, words, &count, values);
    int16_t readCount = 0, readValues[2] = {};
    pop(layout, 0, words, &readCount, readValues);
    EXPECT_EQ(readCount, 2);
    EXPECT_EQ(readValues[1], 2);

    LimitItem cond[16] = {};
    // Kind 3 with rank 0 and code 2, which is question 0 × 128 + choice 2.
    cond[1] = {3, 2};  // Q0 choice 2 required
    // The pushed answers hold choice 2, so the condition holds and lmDoC returns -1.
    EXPECT_EQ(evaluate(cond, layout, 0, words), -1);
    int32_t counts[128] = {};
    // Question 1 counted under the same condition: one sample met, and its lone answer falls on
    // entry 0.
    EXPECT_EQ(total(cond, layout, 0, words, 1, counts, 0), 1);
    EXPECT_EQ(counts[0], 1);  // Q1 unanswered
}

}  // namespace
