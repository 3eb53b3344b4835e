// The question editor's attribute rules: symbol sets, choice attributes with
// their quantity bounds and code tables, the "other" mark, answers allowed.
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include "design/choice_entry.h"
#include "design/frm_q_anum.h"
#include "design/frm_question.h"
#include "design/question_rules.h"
#include "document/cmd_box.h"
#include "model/document.h"
#include "model/survey.h"
#include "model/useful.h"
#include "runtime/cp932.h"
#include "runtime/val.h"
#include "shell/program_state.h"
#include "texts/choice_texts.h"
#include "widgets/forms.h"

namespace kz {

using widgets::Forms;

void frmQuestion::optChr_Click(int index)
{
    Survey& survey = ProgramWorkspace().survey;
    const Integer q = CurrentQuestion();
    // Clicking the style already in use does nothing. On the end row the click changes nothing
    // either.
    if (!realQuestion(q) || survey.Questions[q].CodeStyle == index)
        return;
    SetCodeStyle(survey, q, static_cast<Integer>(index));
    // Reselecting redraws the fields and choice rows in the new symbols, and puts the choice
    // selection back on row 1.
    selectQuestion(q);
}

// The rules give the attributes that follow the click; the boxes show them
// and the questions that go with a bit come after.
void frmQuestion::chkStatus_Click(int index)
{
    Survey& survey = ProgramWorkspace().survey;
    const Integer q = CurrentQuestion();
    const Integer c = CurrentChoice();
    const auto bit = static_cast<Integer>(index);
    const bool ticked = chkStatus[static_cast<size_t>(index)]->isChecked();
    // This guard is what keeps setBox quiet. Example: a box ticked while its bit is already stored
    // returns here, as does any box on a row without a real choice.
    if (!realChoice(q, c) || ticked == (ChoiceHasAttr(survey, q, c, bit) != 0))
        return;
    // The attributes from before the click are kept, so the follow-ups below can see which bits
    // were switched on or off.
    const Integer before = survey.Choices(q, c).Attr;
    const ChoiceAttrChange change = ChangedChoiceAttr(before, bit, ticked);
    if (change.checksSamples && !ConfirmSampleChange()) {
        // When the sample change is declined, the boxes are reset to the stored bits, which undoes
        // the click on screen.
        showAttributes(q, c);
        return;
    }
    SetChoiceAttributes(survey, *edit_, q, c, change.attr);
    showChanged();
    showAttributes(q, c);
    // has tests one bit number through BitMaskI.
    const auto has = [](Integer attr, Integer b) { return (attr & BitMaskI[static_cast<size_t>(b)]) != 0; };
    const auto turnedOn = [&](Integer b) { return !has(before, b) && has(change.attr, b); };
    // The follow-ups run in a fixed order: code removal, quantity bounds, code table, then the
    // other-choice swap. Each runs only for its own bit change.
    if (has(before, AttrCoded) && !has(change.attr, AttrCoded))
        offerCodeRemoval(q, c);
    if (turnedOn(AttrQuantity))
        askQuantityBounds(q, c);
    if (turnedOn(AttrCoded))
        chooseCodeTable(q, c);
    if (turnedOn(AttrOther))
        offerOtherSwap(q, c);
    refreshChoiceRow(q, c);
}

// The boxes show the choice's stored bits; set so, they run no rules.
void frmQuestion::showAttributes(Integer q, Integer c)
{
    const Survey& survey = ProgramWorkspace().survey;
    for (int i = 0; i < 6; ++i)
        setBox(i, ChoiceHasAttr(survey, q, c, static_cast<Integer>(i)) != 0);
}

// The code bit cleared: the codes in the existing free texts may go too.
void frmQuestion::offerCodeRemoval(Integer q, Integer c)
{
    // A visible lblChanged means samples are still waiting for conversion, so the codes are not
    // removed.
    if (!lblChanged->isHidden())
        MsgBox(QStringLiteral("コードを消すのは要回答チェックが表示されていない時だけ出来ます。"));
    else if (MsgBox(QStringLiteral("コ－ドを消しますか？"), vbYesNo) == vbYes)
        AssignEssayCodes(q, c, EssayCoding::RemoveCodes);
}

void frmQuestion::askQuantityBounds(Integer q, Integer c)
{
    Survey& survey = ProgramWorkspace().survey;
    ChoiceRec& choice = survey.Choices(q, c);
    // Each box starts with the stored value, and a cancelled box leaves that bound unchanged.
    QString text = QString::number(choice.Low);
    if (InputBoxEx(QStringLiteral("数量の条件"), QStringLiteral("最小値は"), {}, {}, text))
        choice.Low = Val(text);
    text = QString::number(choice.High);
    if (InputBoxEx(QStringLiteral("数量の条件"), QStringLiteral("最大値は"),
                   QString::number(choice.Low) + QStringLiteral("～"), {}, text))
        choice.High = Val(text);
    std::tie(choice.Low, choice.High) = OrderedBounds(choice.Low, choice.High);
}

void frmQuestion::chooseCodeTable(Integer q, Integer c)
{
    Survey& survey = ProgramWorkspace().survey;
    SampleTable& samples = ProgramWorkspace().samples;
    DocumentState& document = ProgramWorkspace().document;
    // An empty path means the dialog was cancelled, and nothing is stored.
    const QString path = FileDialog({}, QStringLiteral("全てのﾌｧｲﾙ|*.*|"), OpenDialog);
    if (path.isEmpty())
        return;
    QString name = path;
    // Only a table in the questionnaire's own folder can be stored by file name alone; any other
    // table keeps its full path.
    if (PathFolder(path) == PathFolder(document.CurrentFilePath)
        && MsgBox(QStringLiteral("コード表ﾌｧｲﾙは常にアンケートファイルと同じディレクトリに在るとしますか？"), vbYesNo)
               == vbYes)
        name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        MsgBox(QStringLiteral("コード表ファイルを読めません : ") + path, vbExclamation);
        return;
    }
    // The file is read as CP932 text and checked line by line. The first bad line is reported and
    // nothing is stored.
    const QStringList lines = TextLines(FromCp932(file.readAll()));
    if (const std::optional<QString> bad = InvalidCodeTableLine(lines)) {
        MsgBox(QStringLiteral("コード表として使えるファイルになっていません : ") + *bad);
        return;
    }
    // CodeFile is set only after the file has been checked. Assigning codes to answers already
    // collected is a further, separate step.
    survey.Choices(q, c).CodeFile = name;
    if (SampleCount(samples) < 1)
        return;
    // A pending structure change blocks assignment, though the table itself stays stored.
    if (edit_->changed) {
        MsgBox(QStringLiteral("既にある記述回答に対する割り付けは要回答チェックが表示されていない時だけ出来ます。"));
        return;
    }
    const Integer answer = AskBox(
        QStringLiteral("既にある記述回答に対して割り付けしますか？　コードを見て割り付けするか単語を見て割り付け"
                       "するか選べます。ｷｬﾝｾﾙを選ぶと割り付けをしません。"),
        QStringLiteral("この操作は後でキャンセル出来ません。"), QStringLiteral("コードを見て割り付け"),
        QStringLiteral("単語を見て割り付け"));
    // 1 assigns by code and 2 by word. Any other answer, including cancel, assigns nothing.
    if (answer == 1)
        AssignEssayCodes(q, c, EssayCoding::ByCode);
    else if (answer == 2)
        AssignEssayCodes(q, c, EssayCoding::ByWord);
}

