// The tabulation request window's work: the columns and the overall
// condition, the free-text criteria, submitting a request to a result sheet
// and loading one back.
#include "model/survey.h"
#include "shell/program_state.h"
#include "shell/window_services.h"
#include "tabulation/frm_total.h"
#include "tabulation/request_columns.h"
#include "tabulation/total_request.h"
#include "texts/condition_texts.h"

namespace kz {

namespace {

// Selects `index` when the list holds it; otherwise the list keeps its
// selection.
void SelectIndex(QComboBox* list, int index)
{
    // A negative index or one past the end is ignored. For example, index 5 in a list of 3 items
    // keeps the current item.
    if (index >= 0 && index < list->count())
        list->setCurrentIndex(index);
}

// No option of the group checked.
void ClearOptions(const std::array<QRadioButton*, 6>& options, Integer from, Integer to)
{
    // While a radio button is auto-exclusive, a checked one cannot be unchecked on its own, so
    // exclusivity is lifted for the change and then restored. Both from and to are included.
    for (Integer i = from; i <= to; ++i) {
        options[i]->setAutoExclusive(false);
        options[i]->setChecked(false);
        options[i]->setAutoExclusive(true);
    }
}

}  // namespace

void frmTotal::questionChosen()
{
    const Survey& survey = ProgramWorkspace().survey;
    // The end question follows the start question, and the rank list is rebuilt from that
    // question's MaxAnswers, or from 0 when no question is chosen.
    cmbToQno->setCurrentIndex(cmbQno->currentIndex());
    cmbRank->clear();
    const Integer q = static_cast<Integer>(cmbQno->currentIndex());
    cmbRank->addItems(RankList(q >= 0 ? survey.Questions[q].MaxAnswers : 0));
    cmbRank->setCurrentIndex(0);
}

void frmTotal::freeTextQuestionChosen()
{
    const Survey& survey = ProgramWorkspace().survey;
    const Integer q = static_cast<Integer>(cmbEQno->currentIndex());
    // Both lists are emptied first, so when no question is chosen they stay empty.
    cmbECno->clear();
    cmbERank->clear();
    if (q < 0)
        return;
    cmbECno->addItems(ChoiceSelectorList(survey, q));
    // The last choice is selected at the start.
    cmbECno->setCurrentIndex(cmbECno->count() - 1);
    cmbERank->addItems(RankList(survey.Questions[q].MaxAnswers));
    cmbERank->setCurrentIndex(0);
}

void frmTotal::showColumns(int line)
{
    const Survey& survey = ProgramWorkspace().survey;
    lstLimit->clear();
    lstLimit->addItems(ColumnLines(survey, work_));
    lstLimit->setCurrentRow(std::clamp(line, 0, lstLimit->count() - 1));
}

void frmTotal::showCross(Integer mode, int line)
{
    crossMode_ = mode;
    optCross[mode]->setChecked(true);
    showColumns(line);
}

void frmTotal::selectCross(Integer mode)
{
    const Survey& survey = ProgramWorkspace().survey;
    ResetColumns(work_);
    // Mode 0 builds the columns from the cross question and mode 1 from the stored limits. Any
    // other mode leaves them empty after the reset.
    if (mode == 0)
        CrossByQuestion(work_, survey, static_cast<Integer>(cmbXQno->currentIndex()));
    else if (mode == 1)
        CrossByStoredLimits(work_, survey);
    showCross(mode, 0);
}

// showCross records the mode, so after any edit the mode is 2. Clicking option 2 again then does
// nothing, while clicking 0 or 1 rebuilds the columns.
void frmTotal::crossClicked(Integer mode)
{
    // Choosing the way the columns are made starts them anew; the way
    // already chosen keeps the user's columns.
    if (mode != crossMode_)
        selectCross(mode);
}

void frmTotal::addLimit()
{
    if (!ColumnRoomLeft(work_))
        return;
    // The new column starts from a value-initialised condition, which the dialog fills in.
    Condition cond{};
    windows().editLimit(cond, LimitEditMode::WithStoredLimits);
    const int line = lstLimit->currentRow();
    InsertColumn(work_, line, cond);
    // The line that was selected stays selected, one further down.
    showCross(2, line < 0 ? work_.LimitCount : line + 1);
}

void frmTotal::changeLimit()
{
    const int line = lstLimit->currentRow();
    if (!IsColumnLine(work_, line))
        return;
    windows().editLimit(work_.Limits[static_cast<size_t>(line) + 1], LimitEditMode::WithStoredLimits);
    // An edited column is the user's own, also in a cross.
    showCross(2, line);
}

void frmTotal::deleteLimit()
{
    const int line = lstLimit->currentRow();
    // The list is redrawn only when DeleteColumn reports a removal.
    if (DeleteColumn(work_, line))
        showCross(2, line);
}

void frmTotal::editOverallCondition(widgets::ClickLabel* label)
{
    label->setAutoFillBackground(false);
    windows().editLimit(work_.Limits[0], LimitEditMode::WithStoredLimits);
    label->setAutoFillBackground(true);
    showOverallCondition();
}

void frmTotal::showOverallCondition()
{
    const Survey& survey = ProgramWorkspace().survey;
    const QString text = ConditionText(survey, work_.Limits[0], false);
    // Every label in lblExLimit shows the same text and tooltip.
    for (widgets::ClickLabel* label : lblExLimit) {
        label->setText(text);
        label->setToolTip(text);
    }
}

Integer frmTotal::textCriterion() const
{
    // The loop relies on TextContains to CodeBetween being consecutive values. The first checked
    // option in that range wins, and when none is checked the result is AnyAnswer.
    for (Integer criterion = TextContains; criterion <= CodeBetween; ++criterion)
        if (optCon[criterion]->isChecked())
            return criterion;
    return AnyAnswer;
}

void frmTotal::criterionClicked(Integer criterion)
{
    // A specific criterion opens its dialog. Any other option only enables Frame1, and does so
    // only for WithText.
    if (criterion >= TextContains && criterion <= CodeBetween)
        askCriterion();
    else
        Frame1->setEnabled(criterion == WithText);
}

void frmTotal::askCriterion()
{
    AskFreeTextCondition(freeText_, textCriterion());
    showCriterion();
}

void frmTotal::showCriterion() { lblCon->setText(FreeTextConditionText(freeText_, textCriterion())); }

TotalOptionRec frmTotal::codedRequest() const
{
    CodedRequestPage page;
    page.title = txtNname->text();
    page.question = static_cast<Integer>(cmbQno->currentIndex());
    page.toQuestion = static_cast<Integer>(cmbToQno->currentIndex());
    // An empty rank list gives -1, which is sent as rank 0.
    page.rank = static_cast<Integer>(std::max(cmbRank->currentIndex(), 0));
    page.rough = chkRough->isChecked();
    page.crossMode = crossMode_;
    page.crossQuestion = static_cast<Integer>(cmbXQno->currentIndex());
    return CodedRequest(work_, page);
}

TotalOptionRec frmTotal::freeTextRequest() const
{
    FreeTextRequestPage page;
    page.title = txtNname->text();
    page.question = static_cast<Integer>(cmbEQno->currentIndex());
    page.choice = static_cast<Integer>(cmbECno->currentIndex());
    page.rank = static_cast<Integer>(std::max(cmbERank->currentIndex(), 0));
    page.anyAnswer = chkRequire->isChecked();
    // The last checked of the three options wins, and when none is checked, answerOption keeps the
    // page's own value.
    for (Integer criterion : {WithoutText, WithText, NoTextCondition})
        if (optCon[criterion]->isChecked())
            page.answerOption = criterion;
    page.textOption = textCriterion();
    page.values = freeText_;
    return FreeTextRequest(work_, page);
}

void frmTotal::submit(bool coded, bool newSheet)
{
    const TotalOptionRec request = coded ? codedRequest() : freeTextRequest();
    // A closed sheet is never driven: "更新" then starts a new one.
    widgets::KzForm* sheet = newSheet ? nullptr : ParentGrid();
    if (!sheet) {
        sheet = &windows().newResultSheet();
        setParentGrid(*sheet);
    }
    windows().runTotal(*sheet, request);
}

// Mode 1 is a coded request and any other mode a free-text one, and each goes to a new sheet.
void frmTotal::DoTotal(Integer mode) { submit(mode == 1, true); }

void frmTotal::SetTotalOption(const TotalOptionRec& option)
{
    work_.Limits[0] = option.Limits[0];
    showOverallCondition();
    ResetColumns(work_);
    txtNname->setText(option.Title);
    if (option.Kind == TotalCodedAnswers) {
        if (option.CrossMode == 0) {
            // selectCross reads cmbXQno, so the cross question has to be selected first.
            SelectIndex(cmbXQno, option.XQno);
            selectCross(0);
        } else if (option.CrossMode == 1) {
            selectCross(1);
        } else {
            CopyColumns(work_, option);
            showCross(2, 0);
        }
        SetWindow(1);
        SelectIndex(cmbQno, option.Qno);
        // questionChosen resets cmbToQno and rebuilds cmbRank, so the end question and the rank
        // are selected after it.
        questionChosen();
        SelectIndex(cmbToQno, option.ToQno);
        SelectIndex(cmbRank, option.Rank);
        chkRough->setChecked(option.Rough);
    } else if (option.Kind == TotalFreeTexts) {
        showCross(2, 0);
        SetWindow(2);
        SelectIndex(cmbEQno, option.Qno);
        // For free text, XQno holds the choice index.
        SelectIndex(cmbECno, option.XQno);
        chkRequire->setChecked(option.CrossMode == AnyAnswer);
        if (option.CrossMode >= WithoutText && option.CrossMode <= NoTextCondition) {
            LoadFreeTextCondition(freeText_, option, option.CrossMode);
            // The specific options are cleared first, so a criterion selected earlier does not
            // stay checked.
            ClearOptions(optCon, TextContains, CodeBetween);
            const bool specific = option.CrossMode >= TextContains && option.CrossMode <= CodeBetween;
            // For a specific criterion, WithText is checked first and then the criterion's own
            // option. For example, TextContains checks WithText, then TextContains, and enables
            // Frame1.
            optCon[specific ? Integer{WithText} : option.CrossMode]->setChecked(true);
            optCon[option.CrossMode]->setChecked(true);
            Frame1->setEnabled(specific || option.CrossMode == WithText);
            showCriterion();
        }
        // The rank list is filled by freeTextQuestionChosen, so the rank is selected last.
        SelectIndex(cmbERank, option.Rank);
    }
}

}  // namespace kz
