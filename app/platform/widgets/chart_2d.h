// The two-dimensional chart types drawn with Qt Charts: bars, pies, lines,
// areas and steps; series are the table's series, categories along the
// horizontal axis (the pie takes one ring per series).
#pragma once

#include <QColor>
#include <QList>

class QChart;

namespace kz::widgets {

struct ChartTable;

// Replaces what `chart` shows by `table` drawn as `chartType` (a 2D type).
void DrawChart2d(QChart& chart, const ChartTable& table, int chartType, bool stacked);
// The colours `chart`'s theme gives the bars of `count` series, first to
// last, so that other drawings of the series can match it.
QList<QColor> SeriesColours(const QChart& chart, qsizetype count);

}  // namespace kz::widgets
