/*
 * Builds the question and choice editor. On the left are the question list with its fields; on the
 * right is the choice frame. The current question and choice are not held in fields: they are read
 * back from the number labels, where lblQno shows the question row + 1 and lblCno shows the choice
 * row itself. Every change of selection runs selectQuestion or a list signal into lstQno_Click.
 * That fills the question fields, rebuilds the choice list and then runs lstCno_Click for the
 * choice. formLoad closes the entry, total and question-list windows and starts a fresh
 * StructureEdit before the first row is shown. Enter and Ctrl+Up/Down move through the editing via
 * eventFilter and two shortcuts.
 */
#include "design/frm_question.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

#include "document/cmd_box.h"
#include "model/survey.h"
#include "runtime/val.h"
#include "shell/program_state.h"
#include "shell/useful_controls.h"
#include "shell/window_services.h"
#include "texts/choice_texts.h"
#include "texts/condition_texts.h"
#include "texts/question_lists.h"
#include "texts/question_texts.h"

namespace kz {

namespace {

constexpr Long HelpTopic = 32;
// Both lists end with this row. In the question list it sits at index QuestionCount, one past the
// last real question, so it is never a real question.
const QString EndRow = QStringLiteral("以上↑");

QPushButton* Button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QLabel* Label(const QString& name, const QString& caption, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

// The sunken panel marks a value that is shown, not typed.
QLabel* ValueLabel(const QString& name, QWidget* parent)
{
    QLabel* label = Label(name, {}, parent);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

// A number box as wide as the largest number it shows, whatever it shows:
// the buttons beside it stay under the mouse that is about to click them.
QLabel* NumberLabel(const QString& name, QWidget* parent)
{
    QLabel* label = ValueLabel(name, parent);
    // The horizontal policy is Ignored, so the text never drives the width. Width comes only from
    // the minimum below: the advance of "0000" plus the frame on both sides, so numbers up to four
    // digits fit.
    label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 2 * label->frameWidth());
    return label;
}

}  // namespace

frmQuestion::frmQuestion() : KzForm(QStringLiteral("frmQuestion"))
{
    setWindowTitle(QStringLiteral("質問と選択肢の設定"));
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* editing = new QHBoxLayout(Frame1);
    editing->setContentsMargins(0, 0, 0, 0);
    // The two parts get equal stretch, so each takes half of the extra width.
    editing->addLayout(buildQuestionPart(), 1);
    editing->addWidget(buildChoicePart(), 1);

    cmdDo = Button(QStringLiteral("cmdDo"), QStringLiteral("終了(&X)"), this);
    cmdCancel = Button(QStringLiteral("cmdCancel"), QStringLiteral("キャンセル"), this);
    cmdHelpContext = Button(QStringLiteral("cmdHelpContext"), QStringLiteral("ヘルプ(&H)"), this);
    lblChanged = Label(QStringLiteral("lblChanged"), QStringLiteral("要回答チェック"), this);
    lblChanged->setStyleSheet(QStringLiteral("color: red"));
    lblChanged->hide();
    // lblAuto is never shown; only its captionChanged signal matters, and it runs lblAuto_Change
    // for each caption set on it.
    lblAuto = new CommandLabel(QStringLiteral("lblAuto"), this);
    lblAuto->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblChanged);
    buttons->addStretch();
    buttons->addWidget(cmdDo);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelpContext);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);

    connect(cmdDo, &QPushButton::clicked, this, &frmQuestion::cmdDo_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmQuestion::cmdCancel_Click);
    connect(cmdHelpContext, &QPushButton::clicked, this, [] { ShowHelpContext(HelpTopic); });
    connect(lblAuto, &CommandLabel::captionChanged, this, &frmQuestion::lblAuto_Change);
    // The window sees these keys before any of its controls.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up), this), &QShortcut::activated, this,
            [this] { Form_KeyDown(Qt::Key_Up); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down), this), &QShortcut::activated, this,
            [this] { Form_KeyDown(Qt::Key_Down); });
    // Leaving by the frame or Esc is Cancel: the samples were not converted,
    // so the edited structure must not stay.
    setCancelButton(cmdCancel);
}

