/*
 * Reads the typed reply of one sample, character by character, into per-question answer counts, a
 * flat list of choice codes with their free texts, and each answer's position in the text.
 * ReplyParser::read drives a small state machine. A symbol or dotted number leaves an answer
 * pending, and the next answer, a line end or the text's end commits it, while a "-" closes the
 * question. After each character, dispatch applies the state, endLine moves through the line table
 * and lineCheck refuses overflow. ParseReply then stores the answers and moves the cursor past
 * questions not asked.
 */
#include "reply/reply_parse.h"

#include <QVector>

#include <algorithm>
#include <utility>

#include "answers/answer_check.h"
#include "answers/answer_report.h"
#include "answers/question_limit_check.h"
#include "model/answer_store.h"
#include "model/free_texts.h"
#include "model/question_codes.h"
#include "model/reply_conditions.h"
#include "model/survey.h"
#include "model/useful.h"
#include "reply/reply_final_checks.h"
#include "reply/reply_lines.h"
#include "reply/reply_one_slot.h"
#include "runtime/vbstring.h"
#include "texts/choice_texts.h"
#include "texts/instr_in_line.h"

namespace kz {

namespace {

// A "-" adds Closing to the state instead of replacing it, so after a pending answer the state
// becomes Closing + Pending (5), which dispatch tells apart from a bare Closing (4); LineEnd lies
// above either sum.
enum ReadState : int { Idle = 0, Pending = 1, Confirm = 2, Closing = 4, LineEnd = 9 };

// What has been answered in the current question.
enum QuestionState : int { NothingAnswered = 0, QuestionOpen = 1, ClosedItself = 2 };

constexpr char16_t Pilcrow = u'\u00B6';
constexpr char16_t Triangle = u'\u25BC';
constexpr Integer MaxChoiceNumber = 127;

class ReplyParser {
public:
    ReplyParser(Workspace& ws, QString& reply, int caret) : ws_(ws), reply_(reply), caret_(caret)
    {
        enterLine(0);
        counts_.resize(ws_.survey.QuestionCount + 1);
        // One spare answer index, as the spare question above.
        const int room = std::max<int>(ws_.survey.AnswerSlotCount, 0) + 1;
        // The answer arrays share the flat index a_; roomForAnswer refuses an answer once a_
        // reaches their size and reports it as a wrong answer count for the line.
        codes_.resize(room);
        texts_.resize(room);
        answerPos_.resize(room);
        answerLen_.resize(room);
    }

    // False on the first error: status and errorPos tell it.
    bool read();
    // The checks' findings.
    int store(Long dno, ReplyView* view);
    void skipQuestionsNotAsked(Long dno);
    void stepPastExclusiveAnswer(Long dno);
    bool exeDllDue() const;

    Integer cursorQ = 0;
    Integer cursorN = 0;
    Integer caretQ = -1;
    int errorPos = 0;
    QString status;

private:
    // Keeps the message and position; read and its helpers pass this false straight up, so the
    // first error ends the parse.
    bool fail(const QString& message, int position)
    {
        status = message;
        errorPos = position;
        return false;
    }
    bool failLine() { return fail(QString::number(line_ + 1) + QStringLiteral("行目の回答数が違います。"), p_ - 1); }

    bool isQuestion(int q) const { return q < ws_.survey.QuestionCount; }
    int maxAnswers(int q) const
    {
        return isQuestion(q) ? ws_.survey.Questions[static_cast<size_t>(q)].MaxAnswers : 0;
    }
    bool isExclusive(int q, Integer c) const
    {
        return isQuestion(q) && c >= 0 && c < MaxChoices
               && ChoiceHasAttr(ws_.survey, Integer(q), c, AttrExclusive) != 0;
    }
    // Code for a free text typed with no symbol before it: the choice FindOtherChoice gives when
    // it is non-negative, otherwise choice 1.
    Integer otherChoice() const
    {
        const Integer other = isQuestion(q_) ? FindOtherChoice(ws_.survey, Integer(q_)) : Integer(-1);
        return other >= 0 ? other : Integer(1);
    }
    // True while a_ has a free cell; otherwise it reports failLine's error and returns false.
    bool roomForAnswer() { return a_ < codes_.size() || failLine(); }

