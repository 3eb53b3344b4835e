/*
 * A progress window for long jobs. startJob sets its texts and job flags, disables every other
 * open form and marks a long job as running. reportProgress redraws the bar and tells the job
 * whether to go on, and endJob re-enables the other forms and hides the window. The two hidden
 * check boxes carry the job's kind from startJob to stopClicked, whose question depends on it; a
 * confirmed stop disables Stop, which is the signal reportProgress reads. While Stop can be
 * pressed, the focus is kept on it and the window is kept in front.
 */
#include "shell/frm_processing.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "document/document_routines.h"
#include "host/ui_seam.h"
#include "runtime/rounding.h"
#include "shell/program_state.h"
#include "shell/useful_controls.h"
#include "widgets/forms.h"

namespace kz {

namespace {

constexpr QSize BarSize(360, 18);

// Every open form except the given one is switched, so the progress window itself stays usable.
void EnableOtherForms(const QWidget& except, bool enabled)
{
    for (widgets::KzForm* form : widgets::Forms::openForms()) {
        if (form != &except)
            form->setEnabled(enabled);
    }
}

// Maps a percent to a pixel column, rounded: a width of 360 at 25 percent gives 90.
int BarX(int width, Long percent)
{
    return static_cast<int>(std::lround(width * static_cast<double>(percent) / 100.0));
}

}  // namespace

// The colour runs from green to white as the percent grows: 0 gives (0,191,0), 50 about
// (128,223,128) and 100 gives (255,255,255).
QColor ProgressColour(Long percent)
{
    const double l = percent;
    return QColor(CInt(l * 255 / 100), CInt(191 + l * 64 / 100), CInt(l * 255 / 100));
}

// Zero, negative and NaN ratios give 0, because the negated comparison is false for NaN. Ratios
// above 1 are capped, so 0.5 gives 50 and 1.7 gives 100.
Long ProgressPercent(float ratio)
{
    if (!(ratio > 0.0f))
        return 0;
    return CLng(static_cast<double>(std::min(ratio, 1.0f) * 100.0f));
}

frmProcessing::frmProcessing() : KzForm(QStringLiteral("frmProcessing"))
{
    lblInfomation = new QLabel(this);
    lblInfomation->setObjectName(QStringLiteral("lblInfomation"));
    lblInfomation->setWordWrap(true);
    lblProcessing = new QLabel(this);
    lblProcessing->setObjectName(QStringLiteral("lblProcessing"));
    pctBar = new widgets::PictureBox(BarSize, Qt::black, this);
    pctBar->setObjectName(QStringLiteral("pctBar"));
    cmdStop = new QPushButton(QStringLiteral("中止(&S)"), this);
    cmdStop->setObjectName(QStringLiteral("cmdStop"));
    chkFatal = new QCheckBox(this);
    chkFatal->setObjectName(QStringLiteral("chkFatal"));
    chkFatal->hide();
    chkSave = new QCheckBox(this);
    chkSave->setObjectName(QStringLiteral("chkSave"));
    chkSave->hide();

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(pctBar);
    bottom->addWidget(cmdStop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblInfomation);
    layout->addWidget(lblProcessing);
    layout->addLayout(bottom);

    connect(cmdStop, &QPushButton::clicked, this, &frmProcessing::stopClicked);
    cmdStop->installEventFilter(this);
}

void frmProcessing::formLoad()
{
    // Each load starts the bar from zero.
    LastPercent = 0;
    adjustSize();
    CentreForm(this);
}

void frmProcessing::Progress(Long percent)
{
    // Only the columns between the last percent and the new one are painted. Rising from 25 to 50
    // on a 360-pixel bar fills columns 90 to 180 in the colour for 25; falling paints the same
    // span black.
    const int width = pctBar->picture().width();
    if (percent >= LastPercent)
        pctBar->fillColumns(BarX(width, LastPercent), BarX(width, percent), ProgressColour(LastPercent));
    else
        pctBar->fillColumns(BarX(width, percent), BarX(width, LastPercent), Qt::black);
    LastPercent = percent;
}

void frmProcessing::startJob(const QString& caption, const QString& info, const QString& processing, bool fatal,
                             bool showNow, bool saveJob)
{
    setWindowTitle(caption);
    lblInfomation->setText(info);
    lblProcessing->setText(processing);
    // Progress(0) blackens any bar left from an earlier job before the new job starts.
    Progress(0);
    chkFatal->setChecked(fatal);
    chkSave->setChecked(saveJob);
    cmdStop->setEnabled(true);
    if (showNow) {
        show();
        repaint();
    }
    EnableOtherForms(*this, false);
    widgets::Forms::setLongJobRunning(true);
}

bool frmProcessing::reportProgress(const QString& text, float ratio)
{
    Progress(ProgressPercent(ratio));
    lblProcessing->setText(text);
    lblProcessing->repaint();
    // Returns false only when the window is shown and Stop was disabled by a confirmed stop; a
    // hidden window never reports a stop.
    return !(isVisible() && !cmdStop->isEnabled());
}

void frmProcessing::endJob()
{
    EnableOtherForms(*this, true);
    setEnabled(true);
    hide();
    widgets::Forms::setLongJobRunning(false);
}

void frmProcessing::stopClicked()
{
    DocumentState& document = ProgramWorkspace().document;
    const int question = vbOKCancel | vbExclamation | vbDefaultButton2;
    // In a fatal job that is not a save, a confirmed stop marks the document unsavable. In a fatal
    // save it only warns that the target file must be saved again, and any other job simply asks.
    if (chkFatal->isChecked() && !chkSave->isChecked()) {
        if (MsgBox(QStringLiteral("中止するとKelvorzun内部のアンケートデータが壊れて保存出来なくなります。"),
                   question)
            != vbOK)
            return;
        SetUnsavable(document);
    } else if (chkFatal->isChecked()) {
        if (MsgBox(QStringLiteral("中止すると保存先のファイルが中途半端で読み込めなくなります。"), question) != vbOK)
            return;
        MsgBox(QStringLiteral(
            "保存先のファイルが読み込めなくなりました。Kelvorzun終了前に必ず改めて保存し直してください。"));
    } else if (MsgBox(QStringLiteral("中止しますか？"), question) != vbOK) {
        return;
    }
    // Every branch reaching here had OK; disabling Stop is the signal reportProgress turns into
    // false.
    cmdStop->setEnabled(false);
}

bool frmProcessing::eventFilter(QObject* watched, QEvent* event)
{
    // Stop keeps the focus while it can be pressed; a change of window
    // (a question box) does not count.
    if (watched == cmdStop && event->type() == QEvent::FocusOut && cmdStop->isEnabled() && isVisible()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QTimer::singleShot(0, cmdStop, [this] { cmdStop->setFocus(); });
    }
    return KzForm::eventFilter(watched, event);
}

void frmProcessing::changeEvent(QEvent* event)
{
    KzForm::changeEvent(event);
    // Another window of the program taking the focus gives it back; a modal
    // box or another program keeps it.
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow() && QApplication::activeWindow()
        && !QApplication::activeModalWidget())
        QTimer::singleShot(0, this, [this] {
            // Checked again because the window may have been hidden before the deferred call runs.
            if (isVisible())
                activateWindow();
        });
}

}  // namespace kz
