#include "runtime/large_blocks.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>

#include "runtime/address_sanitizer.h"

namespace kz {
namespace {

constexpr size_t HugePage = size_t(2) << 20;

// The address sanitizer checks only the memory it hands out itself.
constexpr bool OwnMappings = !AddressSanitizer;

std::atomic<size_t> mappedBytes{0};
// Blocks still to be granted before the refused one; negative: none refused.
std::atomic<long> blocksBeforeRefusal{-1};

bool Mapped(size_t bytes) { return OwnMappings && bytes >= HugePage; }

size_t MappedSize(size_t bytes) { return (bytes + HugePage - 1) / HugePage * HugePage; }

// A mapping of whole huge pages on a huge-page boundary: one page more is
// mapped and the parts before and after the boundaries are given back.
void* MapHugePages(size_t size)
{
    void* mapping = mmap(nullptr, size + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED)
        return nullptr;
    char* const start = static_cast<char*>(mapping);
    const size_t lead = (HugePage - reinterpret_cast<uintptr_t>(start) % HugePage) % HugePage;
    if (lead > 0)
        munmap(start, lead);
    if (const size_t tail = HugePage - lead; tail > 0)
        munmap(start + lead + size, tail);
    // Only advice: without huge pages the mapping works page by page.
    madvise(start + lead, size, MADV_HUGEPAGE);
    return start + lead;
}

}  // namespace

void* AllocateLargeBlock(size_t bytes)
{
    if (blocksBeforeRefusal.load(std::memory_order_relaxed) >= 0 && blocksBeforeRefusal-- == 0)
        throw std::bad_alloc();
    if (!Mapped(bytes)) {
        if (void* block = std::malloc(bytes == 0 ? 1 : bytes))
            return block;
        throw std::bad_alloc();
    }
    void* block = MapHugePages(MappedSize(bytes));
    if (!block)
        throw std::bad_alloc();
    mappedBytes += MappedSize(bytes);
    return block;
}

void FreeLargeBlock(void* block, size_t bytes)
{
    if (!Mapped(bytes)) {
        std::free(block);
    } else if (block) {
        munmap(block, MappedSize(bytes));
        mappedBytes -= MappedSize(bytes);
    }
}

size_t MappedLargeBlockBytes() { return mappedBytes; }

LargeBlockRefusal::LargeBlockRefusal(long blocksBefore) { blocksBeforeRefusal = blocksBefore; }

LargeBlockRefusal::~LargeBlockRefusal() { blocksBeforeRefusal = -1; }

}  // namespace kz
