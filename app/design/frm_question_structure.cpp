// The question editor's structure edits: questions and choices inserted,
// copied, deleted, moved in the hierarchy and bulk-entered; the finish and Cancel.
#include <QCoreApplication>
#include <QPointer>

#include "design/choice_entry.h"
#include "design/frm_auto_q.h"
#include "design/frm_question.h"
#include "design/question_rules.h"
#include "design/structure_finish.h"
#include "document/cmd_box.h"
#include "model/condition_arrays.h"
#include "model/question_codes.h"
#include "model/survey.h"
#include "shell/frm_collect.h"
#include "shell/program_state.h"
#include "shell/window_services.h"
#include "widgets/forms.h"

namespace kz {

using widgets::Forms;

namespace {

// The confirmation shared by question and choice deletion.
const QString AskDelete = QStringLiteral("本当に削除して構いませんか？");

}  // namespace

// Asks only when edit_->changed is false and at least one sample exists; otherwise it returns true
// without a prompt. Every structure edit below calls it before changing anything, and a false
// result leaves the structure untouched.
bool frmQuestion::ConfirmSampleChange()
{
    const SampleTable& samples = ProgramWorkspace().samples;
    if (edit_->changed || SampleCount(samples) < 1)
        return true;
    return MsgBox(
               QStringLiteral("この操作をするとサンプルデータを修正しなくてはいけません。修正には時間がかかります。"
                              "操作を続けますか？"),
               vbOKCancel)
           == vbOK;
}

// cmdDo_Click reads this label's visibility to word its finish confirmation, so it must be
// refreshed after each structure edit.
void frmQuestion::showChanged()
{
    const SampleTable& samples = ProgramWorkspace().samples;
    lblChanged->setVisible(edit_->changed && SampleCount(samples) >= 1);
}

// Writes the three text boxes back as the current question's stored text, which JoinQuestionText
// cuts to 128 characters. It does nothing when the selection is not a real question. cmdDo_Click
// calls it so the last typing is kept.
void frmQuestion::QuesText_LostFocus()
{
    Survey& survey = ProgramWorkspace().survey;
    const Integer q = CurrentQuestion();
    if (!realQuestion(q))
        return;
    survey.Questions[q].Text = JoinQuestionText(QuesText[0]->text(), QuesText[1]->text(), QuesText[2]->text());
    fillQuestionRows();
}

// Unlike the question text, only the one choice row is redrawn, not the whole list.
void frmQuestion::ChoiceText_LostFocus()
{
    Survey& survey = ProgramWorkspace().survey;
    const Integer q = CurrentQuestion();
    const Integer c = CurrentChoice();
    if (!realChoice(q, c))
        return;
    survey.Choices(q, c).Text = ChoiceText->text();
    refreshChoiceRow(q, c);
}

void frmQuestion::InsertQuestion_Click()
{
    Survey& survey = ProgramWorkspace().survey;
    SampleTable& samples = ProgramWorkspace().samples;
    const Integer q = CurrentQuestion();
    // The capacity check comes first, so a full survey never raises the sample warning.
    if (!CanInsertQuestion(survey)) {
        MsgBox(QStringLiteral("これ以上質問は作れません"), vbExclamation);
        return;
    }
    if (!ConfirmSampleChange())
        return;
    QString text;
    if (!InputBoxEx(QStringLiteral("挿入する質問の選択肢数"), QStringLiteral("選択肢数="),
                    QStringLiteral("1～127,｢無回答｣を数えない"),
                    QStringLiteral("すでにある質問をコピーする時は何も入力せずにOKを押してください"), text))
        return;
    // An empty answer copies an existing question; a negative pick from QBoxSelect ends without
    // any change.
    if (text.isEmpty()) {
        const Integer source = QBoxSelect(survey, QStringLiteral("どの質問をコピーしますか"), 0);
        if (source < 0)
            return;
        InsertQuestionCopy(survey, *edit_, q, source);
    } else {
        // NewChoiceCount counts "無回答" too: typing 3 gives a ChoiceCount of 4. Text outside 1 to
        // 127 ends the insert with no message.
        const std::optional<Integer> count = NewChoiceCount(text);
        if (!count)
            return;
        InsertNewQuestion(survey, *edit_, q, *count);
    }
    // After every structure edit, the label, the rows and then the selection are refreshed in this
    // order; fillQuestionRows rebuilds the list, so the selection at index q is set again
    // afterwards.
    showChanged();
    fillQuestionRows();
    selectQuestion(q);
    if (SampleCount(samples) >= 1)
        MsgBox(QStringLiteral("お知らせ\r\n")
                   + QStringLiteral("　既に入力してあるサンプルの新しい質問での回答は全員『(0)無回答』になります。"),
               vbInformation);
    QuesText[0]->setFocus();
}

void frmQuestion::DeleteQuestion_Click()
{
    Survey& survey = ProgramWorkspace().survey;
    const Integer q = CurrentQuestion();
    if (!CanDeleteQuestion(survey, q))
        return;
    // The || short-circuits, so the sample warning appears only after the delete itself is
    // accepted.
    if (MsgBox(AskDelete, vbOKCancel | vbExclamation) != vbOK || !ConfirmSampleChange())
        return;
    DeleteQuestionAt(survey, *edit_, q);
    showChanged();
    fillQuestionRows();
    selectQuestion(q);
}

// Returns true only when a choice was inserted; lblAuto_Change relies on false to stop a bulk
// entry.
bool frmQuestion::InsertChoice_Click()
{
    Survey& survey = ProgramWorkspace().survey;
    const Integer q = CurrentQuestion();
    const Integer c = CurrentChoice();
    if (!CanInsertChoice(survey, q, c) || !ConfirmSampleChange())
        return false;
    InsertChoiceAt(survey, *edit_, q, c);
    showChanged();
    fillQuestionRows();
    selectQuestion(q);
    // The choice row is reselected after the rows are rebuilt.
    lstCno->setCurrentRow(c);
    return true;
}

void frmQuestion::DeleteChoice_Click()
{
    Survey& survey = ProgramWorkspace().survey;
    const Integer q = CurrentQuestion();
    const Integer c = CurrentChoice();
    if (!CanDeleteChoice(survey, q, c))
        return;
    if (MsgBox(AskDelete, vbOKCancel | vbExclamation) != vbOK || !ConfirmSampleChange())
        return;
    DeleteChoiceAt(survey, *edit_, q, c);
    showChanged();
    fillQuestionRows();
    selectQuestion(q);
    lstCno->setCurrentRow(c);
}

void frmQuestion::lblQLimit_Click()
{
    Survey& survey = ProgramWorkspace().survey;
    const Integer q = CurrentQuestion();
    // editCondition gives nothing only when the sample change is declined; the condition is then
    // left as it was.
    const std::optional<Condition> edited = editCondition(survey.QuestionLimit[q]);
    if (!edited)
        return;
    SetQuestionCondition(survey, *edit_, q, *edited);
    showChanged();
    fillQuestionRows();
    selectQuestion(q);
}

// The condition the user makes in the limit editor from `start`; none when
// the samples' conversion was declined.
std::optional<Condition> frmQuestion::editCondition(const Condition& start)
{
    if (!ConfirmSampleChange())
        return std::nullopt;
    // The start condition is appended into a cleared work condition. The row at pos, after the
    // appended one, gets KindRank 0, the value that ends a condition.
    Condition work{};
    Integer pos = 0;
    ClearCondition(work, pos);
    AppendCondition(work, pos, std::span<const Condition>(&start, 1), 0);
    work[static_cast<size_t>(pos)].KindRank = 0;
    // editLimit edits work in place. Whatever the user does in the editor, work is returned.
    windows().editLimit(work, LimitEditMode::WithoutStoredLimits);
    return work;
}

void frmQuestion::cmdDirUp_Click()
{
    Survey& survey = ProgramWorkspace().survey;
    const Integer q = CurrentQuestion();
    if (!realQuestion(q) || !ConfirmSampleChange())
        return;
    RaiseQuestion(survey, *edit_, q);
    showChanged();
    fillQuestionRows();
    selectQuestion(q);
}

void frmQuestion::cmdDirDown_Click()
{
    Survey& survey = ProgramWorkspace().survey;
    const Integer q = CurrentQuestion();
    // Question 0 has nothing above it to go under, so it is never lowered.
    if (!realQuestion(q) || q < 1)
        return;
    // With a sibling, the question is placed beside it; otherwise the user makes the condition it
    // is lowered under.
    if (const std::optional<Integer> sibling = LoweringSibling(survey, q)) {
        if (!ConfirmSampleChange())
            return;
        LowerQuestionBeside(survey, *edit_, q, *sibling);
    } else {
        // The user gives the new condition, starting from none.
        LowerQuestionUnder(survey, *edit_, q, editCondition(Condition{}).value_or(Condition{}));
    }
    showChanged();
    fillQuestionRows();
    selectQuestion(q);
}

void frmQuestion::cmdAuto_Click()
{
    if (!ConfirmSampleChange())
        return;
    // QPointer turns null if the dialog is destroyed during showModal, so unload runs only while
    // it still exists. setTarget hands it lblAuto and lstCno, whose caption changes reach
    // lblAuto_Change.
    const QPointer<frmAutoQ> dialog = &Forms::instance<frmAutoQ>();
    dialog->setTarget(lblAuto, lstCno);
    // Each bulk entry starts with inserting allowed again.
    autoInsertRefused_ = false;
    dialog->showModal();
    if (dialog)
        Forms::unload(*dialog);
}

void frmQuestion::lblAuto_Change(const QString& caption)
{
    // Once an insert is refused, the rest of the pasted lines would only
    // overwrite existing choices.
    if (caption.isEmpty() || autoInsertRefused_)
        return;
    // Each non-empty caption inserts a choice at the current row and takes the caption as its
    // text. The row then moves down one, so the next line lands after it.
    if (!InsertChoice_Click()) {
        autoInsertRefused_ = true;
        return;
    }
    ChoiceText->setText(caption);
    ChoiceText_LostFocus();
    // The selection moves only while the list has fewer than MaxChoices + 1 rows.
    if (lstCno->count() < MaxChoices + 1)
        lstCno->setCurrentRow(lstCno->currentRow() + 1);
}

void frmQuestion::cmdDo_Click()
{
    Survey& survey = ProgramWorkspace().survey;
    // The text boxes are written back first, so the finish works on what the user last typed.
    QuesText_LostFocus();
    ChoiceText_LostFocus();
    if (MsgBox(FinishConfirmation(survey, !lblChanged->isHidden()), vbOKCancel | vbInformation) != vbOK)
        return;
    if (edit_->changed && !AskCheckOptions())
        return;
    // A hidden Frame1 tells cmdCancel_Click that work is running, so its Cancel stops that work
    // instead of discarding the edits.
    Frame1->hide();
    const FinishResult result = FinishStructureEdit(ProgramWorkspace(), *edit_);
    Frame1->show();
    // A structure too large to finish keeps the editor open for further edits.
    if (result == FinishResult::TooLarge)
        return;
    if (result == FinishResult::Stopped) {
        // The structure at opening is back in the tables; editing goes on
        // with the edited one.
        SaveRestoreStructure(survey, *edit_, 0, true);
        return;
    }
    finished_ = true;
    hide();
}

void frmQuestion::AssignEssayCodes(Integer q, Integer c, EssayCoding mode)
{
    const HourglassScope hourglass;
    Frame1->hide();
    // The callback writes the progress on cmdDo: a ratio of 0.375 shows "38%". processEvents lets
    // Cancel be clicked, and coding goes on while Cancel is still enabled.
    kz::AssignEssayCodes(ProgramWorkspace(), q, c, mode, [this](const QString&, float ratio) {
        cmdDo->setText(QString::number(qRound(ratio * 100)) + u'%');
        QCoreApplication::processEvents();
        return cmdCancel->isEnabled();
    });
    Frame1->show();
    // Afterwards the finish caption is restored and Cancel is enabled again for the next stop.
    cmdDo->setText(QStringLiteral("終了(&X)"));
    cmdCancel->setEnabled(true);
}

void frmQuestion::cmdCancel_Click()
{
    Survey& survey = ProgramWorkspace().survey;
    // Frame1 is hidden only while AssignEssayCodes or the finish runs. Disabling Cancel is the
    // stop signal that the progress callback reads.
    if (Frame1->isHidden()) {
        // Coding is running: a stop leaves the texts coded so far.
        if (MsgBox(QStringLiteral("中止しますか？"), vbOKCancel | vbExclamation | vbDefaultButton2) == vbOK)
            cmdCancel->setEnabled(false);
        return;
    }
    if (MsgBox(QStringLiteral("今までの変更はコード再割り当て以外すべて取り消されます。いいですか？"),
               vbOKCancel | vbExclamation)
        != vbOK)
        return;
    // As the message says, every change except code reassignments is undone before the editor
    // closes.
    SaveRestoreStructure(survey, *edit_, 1, true);
    hide();
}

}  // namespace kz
