/*
 * A window that serves several formats at once: three group boxes (making a network survey,
 * reading network answers, CSV settings) and a progress panel for reading records all sit in one
 * grid cell, and showFrame makes one of them visible. Writing a caption into lblFormat calls
 * formatWritten, which picks the frame and title and fills that frame from the document or the
 * settings. Writing a path into lblFileName calls fileNameWritten, which restarts the read
 * position and counters that showProgress displays. The option buttons write FieldSeparator and
 * QuoteChar, which csvSettings turns into the CSV settings. While running_ is set the window
 * cannot be closed.
 */
#include "entry/frm_merge.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

#include "document/cmd_box.h"
#include "document/listed_samples.h"
#include "host/settings.h"
#include "imports/samples_csv.h"
#include "model/workspace.h"
#include "shell/program_state.h"
#include "shell/useful_controls.h"
#include "shell/window_services.h"
#include "texts/question_lists.h"
#include "widgets/forms.h"

namespace kz {

namespace {

// The help contexts opened by the two "?" buttons: cmdHelpContext in the frame that makes a
// network survey, and SSCommand1 in the frame that reads its answers.
constexpr Long HelpTopic = 92;
constexpr Long NetworkAnswersHelpTopic = 93;

// Returns the same pointer it was given, so a control can be created and named in one expression.
template <class Control>
Control* Named(Control* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

// For example, Indexed("txtDir", 1) gives "txtDir(1)", the same pattern used for the frame and
// label arrays.
QString Indexed(const char* name, int index)
{
    return QString::fromLatin1(name) + u'(' + QString::number(index) + u')';
}

QLabel* NewLabel(const QString& caption, const QString& name, QWidget* parent)
{
    return Named(new QLabel(caption, parent), name);
}

QPushButton* NewButton(const QString& caption, const QString& name, QWidget* parent)
{
    return Named(new QPushButton(caption, parent), name);
}

// Created without a parent; OptionGroup's layout gives the button its parent.
QRadioButton* NewOption(const QString& caption, const QString& name)
{
    return Named(new QRadioButton(caption), name);
}

// The option buttons in a row of their own, which makes them one group.
QWidget* OptionGroup(QWidget* parent, std::initializer_list<QRadioButton*> options)
{
    // A QRadioButton is auto-exclusive only among siblings with the same parent, so giving each
    // set its own widget keeps a separator choice from clearing a quote choice.
    auto* group = new QWidget(parent);
    auto* row = new QHBoxLayout(group);
    // Zero margins keep the row lined up with the labels in the grid.
    row->setContentsMargins(0, 0, 0, 0);
    for (QRadioButton* option : options)
        row->addWidget(option);
    return group;
}

}  // namespace

// importPanel has to exist before buildFrames, because Label3[0] is parented to it, and
// buildFrames has to run before buildPanel, which lays out Label3[0] in its first column.
frmMerge::frmMerge() : KzForm(QStringLiteral("frmMerge"))
{
    setWindowTitle(QStringLiteral("取り込み"));
    importPanel = new QWidget(this);
    buildFrames();
    buildPanel();
    // lblFormat is not placed in any layout; other code writes a format name into its caption, and
    // that change selects the frame.
    lblFormat = new CommandLabel(QStringLiteral("lblFormat"), this);
    auto* layout = new QGridLayout(this);
    // All three frames and the panel share cell (0,0); only showFrame's visibility settings decide
    // which one is seen.
    for (QGroupBox* frame : frameMake)
        layout->addWidget(frame, 0, 0);
    layout->addWidget(importPanel, 0, 0);
    connectControls();
    // The window starts with every frame hidden and the progress panel showing.
    showFrame(-1);
}

void frmMerge::buildFrames()
{
    const QStringList titles = {QStringLiteral("ネットワークアンケートの作成"),
                                QStringLiteral("ﾈｯﾄﾜｰｸｱﾝｹｰﾄ回答の読み込み"), QStringLiteral("CSVの設定")};
    for (int i = 0; i < 3; ++i)
        frameMake[size_t(i)] = Named(new QGroupBox(titles[i], this), Indexed("frameMake", i));
    // These seven captions are paired by index with label3Parent: label 0 (file length) goes on
    // the progress panel, labels 1, 2 and 6 go in the survey frame, and labels 3 to 5 go in the
    // answers frame.
    const QStringList label3 = {QStringLiteral("ﾌｧｲﾙ長さ"),
                                QStringLiteral("アンケート識別名(&N)"),
                                QStringLiteral("(半角英字・数字のみ)"),
                                QStringLiteral("OUTﾌｫﾙﾀﾞ(&O)"),
                                QStringLiteral("INﾌｫﾙﾀﾞ(&I)"),
                                QStringLiteral("アンケート識別名"),
                                QStringLiteral("サンプルを識別する質問（記述文で識別） (&D)")};
    const std::array<QWidget*, 7> label3Parent = {importPanel,  frameMake[0], frameMake[0], frameMake[1],
                                                  frameMake[1], frameMake[1], frameMake[0]};
    for (int i = 0; i < 7; ++i)
        Label3[size_t(i)] = NewLabel(label3[i], Indexed("Label3", i), label3Parent[size_t(i)]);

    QGroupBox* forms = frameMake[0];
    optKind[0] = Named(new QRadioButton(QStringLiteral("WWW(&W)"), forms), Indexed("optKind", 0));
    optKind[1] = Named(new QRadioButton(QStringLiteral("電子メール(&E)"), forms), Indexed("optKind", 1));
    // WWW is the kind chosen unless the user picks e-mail.
    optKind[0]->setChecked(true);
    txtDistName = Named(new QLineEdit(forms), QStringLiteral("txtDistName"));
    cmbDistQno = Named(new QComboBox(forms), QStringLiteral("cmbDistQno"));
    chkEssayFull = Named(new QCheckBox(QStringLiteral("記述欄を回答可能数だけ用意する (&M)"), forms),
                         QStringLiteral("chkEssayFull"));
    cmdDo = NewButton(QStringLiteral("開始(&S)"), QStringLiteral("cmdDo"), forms);
    cmdCancel = NewButton(QStringLiteral("キャンセル"), QStringLiteral("cmdCancel"), forms);
    cmdHelpContext = NewButton(QStringLiteral("?"), QStringLiteral("cmdHelpContext"), forms);
    auto* formsLayout = new QGridLayout(forms);
    // The labels' access keys go to the boxes they name.
    Label3[1]->setBuddy(txtDistName);
    Label3[6]->setBuddy(cmbDistQno);
    formsLayout->addWidget(optKind[0], 0, 0);
    formsLayout->addWidget(optKind[1], 0, 1);
    formsLayout->addWidget(Label3[1], 1, 0);
    formsLayout->addWidget(txtDistName, 1, 1);
    formsLayout->addWidget(Label3[2], 1, 2);
    formsLayout->addWidget(Label3[6], 2, 0, 1, 3);
    formsLayout->addWidget(cmbDistQno, 3, 0, 1, 3);
    formsLayout->addWidget(chkEssayFull, 4, 0, 1, 3);
    auto* formsButtons = new QHBoxLayout;
    formsButtons->addWidget(cmdHelpContext);
    formsButtons->addStretch();
    formsButtons->addWidget(cmdDo);
    formsButtons->addWidget(cmdCancel);
    formsLayout->addLayout(formsButtons, 5, 0, 1, 3);

    QGroupBox* answers = frameMake[1];
    auto* answersLayout = new QGridLayout(answers);
    // Index 0 pairs the IN folder label with txtDir[0] and index 1 pairs the OUT folder label with
    // txtDir[1]; formatWritten relies on this order when it fills txtDir[0] from WWWAnswerDir and
    // txtDir[1] from WWWBackupDir.
    const std::array<QLabel*, 2> dirLabels = {Label3[4], Label3[3]};
    const QStringList refCaptions = {QStringLiteral("参照(&I)"), QStringLiteral("参照(&O)")};
    for (int i = 0; i < 2; ++i) {
        txtDir[size_t(i)] = Named(new QLineEdit(answers), Indexed("txtDir", i));
        cmdFileRef[size_t(i)] = NewButton(refCaptions[i], Indexed("cmdFileRef", i), answers);
        dirLabels[size_t(i)]->setBuddy(txtDir[size_t(i)]);
        answersLayout->addWidget(dirLabels[size_t(i)], i, 0);
        answersLayout->addWidget(txtDir[size_t(i)], i, 1);
        answersLayout->addWidget(cmdFileRef[size_t(i)], i, 2);
    }
    lblDistName = NewLabel(QStringLiteral("---"), QStringLiteral("lblDistName"), answers);
    cmdGetWWW = NewButton(QStringLiteral("開始(&S)"), QStringLiteral("cmdGetWWW"), answers);
    cmdGetCancel = NewButton(QStringLiteral("ｷｬﾝｾﾙ"), QStringLiteral("cmdGetCancel"), answers);
    SSCommand1 = NewButton(QStringLiteral("?"), QStringLiteral("SSCommand1"), answers);
    answersLayout->addWidget(Label3[5], 2, 0);
    answersLayout->addWidget(lblDistName, 2, 1, 1, 2);
    auto* answersButtons = new QHBoxLayout;
    answersButtons->addWidget(SSCommand1);
    answersButtons->addStretch();
    answersButtons->addWidget(cmdGetWWW);
    answersButtons->addWidget(cmdGetCancel);
    answersLayout->addLayout(answersButtons, 3, 0, 1, 3);

    QGroupBox* csv = frameMake[2];
    Label1 = NewLabel(QStringLiteral("データの区切り"), QStringLiteral("Label1"), csv);
    optComma = NewOption(QStringLiteral("コンマ(CSV)"), QStringLiteral("optComma"));
    optTab = NewOption(QStringLiteral("タブ"), QStringLiteral("optTab"));
    optSpace = NewOption(QStringLiteral("スペース"), QStringLiteral("optSpace"));
    // Only the separator group gets an object name; the quote group is left unnamed.
    Picture1 = Named(OptionGroup(csv, {optComma, optTab, optSpace}), QStringLiteral("Picture1"));
    Label8 = NewLabel(QStringLiteral("記述のくくり文字"), QStringLiteral("Label8"), csv);
    optDouble = NewOption(QStringLiteral("\"xxx\""), QStringLiteral("optDouble"));
    optSingle = NewOption(QStringLiteral("'xxx'"), QStringLiteral("optSingle"));
    optNo = NewOption(QStringLiteral("無し"), QStringLiteral("optNo"));
    QWidget* quotes = OptionGroup(csv, {optDouble, optSingle, optNo});
    Label7 = NewLabel(QStringLiteral("質問に記述付き選択肢が無い時"), QStringLiteral("Label7"), csv);
    chkNoEssay = Named(new QCheckBox(QStringLiteral("記述文不要"), csv), QStringLiteral("chkNoEssay"));
    cmdConfig = NewButton(QStringLiteral("これでOK"), QStringLiteral("cmdConfig"), csv);
    auto* csvLayout = new QGridLayout(csv);
    csvLayout->addWidget(Label1, 0, 0);
    csvLayout->addWidget(Picture1, 0, 1);
    csvLayout->addWidget(Label8, 1, 0);
    csvLayout->addWidget(quotes, 1, 1);
    csvLayout->addWidget(Label7, 2, 0);
    csvLayout->addWidget(chkNoEssay, 2, 1);
    csvLayout->addWidget(cmdConfig, 3, 1, Qt::AlignRight);
}

void frmMerge::buildPanel()
{
    Label2 = NewLabel(QStringLiteral("形式"), QStringLiteral("Label2"), importPanel);
    lblFormatL = NewLabel(QString(), QStringLiteral("lblFormatL"), importPanel);
    Label6 = NewLabel(QStringLiteral("ﾌｧｲﾙ名"), QStringLiteral("Label6"), importPanel);
    // A CommandLabel, so a path written into it raises captionChanged and restarts the counters
    // through fileNameWritten.
    lblFileName = new CommandLabel(QStringLiteral("lblFileName"), importPanel);
    lblFileName->show();
    lblFileLen = NewLabel(QString(), QStringLiteral("lblFileLen"), importPanel);
    Label4 = NewLabel(QStringLiteral("読込済長さ"), QStringLiteral("Label4"), importPanel);
    lblSeek = NewLabel(QString(), QStringLiteral("lblSeek"), importPanel);
    Label5 = NewLabel(QStringLiteral("読込ｻﾝﾌﾟﾙ数"), QStringLiteral("Label5"), importPanel);
    lblInportNum = NewLabel(QString(), QStringLiteral("lblInportNum"), importPanel);
    chkNoMessage = Named(new QCheckBox(QStringLiteral("回答修正メッセージあり(&M)"), importPanel),
                         QStringLiteral("chkNoMessage"));
    cmdGo = NewButton(QStringLiteral("進む(&G)"), QStringLiteral("cmdGo"), importPanel);
    cmdBack = NewButton(QStringLiteral("一つ戻って進む"), QStringLiteral("cmdBack"), importPanel);
    cmdStop = NewButton(QStringLiteral("中止(&S)"), QStringLiteral("cmdStop"), importPanel);
    cmdClose = NewButton(QStringLiteral("閉じる(&X)"), QStringLiteral("cmdClose"), importPanel);

    auto* labels = new QGridLayout;
    const std::array<std::pair<QLabel*, QLabel*>, 5> rows = {{{Label2, lblFormatL},
                                                              {Label6, lblFileName},
                                                              {Label3[0], lblFileLen},
                                                              {Label4, lblSeek},
                                                              {Label5, lblInportNum}}};
    for (int row = 0; row < int(rows.size()); ++row) {
        labels->addWidget(rows[size_t(row)].first, row, 0);
        labels->addWidget(rows[size_t(row)].second, row, 1);
        // The second column holds values, which can be selected with the mouse; column 1 stretches
        // so that long values get the room.
        rows[size_t(row)].second->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    labels->setColumnStretch(1, 1);
    // Wrapping keeps a long path from widening the window.
    lblFileName->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdGo, cmdBack, cmdStop, cmdClose})
        buttons->addWidget(button);
    auto* panel = new QVBoxLayout(importPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addLayout(labels);
    panel->addWidget(chkNoMessage);
    panel->addLayout(buttons);
}

void frmMerge::connectControls()
{
    connect(lblFormat, &CommandLabel::captionChanged, this, &frmMerge::formatWritten);
    connect(lblFileName, &CommandLabel::captionChanged, this, &frmMerge::fileNameWritten);
    // Each option button sets its setting when it becomes the chosen one.
    const std::array<std::tuple<QRadioButton*, QString*, QString>, 6> options = {{
        {optComma, &FieldSeparator, QStringLiteral(",")},
        {optTab, &FieldSeparator, QStringLiteral("\t")},
        {optSpace, &FieldSeparator, QStringLiteral(" ")},
        {optDouble, &QuoteChar, QStringLiteral("\"")},
        {optSingle, &QuoteChar, QStringLiteral("'")},
        {optNo, &QuoteChar, QString()},
    }};
    // Only the button that turns on writes its value; the toggled(false) from the button it
    // replaces is ignored. optNo writes an empty string, which csvSettings reads as no quote
    // character.
    for (const auto& [option, setting, value] : options) {
        // The values are copied in with init-captures because a C++17 lambda cannot capture
        // structured bindings directly.
        connect(option, &QRadioButton::toggled, this, [setting = setting, value = value](bool on) {
            if (on)
                *setting = value;
        });
    }
    connect(cmdConfig, &QPushButton::clicked, this, &frmMerge::configured);
    connect(cmdDo, &QPushButton::clicked, this, &frmMerge::cmdDo_Click);
    connect(cmdGetWWW, &QPushButton::clicked, this, &frmMerge::cmdGetWWW_Click);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { widgets::Forms::unload(*this); });
    connect(cmdGetCancel, &QPushButton::clicked, this, [this] { widgets::Forms::unload(*this); });
    for (int i = 0; i < 2; ++i) {
        // i is captured by value, so each reference button fills its own folder box; an empty
        // answer from AskFolder leaves the box as it was.
        connect(cmdFileRef[size_t(i)], &QPushButton::clicked, this, [this, i] {
            const QString folder = AskFolder();
            if (!folder.isEmpty())
                txtDir[size_t(i)]->setText(folder);
        });
    }
    connect(cmdHelpContext, &QPushButton::clicked, this, [] { ShowHelpContext(HelpTopic); });
    connect(SSCommand1, &QPushButton::clicked, this, [] { ShowHelpContext(NetworkAnswersHelpTopic); });
    connect(cmdGo, &QPushButton::clicked, this, &frmMerge::cmdGo_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmMerge::cmdBack_Click);
    connect(cmdStop, &QPushButton::clicked, this, &frmMerge::cmdStop_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmMerge::cmdClose_Click);
}

void frmMerge::formLoad()
{
    // The strings are set as well as the buttons: setChecked on a button that is already checked
    // emits no toggled, so after an earlier load the settings could otherwise differ from the
    // marked buttons.
    FieldSeparator = QStringLiteral(",");
    QuoteChar.clear();
    optComma->setChecked(true);
    optNo->setChecked(true);
    // The width is fixed at 440 and the height comes from the layout's size hint.
    resize(440, sizeHint().height());
    CentreForm(this);
}

void frmMerge::formQueryClose(bool& cancel)
{
    // While records are being read the window stays; Stop ends the run.
    cancel = running_;
}

void frmMerge::formUnload(bool& cancel)
{
    Q_UNUSED(cancel);
    // A record that was refused and left pending is settled before the window goes, then the
    // preview window is unloaded.
    settleRefusedRecord();
    windows().unloadPreview();
}

CsvSettings frmMerge::csvSettings() const
{
    CsvSettings csv;
    // Only the first character of each setting counts; an empty separator falls back to a comma,
    // and an empty quote gives a null QChar.
    csv.separator = FieldSeparator.isEmpty() ? QChar(u',') : FieldSeparator.at(0);
    csv.quote = QuoteChar.isEmpty() ? QChar() : QuoteChar.at(0);
    csv.noEssay = chkNoEssay->isChecked();
    return csv;
}

void frmMerge::showFrame(int index)
{
    // An index of -1 hides every frame and shows the panel; 0 to 2 shows that frame and hides the
    // panel; any other value hides all of them.
    for (int i = 0; i < int(frameMake.size()); ++i)
        frameMake[size_t(i)]->setVisible(i == index);
    importPanel->setVisible(index < 0);
}

void frmMerge::formatWritten(const QString& format)
{
    Survey& survey = ProgramWorkspace().survey;
    const DocumentState& document = ProgramWorkspace().document;
    const Settings& settings = ProgramSettings();
    if (format == QLatin1String("WWWHTML")) {
        setWindowTitle(QStringLiteral("ﾈｯﾄﾜｰｸｱﾝｹｰﾄ作成"));
        showFrame(0);
        // The list is sized to QuestionCount before FillQuestionTree fills it.
        QStringList tree(ProgramWorkspace().survey.QuestionCount);
        FillQuestionTree(survey, tree, 0);
        cmbDistQno->clear();
        cmbDistQno->addItem(QStringLiteral("(識別しない)"));
        cmbDistQno->addItems(tree);
        // Combo index 0 is "(識別しない)", so stored question n sits at index n + 1, and -1 (no
        // question) lands on 0. For example, WWWDistQno 4 gives index 5 when the combo has more
        // than 5 items; an index past the end, or below -1, falls back to 0.
        const int distQno = document.WWWDistQno + 1;
        cmbDistQno->setCurrentIndex(distQno < cmbDistQno->count() ? std::max(distQno, 0) : 0);
        txtDistName->setText(document.WWWDistName);
        chkEssayFull->setChecked(document.WWWEssayFull);
    } else if (format == QLatin1String("WWWANS")) {
        setWindowTitle(QStringLiteral("取り込み"));
        showFrame(1);
        txtDir[0]->setText(settings.WWWAnswerDir);
        txtDir[1]->setText(settings.WWWBackupDir);
        lblDistName->setText(document.WWWDistName);
    } else if (format == QLatin1String("CSV") || format == QLatin1String("OUTPUT")) {
        // The CSV import and the CSV export use the same settings frame; only the title tells them
        // apart.
        setWindowTitle(format == QLatin1String("CSV") ? QStringLiteral("取り込み") : QStringLiteral("CSV書き出し"));
        showFrame(2);
    } else {
        // An unknown format shows the progress panel under the default title.
        setWindowTitle(QStringLiteral("取り込み"));
        showFrame(-1);
    }
}

void frmMerge::fileNameWritten(const QString& path)
{
    // QFileInfo gives a size of 0 for a path that does not exist.
    lblFileLen->setText(QString::number(QFileInfo(path).size()));
    // SeekPos and SeekPrev count from 1, so 1 means the start of the file; resetting them,
    // together with the stored count and the corrections, makes a newly named file read from the
    // beginning.
    SeekPos = 1;
    SeekPrev = 1;
    storedCount_ = 0;
    corrected_.clear();
    showProgress();
}

QString frmMerge::withCorrections(const QString& message) const
{
    // The corrections note is appended on its own line only when there is one; otherwise the
    // message is unchanged.
    const QString note = corrected_.note();
    return note.isEmpty() ? message : message + QStringLiteral("\r\n") + note;
}

void frmMerge::showProgress()
{
    // The bytes read so far: SeekPos is where the next record starts.
    lblSeek->setText(QString::number(SeekPos - 1));
    lblInportNum->setText(QString::number(storedCount_));
}

void frmMerge::configured()
{
    // For an import, cmdConfig only keeps the settings the option buttons have already written.
    if (lblFormat->text() != QLatin1String("OUTPUT")) {
        // The settings are taken; the import panel comes out from under the frame.
        showFrame(-1);
        return;
    }
    // When ParentGrid is not a ListedSamples sheet, nothing is exported, but the window is still
    // unloaded.
    if (auto* sheet = dynamic_cast<ListedSamples*>(ParentGrid.data()))
        ExportSamplesCSV(ProgramWorkspace(), *sheet, csvSettings());
    widgets::Forms::unload(*this);
}

}  // namespace kz
