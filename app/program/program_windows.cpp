/*
 * Implements WindowServices by routing requests to windows through Forms. Forms::instance loads a
 * window when needed, loaded gives an existing one or null, and unload closes it. The constructor
 * installs this object and keeps the services it replaced; the destructor puts those back, so
 * installations nest. The result sheet activated last is remembered so that an answer addition
 * window opened later attaches to it. Windows shown modally are held by QPointer because they may
 * unload themselves while shown.
 */
#include "program/program_windows.h"

#include <QPointer>

#include "design/frm_about.h"
#include "design/frm_key.h"
#include "design/frm_new.h"
#include "design/frm_question.h"
#include "design/frm_table.h"
#include "entry/frm_add_data.h"
#include "entry/frm_answer.h"
#include "entry/frm_merge.h"
#include "entry/frm_paragraph.h"
#include "entry/frm_preview.h"
#include "entry/frm_search.h"
#include "shell/frm_main.h"
#include "shell/unload_all_forms.h"
#include "tabulation/frm_graph.h"
#include "tabulation/frm_grid_base.h"
#include "tabulation/frm_limit.h"
#include "tabulation/frm_total.h"
#include "widgets/forms.h"

namespace kz {

using widgets::Forms;

namespace {

// The result sheet that `form` is; nullptr for any other window.
frmGridBase* ResultSheet(widgets::KzForm& form) { return qobject_cast<frmGridBase*>(&form); }

// Shows a modeless window in front.
void ShowInFront(widgets::KzForm& form)
{
    form.show();
    form.raise();
    form.activateWindow();
}

// Shows a window modally and unloads it once it is done.
template <class Form>
void ShowModalOnce()
{
    // If the window unloads itself during showModal, the pointer becomes null and the window is
    // not unloaded twice.
    const QPointer<Form> form = &Forms::instance<Form>();
    form->showModal();
    if (form)
        Forms::unload(*form);
}

// Unloads those of the windows that are loaded.
template <class... Form>
void UnloadEach()
{
    // loaded gives null for a window that is not loaded; using instance here would create the
    // window just to unload it.
    const auto unload = [](auto* form) {
        if (form)
            Forms::unload(*form);
    };
    (unload(Forms::loaded<Form>()), ...);
}

}  // namespace

// InstallWindowServices hands back the services it replaces, and the destructor reinstalls them.
ProgramWindows::ProgramWindows() : replaced_(InstallWindowServices(this)) {}

ProgramWindows::~ProgramWindows() { InstallWindowServices(replaced_); }

void ProgramWindows::showNewQuestionnaire() { ShowInFront(Forms::instance<frmNew>()); }

void ProgramWindows::showAddAnswers()
{
    // Checked before instance, which loads the window and would make it look already open.
    const bool opening = !Forms::loaded<frmSearch>();
    auto& search = Forms::instance<frmSearch>();
    // Opened now, it works on the sheet activated last, as it would had it
    // been open then.
    if (opening && lastSheet_)
        search.setParentGrid(lastSheet_);
    ShowInFront(search);
}

void ProgramWindows::showAddAnswersOn(widgets::KzForm& sheet)
{
    // The sheet is set before showAddAnswers, which then finds the window loaded and leaves
    // lastSheet_ unused. A window that is not a result sheet sets a null parent.
    Forms::instance<frmSearch>().setParentGrid(ResultSheet(sheet));
    showAddAnswers();
}

void ProgramWindows::editStoredLimits() { EditStoredLimits(); }

void ProgramWindows::editLimit(Condition& cond, LimitEditMode mode) { EditLimit(cond, mode); }

void ProgramWindows::showQuestionList() { ShowInFront(Forms::instance<frmTable>()); }

void ProgramWindows::unloadQuestionList()
{
    if (auto* list = Forms::loaded<frmTable>())
        Forms::unload(*list);
}

bool ProgramWindows::editQuestionsAndChoices()
{
    const QPointer<frmQuestion> editor = &Forms::instance<frmQuestion>();
    editor->showModal();
    // Read before the unload; an editor that unloaded itself counts as not finished.
    const bool finished = editor && editor->finished();
    if (editor)
        Forms::unload(*editor);
    return finished;
}

// A finished structure change leaves only the windows that do not show it.
void ProgramWindows::showQuestionEditor()
{
    if (editQuestionsAndChoices())
        UnloadAllForms();
}

void ProgramWindows::showAbout(bool editable)
{
    // Set before the modal show, which blocks until the window closes.
    Forms::instance<frmAbout>().setEditable(editable);
    ShowModalOnce<frmAbout>();
}

void ProgramWindows::showParagraph() { ShowModalOnce<frmParagraph>(); }

void ProgramWindows::showEntryWindow() { ShowInFront(Forms::instance<frmAddData>()); }

void ProgramWindows::unloadEntryWindow()
{
    if (auto* entry = Forms::loaded<frmAddData>())
        Forms::unload(*entry);
}

bool ProgramWindows::entryWindowVisible() const
{
    const auto* entry = Forms::loaded<frmAddData>();
    return entry && entry->isVisible();
}

void ProgramWindows::showSampleInEntryWindow(const QString& idText, const QString& command)
{
    auto& entry = Forms::instance<frmAddData>();
    entry.txtIDno->setText(idText);
    // Cleared first, so that writing the same command as last time still changes the caption.
    entry.lblDno->setCaption(QString());
    entry.lblDno->setCaption(command);
}

void ProgramWindows::showSampleView(const QString& endQno, const QString& dno, const QString& idText)
{
    auto& view = Forms::instance<frmAnswer>();
    ShowInFront(view);
    // The window is brought forward before the sample is drawn in it.
    view.showSample(endQno, dno, idText);
}

void ProgramWindows::refreshSampleView(const QString& endQno, const QString& dno, const QString& idText)
{
    auto* view = Forms::loaded<frmAnswer>();
    // Refreshes only a visible view; a closed view is never loaded for this.
    if (view && view->isVisible())
        view->showSample(endQno, dno, idText);
}

void ProgramWindows::showTotal(Integer page)
{
    auto& total = Forms::instance<frmTotal>();
    total.SetWindow(page);
    ShowInFront(total);
}

void ProgramWindows::unloadTotal()
{
    if (auto* total = Forms::loaded<frmTotal>())
        Forms::unload(*total);
}

void ProgramWindows::runFreeTextRequest(const TotalOptionRec& request)
{
    auto& total = Forms::instance<frmTotal>();
    ShowInFront(total);
    // The option is set before the tabulation runs on it.
    total.SetTotalOption(request);
    total.DoTotal(2);
}

widgets::KzForm& ProgramWindows::newResultSheet() { return Forms::createNew<frmGridBase>(); }

void ProgramWindows::runTotal(widgets::KzForm& sheet, const TotalOptionRec& request)
{
    // Any window that is not a result sheet is ignored.
    if (frmGridBase* grid = ResultSheet(sheet))
        grid->DoHandedTotal(request);
}

void ProgramWindows::resultSheetActivated(widgets::KzForm& sheet)
{
    frmGridBase* grid = ResultSheet(sheet);
    if (!grid)
        return;
    // lastSheet_ is a QPointer, so it turns null if the sheet is closed later.
    lastSheet_ = grid;
    if (auto* search = Forms::loaded<frmSearch>())
        search->setParentGrid(grid);
    if (auto* total = Forms::loaded<frmTotal>()) {
        // An open tabulation window follows the activated sheet and takes over that sheet's
        // options.
        total->setParentGrid(*grid);
        total->SetTotalOption(grid->result().SheetOption);
    }
    // The chart takes the sheet and keeps what it shows.
    feedGraph(*grid, std::nullopt);
}

void ProgramWindows::openResultPage(const QString& pagePath)
{
    // A sheet made for a page that is refused goes again without a word.
    const QPointer<frmGridBase> sheet = &Forms::createNew<frmGridBase>();
    // sheet is tested after PageLoad because loading may already have unloaded it; only a refused
    // page with a live sheet is unloaded here.
    if (!sheet->PageLoad(pagePath) && sheet)
        Forms::unload(*sheet);
}

// instance alone loads the key window without showing it.
void ProgramWindows::loadKeyWindow() { Forms::instance<frmKey>(); }

void ProgramWindows::showKeyWindow() { Forms::instance<frmKey>().showModal(); }

void ProgramWindows::unloadLockedWindows(Integer level)
{
    // The import window first: it settles its refused record in the entry
    // window.
    if (level >= 1)
        UnloadEach<frmMerge, frmPreview, frmAddData, frmSearch, frmQuestion, frmParagraph, frmLimit>();
    if (level < 2)
        return;
    UnloadEach<frmTotal, frmGraph, frmTable, frmAbout, frmAnswer>();
    for (widgets::KzForm* form : Forms::openForms())
        if (frmGridBase* sheet = ResultSheet(*form))
            Forms::unload(*sheet);
}

ImportOutcome ProgramWindows::enterImported(const ImportedRecord& record)
{
    auto& entry = Forms::instance<frmAddData>();
    // A hidden entry window is shown but not raised; the record goes in either way.
    if (!entry.isVisible())
        entry.show();
    return entry.enterImported(record);
}

bool ProgramWindows::settleRefusedImport()
{
    auto* entry = Forms::loaded<frmAddData>();
    // With no entry window loaded there is nothing to settle, so the result is false.
    return entry && entry->settleRefusedImport();
}

void ProgramWindows::setEntryStatus(const QString& status)
{
    Forms::instance<frmAddData>().stbInput->setText(status);
}

bool ProgramWindows::importWindowOpen() const
{
    const auto* merge = Forms::loaded<frmMerge>();
    return merge && merge->isVisible();
}

QString ProgramWindows::importWindowCaption() const
{
    const auto* merge = Forms::loaded<frmMerge>();
    return merge ? merge->windowTitle() : QString();
}

void ProgramWindows::raiseImportWindow()
{
    if (auto* merge = Forms::loaded<frmMerge>()) {
        merge->raise();
        merge->activateWindow();
    }
}

bool ProgramWindows::answerReportsWanted() const
{
    const auto* merge = Forms::loaded<frmMerge>();
    // Reports are wanted unless the import window is open with its no-message box checked.
    return !merge || !merge->isVisible() || merge->chkNoMessage->isChecked();
}

namespace {

// The import window afresh, so that a job starts from its load (separator
// ",", no quote).
frmMerge& NewImportWindow()
{
    // Unloading the old window makes instance build a new one with its load-time settings.
    if (auto* old = Forms::loaded<frmMerge>())
        Forms::unload(*old);
    return Forms::instance<frmMerge>();
}

}  // namespace

void ProgramWindows::startImport(const QString& format, const QString& formatLabel, const QString& file)
{
    frmMerge& merge = NewImportWindow();
    // The entry window comes up before the import window, and ShowInFront at the end puts the
    // import window on top.
    showEntryWindow();
    merge.lblFormat->setCaption(format);
    merge.lblFormatL->setText(formatLabel);
    merge.lblFileName->setCaption(file);
    // Only a CSV import gets the preview window.
    if (format == QLatin1String("CSV")) {
        auto& preview = Forms::instance<frmPreview>();
        preview.showFile(file);
        preview.show();
    }
    // Its settings and buttons come first; the windows beside it wait.
    ShowInFront(merge);
}

void ProgramWindows::showLineInPreview(const QString& line)
{
    if (auto* preview = Forms::loaded<frmPreview>())
        preview->showLine(line);
}

void ProgramWindows::unloadPreview()
{
    if (auto* preview = Forms::loaded<frmPreview>())
        Forms::unload(*preview);
}

void ProgramWindows::writeNetworkForms()
{
    frmMerge& merge = NewImportWindow();
    merge.lblFormat->setCaption(QStringLiteral("WWWHTML"));
    // Writing the network forms runs modally, while the export below leaves the import window
    // modeless.
    merge.showModal();
}

void ProgramWindows::exportListedSamples(QObject* sheet)
{
    frmMerge& merge = NewImportWindow();
    // The sheet is handed over before the window is shown.
    merge.ParentGrid = sheet;
    merge.lblFormat->setCaption(QStringLiteral("OUTPUT"));
    merge.show();
}

bool ProgramWindows::saveChangesFirst()
{
    auto* main = Forms::loaded<frmMain>();
    // With no main window there is nothing to save, so the caller may go on.
    return !main || main->SaveChangesFirst();
}

void ProgramWindows::showGraph() { ShowInFront(Forms::instance<frmGraph>()); }

void ProgramWindows::raiseGraph()
{
    auto& graph = Forms::instance<frmGraph>();
    // Raised without activateWindow, so the keyboard focus stays where it is.
    graph.show();
    graph.raise();
}

bool ProgramWindows::graphShown() const
{
    const auto* graph = Forms::loaded<frmGraph>();
    return graph && graph->isVisible();
}

bool ProgramWindows::graphFedBy(const widgets::KzForm& sheet) const
{
    // graphShown has already ensured the chart is loaded, so loaded is not null here.
    return graphShown() && Forms::loaded<frmGraph>()->fedBy(sheet);
}

void ProgramWindows::feedGraph(widgets::KzForm& sheet, const std::optional<ChartFeed>& feed)
{
    auto* graph = Forms::loaded<frmGraph>();
    if (!graph)
        return;
    // The sheet is set even without a feed, which is how resultSheetActivated uses it; only a
    // given feed is drawn.
    graph->ParentGrid.set(sheet);
    if (feed)
        graph->showFeed(sheet, *feed);
}

void ProgramWindows::resendGraphData(widgets::KzForm& sheet)
{
    if (frmGridBase* grid = ResultSheet(sheet))
        grid->ResendGraphData();
}

bool ProgramWindows::saveFile()
{
    auto* main = Forms::loaded<frmMain>();
    return main && main->SaveFile();
}

}  // namespace kz