void frmQuestion::offerOtherSwap(Integer q, Integer c)
{
    Survey& survey = ProgramWorkspace().survey;
    // A negative k means no other choice of this question carries the "other" mark.
    const Integer k = FindOtherChoice(survey, q, c);
    if (k < 0)
        return;
    if (MsgBox(QStringLiteral("その他選択肢は通常１つの質問につき１つです。今まで")
                   + ChoiceLabel(survey, q, k, true, false) + QStringLiteral("がその他選択肢でしたが、交替しますか"),
               vbYesNo)
        == vbYes) {
        // The former "other" choice loses its bit through the same rules a click would apply, and
        // its row is then redrawn.
        SetChoiceAttributes(survey, *edit_, q, k,
                            ChangedChoiceAttr(survey.Choices(q, k).Attr, AttrOther, false).attr);
        refreshChoiceRow(q, k);
    }
}

void frmQuestion::cmdAllMulti_Click()
{
    // Selecting each row runs lstCno_Click for it. setBox then ticks its "multiple" box, whose
    // toggled signal runs chkStatus_Click, and so the rules, for that choice.
    for (int c = 1; c < ChoiceCountOf(CurrentQuestion()); ++c) {
        lstCno->setCurrentRow(c);
        setBox(AttrMultiple, true);
    }
}

void frmQuestion::cmdQAnum_Click()
{
    Survey& survey = ProgramWorkspace().survey;
    const Integer q = CurrentQuestion();
    if (!realQuestion(q) || !ConfirmSampleChange())
        return;
    // The QPointer becomes null if the dialog is destroyed while modal. The stored count is then
    // kept as it was.
    const QPointer<frmQAnum> dialog = &Forms::instance<frmQAnum>();
    dialog->setQuestion(q, survey.Questions[q].MaxAnswers);
    dialog->showModal();
    SetMaxAnswers(survey, *edit_, q, dialog ? dialog->answerCount() : survey.Questions[q].MaxAnswers);
    showChanged();
    if (dialog)
        Forms::unload(*dialog);
    // The rows are rebuilt and the question reselected, so the list and the answer count show the
    // new value.
    fillQuestionRows();
    selectQuestion(q);
}

}  // namespace kz
