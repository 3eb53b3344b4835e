/*
 * Reads a data file's questionnaire part, samples and tail, checking each field as it goes and
 * throwing DataFileError on the first bad one. DataFileReader wraps the BinaryReader: after every
 * read it checks the reader and throws, naming either the read error or the file's end.
 * ReadQuestionnairePart is called first, then SampleBlockReader for the sample count and its
 * blocks, and last ReadTail. SampleBlockReader needs a Survey whose answer layout is already
 * computed, because it places free texts by each question's answers. ReadTail reads the plain
 * BinaryReader, so a file that ends early there keeps the caller's values rather than failing.
 */
#include "files/data_file_read.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "files/counted_strings.h"
#include "files/data_file_format.h"
#include "model/question_codes.h"
#include "model/zuntab_binding.h"
#include "runtime/file_errors.h"

namespace kz {
namespace {

// Every range refusal goes through here, so the message names the field and the value read, e.g.
// "質問数: 0".
QString BadValue(const QString& what, long long value)
{
    return QStringLiteral("ファイルの内容が正しくありません（%1: %2）").arg(what).arg(value);
}

// The question a condition row names (the code read as unsigned 16 bits).
int CodeQuestion(Integer code)
{
    Integer q = 0;
    Integer c = 0;
    // Only the question half of the split code is used; the choice half is dropped.
    SplitQC(code, q, c);
    return q;
}

// The number of bits needed to write choiceCount itself, e.g. 5 (binary 101) gives 3, and 128
// gives 8.
int BitsPerSlot(Integer choiceCount) { return std::bit_width(static_cast<unsigned>(choiceCount)); }

}  // namespace

// The QString is kept as well, so text() returns the message as built rather than converting it
// back from the std::string.
DataFileError::DataFileError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}

DataFileReader::DataFileReader(BinaryReader& in, Integer version) : in_(in), version_(version) {}

QString OutOfMemoryText() { return QStringLiteral("メモリが足りません。"); }

DataFileError DataFileReader::Failed() const
{
    // A nonzero read error means the device failed; otherwise the reader stopped because it ran
    // past the end.
    if (in_.readError() != 0)
        return DataFileError(FileErrorText(in_.readError()));
    return DataFileError(QStringLiteral("ファイルの終わりを越えて読み込もうとしました"));
}

// The value is consumed even when it is refused; the bounds are inclusive, so integerIn(0, 2, ...)
// throws on 3.
Integer DataFileReader::integerIn(Integer low, Integer high, const QString& what)
{
    const Integer value = integer();
    if (value < low || value > high)
        throw DataFileError(BadValue(what, value));
    return value;
}

QString DataFileReader::plainText()
{
    // Checked after the read, so a string cut off by the end of the file throws here rather than
    // being returned short.
    QString text = GetStr(in_);
    check();
    return text;
}

QString DataFileReader::reversedText()
{
    QString text = GetRevStr(in_);
    check();
    return text;
}

QString DataFileReader::text() { return version_ == DataFile1001 ? reversedText() : plainText(); }

QString DataFileReader::password()
{
    QString text = GetSqrStr(in_);
    check();
    return text;
}

void ReadEntryList(DataFileReader& in, Condition& target, int questionCount)
{
    // Entry 0 is never written. At most size() - 1 rows are read, and a list with no KindRank 0
    // among them throws below.
    for (size_t i = 1; i < target.size(); ++i) {
        LimitItem item;
        item.KindRank = in.integer();
        item.Code = in.integer();
        // The end entry's Code may be left from an earlier row: not checked.
        if (item.KindRank != 0 && CodeQuestion(item.Code) >= questionCount)
            throw DataFileError(BadValue(QStringLiteral("条件の質問"), CodeQuestion(item.Code) + 1));
        // The end row is stored too before returning.
        target[i] = item;
        if (item.KindRank == 0)
            return;
    }
    throw DataFileError(QStringLiteral("ファイルの内容が正しくありません（条件が終わっていません）"));
}

