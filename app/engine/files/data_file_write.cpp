/*
 * Writes the parts of a questionnaire data file to a BinaryWriter: the questionnaire's head, one
 * block per question, the limit tables and paragraph starts, one block per sample, and a closing
 * tail. Each writer puts its fields out in a fixed order with no tags, so a reader has to take
 * them in that same order. A value the format cannot hold, such as an over-long text or an
 * unterminated list, throws DataFileError with a message saying what to change, and by then the
 * earlier fields of the same call are already written.
 */
#include "files/data_file_write.h"

#include <QtEndian>

#include <algorithm>
#include <bit>

#include "files/counted_strings.h"
#include "files/data_file_format.h"
#include "files/data_file_read.h"
#include "model/document.h"
#include "model/survey.h"
#include "texts/choice_texts.h"
#include "texts/question_texts.h"

namespace kz {
namespace {

// QuestionRec::Text is a fixed field of this many characters in the file.
constexpr int QuestionTextWidth = 128;

// PutStr returns false for a text the counted format cannot hold, and the message shows the text's
// first 20 characters so that the user can find it.
void PutText(BinaryWriter& out, const QString& text)
{
    if (!PutStr(out, text))
        throw DataFileError(QStringLiteral("文字列が長すぎるため保存できません。(") + text.left(20)
                            + QStringLiteral("…)"));
}

// The question whose free-text slots hold `slot`.
Integer EssayQuestion(const Survey& questionnaire, int slot)
{
    // Takes the last question whose first free-text slot is at or below `slot`. For example,
    // offsets 0, 0, 2, 5 and slot 3 give question 2, and question 0 is the fallback.
    Integer q = 0;
    while (q + 1 < questionnaire.QuestionCount
           && questionnaire.AnswerLayout[static_cast<size_t>(q) + 1].EssayOffset <= slot)
        ++q;
    return q;
}

// A free text too long for the file, named by its sample and question so
// that the user can find it.
void PutFreeText(BinaryWriter& out, const Survey& questionnaire, Long ID, const FreeTexts::Entry& entry)
{
    if (!PutStr(out, entry.text))
        throw DataFileError(
            QStringLiteral("サンプルID ") + QString::number(ID) + QStringLiteral(" の「")
            + QuestionHeading(questionnaire, EssayQuestion(questionnaire, entry.slot), HeadingNumber | HeadingLabel)
            + QStringLiteral("」の記述回答が長すぎるため保存できません。(") + entry.text.left(20)
            + QStringLiteral("…)"));
}

void PutAnswerWords(BinaryWriter& out, const Integer* words, int count)
{
    // On a little-endian host the words already sit in memory in the byte order writeInteger
    // gives, so the whole row goes out in one write of two bytes per word; elsewhere each word is
    // written on its own.
    if constexpr (std::endian::native == std::endian::little) {
        out.writeBytes(QByteArrayView(reinterpret_cast<const char*>(words), qsizetype(count) * 2));
    } else {
        for (int w = 0; w < count; ++w)
            out.writeInteger(words[w]);
    }
}

}  // namespace

void WriteEntryList(BinaryWriter& out, const Condition& cond, const QString& what)
{
    // Entries start at index 1 and end at the first one with KindRank 0. For example, entries 1
    // and 2 set and entry 3 zero give end 3, and three pairs are written, the zero pair being the
    // terminator.
    int end = 1;
    while (end < ZUNTAB_CONDITION_ENTRIES && cond[end].KindRank != 0)
        ++end;
    // Reaching the table size means no terminator was found inside it, so the list could not be
    // closed in the file.
    if (end == ZUNTAB_CONDITION_ENTRIES)
        throw DataFileError(what + QStringLiteral("の限定条件が長すぎるため保存できません。"));
    for (int i = 1; i <= end; ++i) {
        out.writeInteger(cond[i].KindRank);
        out.writeInteger(cond[i].Code);
    }
}

void WriteQuestionnaireHead(BinaryWriter& out, const Workspace& ws)
{
    const Survey& questionnaire = ws.survey;
    PutText(out, questionnaire.Title);
    if (!PutSqrStr(out, questionnaire.Password))
        throw DataFileError(QStringLiteral("パスワードに1バイト文字以外の文字があるため保存できません。"));
    out.writeInteger(ws.document.ProtectLevel);
    PutText(out, questionnaire.Author);
    out.writeInteger(questionnaire.QuestionCount);
}

void WriteQuestionBlock(BinaryWriter& out, const Survey& questionnaire, Integer q)
{
    const QuestionRec& question = questionnaire.Questions[q];
    // The text is padded with spaces or cut to exactly QuestionTextWidth characters to fill the
    // fixed field.
    PutText(out, question.Text.leftJustified(QuestionTextWidth, QLatin1Char(' '), true));
    WriteEntryList(out, questionnaire.QuestionLimit[q], QStringLiteral("Q") + QString::number(q + 1));
    out.writeInteger(question.MaxAnswers);
    out.writeInteger(question.CodeStyle);
    out.writeInteger(question.ChoiceCount);
    // Choice 0 is not written; only choices 1 to ChoiceCount - 1 follow, each as its text and then
    // its attribute.
    for (Integer c = 1; c < question.ChoiceCount; ++c) {
        PutText(out, ChoiceTextBlock(questionnaire, q, c));
        out.writeInteger(questionnaire.Choices(q, c).Attr);
    }
}

void WriteQuestionnaireRest(BinaryWriter& out, const Survey& questionnaire)
{
    out.writeInteger(StoredLimitCountField);
    for (int L = 0; L < StoredLimitCount; ++L)
        WriteEntryList(out, questionnaire.LimitTable[L], QStringLiteral("既成限定") + QString::number(L + 1));

    const auto& starts = questionnaire.ParagraphStart;
    const int stored = StoredParagraphCount(starts);
    // The stored starts must end with a repeated value, which marks the end of the sequence; this
    // reads starts[stored - 2], so StoredParagraphCount must give at least 2.
    if (starts[stored - 1] != starts[stored - 2])
        throw DataFileError(QStringLiteral("改行位置の並びが終わっていないため保存できません。"));
    for (int k = 0; k < stored; ++k)
        out.writeInteger(starts[k]);

    out.writeInteger(questionnaire.CheckOptions);
}

void WriteSampleBlock(BinaryWriter& out, const Survey& questionnaire, const SampleStore& table, Long pos)
{
    // Exactly AnoBytes / 2 answer words are written, so the sample's row must hold at least that
    // many.
    const int words = questionnaire.AnoBytes / 2;
    if (table.answerWords() < words)
        throw DataFileError(QStringLiteral("サンプルID ") + QString::number(table.id(pos))
                            + QStringLiteral(" の回答データが欠けているため保存できません。"));
    out.writeLong(table.id(pos));
    out.writeInteger(table.flags(pos));
    PutAnswerWords(out, table.answers(pos), words);

    // Texts are stored in ascending slot order; a slot past the layout's is
    // not the questionnaire's.
    const FreeTexts& texts = table.texts(pos);
    const auto pastSlots = std::find_if(texts.begin(), texts.end(), [&questionnaire](const FreeTexts::Entry& entry) {
        return entry.slot >= questionnaire.EssayCount;
    });
    // Because the slots ascend, every text from the first out-of-layout slot onward is out of
    // layout too, so both the count and the loop stop there.
    out.writeInteger(static_cast<Integer>(pastSlots - texts.begin()));
    for (auto entry = texts.begin(); entry != pastSlots; ++entry) {
        out.writeInteger(entry->slot);
        PutFreeText(out, questionnaire, table.id(pos), *entry);
    }
}

void WriteTail(BinaryWriter& out, const Workspace& ws)
{
    const Survey& questionnaire = ws.survey;
    out.writeInteger(NetworkItemCount);
    PutText(out, ws.document.WWWDistName);
    out.writeInteger(ws.document.WWWDistQno);
    out.writeBoolean(ws.document.WWWEssayFull);

    const auto& starts = questionnaire.ParagraphStart;
    // One flag is written per paragraph, up to the first start that equals the next one. For
    // example, starts 0, 3, 7, 7 give flags for paragraphs 0 and 1, followed by ExeDllEnd.
    for (size_t k = 0; k + 1 < starts.size() && starts[k] != starts[k + 1]; ++k)
        out.writeInteger(questionnaire.ParagraphExeDLL[k] != 0 ? ExeDllOn : ExeDllOff);
    out.writeInteger(ExeDllEnd);

    PutText(out, questionnaire.ExternProcessName);
}

}  // namespace kz
