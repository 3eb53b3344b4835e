/*
 * Turns typed and pasted text into input for the question editor. A typed count becomes a
 * ChoiceCount that includes the "無回答" choice, and pasted text is split into lines. The end of a
 * bulk entry is reported, with the non-empty lines left over counted.
 */
#include "design/choice_entry.h"

#include <QRegularExpression>

#include <algorithm>

#include "model/survey_types.h"
#include "runtime/rounding.h"
#include "runtime/val.h"

namespace kz {

std::optional<Integer> NewChoiceCount(const QString& text)
{
    // The +1 adds the "無回答" choice: "127" gives 128, while "0" gives 1 and is rejected.
    // FitsInteger keeps a huge value from reaching CInt.
    const double count = Val(text) + 1;
    if (!FitsInteger(count))
        return std::nullopt;
    const Integer n = CInt(count);
    if (n < 2 || n > MaxChoices)
        return std::nullopt;
    return n;
}

QStringList TextLines(const QString& text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineEnd);
    // Without this, a text ending in a line end would give one extra empty line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString BulkEntryEndMessage(const QStringList& linesLeft)
{
    QString done = QStringLiteral("終了しました");
    const auto notTaken =
        std::count_if(linesLeft.begin(), linesLeft.end(), [](const QString& line) { return !line.isEmpty(); });
    if (notTaken == 0)
        return done;
    return done + QStringLiteral("\r\n選択肢が") + QString::number(MaxChoices)
           + QStringLiteral("個になったため、残りの") + QString::number(notTaken)
           + QStringLiteral("行は入力しませんでした。");
}

}  // namespace kz