StoredQuestion ReadQuestionBlock(DataFileReader& in, int questionCount)
{
    StoredQuestion question;
    question.Text = in.text();
    ReadEntryList(in, question.Limit, questionCount);
    question.MaxAnswers = in.integerIn(1, MaxChoices - 1, QStringLiteral("回答数"));
    question.CodeStyle = in.integer();
    question.ChoiceCount = in.integerIn(1, MaxChoices, QStringLiteral("選択肢数"));
    // Choice 0 is not stored, so a ChoiceCount of 1 gives an empty vector.
    question.Choices.resize(static_cast<size_t>(question.ChoiceCount - 1));
    for (StoredChoice& choice : question.Choices) {
        choice.TextBlock = in.text();
        choice.Attr = in.integer();
    }
    return question;
}

namespace {

void ReadParagraphStarts(DataFileReader& in, std::array<Integer, MaxQuestions + 1>& starts)
{
    const auto next = [&in] {
        const Integer value = in.integer();
        // Generation 1001 stores a question number, turned here into a QC code with choice 0;
        // later generations store the code itself.
        return in.version() == DataFile1001 ? MakeQC(value, 0) : value;
    };
    starts[0] = next();
    for (size_t k = 1; k < starts.size(); ++k) {
        starts[k] = next();
        // A repeated value ends the list, and the entries after it take the same value, e.g. 3, 7,
        // 7 leaves every later entry at 7.
        if (starts[k] == starts[k - 1]) {
            for (size_t later = k + 1; later < starts.size(); ++later)
                starts[later] = starts[k];
            return;
        }
    }
    throw DataFileError(QStringLiteral("ファイルの内容が正しくありません（改行位置が終わっていません）"));
}

}  // namespace

StoredQuestionnaire ReadQuestionnairePart(DataFileReader& in)
{
    StoredQuestionnaire part;
    part.Title = in.text();
    part.Password = in.password();
    part.ProtectLevel = in.integerIn(0, 2, QStringLiteral("保護レベル"));
    part.Author = in.text();

    // questionCount is passed to each block, so a condition may name a question that comes later
    // in the file.
    const Integer questionCount = in.integerIn(1, MaxQuestions, QStringLiteral("質問数"));
    part.Questions.reserve(static_cast<size_t>(questionCount));
    int answerBits = 0;
    int essaySlots = 0;
    for (int q = 0; q < questionCount; ++q) {
        part.Questions.push_back(ReadQuestionBlock(in, questionCount));
        const StoredQuestion& question = part.Questions.back();
        // For example, MaxAnswers 2 with ChoiceCount 5 adds 2 × 3 = 6 bits. A question with any
        // essay choice adds all of its answer slots to essaySlots.
        answerBits += question.MaxAnswers * BitsPerSlot(question.ChoiceCount);
        if (std::any_of(question.Choices.begin(), question.Choices.end(),
                        [](const StoredChoice& choice) { return (choice.Attr & (1 << AttrEssay)) != 0; }))
            essaySlots += question.MaxAnswers;
    }
    // The answer layout's own limits, checked before anything is taken over:
    // a structure the layout refuses would leave questions without a layout.
    if (answerBits > 32767)
        throw DataFileError(BadValue(QStringLiteral("回答のビット数"), answerBits));
    // 4 bytes per essay slot, the answer bits rounded up to 16-bit words of 2 bytes, plus 6: 6
    // bits and 2 essay slots give 8 + 2 + 6 = 16.
    const int sampleBytes = essaySlots * 4 + (answerBits + 15) / 16 * 2 + 6;
    if (sampleBytes > 32767)
        throw DataFileError(BadValue(QStringLiteral("サンプルの大きさ"), sampleBytes));

    in.integer();  // the count of stored limits, always 15
    // Each stored limit follows the same row rules as a question's own condition.
    for (Condition& limit : part.LimitTable)
        ReadEntryList(in, limit, questionCount);
    ReadParagraphStarts(in, part.ParagraphStart);
    part.CheckOptions = in.integer();
    return part;
}

