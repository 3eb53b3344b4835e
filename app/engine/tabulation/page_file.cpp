/*
 * Saves a result page, either a count sheet or a free-text listing, to a binary file and reads one
 * back against the current questionnaire. Saving first checks every counted string against the
 * plain-string limit. It then writes the header, titles and request fields, each column's
 * condition or referenced question, the overall condition, and last either the counted result
 * table or the listing grid. Reading walks the same order over a copy of the current request and
 * checks each part against the questionnaire. Stored counts, widths and heights are only walked,
 * not kept. Failures end in a refusal text or a message box.
 */
#include "tabulation/page_file.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

#include "files/counted_strings.h"
#include "files/file_commit.h"
#include "files/file_header.h"
#include "host/ui_seam.h"
#include "model/question_codes.h"
#include "model/survey.h"
#include "runtime/cp932.h"
#include "runtime/file_errors.h"
#include "tabulation/free_text_condition.h"
#include "tabulation/free_text_listing.h"

namespace kz {

namespace {

const QString CrLf = QStringLiteral("\r\n");
// The most bytes a plain counted string holds.
constexpr int LongestPlainString = 32767;
// The row after the last block of a cut range may be stored as the row the
// block that did not fit reached: at most a whole block past the limit.
constexpr int LastRowStartLimit = SheetRowLimit + MaxChoices + BlockExtraRows;

bool IsListing(const TotalOptionRec& option) { return option.Kind == TotalFreeTexts; }

void WriteCondition(BinaryWriter& out, const Condition& cond)
{
    // Each item is written as KindRank then Code. ReadCondition walks the items of the target
    // condition in place, so it reads as many pairs as that condition holds.
    for (const LimitItem& item : cond) {
        out.writeInteger(item.KindRank);
        out.writeInteger(item.Code);
    }
}

void ReadCondition(BinaryReader& in, Condition& cond)
{
    for (LimitItem& item : cond) {
        item.KindRank = in.readInteger();
        item.Code = in.readInteger();
    }
}

void WriteCountResult(BinaryWriter& out, const PageContents& page)
{
    const TotalOptionRec& option = page.option;
    const ResultTable& table = page.result;
    // One more start than there are questions: the entry at ToQno + 1 marks where the last block
    // ends.
    for (int q = option.Qno; q <= option.ToQno + 1; ++q)
        out.writeInteger(table.RowStart[static_cast<size_t>(q)]);
    // Each result column writes RowStart[ToQno + 1] + 2 cells, which is the number ReadCountResult
    // expects per column.
    const int rows = table.RowStart[static_cast<size_t>(option.ToQno) + 1] + 2;
    for (int L = 0; L < option.LimitCount; ++L) {
        for (int r = 0; r < rows; ++r) {
            // Cells outside the table are written as code 0 and count 0, so every column has the
            // same length.
            const bool inTable = L < table.columns && r < table.rows;
            out.writeInteger(inTable ? table.code(L, r) : Integer{0});
            out.writeLong(inTable ? table.count(L, r) : Long{0});
        }
    }
}

void WriteListingGrid(BinaryWriter& out, const ListingGridText& grid)
{
    // The layout is the column count and row count, then one width per column, then the row
    // heights, then the texts column by column.
    out.writeInteger(static_cast<Integer>(grid.colWidths.size()));
    out.writeInteger(static_cast<Integer>(grid.rows));
    for (const Long width : grid.colWidths)
        out.writeLong(width);
    for (const Long height : grid.rowHeights)
        out.writeLong(height);
    for (const QStringList& column : grid.columns)
        for (const QString& text : column)
            PutStr(out, text);
}

// Walks a count page's stored result; false when it does not fit the
// request or names a choice the questionnaire lacks.
bool ReadCountResult(BinaryReader& in, const Survey& questionnaire, const TotalOptionRec& option)
{
    // Starting from 1 makes the first start at least 1, and each later start may not fall below
    // the one before.
    Integer previous = 1;
    for (int q = option.Qno; q <= option.ToQno + 1; ++q) {
        const Integer start = in.readInteger();
        // Block starts may reach SheetRowLimit; only the closing entry may go as far as
        // LastRowStartLimit.
        const int limit = q <= option.ToQno ? SheetRowLimit : LastRowStartLimit;
        if (start < previous || start > limit)
            return false;
        previous = start;
    }
    const int rows = previous + 2;
    // Reading stops early if the reader fails, and the final in.ok() turns that into a refusal.
    for (int cell = 0; cell < option.LimitCount * rows && in.ok(); ++cell) {
        const Integer code = in.readInteger();
        in.readLong();
        Integer q = 0;
        Integer c = 0;
        SplitQC(code, q, c);
        // A negative code is no code and passes. A code naming a question or choice the
        // questionnaire lacks refuses the page.
        if (code >= 0 && (q >= questionnaire.QuestionCount || c >= questionnaire.Questions[q].ChoiceCount))
            return false;
    }
    return in.ok();
}

// Walks a listing page's stored grid and gives the heading-row texts of the
// columns after the fixed ones; nullopt when the grid is damaged.
std::optional<QStringList> ReadListingGrid(BinaryReader& in)
{
    const Integer cols = in.readInteger();
    const Integer rows = in.readInteger();
    // A negative column count or a grid with no rows is taken as damage.
    if (cols < 0 || rows < 1)
        return std::nullopt;
    for (int c = 0; c < cols && in.ok(); ++c)
        in.readLong();
    // Heights are read only for rows 1 onward, and so are the texts below.
    for (int r = 1; r < rows && in.ok(); ++r)
        in.readLong();
    QStringList headings;
    for (int c = 0; c < cols && in.ok(); ++c) {
        for (int r = 1; r < rows && in.ok(); ++r) {
            const QString text = GetStr(in);
            // Row 1 holds the headings; only the columns after ListingFixedColumns are collected.
            if (r == 1 && c >= ListingFixedColumns)
                headings << text;
        }
    }
    if (!in.ok())
        return std::nullopt;
    return headings;
}

// The referenced questions of a listing page: the stored first one, and
// after it the questions whose headings stand over the following columns,
// in question order. The columns the stored one does not head are another
// result's (a tally, a search): no question is taken from them. A stored 0
// that heads no column stands for no referenced question at all.
std::vector<Integer> ReferencedQuestions(const Survey& questionnaire, Integer first, const QStringList& headings)
{
    // When the first heading is not the stored question's heading, only that question is kept, or
    // nothing when the stored value is 0.
    if (headings.isEmpty() || headings.first() != ListedQuestionHeading(questionnaire, first))
        return first > 0 ? std::vector<Integer>{first} : std::vector<Integer>{};
    std::vector<Integer> refs{first};
    Integer q = first + 1;
    for (qsizetype column = 1; column < headings.size(); ++column) {
        // q only moves forward, so each later heading must match a later question. A heading with
        // no match ends the walk, and the columns after it give nothing.
        while (q < questionnaire.QuestionCount && ListedQuestionHeading(questionnaire, q) != headings.at(column))
            ++q;
        if (q >= questionnaire.QuestionCount)
            break;
        refs.push_back(q++);
    }
    return refs;
}

QString PageLines(const QString& fileName) { return QStringLiteral("この集計結果ファイル") + CrLf + fileName + CrLf; }

// It always returns false, so callers can return it directly.
bool ReportSaveFailure(const QString& fileName, const QString& what)
{
    Beep();
    MsgBox(PageLines(fileName) + what + CrLf + QStringLiteral("正しく保存出来ませんでした。"), vbExclamation);
    return false;
}

// The page's counted strings were checked: each fits a plain string.
void WriteFittingPage(BinaryWriter& out, const PageContents& page)
{
    const TotalOptionRec& option = page.option;
    const bool listing = IsListing(option);
    WriteFileHeader(out, PageFile);
    PutStr(out, page.basePath);
    PutStr(out, page.questionnaireTitle);
    // The kind flag is 1 for a listing and 0 for a count page; ReadPage reads it back as nonzero
    // or zero.
    out.writeInteger(listing ? 1 : 0);
    PutStr(out, page.sheetTitle);
    out.writeInteger(option.Qno);
    // A listing stores XQno in the slot a count page uses for ToQno.
    out.writeInteger(listing ? option.XQno : option.ToQno);
    out.writeInteger(page.DisplayOptions);
    out.writeInteger(option.Rough ? 1 : 0);
    out.writeInteger(option.Rank);
    out.writeInteger(option.LimitCount);
    for (int k = 0; k < option.LimitCount; ++k) {
        const auto index = static_cast<size_t>(k);
        // A listing writes referenced question k, or 0 when there are fewer; a count page writes
        // individual condition k + 1.
        if (listing)
            out.writeInteger(index < page.RefQuestions.size() ? page.RefQuestions[index] : Integer{0});
        else
            WriteCondition(out, option.Limits[index + 1]);
    }
    // The overall condition Limits[0] comes after the individual ones, in both kinds.
    WriteCondition(out, option.Limits[0]);
    if (listing)
        WriteListingGrid(out, page.grid);
    else
        WriteCountResult(out, page);
}

QString CommitFailureText(const CommitFailure& failure)
{
    const QString what = failure.step == CommitStep::Replace
                             ? QStringLiteral("ファイルを新しい内容に置き換えられません。")
                             : QStringLiteral("ファイルをディスクに書き込めませんでした。");
    return what + FileErrorText(failure.osError);
}

}  // namespace

QString PageTextRefusal(const PageContents& page)
{
    const QString limit = QStringLiteral("（32767バイトまで）。");
    // Length is measured in CP932 bytes, not characters, because the strings are stored in that
    // encoding.
    const auto tooLong = [](const QString& text) { return Cp932Length(text) > LongestPlainString; };
    if (tooLong(page.basePath))
        return QStringLiteral("元のデータファイル名が長すぎます") + limit;
    if (tooLong(page.questionnaireTitle))
        return QStringLiteral("アンケートのタイトルが長すぎます") + limit;
    if (tooLong(page.sheetTitle))
        return QStringLiteral("集計結果の題名が長すぎます") + limit;
    for (const QStringList& column : page.grid.columns)
        if (std::any_of(column.cbegin(), column.cend(), tooLong))
            return QStringLiteral("一覧に長すぎる記述文があります") + limit;
    return {};
}

bool WritePage(BinaryWriter& out, const PageContents& page)
{
    // A refused page writes nothing to out and returns false without a message.
    if (!PageTextRefusal(page).isEmpty())
        return false;
    WriteFittingPage(out, page);
    return true;
}

bool SavePageFile(const QString& fileName, const PageContents& page)
{
    // Checked before the file is opened, so a refused page writes nothing.
    if (const QString refusal = PageTextRefusal(page); !refusal.isEmpty())
        return ReportSaveFailure(fileName, refusal);
    QSaveFile file(fileName);
    // errno is cleared so the error reported after a failed open belongs to this attempt.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return ReportSaveFailure(fileName, QStringLiteral("ファイルを作成できません。") + FileErrorText(errno));
    BinaryWriter out(file);
    WriteFittingPage(out, page);
    // The writer's state is checked once, after all writes.
    if (!out.ok())
        return ReportSaveFailure(fileName, QStringLiteral("ファイルに書き込めませんでした。") + FileErrorText(errno));
    // QSaveFile discards its temporary file unless committed, so every earlier return leaves any
    // existing file as it was.
    if (const std::optional<CommitFailure> failure = CommitFile(file))
        return ReportSaveFailure(fileName, CommitFailureText(*failure));
    return true;
}

std::optional<PageRequest> ReadPage(BinaryReader& in, const Survey& questionnaire, const TotalOptionRec& current,
                                    QString& refusal)
{
    const QString damaged = QStringLiteral("ファイルが途中で切れているか、壊れています。");
    PageRequest page;
    TotalOptionRec& option = page.option;
    // Fields the file does not store keep the current request's values.
    option = current;
    GetStr(in);  // the questionnaire's title
    const bool listing = in.readInteger() != 0;
    option.Kind = listing ? TotalFreeTexts : TotalCodedAnswers;
    option.CrossMode = listing ? Integer(WithText) : Integer(2);  // 2: a coded cross
    option.Title = GetStr(in);
    option.Qno = in.readInteger();
    option.ToQno = in.readInteger();
    // A listing's second question field is XQno, so it fills both ToQno and XQno.
    if (listing)
        option.XQno = option.ToQno;
    page.DisplayOptions = in.readInteger();
    option.Rough = in.readInteger() == 1;
    option.Rank = in.readInteger();
    option.LimitCount = in.readInteger();
    // A limit count outside 1 to MaxLimitCount is taken as damage before it drives the loops
    // below.
    if (!in.ok() || option.LimitCount < 1 || option.LimitCount > MaxLimitCount) {
        refusal = damaged;
        return std::nullopt;
    }
    // A listing has one individual condition, so one referenced question.
    Integer firstRef = 0;
    // Each listing value overwrites firstRef, so the last one read is the one kept.
    for (int k = 0; k < option.LimitCount; ++k) {
        if (listing)
            firstRef = in.readInteger();
        else
            ReadCondition(in, option.Limits[static_cast<size_t>(k) + 1]);
    }
    ReadCondition(in, option.Limits[0]);
    if (!in.ok()) {
        refusal = damaged;
        return std::nullopt;
    }
    // For a listing, a firstRef of 9 with nine questions gives "参照質問(10)がありません。".
    QString unfit = TotalOptionRefusal(option, questionnaire);
    if (unfit.isEmpty() && listing && (firstRef < 0 || firstRef >= questionnaire.QuestionCount))
        unfit = QStringLiteral("参照質問(%1)がありません。").arg(firstRef + 1);
    if (!unfit.isEmpty()) {
        refusal = QStringLiteral("現在のアンケートに合いません。") + CrLf + unfit;
        return std::nullopt;
    }
    std::optional<QStringList> headings;
    bool whole = false;
    if (listing) {
        headings = ReadListingGrid(in);
        whole = headings.has_value();
    } else {
        whole = ReadCountResult(in, questionnaire, option);
    }
    // Leftover bytes after the result count as damage too. The mismatch text is used only when the
    // reader is still sound but the result does not fit.
    if (!whole || !in.atEnd()) {
        refusal = in.ok() && !whole ? QStringLiteral("集計結果が現在のアンケートに合いません。") : damaged;
        return std::nullopt;
    }
    // Only a listing's referenced questions are rebuilt from its headings.
    if (listing)
        page.RefQuestions = ReferencedQuestions(questionnaire, firstRef, *headings);
    return page;
}

std::optional<PageRequest> LoadPageFile(const QString& fileName, const Survey& questionnaire,
                                        const TotalOptionRec& current)
{
    QFile file(fileName);
    // A nonzero value is the error from opening, shown with its text.
    if (const int error = OpenForReading(file)) {
        Beep();
        MsgBox(PageLines(fileName) + QStringLiteral("を開けません。") + FileErrorText(error), vbExclamation);
        return std::nullopt;
    }
    BinaryReader in(file);
    QString name = fileName;
    // The sheet's own load asks nothing, so no open document is compared.
    if (FileVersion(in, DocumentState{}, name, OpenPageInSheet) != PageFile)
        return std::nullopt;
    QString refusal;
    std::optional<PageRequest> page = ReadPage(in, questionnaire, current, refusal);
    if (!page) {
        Beep();
        MsgBox(PageLines(fileName) + QStringLiteral("は読み込めません。") + CrLf + refusal, vbExclamation);
    }
    // On failure the caller gets nothing, after the message above.
    return page;
}

}  // namespace kz