frmQuestion::~frmQuestion() = default;

QLayout* frmQuestion::buildQuestionPart()
{
    lstQno = new QListWidget(Frame1);
    lstQno->setObjectName(QStringLiteral("lstQno"));
    // Enter on the list is caught in eventFilter and moves focus to the name box.
    lstQno->installEventFilter(this);
    Label8 = Label(QStringLiteral("Label8"), QStringLiteral("質問番号"), Frame1);
    lblQno = NumberLabel(QStringLiteral("lblQno"), Frame1);
    InsertQuestion = Button(QStringLiteral("InsertQuestion"), QStringLiteral("質問挿入(&Q)"), Frame1);
    DeleteQuestion = Button(QStringLiteral("DeleteQuestion"), QStringLiteral("質問削除(&R)"), Frame1);
    Label1 = Label(QStringLiteral("Label1"), QStringLiteral("質問名(Q):"), Frame1);
    const QString textCaptions[] = {QStringLiteral("質問文(&S):"), QStringLiteral("限定文(&L):"),
                                    QStringLiteral("←空白の場合、自動的に付けられます")};
    for (int i = 0; i < 3; ++i) {
        Label3[i] = Label(QStringLiteral("Label3(%1)").arg(i), textCaptions[i], Frame1);
        QuesText[i] = new QLineEdit(Frame1);
        QuesText[i]->setObjectName(QStringLiteral("QuesText(%1)").arg(i));
        SelectAllOnEntry(QuesText[i]);
        QuesText[i]->installEventFilter(this);
    }
    // Each label names the box after its own index: Label1 names box 0, Label3[0] names box 1 and
    // Label3[1] names box 2. Label3[2] is a hint below the boxes with no buddy.
    Label1->setBuddy(QuesText[0]);
    Label3[0]->setBuddy(QuesText[1]);
    Label3[1]->setBuddy(QuesText[2]);
    Label6 = Label(QStringLiteral("Label6"), QStringLiteral("限定条件:"), Frame1);
    lblQLimit = ValueLabel(QStringLiteral("lblQLimit"), Frame1);
    lblQLimit->setWordWrap(true);
    // The pointing cursor marks the condition as clickable; the click itself is handled in
    // eventFilter.
    lblQLimit->setCursor(Qt::PointingHandCursor);
    lblQLimit->installEventFilter(this);
    Label12 = Label(QStringLiteral("Label12"), QStringLiteral("階層:"), Frame1);
    cmdDirUp = Button(QStringLiteral("cmdDirUp"), QStringLiteral("上げる(&U)"), Frame1);
    cmdDirDown = Button(QStringLiteral("cmdDirDown"), QStringLiteral("下げる(&D)"), Frame1);
    Label2 = Label(QStringLiteral("Label2"), QStringLiteral("回答可能数:"), Frame1);
    lblAnum = ValueLabel(QStringLiteral("lblAnum"), Frame1);
    // This starting text is replaced by showAnswerCount once a real question is selected.
    lblAnum->setText(QStringLiteral("1"));
    cmdQAnum = Button(QStringLiteral("cmdQAnum"), QStringLiteral("変更(&N)"), Frame1);
    Label5 = Label(QStringLiteral("Label5"), QStringLiteral("選択肢記号:"), Frame1);
    const QString styles[] = {QStringLiteral("0-127"), QStringLiteral("0,1-9,a-z"), QStringLiteral("0,ｱ-ﾛ,ﾜ,ﾝ"),
                              QStringLiteral("0,A-Z")};
    auto* styleRow = new QHBoxLayout;
    // The button index is the question's CodeStyle value: lstQno_Click checks button CodeStyle &
    // 3, and optChr_Click stores the index.
    for (int i = 0; i < 4; ++i) {
        optChr[i] = new QRadioButton(styles[i], Frame1);
        optChr[i]->setObjectName(QStringLiteral("optChr(%1)").arg(i));
        styleRow->addWidget(optChr[i]);
        connect(optChr[i], &QRadioButton::clicked, this, [this, i] { optChr_Click(i); });
    }

    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(Label8);
    numberRow->addWidget(lblQno, 1);
    numberRow->addWidget(InsertQuestion);
    numberRow->addWidget(DeleteQuestion);
    auto* fields = new QGridLayout;
    fields->addWidget(Label1, 0, 0);
    fields->addWidget(QuesText[0], 0, 1, 1, 3);
    fields->addWidget(Label3[0], 1, 0);
    fields->addWidget(QuesText[1], 1, 1, 1, 3);
    fields->addWidget(Label3[1], 2, 0);
    fields->addWidget(QuesText[2], 2, 1, 1, 3);
    fields->addWidget(Label3[2], 3, 1, 1, 3);
    fields->addWidget(Label6, 4, 0);
    fields->addWidget(lblQLimit, 4, 1, 1, 3);
    fields->addWidget(Label12, 5, 0);
    fields->addWidget(cmdDirUp, 5, 1);
    fields->addWidget(cmdDirDown, 5, 2);
    fields->addWidget(Label2, 6, 0);
    fields->addWidget(lblAnum, 6, 1);
    fields->addWidget(cmdQAnum, 6, 2);
    fields->addWidget(Label5, 7, 0);
    fields->addLayout(styleRow, 7, 1, 1, 3);
    auto* part = new QVBoxLayout;
    part->addWidget(lstQno, 1);
    part->addLayout(numberRow);
    part->addLayout(fields);

    // Only user moves arrive through this signal. Code that sets the row blocks signals and calls
    // lstQno_Click itself, so it runs exactly once.
    connect(lstQno, &QListWidget::currentRowChanged, this, [this] { lstQno_Click(); });
    connect(InsertQuestion, &QPushButton::clicked, this, &frmQuestion::InsertQuestion_Click);
    connect(DeleteQuestion, &QPushButton::clicked, this, &frmQuestion::DeleteQuestion_Click);
    connect(cmdDirUp, &QPushButton::clicked, this, &frmQuestion::cmdDirUp_Click);
    connect(cmdDirDown, &QPushButton::clicked, this, &frmQuestion::cmdDirDown_Click);
    connect(cmdQAnum, &QPushButton::clicked, this, &frmQuestion::cmdQAnum_Click);
    // editingFinished fires on Enter and on loss of focus, so a typed text is stored either way.
    for (QLineEdit* box : QuesText)
        connect(box, &QLineEdit::editingFinished, this, &frmQuestion::QuesText_LostFocus);
    return part;
}

