/*
 * Conditions are arrays whose entry 0 holds a code and whose rows run from entry 1 up to the first
 * row with KindRank 0. These helpers clear, measure, append and store such arrays, either directly
 * or by index into a table. `pos` is always the index of the next row to write.
 */
#include "model/condition_arrays.h"

#include <algorithm>

namespace kz {

void ClearCondition(Condition& cond, Integer& pos)
{
    // Entry 0's Code is the OR of the appended sources' codes, so it restarts at 0. Every row's
    // KindRank is zeroed so that any row can end the condition.
    cond[0].Code = 0;
    for (size_t i = 1; i < cond.size(); ++i)
        cond[i].KindRank = 0;
    pos = 1;
}

void ClearCondition2(std::span<Condition> table, Integer index, Integer& pos)
{
    ClearCondition(table[static_cast<size_t>(index)], pos);
}

// Counts rows from entry 1 until the first KindRank 0 or the array's end; an empty condition gives
// 0.
int ConditionRowCount(const Condition& cond)
{
    int rows = 0;
    while (rows + 1 < static_cast<int>(cond.size()) && cond[static_cast<size_t>(rows) + 1].KindRank != 0)
        ++rows;
    return rows;
}

bool AppendCondition(Condition& dst, Integer& pos, std::span<const Condition> table, Integer index)
{
    const Condition& src = table[static_cast<size_t>(index)];
    const int rows = ConditionRowCount(src);
    // Example: pos 1 with 3 source rows fills rows 1..3 and leaves pos at 4. Fails without writing
    // when pos is below 1 or the last row would pass LastRowEntry.
    if (pos < 1 || pos + rows - 1 > LastRowEntry)
        return false;
    dst[0].Code = static_cast<Integer>(dst[0].Code | src[0].Code);
    for (int i = 1; i <= rows; ++i)
        dst[static_cast<size_t>(pos++)] = src[static_cast<size_t>(i)];
    return true;
}

bool AppendCondition2(std::span<Condition> dst, Integer dstIndex, Integer& pos, std::span<const Condition> table,
                      Integer index)
{
    return AppendCondition(dst[static_cast<size_t>(dstIndex)], pos, table, index);
}

void StoreCondition(const Condition& cond, std::span<Condition> table, Integer index)
{
    Condition& dst = table[static_cast<size_t>(index)];
    const int rows = std::min(ConditionRowCount(cond), LastRowEntry);
    // Copies the header, the rows and the entry just after them.
    for (int i = 0; i <= rows + 1; ++i)
        dst[static_cast<size_t>(i)] = cond[static_cast<size_t>(i)];
    dst[static_cast<size_t>(rows) + 1].KindRank = 0;  // a source without end entry gets one
}

}  // namespace kz
