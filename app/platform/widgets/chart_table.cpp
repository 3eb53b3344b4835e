/*
 * Turns a grid of rows into chart data. The first row names the series, and each later row gives a
 * category name followed by one value per series, stored per series. top, highest and wholeValues
 * then read those values to size and label the chart.
 */
#include "chart_table.h"

#include <algorithm>
#include <cmath>

namespace kz::widgets {

ChartTable ChartTable::fromData(const QList<QVariantList>& data)
{
    ChartTable table;
    if (data.isEmpty())
        return table;
    // Cell 0 of the first row sits above the category column and names no series.
    for (qsizetype s = 1; s < data.front().size(); ++s)
        table.series << data.front().at(s).toString();
    table.values.resize(table.series.size());
    for (qsizetype c = 1; c < data.size(); ++c) {
        const QVariantList& row = data.at(c);
        table.categories << row.value(0).toString();
        // A row shorter than the series list gets 0 for each missing cell, because value() returns
        // an empty QVariant there.
        for (qsizetype s = 0; s < table.series.size(); ++s)
            table.values[s] << row.value(s + 1).toDouble();
    }
    return table;
}

double ChartTable::top(qsizetype s, qsizetype c, bool stacked) const
{
    double sum = 0;
    // Stacked, the bar of series s reaches the sum of series 0 to s at category c; unstacked, the
    // loop runs once, for s alone.
    for (qsizetype below = stacked ? 0 : s; below <= s; ++below)
        sum += values.at(below).value(c);
    return sum;
}

double ChartTable::highest(bool stacked) const
{
    double highest = 0;
    for (qsizetype s = 0; s < series.size(); ++s)
        for (qsizetype c = 0; c < categories.size(); ++c)
            highest = std::max(highest, top(s, c, stacked));
    // With no positive value, for example all zeros, the maximum is 1 so the axis still has a
    // range.
    return highest > 0 ? highest : 1;
}

bool ChartTable::wholeValues() const
{
    return std::ranges::all_of(values, [](const QList<double>& seriesValues) {
        return std::ranges::all_of(seriesValues, [](double value) { return value == std::floor(value); });
    });
}

}  // namespace kz::widgets
