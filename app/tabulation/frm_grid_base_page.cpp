// The result sheet's page files and outputs: saving the sheet as a page and
// opening one (the request counted again on the data now loaded), the text
// of the selected cells, and the text and HTML outputs.
#include <algorithm>

#include "document/cmd_box.h"
#include "files/text_file_write.h"
#include "host/ui_seam.h"
#include "model/document.h"
#include "model/workspace.h"
#include "shell/concealed_results.h"
#include "shell/program_state.h"
#include "tabulation/frm_grid_base.h"
#include "tabulation/page_file.h"
#include "tabulation/sheet_html.h"

namespace kz {

namespace {

// Each filter is a description and its pattern, separated by '|' and closed by '|', and this is
// the form the strings take when they are passed to FileDialog.
const QString PageFiles = QStringLiteral("集計ページ(*.kzp)|*.kzp|");
const QString AllFiles = QStringLiteral("全てのファイル(*.*)|*.*|");
// The .htm and .html patterns are two separate filters, so the dialog offers either extension.
const QString HtmlFiles = QStringLiteral("HTMLファイル(*.htm)|*.htm|HTMLファイル(*.html)|*.html|");

}  // namespace

// Each action asks for a path first, and an empty path ends the action. Loading also needs
// ResultPageMayOpen to agree before PageLoad runs.
void frmGridBase::buildOutputMenus()
{
    mnuPageLoad->setEnabled(true);
    connect(mnuPageLoad, &QAction::triggered, this, [this] {
        const QString path = FileDialog(QString(), PageFiles, OpenDialog);
        if (!path.isEmpty() && ResultPageMayOpen())
            PageLoad(path);
    });
    connect(mnuPageSave, &QAction::triggered, this, [this] {
        const QString path = FileDialog(QString(), PageFiles, SaveDialog);
        if (path.isEmpty())
            return;
        // SavePage takes its target path from lblInfo2, so the path must be stored here before the
        // command is sent.
        lblInfo2->setText(path);
        SheetCommand(QStringLiteral("Save Page"));
    });
    connect(mnuTextSave, &QAction::triggered, this, &frmGridBase::textSaveClicked);
    connect(mnuHTMLSave, &QAction::triggered, this, [this] {
        const QString path = FileDialog(QString(), HtmlFiles, SaveDialog);
        if (!path.isEmpty())
            WriteHTML(path);
    });
    // Until the sheet has run there is nothing to save or write out.
    showOutputMenus(false);
}

// mnuPageLoad is not in this list, so opening a page stays possible before any run.
void frmGridBase::showOutputMenus(bool available)
{
    for (QAction* action : {mnuPageSave, mnuTextSave, mnuHTMLSave})
        action->setEnabled(available);
}

bool frmGridBase::PageLoad(const QString& FileName)
{
    // The hourglass scope closes after the file is read, before DoTotal counts again.
    std::optional<PageRequest> page;
    {
        HourglassScope hourglass;
        page = LoadPageFile(FileName, ProgramWorkspace().survey, sheet_.SheetOption);
    }
    // A file that cannot be read changes neither the menus nor the request.
    if (!page)
        return false;
    // Only free-text pages carry reference questions, so a coded page leaves RefQuestions as it
    // was.
    if (page->option.Kind == TotalFreeTexts)
        RefQuestions = page->RefQuestions;
    const DisplayMenus menus = DisplayMenusOf(page->DisplayOptions);
    // Exactly the item at percentItem is checked. For example, a percentItem of 1 with three items
    // checks only the second item, and a value matching no index checks none.
    for (size_t i = 0; i < mnuPercent.size(); ++i)
        mnuPercent[i]->setChecked(static_cast<int>(i) == menus.percentItem);
    mnuSort->setChecked(menus.sort);
    chkSorted->setChecked(menus.sort);
    mnuSpace->setChecked(menus.space);
    // The page's option is counted again on the data now loaded, so the figures come from that
    // data and not from the file.
    DoTotal(page->option);
    return true;
}

void frmGridBase::SavePage()
{
    const DocumentState& document = ProgramWorkspace().document;
    if (!ready_ || running()) {
        Beep();
        return;
    }
    HourglassScope hourglass;
    const TotalOptionRec& option = sheet_.SheetOption;
    PageContents page;
    page.basePath = document.CurrentFilePath;
    page.questionnaireTitle = ProgramWorkspace().survey.Title;
    page.sheetTitle = windowTitle();
    page.option = option;
    // The display options come from the current menus through PlanColumns, not from the columns of
    // the last run.
    page.DisplayOptions = PlanColumns(displayMenus(), option.LimitCount).DisplayOptions;
    if (option.Kind == TotalCodedAnswers) {
        page.result = sheet_.result;
    } else {
        page.RefQuestions = RefQuestions;
        ListingGridText& grid = page.grid;
        // Row 0 is left out. For example, a grid of 5 rows and 3 columns stores 3 widths, 3 lists
        // of 4 texts and 4 row heights.
        grid.rows = Grid->rows();
        for (int col = 0; col < Grid->cols(); ++col) {
            grid.colWidths.push_back(Grid->colWidth(col));
            QStringList& texts = grid.columns.emplace_back();
            for (int row = 1; row < grid.rows; ++row)
                texts << Grid->textMatrix(row, col);
        }
        for (int row = 1; row < grid.rows; ++row)
            grid.rowHeights.push_back(Grid->rowHeight(row));
    }
    SavePageFile(lblInfo2->text(), page);
}

QString frmGridBase::cellsText(int firstRow, int firstCol, int lastRow, int lastCol) const
{
    // The kz:: prefix is needed because the member SelectionText would hide the free function
    // inside the class.
    return kz::SelectionText([this](int row, int col) { return Grid->textMatrix(row, col); }, firstRow, firstCol,
                             lastRow, lastCol);
}

QString frmGridBase::SelectionText() const
{
    HourglassScope hourglass;
    // The cursor and the anchor can lie in either order. For example, a cursor on row 5 anchored
    // on row 2 gives rows 2 to 5.
    return cellsText(std::min(Grid->row(), Grid->rowSel()), std::min(Grid->col(), Grid->colSel()),
                     std::max(Grid->row(), Grid->rowSel()), std::max(Grid->col(), Grid->colSel()));
}

void frmGridBase::textSaveClicked()
{
    const QString path = FileDialog(QString(), AllFiles, SaveDialog);
    if (path.isEmpty())
        return;
    // The spacer columns are left out of the text.
    const bool spacers = mnuSpace->isChecked() && mnuSpace->isVisible();
    // The sheet is laid out again without spacers, read, and then restored, and this happens only
    // when the spacer option is both checked and visible.
    if (spacers) {
        mnuSpace->setChecked(false);
        DoSheet();
    }
    // Row 1 is the first row read, so the grid's row 0 is not in the text.
    const QString text = cellsText(1, 0, Grid->rows() - 1, Grid->cols() - 1);
    WriteTextFile(path, SheetTextFile(windowTitle(), text));
    if (spacers) {
        mnuSpace->setChecked(true);
        DoSheet();
    }
}

bool frmGridBase::WriteHTML(const QString& FileName)
{
    if (!ready_) {
        Beep();
        return false;
    }
    HourglassScope hourglass;
    const QString html = SheetHtml(
        ProgramWorkspace().survey, sheet_, [this](int row, int col) { return Grid->textMatrix(row, col); },
        Grid->rows(), Grid->cols());
    // The result is whatever WriteTextFile reports.
    return WriteTextFile(FileName, html);
}

}  // namespace kz