QFrame* frmQuestion::buildChoicePart()
{
    frameChoice = new QFrame(Frame1);
    frameChoice->setObjectName(QStringLiteral("frameChoice"));
    // Hidden on the end row, it keeps its room: the question's controls
    // stay where they were, under the mouse that is about to click them.
    QSizePolicy keepsRoom = frameChoice->sizePolicy();
    keepsRoom.setRetainSizeWhenHidden(true);
    frameChoice->setSizePolicy(keepsRoom);
    lstCno = new QListWidget(frameChoice);
    lstCno->setObjectName(QStringLiteral("lstCno"));
    lstCno->installEventFilter(this);
    Label9 = Label(QStringLiteral("Label9"), QStringLiteral("選択肢番号"), frameChoice);
    lblCno = NumberLabel(QStringLiteral("lblCno"), frameChoice);
    InsertChoice = Button(QStringLiteral("InsertChoice"), QStringLiteral("選択肢挿入(&C)"), frameChoice);
    DeleteChoice = Button(QStringLiteral("DeleteChoice"), QStringLiteral("選択肢削除(&M)"), frameChoice);
    cmdAuto = Button(QStringLiteral("cmdAuto"), QStringLiteral("一括入力(&A)"), frameChoice);
    Label4 = Label(QStringLiteral("Label4"), QStringLiteral("選択肢文(&C):"), frameChoice);
    ChoiceText = new QLineEdit(frameChoice);
    ChoiceText->setObjectName(QStringLiteral("ChoiceText"));
    // A choice text is capped at 128 characters.
    ChoiceText->setMaxLength(128);
    SelectAllOnEntry(ChoiceText);
    Label4->setBuddy(ChoiceText);
    Label7 = Label(QStringLiteral("Label7"), QStringLiteral("属性(&P):"), frameChoice);
    const QString attrs[] = {QStringLiteral("記述付き(&E)"),   QStringLiteral("数量付き(&N)"),
                             QStringLiteral("排他(&C)"),       QStringLiteral("その他(&O)"),
                             QStringLiteral("コード付き(&D)"), QStringLiteral("複数選択(&M)")};
    auto* attrGrid = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        chkStatus[i] = new QCheckBox(attrs[i], frameChoice);
        chkStatus[i]->setObjectName(QStringLiteral("chkStatus(%1)").arg(i));
        // The six boxes form two rows of three: box i goes to row i / 3 and column i % 3, so box 4
        // lands at row 1, column 1. cmdAllMulti takes row 2, column 2.
        attrGrid->addWidget(chkStatus[i], i / 3, i % 3);
        // toggled fires for changes made by code as well. setBox relies on chkStatus_Click
        // returning at once when the box already matches the stored bit.
        connect(chkStatus[i], &QCheckBox::toggled, this, [this, i] { chkStatus_Click(i); });
    }
    Label7->setBuddy(chkStatus[0]);
    cmdAllMulti = Button(QStringLiteral("cmdAllMulti"), QStringLiteral("全てに適用(&A)"), frameChoice);
    attrGrid->addWidget(cmdAllMulti, 2, 2);

    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(Label9);
    numberRow->addWidget(lblCno, 1);
    numberRow->addWidget(InsertChoice);
    numberRow->addWidget(DeleteChoice);
    numberRow->addWidget(cmdAuto);
    auto* part = new QVBoxLayout(frameChoice);
    part->setContentsMargins(0, 0, 0, 0);
    part->addWidget(lstCno, 1);
    part->addLayout(numberRow);
    part->addWidget(Label4);
    part->addWidget(ChoiceText);
    part->addWidget(Label7);
    part->addLayout(attrGrid);

    connect(lstCno, &QListWidget::currentRowChanged, this, [this] { lstCno_Click(); });
    connect(InsertChoice, &QPushButton::clicked, this, &frmQuestion::InsertChoice_Click);
    connect(DeleteChoice, &QPushButton::clicked, this, &frmQuestion::DeleteChoice_Click);
    connect(cmdAuto, &QPushButton::clicked, this, &frmQuestion::cmdAuto_Click);
    connect(cmdAllMulti, &QPushButton::clicked, this, &frmQuestion::cmdAllMulti_Click);
    connect(ChoiceText, &QLineEdit::editingFinished, this, &frmQuestion::ChoiceText_LostFocus);
    // Enter in the choice text sends focus back to the choice list; editingFinished has stored the
    // text by then.
    connect(ChoiceText, &QLineEdit::returnPressed, lstCno, qOverload<>(&QWidget::setFocus));
    return frameChoice;
}