    bool readCharacter(QChar ch);
    bool readFreeText();
    bool readQuestionName();
    bool readDottedNumber();
    bool readSymbol(QChar ch);
    bool setAnswer(Integer code, int pos, int len);
    void noteCaret();
    bool dispatch();
    bool recordUnanswered();
    void moveToNextQuestion();
    bool endLine();
    bool lineCheck();
    // Makes line k the current one; what the parse asks of a line for every
    // character is looked up here, once.
    void enterLine(int k);

    Workspace& ws_;
    QString& reply_;
    const int caret_;
    const int end_ = SlotOf(ws_.survey.QuestionCount, 0);

    QVector<Integer> counts_;
    QVector<Integer> codes_;
    QVector<QString> texts_;
    QVector<int> answerPos_;
    QVector<int> answerLen_;

    int p_ = 1;
    int q_ = 0;
    int g_ = 0;         // slot of the current question the next answer takes
    int answered_ = 0;  // answers recorded in the current question
    int a_ = 0;
    int line_ = 0;
    int lineStart_ = 0;      // ReplyLineStart(line_)
    int nextLineStart_ = 0;  // ReplyLineStart(line_ + 1)
    bool oneSlotLine_ = false;
    int state_ = Idle;
    int questionState_ = NothingAnswered;
};

// p_ is 1-based and runs one past the end, so the last pass reads no character and only commits a
// pending answer; for "a", the symbol is pending at p_ 1 and committed at p_ 2.
bool ReplyParser::read()
{
    for (;;) {
        // The length is read again on every pass because a one-slot rewrite can lengthen the reply
        // during the parse.
        const int len = static_cast<int>(reply_.size());
        if (p_ > len + 1)
            break;
        if (p_ > len) {
            if (state_ == Pending)
                state_ = Confirm;
        } else if (!readCharacter(reply_.at(p_ - 1))) {
            return false;
        }
        if (!dispatch())
            return false;
        if (state_ == LineEnd && !endLine())
            return false;
        if (!lineCheck())
            return false;
        ++p_;
    }
    // Ranges and coded texts are checked once all answers are in, since CheckRepliedTexts walks
    // the finished counts and codes; a range error is reported at the end position.
    const QString error = CheckRepliedTexts(ws_, counts_, codes_, texts_);
    if (!error.isEmpty())
        return fail(error, p_);
    // When the caret lies inside no answer, its question is the one the cursor ended on.
    if (caretQ == -1)
        caretQ = cursorQ;
    return true;
}

bool ReplyParser::readCharacter(QChar ch)
{
    switch (ch.unicode()) {
    case u'\r':
        // Line ends are taken as CR LF pairs: when nothing is pending, the CR ends the line and
        // the next read starts on the following line's first character.
        if (state_ == Pending) {
            state_ = Confirm;
            --p_;  // the line end is read again after the commit
        } else {
            state_ = LineEnd;
            ++p_;  // the LF
        }
        return true;
    case u'/':
        return readFreeText();
    case u'-':
        state_ += Closing;
        return true;
    case u' ':
    case Pilcrow:
    case Triangle:
        return true;
    case u'[':
        return readQuestionName();
    default:
        break;
    }
    // On a line that IsNextChoice marks, RewriteOneSlotValue may rewrite the value in the caller's
    // Reply string itself, for example "12" into ".12." when there are more than 12 choices. The
    // character now at p_ is then read again, and that second call finds the value already
    // written.
    if (oneSlotLine_) {
        const Integer choiceCount =
            isQuestion(q_) ? ws_.survey.Questions[static_cast<size_t>(q_)].ChoiceCount : Integer(0);
        if (RewriteOneSlotValue(reply_, p_, choiceCount))
            return readCharacter(reply_.at(p_ - 1));
    }
    // Any other character is a one-character choice symbol, which ChoiceNumberFromCode maps to a
    // code.
    const bool read = ch == QLatin1Char('.') ? readDottedNumber() : readSymbol(ch);
    // noteCaret checks the answer just stored at a_, before dispatch commits it and moves a_ on.
    if (read)
        noteCaret();
    return read;
}

bool ReplyParser::readFreeText()
{
    const bool starred = p_ < reply_.size() && reply_.at(p_) == QLatin1Char('*');
    const QString mark = starred ? QStringLiteral("*/") : QStringLiteral("/");
    const int from = p_ + (starred ? 2 : 1);
    // The closer must be on the same line; InStrInLine gives 0 when it is not.
    const int close = InStrInLine(from, reply_, mark);
    if (close == 0)
        return fail(QStringLiteral("記述回答文が//でくくれていません。"), p_);
    if (!roomForAnswer())
        return false;
    QString text = Mid(reply_, from, close - from);
    // Refused here, where it comes in: stored, it would fail every save.
    if (!FreeTextFits(text))
        return fail(QString::number(line_ + 1) + QStringLiteral("行目の") + FreeTextTooLongMessage(), p_);
    // A text after a pending symbol keeps that symbol's code; a text typed alone goes to the
    // question's other choice.
    if (state_ == Idle)
        codes_[a_] = otherChoice();
    texts_[a_] = std::move(text);
    // Confirm rather than Pending: the text completes the answer, so dispatch commits it at once.
    state_ = Confirm;
    // Leaves p_ on the closer's last character, which read's step then passes. For "/ab/" at 1,
    // from is 2, close is 4, the text is "ab" and p_ becomes 4.
    p_ = close + static_cast<int>(mark.size()) - 1;
    return true;
}

bool ReplyParser::readQuestionName()
{
    // A name is skipped whole up to its "]" and records nothing; this search is not limited to the
    // current line.
    const int close = InStr(p_, reply_, QStringLiteral("]"));
    const int nextOpen = InStr(p_ + 1, reply_, QStringLiteral("["));
    if (close == 0 || (nextOpen != 0 && nextOpen < close))
        return fail(QStringLiteral("質問名が[]でくくれていません。"), p_);
    p_ = close;
    return true;
}

bool ReplyParser::readDottedNumber()
{
    const int close = InStrInLine(p_ + 1, reply_, QStringLiteral("."));
    if (close == 0)
        return fail(QStringLiteral("回答番号が ..でくくれていません。"), p_);
    // More than three characters between the dots are refused before lookup; for ".1234." at 1,
    // close - p_ is 5.
    if (close - p_ > 4)
        return fail(QStringLiteral("回答番号が大きすぎます。"), p_);
    // Another answer is already pending, so it is committed first and this "." is read again.
    if (state_ == Pending) {
        state_ = Confirm;
        --p_;
        return true;
    }
    const int len = close - p_ - 1;
    const Integer code = ChoiceNumberFromCode(ws_.survey, Integer(q_), Mid(reply_, p_ + 1, len));
    if (code > MaxChoiceNumber)
        return fail(QStringLiteral("回答番号が大きすぎます。"), p_);
    if (!setAnswer(code, p_ + 1, len))
        return false;
    // p_ rests on the closing dot, so the loop's step goes on after it.
    p_ = close;
    return true;
}

bool ReplyParser::readSymbol(QChar ch)
{
    if (state_ == Pending) {
        state_ = Confirm;
        --p_;
        return true;
    }
    // The one character is recorded at position p_ with length 1 for the findings.
    return setAnswer(ChoiceNumberFromCode(ws_.survey, Integer(q_), QStringView(&ch, 1)), p_, 1);
}

bool ReplyParser::setAnswer(Integer code, int pos, int len)
{
    if (!roomForAnswer())
        return false;
    // The answer is stored but not counted: a_, g_ and answered_ move only when dispatch commits
    // it.
    codes_[a_] = code;
    answerPos_[a_] = pos;
    answerLen_[a_] = len;
    state_ = Pending;
    return true;
}

void ReplyParser::noteCaret()
{
    // Positions are 1-based and the end bound is inclusive, so a caret just after an answer's last
    // character still belongs to it.
    if (a_ >= 1 && a_ < answerPos_.size() && answerPos_[a_] <= caret_ && caret_ <= answerPos_[a_] + answerLen_[a_])
        caretQ = Integer(q_);
}

bool ReplyParser::dispatch()
{
    if (state_ == Pending) {
        // While an answer is pending, the count already includes it, so a question closed by "-"
        // at that point keeps the answer.
        counts_[q_] = Integer(answered_ + 1);
        questionState_ = QuestionOpen;
    } else if (state_ == Confirm) {
        const Integer committed = codes_.value(a_);
        counts_[q_] = Integer(++answered_);
        ++g_;
        ++a_;
        // A committed answer ends its question when its choice is exclusive or all MaxAnswers
        // slots are full. With MaxAnswers 2, "ab" commits a and stays at slot 1, then commits b
        // and moves on.
        if (!isExclusive(q_, committed) && g_ != maxAnswers(q_)) {
            questionState_ = QuestionOpen;
            cursorQ = Integer(q_);
            cursorN = Integer(g_);
        } else {
            moveToNextQuestion();
            // After ClosedItself, a following "-" closes nothing: it only resets the state.
            questionState_ = ClosedItself;
        }
        state_ = Idle;
    } else if (state_ >= Closing && state_ < LineEnd) {
        if (questionState_ == QuestionOpen) {
            // A "-" after a pending answer (state 5) commits it by stepping a_, because its count
            // was already set while it was pending.
            if (state_ == Closing + Pending)
                ++a_;
            moveToNextQuestion();
        } else if (questionState_ == NothingAnswered) {
            // A "-" on a question with no answer records it as unanswered.
            if (!recordUnanswered())
                return failLine();
            moveToNextQuestion();
        }
        questionState_ = NothingAnswered;
        state_ = Idle;
    }
    return true;
}

// Choice 0, no answer, for a question passed over; false without room.
bool ReplyParser::recordUnanswered()
{
    if (a_ >= codes_.size())
        return false;
    counts_[q_] = 1;
    codes_[a_] = 0;
    ++a_;
    return true;
}

void ReplyParser::moveToNextQuestion()
{
    ++q_;
    g_ = 0;
    answered_ = 0;
    cursorQ = Integer(q_);
    cursorN = 0;
}

// A line end: ignored on the empty start of a paragraph of several slots;
// otherwise the paragraph's slots not reached count as unanswered.
bool ReplyParser::endLine()
{
    state_ = Idle;
    const int here = SlotOf(q_, g_);
    // d is the step from here to the next slot: 1 inside the question, or the distance to the next
    // question's first slot when here is the question's last slot.
    const int d = g_ < maxAnswers(q_) - 1 ? 1 : SlotOf(q_ + 1, 0) - here;
    const int next = nextLineStart_;
    const int span = next - lineStart_;
    // When nothing has been read yet on a line that spans more than one step, the line end is
    // passed over and line_ does not advance, so the next text still belongs to this line.
    if (here == lineStart_ && span > d && span > 1)
        return true;
    // Every question between here and the next line's start that has no answer gets one choice-0
    // answer.
    if (here < next) {
        const int nextQ = next / SlotsPerQuestion;
        const int nextN = next % SlotsPerQuestion;
        for (; q_ < nextQ; ++q_) {
            if (counts_[q_] == 0 && !recordUnanswered())
                return failLine();
            g_ = 0;
            answered_ = 0;
        }
        // The slots before the next paragraph were not typed: they record
        // nothing, so what is typed next stays in this question.
        if (nextN > 0) {
            g_ = nextN;
            answered_ = counts_[q_];
            questionState_ = QuestionOpen;
        }
        cursorQ = Integer(nextQ);
        cursorN = Integer(nextN);
    }
    enterLine(line_ + 1);
    // A line that begins with the current question: a "-" on it closes this
    // question, not the one before it.
    if (g_ == 0 && lineStart_ == SlotOf(q_, 0))
        questionState_ = NothingAnswered;
    return true;
}

// More answers than the line's paragraph holds, unless the next paragraph
// begins inside a question and takes them; never past the last question.
bool ReplyParser::lineCheck()
{
    const int here = SlotOf(q_, g_);
    const int next = nextLineStart_;
    // When the next line starts at a question's first slot, answers may not run past it. here may
    // equal end_, which is where the cursor rests after the last question.
    if ((here > next && next % SlotsPerQuestion == 0) || here > end_)
        return failLine();
    return true;
}

void ReplyParser::enterLine(int k)
{
    line_ = k;
    // Both bounds are cached so that ReplyLineStart stays out of the per-character checks; line k
    // + 1's start is where this line ends.
    lineStart_ = ReplyLineStart(ws_.survey, k);
    nextLineStart_ = ReplyLineStart(ws_.survey, k + 1);
    // Only lines below MaxQuestions are asked; the rest never take the one-slot rewrite.
    oneSlotLine_ = k < MaxQuestions && IsNextChoice(ws_.survey, Integer(k)) != 0;
}

int ReplyParser::store(Long dno, ReplyView* view)
{
    // The context carries the reply with each answer's position and length so that findings can
    // point into the text. CheckSampleLimits takes no answer arrays and runs after
    // WriteSampleAnswers has stored them.
    ReportContext context{reply_, answerPos_, answerLen_, 0, view};
    CheckSampleAnswers(ws_.survey, dno, counts_, codes_, texts_, true, &context);
    WriteSampleAnswers(ws_, dno, counts_, codes_, texts_);
    CheckSampleLimits(ws_, dno, true, &context);
    return context.findings;
}

void ReplyParser::skipQuestionsNotAsked(Long dno)
{
    if (cursorQ >= ws_.survey.QuestionCount)
        return;
    // This runs after store has written this reply's answers to sample dno; the slot resets only
    // when the question changes.
    const Integer asked = FirstApplyingQuestion(ws_, dno, cursorQ);
    if (asked != cursorQ) {
        cursorQ = asked;
        cursorN = 0;
    }
}

// An exclusive answer leaves no room in its question.
void ReplyParser::stepPastExclusiveAnswer(Long dno)
{
    if (cursorN <= 0 || cursorQ >= ws_.survey.QuestionCount)
        return;
    Integer count = 0;
    QVector<Integer> stored;
    PopQuestionAnswers(ws_, dno, cursorQ, count, stored);
    // cursorN - 1 is the stored answer just before the cursor; when it is exclusive, the cursor
    // moves to the next question's first slot.
    if (cursorN - 1 < count && isExclusive(cursorQ, stored.value(cursorN - 1))) {
        ++cursorQ;
        cursorN = 0;
    }
}

bool ReplyParser::exeDllDue() const
{
    // line_ is the line the parse ended on; a flag table shorter than that yields no status.
    return line_ < static_cast<int>(ws_.survey.ParagraphExeDLL.size())
           && ws_.survey.ParagraphExeDLL[static_cast<size_t>(line_)] != 0;
}

}  // namespace

void ParseReply(Workspace& ws, Long Dno, QString& Reply, Integer& CursorQ, Integer& CursorN, int& Caret,
                Integer& CaretQ, QString& Status, ReplyView* view, int* Findings)
{
    // Zeroed first, so a failed parse or a reply with no sample reports no findings.
    if (Findings != nullptr)
        *Findings = 0;
    ReplyParser parser(ws, Reply, Caret);
    const bool ok = parser.read();
    CaretQ = parser.caretQ;
    if (!ok) {
        // The answer that overran the questionnaire may have moved it on.
        const bool past = parser.cursorQ >= ws.survey.QuestionCount;
        CursorQ = past ? ws.survey.QuestionCount : parser.cursorQ;
        CursorN = past ? Integer(0) : parser.cursorN;
        Status = parser.status;
        // On an error nothing is stored, and the caret moves to the error's position.
        Caret = parser.errorPos;
        return;
    }
    // Without a sample to hold them the answers are read but not kept.
    if (Dno >= 0 && Dno < SampleCount(ws.samples)) {
        const int findings = parser.store(Dno, view);
        if (Findings != nullptr)
            *Findings = findings;
        // A caret at the cursor moves on with it past the questions not
        // asked, so typing goes on in the question to answer next.
        const bool caretAtCursor = CaretQ == parser.cursorQ;
        parser.skipQuestionsNotAsked(Dno);
        if (caretAtCursor)
            CaretQ = parser.cursorQ;
        // This steps only when the cursor still sits inside a question; a skip that moved the
        // cursor has set cursorN to 0.
        parser.stepPastExclusiveAnswer(Dno);
    }
    CursorQ = parser.cursorQ;
    CursorN = parser.cursorN;
    // The status is ExeDllStatus when the line the parse ended on runs the external process, and
    // empty otherwise.
    Status = parser.exeDllDue() ? ExeDllStatus : QString();
}

}  // namespace kz
