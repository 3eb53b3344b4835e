/*
 * Builds the rows of the paragraph table and edits it. ParagraphStart holds, for each line k, the
 * question and slot code where the line begins, in slot order. ParagraphExeDLL flags lines that
 * run a process. ParagraphRows walks every answer slot and puts a line row before the slot that
 * line k starts at. Insert and remove shift both arrays together so each flag stays with its line.
 */
#include "reply/paragraph_table.h"

#include <algorithm>

#include "model/question_codes.h"
#include "texts/question_texts.h"

namespace kz {

namespace {

QString SlotText(const Workspace& ws, Integer q, Integer s)
{
    const Integer max = ws.survey.Questions[static_cast<size_t>(q)].MaxAnswers;
    QString text = QuestionHeading(ws.survey, q, HeadingNumber | HeadingLabel);
    // Questions with more than one answer name the slot one-based, for example "[1/3]" for slot 0
    // of three.
    if (max > 1)
        text +=
            QLatin1Char('[') + QString::number(s + 1) + QLatin1Char('/') + QString::number(max) + QLatin1Char(']');
    return text + QLatin1Char(' ') + QuestionText(ws.survey, q);
}

template <typename Table>
void ShiftUp(Table& table, Integer k)
{
    // Moves entries k to LastParagraph - 1 up one place, which drops the last entry and leaves
    // entry k unchanged.
    for (int i = LastParagraph; i > k; --i)
        table[static_cast<size_t>(i)] = table[static_cast<size_t>(i - 1)];
}

template <typename Table>
void ShiftDown(Table& table, Integer k)
{
    // Moves entries k + 1 to LastParagraph down one place, which leaves the last entry unchanged.
    for (int i = k; i < LastParagraph; ++i)
        table[static_cast<size_t>(i)] = table[static_cast<size_t>(i) + 1];
}

}  // namespace

QString ParagraphLineText(const Workspace& ws, Integer k)
{
    const bool runsProcess = ws.survey.ParagraphExeDLL[static_cast<size_t>(k)] != 0;
    return QStringLiteral("■第") + QString::number(k + 1) + QStringLiteral("行 ")
           + (runsProcess ? QStringLiteral("▲DLL実行 - - - - - - - - -")
                          : QStringLiteral("- - - - - - - - - - - - - -"));
}

std::vector<ParagraphRow> ParagraphRows(const Workspace& ws)
{
    std::vector<ParagraphRow> rows;
    Integer k = 0;
    for (Integer q = 0; q < ws.survey.QuestionCount; ++q) {
        for (Integer s = 0; s < ws.survey.Questions[static_cast<size_t>(q)].MaxAnswers; ++s) {
            const Integer position = MakeQC(q, s);
            // Only the next start is compared, so starts must follow slot order. A start that
            // matches no slot stops every later line from being shown.
            if (k <= LastParagraph && ws.survey.ParagraphStart[static_cast<size_t>(k)] == position) {
                rows.push_back({ParagraphRow::Line, k, 0, ParagraphLineText(ws, k)});
                ++k;
            }
            rows.push_back({ParagraphRow::Slot, k, position, SlotText(ws, q, s)});
        }
    }
    // Here k is the number of lines shown, so the end row carries the number of the first line not
    // shown.
    rows.push_back({ParagraphRow::End, k, 0, ParagraphLineText(ws, k) + QStringLiteral("終わり")});
    return rows;
}

bool InsertParagraph(Workspace& ws, Integer k, Integer position)
{
    // Refuses any k from LastParagraph - 1 on, leaving the tables unchanged.
    if (k + 2 >= LastParagraph + 1)
        return false;
    auto& starts = ws.survey.ParagraphStart;
    ShiftUp(starts, k);
    ShiftUp(ws.survey.ParagraphExeDLL, k);
    // The old line k has moved to k + 1. The new line k keeps the DLL flag that was at k.
    starts[static_cast<size_t>(k)] = position;
    starts[LastParagraph] = starts[LastParagraph - 1];
    return true;
}

void RemoveParagraph(Workspace& ws, Integer k)
{
    auto& starts = ws.survey.ParagraphStart;
    ShiftDown(starts, k);
    ShiftDown(ws.survey.ParagraphExeDLL, k);
    // The last start copies the one before it, as in InsertParagraph.
    starts[LastParagraph] = starts[LastParagraph - 1];
}

void OneLinePerQuestion(Survey& questionnaire, Integer questions)
{
    const auto lines = static_cast<size_t>(std::min<int>(questions, LastParagraph));
    auto& starts = questionnaire.ParagraphStart;
    for (size_t k = 0; k < starts.size(); ++k)
        starts[k] = MakeQC(k < lines ? Integer(k) : questions, 0);
    questionnaire.ParagraphExeDLL.fill(0);
}

void OneLinePerQuestionAfterRenumbering(Survey& questionnaire)
{
    OneLinePerQuestion(questionnaire, std::max<Integer>(questionnaire.QuestionCount, LastParagraph - 1));
}

}  // namespace kz