void frmQuestion::formLoad()
{
    const Survey& survey = ProgramWorkspace().survey;
    // At the size it opens with, or it would grow off the middle once shown.
    adjustSize();
    CentreForm(this);
    windows().unloadEntryWindow();
    windows().unloadTotal();
    windows().unloadQuestionList();
    // A new StructureEdit is made on each load and started from the survey as it stands now.
    edit_ = std::make_unique<StructureEdit>();
    OpenStructureEdit(survey, *edit_);
    fillQuestionRows();
    // With no questions, row 0 is the end row, so the window opens with the choice frame hidden.
    selectQuestion(0);
}

// Ctrl+Up and Ctrl+Down, from any control: the previous or the next
// question. A text being typed is stored with its own question first.
void frmQuestion::Form_KeyDown(int key)
{
    const Survey& survey = ProgramWorkspace().survey;
    // No moves are made while the editing frame is hidden.
    if (Frame1->isHidden())
        return;
    // Example: lblQno shows 3, so the current question is 2 and Ctrl+Up selects 1.
    const int next = CurrentQuestion() + (key == Qt::Key_Up ? -1 : +1);
    // From the end row (QuestionCount), Up reaches the last question and Down is out of range. Up
    // from question 0 is ignored.
    if (next < 0 || next >= survey.QuestionCount)
        return;
    QWidget* focus = focusWidget();
    if (std::ranges::find(QuesText, focus) != QuesText.end())
        QuesText_LostFocus();
    else if (focus == ChoiceText)
        ChoiceText_LostFocus();
    selectQuestion(static_cast<Integer>(next));
}