SampleBlockReader::SampleBlockReader(DataFileReader& in, const Survey& questionnaire)
    : in_(in), questionnaire_(questionnaire), anoWords_(questionnaire.AnoBytes / 2),
      essayCount_(questionnaire.EssayCount)
{
    for (int q = 0; q < questionnaire.QuestionCount; ++q) {
        const AnswerLayoutRec& layout = questionnaire.AnswerLayout[static_cast<size_t>(q)];
        // Reads entry q + 1, so the layout holds one entry past the last question; a larger next
        // offset means q owns essay slots.
        if (questionnaire.AnswerLayout[static_cast<size_t>(q) + 1].EssayOffset > layout.EssayOffset)
            essayQuestions_.push_back(q);
        if (layout.BitsPerSlot >= 8)
            fullWidthQuestions_.push_back(q);
    }
    // work_ is sized only here, since only the 1002 reader uses it.
    if (in.version() == DataFile1002)
        work_.resize(static_cast<size_t>(essayCount_));
}

Long SampleBlockReader::readSampleCount()
{
    const Long count = in_.longInt();
    // The smallest block: ID, Flags, the answer words and (not in 1001) m.
    const qint64 smallestBlock = 6 + 2 * anoWords_ + (in_.version() == DataFile1001 ? 0 : 2);
    // Dividing instead of multiplying keeps a huge count from overflowing. With anoWords_ 3 in
    // 1003, a block is at least 14 bytes, so 1400 bytes left allow at most 100 samples.
    if (count < 0 || count > in_.bytesLeft() / smallestBlock)
        throw DataFileError(BadValue(QStringLiteral("サンプル数"), count));
    return count;
}

Integer SampleBlockReader::popAnswers(const Integer* words, int q)
{
    Integer count = 0;
    // Fills codes_ with question q's answer codes and count with how many there are.
    zuntab::maAno_popC(questionnaire_.AnswerLayout.data(), static_cast<Integer>(q), words, &count, codes_.data());
    return count;
}

bool SampleBlockReader::takesText(int q, Integer choice) const
{
    // A choice takes a text when its Attr has the AttrEssay bit.
    return (questionnaire_.Choices(q, choice).Attr & (1 << AttrEssay)) != 0;
}

void SampleBlockReader::checkAnswers(const Integer* words)
{
    // Only slots of 8 bits can hold a value past the last possible choice;
    // items after a question's terminating 0 are not answers and pass.
    for (int q : fullWidthQuestions_) {
        const Integer count = popAnswers(words, q);
        for (int i = 0; i < count; ++i)
            if (codes_[static_cast<size_t>(i)] >= MaxChoices)
                throw DataFileError(BadValue(QStringLiteral("回答"), codes_[static_cast<size_t>(i)]));
    }
}

void SampleBlockReader::read(SampleStore& table, Long pos)
{
    // The store keeps one spare word after the answers, set to 0 below.
    Q_ASSERT(table.answerWords() == anoWords_ + 1);
    table.setId(pos, in_.longInt());
    table.setFlags(pos, in_.integer());
    Integer* words = table.answers(pos);
    in_.integers(words, anoWords_);
    words[anoWords_] = 0;
    // Checked before the text readers look up choices by these codes.
    checkAnswers(words);
    FreeTexts& texts = table.texts(pos);
    // A block carries only its own texts, so any texts the sample at pos held before are dropped.
    texts.clear();
    switch (in_.version()) {
    case DataFile1001:
        readTexts1001(words, texts);
        break;
    case DataFile1002:
        readTexts1002(words, texts);
        break;
    // Every version other than 1001 and 1002 is read as 1003.
    default:
        readTexts1003(texts);
        break;
    }
}

