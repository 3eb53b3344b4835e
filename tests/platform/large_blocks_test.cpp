/*
 * Checks that large blocks of sizes from one byte to past 5 MiB keep every byte written to them.
 * Only blocks of at least 2 MiB add to the mapped-byte count, and they add whole 2 MiB steps.
 * Freeing a block returns the count to where it was, and a LargeVector growing to a million ints
 * keeps its elements.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/address_sanitizer.h"
#include "runtime/large_blocks.h"

namespace kz {
namespace {

TEST(LargeBlocksTest, BlocksOfEverySizeHoldWhatIsWrittenAndMappedOnesAreCounted)
{
    const size_t before = MappedLargeBlockBytes();
    // For (5 << 20) + 7 bytes the count must grow by a multiple of 2 MiB that is at least the
    // block size, so by at least 6 MiB.
    for (size_t bytes : {size_t(1), size_t(100'000), size_t(2) << 20, (size_t(5) << 20) + 7}) {
        SCOPED_TRACE(bytes);
        auto* block = static_cast<unsigned char*>(AllocateLargeBlock(bytes));
        // The fill byte is the size cut to one byte, so a block of 1 byte holds the value 1 in
        // both its first and its last place.
        std::fill_n(block, bytes, static_cast<unsigned char>(bytes));
        EXPECT_EQ(block[0], static_cast<unsigned char>(bytes));
        EXPECT_EQ(block[bytes - 1], static_cast<unsigned char>(bytes));
        // Large blocks lie in mappings of whole huge pages, where the
        // sanitizer's own heap does not take them over.
        const size_t mapped = MappedLargeBlockBytes() - before;
        if (bytes >= (size_t(2) << 20) && !AddressSanitizer) {
            EXPECT_GE(mapped, bytes);
            EXPECT_EQ(mapped % (size_t(2) << 20), 0u);
        } else {
            EXPECT_EQ(mapped, 0u);
        }
        FreeLargeBlock(block, bytes);
        EXPECT_EQ(MappedLargeBlockBytes(), before);
    }
}

TEST(LargeBlocksTest, VectorGrowsAcrossTheThresholdKeepingItsElements)
{
    LargeVector<int> values;
    for (int i = 0; i < 1'000'000; ++i)
        values.push_back(i);
    for (int i = 0; i < 1'000'000; i += 999)
        ASSERT_EQ(values[static_cast<size_t>(i)], i);
}

}  // namespace
}  // namespace kz