// A click on the condition edits it; Enter takes the keyboard on through
// the editing: from a list to the text of its row, through the question
// boxes and on to the next question.
bool frmQuestion::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the end row's condition is swallowed as well, so it edits nothing.
    if (watched == lblQLimit && event->type() == QEvent::MouseButtonRelease) {
        if (realQuestion(CurrentQuestion()))
            lblQLimit_Click();
        return true;
    }
    // All other events, and keys other than Enter, go on to the watched control unchanged.
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (watched == lstQno)
        QuesText[0]->setFocus();
    else if (watched == lstCno)
        ChoiceText->setFocus();
    else if (const auto box = std::ranges::find(QuesText, watched); box != QuesText.end())
        QuesText_KeyPress(static_cast<int>(box - QuesText.begin()));
    else
        return false;
    return true;
}

void frmQuestion::QuesText_KeyPress(int index)
{
    // On the end row the boxes hold no question, so Enter does nothing there.
    if (!realQuestion(CurrentQuestion()))
        return;
    if (index < 2) {
        // Enter in the name or text box moves to the next box.
        QuesText[static_cast<size_t>(index) + 1]->setFocus();
        return;
    }
    // The texts are stored before the move, because selectQuestion overwrites the boxes. From the
    // last question, the +1 lands on the end row.
    QuesText_LostFocus();
    lstQno->setFocus();
    selectQuestion(static_cast<Integer>(CurrentQuestion() + 1));
}

// lblQno shows the list row + 1, so "1" gives question 0.
Integer frmQuestion::CurrentQuestion() const { return static_cast<Integer>(Val(lblQno->text()) - 1); }

// The label shows the list row itself: row 0 is the question's header row, so choice numbers and
// rows match from 1 up.
Integer frmQuestion::CurrentChoice() const { return static_cast<Integer>(Val(lblCno->text())); }

bool frmQuestion::realQuestion(Integer q) const { return q >= 0 && q < ProgramWorkspace().survey.QuestionCount; }

// Real choices run from 1 to ChoiceCount − 1. realQuestion is checked first, so ChoiceCountOf
// never indexes a question that does not exist.
bool frmQuestion::realChoice(Integer q, Integer c) const { return realQuestion(q) && c >= 1 && c < ChoiceCountOf(q); }

// Rewrites the tree (which also recomputes the depths) and the end row,
// keeping the selected row.
void frmQuestion::fillQuestionRows()
{
    Survey& survey = ProgramWorkspace().survey;
    QStringList rows;
    // One empty row per question, which FillQuestionTree then fills with the tree's text starting
    // from question 0.
    for (int i = 0; i < survey.QuestionCount; ++i)
        rows << QString();
    FillQuestionTree(survey, rows, 0);
    // Signals are blocked so that clearing and refilling do not run lstQno_Click with rows that
    // are only half rebuilt. The row is read before the clear and set again afterwards.
    const QSignalBlocker quiet(lstQno);
    const int row = lstQno->currentRow();
    lstQno->clear();
    lstQno->addItems(rows);
    lstQno->addItem(EndRow);
    lstQno->setCurrentRow(row);
}

void frmQuestion::selectQuestion(Integer q)
{
    const QSignalBlocker quiet(lstQno);
    // The row is capped at the end row. Example: with 5 questions there are 6 rows, and q = 7
    // selects row 5. lstQno_Click runs even when the row did not change, so the fields are always
    // refreshed.
    lstQno->setCurrentRow(std::min<int>(q, lstQno->count() - 1));
    lstQno_Click();
}

