/*
 * Holds the question editor's computing rules. The functions keep no shared state and need no call
 * order. Those taking a Survey change question, choice and condition records in place by index;
 * the others compute results from plain values for the form to apply.
 */
#include "design/question_rules.h"

#include <algorithm>

#include "model/survey.h"

namespace kz {

namespace {

constexpr int QuestionTextLength = 128;
const QChar CR(u'\r');

// The most choices ("無回答" included) each symbol set has symbols for; set
// 3 is one short of 27 because its last letter stays unused.
constexpr Integer MostChoicesOfStyle[] = {MaxChoices, 36, 46, 26};

}  // namespace

Integer FittingCodeStyle(Integer style, Integer choiceCount)
{
    // A style outside 0 to 3 falls back to 0. Style 3 with 27 choices also gives 0, while 26
    // choices keep style 3.
    if (style < 0 || style > 3)
        return 0;
    return choiceCount > MostChoicesOfStyle[style] ? Integer(0) : style;
}

ChoiceAttrChange ChangedChoiceAttr(Integer attr, Integer bit, bool on)
{
    // BitMaskI, indexed by bit number, gives that bit's mask.
    const auto mask = [](Integer b) { return static_cast<int>(BitMaskI[static_cast<size_t>(b)]); };
    int after = on ? attr | mask(bit) : attr & ~mask(bit);
    // The ticked or cleared bit is applied first, then its consequences. Ticking quantity turns
    // the free-text bit on and clears coded.
    if (on && bit == AttrQuantity)
        after = (after | mask(AttrEssay)) & ~mask(AttrCoded);
    else if (on && bit == AttrCoded)
        after = (after | mask(AttrEssay)) & ~mask(AttrQuantity);
    else if (!on && bit == AttrEssay)
        after &= ~(mask(AttrQuantity) | mask(AttrCoded));
    // checksSamples compares the bits before and after. Ticking quantity on a choice without the
    // free-text bit also sets that bit, so the result is true.
    const int checked = mask(AttrEssay) | mask(AttrExclusive);
    return {static_cast<Integer>(after), ((attr ^ after) & checked) != 0};
}

std::pair<double, double> OrderedBounds(double low, double high)
{
    return high < low ? std::pair{high, low} : std::pair{low, high};
}

std::optional<QString> InvalidCodeTableLine(const QStringList& lines)
{
    for (const QString& line : lines) {
        // Returns "1,a,b" but passes "1,a" and the comment line "'x,y,z".
        if (!line.isEmpty() && !line.startsWith(u'\'') && line.count(u',') >= 2)
            return line;
    }
    return std::nullopt;
}

QString JoinQuestionText(const QString& name, const QString& sentence, const QString& limitText)
{
    // Each part ends with CR before the cut. A long limit text loses its tail and its final CR.
    return (name + CR + sentence + CR + limitText + CR).left(QuestionTextLength);
}

Integer MakeNewQuestion(Survey& questionnaire, Integer q, Integer choiceCount)
{
    QuestionRec& question = questionnaire.Questions[static_cast<size_t>(q)];
    const Integer formerStyle = question.CodeStyle;
    question.Text = JoinQuestionText(QStringLiteral("質問") + QString::number(q + 1), {}, {});
    question.MaxAnswers = 1;
    question.ChoiceCount = choiceCount;
    question.CodeStyle = 0;
    // Only choice 0 is given text and the exclusive bit; the rest are reset to empty records.
    questionnaire.Choices(q, 0) = ChoiceRec{QStringLiteral("無回答"), 0, 0, {}, BitMaskI[AttrExclusive]};
    for (Integer c = 1; c < choiceCount; ++c)
        questionnaire.Choices(q, c) = ChoiceRec{};
    Condition& limit = questionnaire.QuestionLimit[static_cast<size_t>(q)];
    // Row 0 is kept; every later row gets KindRank 0, so the question has no condition.
    for (size_t k = 1; k < limit.size(); ++k)
        limit[k].KindRank = 0;
    return formerStyle;
}

void CopyParentLimit(Survey& questionnaire, Integer src, Integer dst)
{
    const Condition& from = questionnaire.QuestionLimit[static_cast<size_t>(src)];
    Condition& to = questionnaire.QuestionLimit[static_cast<size_t>(dst)];
    // Row 0 is always copied. The rows after it are copied up to and including the first with
    // KindRank 0.
    for (size_t k = 0; k < from.size(); ++k) {
        to[k] = from[k];
        if (k >= 1 && from[k].KindRank == 0)
            break;
    }
}

QString TooLargeStructureMessage(const Survey& questionnaire)
{
    const SampleSize size = SampleSizeOf(questionnaire);
    // Too many answer bits is reported first; only otherwise does the message blame the free-text
    // slots.
    if (size.answerBits > 32767)
        return QStringLiteral("この構成では１サンプルの回答が32767ビットを超えるため終了できません。"
                              "質問、選択肢または回答可能数を減らしてください。");
    return QStringLiteral("この構成では１サンプルの記述回答の欄が") + QString::number(size.freeTextSlots)
           + QStringLiteral("個になり、記録が32767バイトを超えるため終了できません。"
                            "記述付き選択肢のある質問またはその回答可能数を減らしてください。");
}

}  // namespace kz
