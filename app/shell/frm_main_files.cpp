// Opening, saving, merging and importing from the main window's File menu.
#include "document/cmd_box.h"
#include "document/menu_state.h"
#include "files/data_file_load.h"
#include "files/data_file_merge.h"
#include "files/data_file_save.h"
#include "files/file_header.h"
#include "host/settings.h"
#include "host/ui_seam.h"
#include "imports/import_encoding.h"
#include "model/document.h"
#include "model/sample_table.h"
#include "model/survey.h"
#include "shell/concealed_results.h"
#include "shell/frm_main.h"
#include "shell/program_state.h"
#include "shell/window_services.h"

namespace kz {

namespace {

// Each filter is a run of caption and pattern pairs separated by "|", ending with a "|";
// FileDialog receives these strings as they stand.
const QString AllKelvorzunFiles = QStringLiteral("全てのKelvorzunﾌｧｲﾙ(*.kz*)|*.kz*|全てのファイル(*.*)|*.*|");
const QString DataFiles = QStringLiteral("Kelvorzunデータ(*.kz)|*.kz|全てのファイル(*.*)|*.*|");
const QString ResultFiles = QStringLiteral("集計結果(*.kzp)|*.kzp|");
const QString TextFiles = QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ(*.txt)|*.txt|全てのﾌｧｲﾙ(*.*)|*.*|");
const QString CsvFiles = QStringLiteral("CSV形式(*.csv)|*.csv|全てのﾌｧｲﾙ(*.*)|*.*|");

}  // namespace

bool frmMain::SaveChangesFirst()
{
    const Survey& survey = ProgramWorkspace().survey;
    const DocumentState& document = ProgramWorkspace().document;
    // An unsavable questionnaire has nothing the user could keep.
    if (!IsModified(document) || IsUnsavable(document))
        return true;
    // The question names the questionnaire by its title. Cancel stops the caller, No lets it go on
    // without saving, and Yes lets it go on only when SaveFile returns true.
    const int answer =
        MsgBox(QStringLiteral("アンケート「") + survey.Title + QStringLiteral("」は変更されています。保存しますか？"),
               vbYesNoCancel | vbQuestion);
    if (answer == vbCancel)
        return false;
    return answer == vbNo || SaveFile();
}

bool frmMain::SaveFile()
{
    const DocumentState& document = ProgramWorkspace().document;
    Settings& settings = ProgramSettings();
    // The unsavable marker and a new document's placeholder are no names
    // the user chose: ask for one instead.
    if (!HasChosenPath(document))
        return SaveFileAs();
    return SaveDataFile(ProgramWorkspace(), settings, document.CurrentFilePath);
}

bool frmMain::SaveFileAs()
{
    DocumentState& document = ProgramWorkspace().document;
    Settings& settings = ProgramSettings();
    if (IsUnsavable(document)) {
        refuseSaving();
        return false;
    }
    // The dialog starts from the current path. An empty result means the dialog was dismissed, and
    // nothing is written.
    const QString path = FileDialog(document.CurrentFilePath, DataFiles, SaveDialog);
    if (path.isEmpty() || !SaveDataFile(ProgramWorkspace(), settings, path))
        return false;
    // The document takes the new path only after a successful write, so a failed Save As leaves
    // the old name for the next Save.
    SetDocumentPath(document, path);
    return true;
}

void frmMain::OpenDataFile(QString path, Integer mode)
{
    Settings& settings = ProgramSettings();
    // The save question comes before anything is loaded; Cancel or a failed save leaves the
    // current document as it was.
    if (!SaveChangesFirst())
        return;
    // The path as given is copied apart from the one handed to LoadDataFile, and the result page
    // is opened from that copy.
    const QString named = path;
    const LoadDataFileResult result = LoadDataFile(ProgramWorkspace(), settings, path, mode);
    // A result page whose questionnaire must come first needs a second load in questionnaire mode,
    // and the page opens only when that load brought something in. Any other result, such as a
    // plain data file, opens no page.
    if (result == PageBaseToLoadFirst) {
        if (LoadDataFile(ProgramWorkspace(), settings, path, OpenQuestionnaire) != NothingLoaded)
            AfterFileLoad(named);
    } else if (result == PageOfLoadedQuestionnaire) {
        AfterFileLoad(named);
    }
}

void frmMain::AfterFileLoad(const QString& pagePath)
{
    // The tabulation window is shown with page 0, keeping the page it already shows. When a result
    // page may not open, the window is unloaded again and nothing more happens.
    windows().showTotal(0);
    if (!ResultPageMayOpen()) {
        windows().unloadTotal();
        return;
    }
    windows().openResultPage(pagePath);
}

void frmMain::fileOpen()
{
    // An empty path means the dialog was cancelled, and nothing is opened.
    const QString path = FileDialog(QString(), AllKelvorzunFiles, OpenDialog);
    if (!path.isEmpty())
        OpenDataFile(path, OpenQuestionnaire);
}

void frmMain::fileSaveAs() { SaveFileAs(); }

void frmMain::loadResult()
{
    const QString path = FileDialog(QString(), ResultFiles, OpenDialog);
    if (!path.isEmpty())
        OpenDataFile(path, OpenTabulationResult);
}

void frmMain::mergeDataFile()
{
    SampleTable& samples = ProgramWorkspace().samples;
    const Settings& settings = ProgramSettings();
    const QString path = FileDialog(QString(), DataFiles, OpenDialog);
    // The ID cursor is reset only when MergeDataFile returns 1; any other result leaves it
    // unchanged.
    if (!path.isEmpty() && MergeDataFile(ProgramWorkspace(), path) == 1)
        ResetIDCursor(samples, settings);
}

void frmMain::importInputFormat()
{
    const QString path = FileDialog(QString(), TextFiles, OpenDialog);
    // A file that ImportFileAccepted refuses stops here, before the confirmation box.
    if (path.isEmpty() || !ImportFileAccepted(path))
        return;
    // Only OK starts the import. The format code and label passed along set the import window's
    // format.
    if (MsgBox(QStringLiteral("ただいまから「Kelvorzun入力形式」で書かれたファイルを取り込みます。"
                              "入力間違いが起きて読み込みが止まった時は、訂正して「進む」ボタンを押してください。"),
               vbOKCancel)
        == vbOK)
        windows().startImport(QStringLiteral("TXT"), QStringLiteral("Kelvorzun入力形式"), path);
}

void frmMain::importDelimited()
{
    const QString path = FileDialog(QString(), CsvFiles, OpenDialog);
    if (path.isEmpty() || !ImportFileAccepted(path))
        return;
    if (MsgBox(QStringLiteral("ただいまから区切り形式で書かれたファイルを取り込みます。"
                              "入力間違いが起きて読み込みが止まった時は、訂正して「進む」ボタンを押してください。"),
               vbOKCancel | vbInformation)
        == vbOK)
        windows().startImport(QStringLiteral("CSV"), QStringLiteral("区切り形式"), path);
}

void frmMain::importNetworkAnswers()
{
    // Network answers have no file to choose, so the import starts with an empty path.
    windows().startImport(QStringLiteral("WWWANS"), QStringLiteral("WWWｱﾝｹｰﾄ"), QString());
}

void frmMain::saveSelectedSamples()
{
    MsgBox(QStringLiteral("特定の条件を満たしたサンプルのみのKelvorzun／区切り(CSV)形式のファイルを作ります。"
                          "（もちろん条件無しでも構いません）"));
    // The tabulation window opens on page 2 between the three explanations, which only guide the
    // user; this method writes nothing itself.
    windows().showTotal(2);
    MsgBox(QStringLiteral("まずこの「検索」ウィンドウで条件を設定して、書き出したいサンプルを検索してください"));
    MsgBox(QStringLiteral("条件を満たすサンプルのＩＤが「集計結果」ウィンドウに出てきます。"
                          "メニューの「書き出し」を選べばサンプルが書き出されます。"));
}

void frmMain::writeNetworkForms() { windows().writeNetworkForms(); }

}  // namespace kz