void frmQuestion::lstQno_Click()
{
    const Survey& survey = ProgramWorkspace().survey;
    const int row = lstQno->currentRow();
    // On the end row the label shows QuestionCount + 1, which CurrentQuestion turns back into
    // QuestionCount.
    lblQno->setText(QString::number(row + 1));
    const Integer q = static_cast<Integer>(row);
    if (!realQuestion(q)) {
        for (QLineEdit* box : QuesText)
            box->clear();
        // Nor condition nor answer count: the end row is no question. The
        // condition's box keeps the height its text gave it.
        lblQLimit->setMinimumHeight(lblQLimit->height());
        lblQLimit->clear();
        lblAnum->clear();
        // The choice list is emptied and its frame hidden; because the frame keeps its room, the
        // question controls do not move.
        lstCno->clear();
        frameChoice->hide();
        return;
    }
    QuesText[0]->setText(QuestionLabel(survey, q));
    QuesText[1]->setText(QuestionText(survey, q));
    // The stored description only: one made from the condition would be
    // stored with the texts and no longer follow the condition.
    QuesText[2]->setText(QuestionLimitText(survey, q, true));
    frameChoice->show();
    {
        const QSignalBlocker quiet(optChr[0]);
        // & 3 keeps the index within the four style buttons.
        optChr[static_cast<size_t>(survey.Questions[q].CodeStyle & 3)]->setChecked(true);
    }
    {
        const QSignalBlocker quiet(lstCno);
        lstCno->clear();
        // Row 0 is a header named after the question, so choice c sits at row c.
        lstCno->addItem(QuestionLabel(survey, q) + QStringLiteral("の選択肢↓"));
        lstCno->addItems(FillChoiceList(survey, q));
        lstCno->addItem(EndRow);
        // The list always holds the header and the end row, so row 1 is chosen: the first choice,
        // or the end row when there are none.
        lstCno->setCurrentRow(std::min(1, lstCno->count() - 1));
    }
    // Signals were blocked above, so the choice fields are filled here directly.
    lstCno_Click();
    // This releases the height that the end-row branch pinned.
    lblQLimit->setMinimumHeight(0);
    lblQLimit->setText(ConditionText(survey, survey.QuestionLimit[q], true));
    showAnswerCount();
}

void frmQuestion::lstCno_Click()
{
    const Survey& survey = ProgramWorkspace().survey;
    const int row = lstCno->currentRow();
    lblCno->setText(QString::number(row));
    const Integer q = CurrentQuestion();
    const Integer c = static_cast<Integer>(row);
    if (realChoice(q, c)) {
        ChoiceText->setText(survey.Choices(q, c).Text);
        showAttributes(q, c);
    } else {
        ChoiceText->clear();
        // On the header or end row only the text is cleared. Setting the box cannot change a
        // stored bit, because chkStatus_Click returns when there is no real choice.
        setBox(AttrEssay, false);
    }
}

// Sets a box as code does: the attribute rules see the box already showing
// the stored bit and do nothing.
void frmQuestion::setBox(int index, bool on) { chkStatus[static_cast<size_t>(index)]->setChecked(on); }

void frmQuestion::refreshChoiceRow(Integer q, Integer c)
{
    const Survey& survey = ProgramWorkspace().survey;
    // The row index equals the choice number. If no such row exists, item returns null and nothing
    // is redrawn.
    if (QListWidgetItem* item = lstCno->item(c))
        item->setText(ChoiceLabel(survey, q, c, true, true));
}

void frmQuestion::showAnswerCount()
{
    const Survey& survey = ProgramWorkspace().survey;
    // Example: MaxAnswers 3 shows "3つまで". The current question must be real, because it indexes
    // Questions unchecked.
    lblAnum->setText(QString::number(survey.Questions[static_cast<size_t>(CurrentQuestion())].MaxAnswers)
                     + QStringLiteral("つまで"));
}

Integer frmQuestion::ChoiceCountOf(Integer q)
{
    // There is no bounds check here; callers check realQuestion first.
    return ProgramWorkspace().survey.Questions[static_cast<size_t>(q)].ChoiceCount;
}

}  // namespace kz