void SampleBlockReader::readTexts1003(FreeTexts& texts)
{
    // Each of the m entries gives its slot and then its text; a slot given twice keeps the later
    // text.
    const Integer m = in_.integerIn(0, static_cast<Integer>(essayCount_), QStringLiteral("記述数"));
    for (int j = 0; j < m; ++j) {
        const Integer slot = in_.integerIn(0, static_cast<Integer>(essayCount_ - 1), QStringLiteral("記述の位置"));
        texts.setText(slot, in_.plainText());
    }
}

void SampleBlockReader::readTexts1002(const Integer* words, FreeTexts& texts)
{
    // Stored by the number of the free-text answer within its question;
    // placed by the answer's slot.
    const Integer m = in_.integerIn(0, static_cast<Integer>(essayCount_), QStringLiteral("記述数"));
    if (m == 0)
        return;
    for (int j = 0; j < m; ++j) {
        const Integer index = in_.integerIn(0, static_cast<Integer>(essayCount_ - 1), QStringLiteral("記述の位置"));
        work_[static_cast<size_t>(index)] = in_.plainText();
    }
    for (int q : essayQuestions_) {
        const int offset = questionnaire_.AnswerLayout[static_cast<size_t>(q)].EssayOffset;
        const Integer count = popAnswers(words, q);
        // i is the answer's slot within the question, and c counts its essay answers: for answers
        // plain, essay, essay, slot 1 gets work_[offset], slot 2 gets work_[offset + 1].
        size_t c = 0;
        for (int i = 0; i < count; ++i) {
            if (takesText(q, codes_[static_cast<size_t>(i)]))
                texts.setText(offset + i, std::exchange(work_[static_cast<size_t>(offset) + c++], QString()));
        }
    }
    // A text stored under an index no answer reaches is not kept for the next sample.
    for (QString& text : work_)
        text.clear();
}

void SampleBlockReader::readTexts1001(const Integer* words, FreeTexts& texts)
{
    // In 1001 no count or index is stored: one reversed text follows for each essay answer, in
    // answer order.
    for (int q : essayQuestions_) {
        const int offset = questionnaire_.AnswerLayout[static_cast<size_t>(q)].EssayOffset;
        const Integer count = popAnswers(words, q);
        for (int i = 0; i < count; ++i)
            if (takesText(q, codes_[static_cast<size_t>(i)]))
                texts.setText(offset + i, in_.reversedText());
    }
}

void ReadTail(DataFileReader& in, Survey& target, QString& wwwDistName, Integer& wwwDistQno, bool& wwwEssayFull)
{
    BinaryReader& tail = in.binary();
    // Each tail field is assigned only when its read succeeded, so a file that ends partway keeps
    // the caller's value.
    if (!tail.atEnd()) {
        const Integer items = tail.readInteger();
        // items says how many network fields follow; any beyond the third are not read.
        if (items >= 1) {
            const QString name = GetStr(tail);
            if (tail.ok())
                wwwDistName = name;
        }
        if (items >= 2) {
            const Integer qno = tail.readInteger();
            if (tail.ok())
                wwwDistQno = qno;
        }
        if (items >= 3) {
            const bool full = tail.readBoolean();
            if (tail.ok())
                wwwEssayFull = full;
        }
    }
    if (tail.ok() && !tail.atEnd()) {
        // The list ends at ExeDllEnd or at a failed read. ExeDllOn becomes -1 and ExeDllOff 0; any
        // other value is skipped, but it still takes a paragraph's place.
        for (size_t k = 0;; ++k) {
            const Integer flag = tail.readInteger();
            if (!tail.ok() || flag == ExeDllEnd)
                break;
            // Flags past the last paragraph cannot belong to one.
            if (k < target.ParagraphExeDLL.size() && (flag == ExeDllOn || flag == ExeDllOff))
                target.ParagraphExeDLL[k] = flag == ExeDllOn ? Integer(-1) : Integer(0);
        }
    }
    // This read is tried even after an earlier field failed; the name is kept only when the reader
    // is still ok afterwards.
    const QString name = GetStr(tail);
    if (tail.ok())
        target.ExternProcessName = name;
}

}  // namespace kz
