/*
 * Drives the main window through its fixture: each test starts the program and sets the lock level
 * or the recent files. It then clicks buttons, triggers menu items, drops files or sets the
 * command label, and checks which window services were asked for, which scripted messages appeared
 * and how the document changed. Answers to message boxes are queued with script.onMessage before
 * the action that shows them, and file dialogs are answered in advance with ChooseFile. Setting
 * the forms' long-job flag simulates a running job, and while it is set commands and drops are
 * ignored. One last test checks where a popup menu is placed beside its button.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "document/recent_files.h"
#include "host/long_job.h"
#include "main_window_fixture.h"
#include "shell/frm_processing.h"
#include "shell/popup_placement.h"
#include "support/huge_file.h"
#include "window_calls.h"

namespace kz {
namespace {

using widgets::Forms;

class MainWindowMenusTest : public test::MainWindowTest {
protected:
    // The open questionnaire locked at `level` as a load leaves it; what the
    // start asked of the other windows is forgotten.
    void LockAt(Integer level)
    {
        // Lifting the current lock before the level changes means LockMenus starts from unlocked
        // menus rather than from the start-up lock.
        UnlockMenus(document);
        document.ProtectLevel = level;
        LockMenus(document);
        calls.asked.clear();
    }

    // Whether the window took the drag when it entered, and so the drop.
    bool Drop(frmMain& main, const QList<QUrl>& urls)
    {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Both events start out ignored, so afterwards isAccepted reports only what the window's
        // own handlers decided.
        enter.ignore();
        QCoreApplication::sendEvent(&main, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        drop.ignore();
        QCoreApplication::sendEvent(&main, &drop);
        // Events queued by the drop are run before the caller checks the survey or the messages.
        test::FlushEvents();
        EXPECT_EQ(drop.isAccepted(), enter.isAccepted()) << "the drop taken as the drag was";
        return enter.isAccepted();
    }

    // Records each window-service request as text, such as showTotal(1), in call order; tests
    // clear asked before the action they check.
    test::WindowCalls calls;
};

TEST_F(MainWindowMenusTest, LevelOneLeavesTabulationAndTheQuestionListOn)
{
    frmMain& main = Start();
    LockAt(1);
    for (const char* off : {"mnuFileSave", "mnuFileSaveAs", "mnuInput", "mnuOutput", "mnuSetQuota", "mnuSetParagraph",
                            "mnuSetCollection", "mnuSetQuestion", "mnuSetLimit", "mnuMerge"})
        EXPECT_FALSE(Item(main, off)->isEnabled()) << off;
    for (const char* on : {"mnuStatis", "mnuQuestions", "mnuAbout", "mnuKey", "mnuFileOpen"})
        EXPECT_TRUE(Item(main, on)->isEnabled()) << on;

    // The save button checks the disabled save item and shows a warning instead of saving; the
    // queued OK closes that warning.
    script.onMessage(vbOK);
    main.cmdSave->click();
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_EQ(script.messages()[0].text,
              "保存は禁止されています。アンケートを読み込んでいないか、データが壊れています。");
    EXPECT_EQ(script.messages()[0].icon, QMessageBox::Warning);

    // Input is off at this level, so its button asks for nothing; tabulation asks for the total
    // with 1 and then the graph, and the about window is asked for with false.
    main.cmdInput->click();
    main.cmdStatis->click();
    main.cmdListQues->click();
    Item(main, "mnuAbout")->trigger();
    EXPECT_EQ(calls.asked, QStringList({"showTotal(1)", "showGraph", "showQuestionList", "showAbout(false)"}));
}

TEST_F(MainWindowMenusTest, LevelTwoTurnsTabulationOffAndUnlockingTurnsEverythingOn)
{
    frmMain& main = Start();
    LockAt(2);
    for (const char* off : {"mnuStatis", "mnuQuestions", "mnuAbout"})
        EXPECT_FALSE(Item(main, off)->isEnabled()) << off;
    // With tabulation and the question list off, their buttons ask for no window either.
    main.cmdStatis->click();
    main.cmdListQues->click();
    EXPECT_TRUE(calls.asked.isEmpty());

    UnlockMenus(document);
    // Unlocking lifts the lock only: the start-up questionnaire stays unsavable.
    EXPECT_FALSE(Item(main, "mnuFileSave")->isEnabled());
    EXPECT_FALSE(Item(main, "mnuFileSaveAs")->isEnabled());
    // Once unlocked, the input button opens the entry window and about is asked for with true
    // instead of false.
    main.cmdInput->click();
    Item(main, "mnuAbout")->trigger();
    EXPECT_EQ(calls.asked, QStringList({"showEntryWindow", "showAbout(true)"}));
}

TEST_F(MainWindowMenusTest, OpenButtonRefusesWhileOpeningIsOff)
{
    frmMain& main = Start();
    // Only the menu item is disabled; the button checks that item and answers with a warning
    // instead of showing the file dialog.
    Item(main, "mnuFileOpen")->setEnabled(false);
    script.onMessage(vbOK);
    main.cmdOpen->click();
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_EQ(script.messages()[0].text,
              "読み込みは禁止されています。アンケートを読み込んでいないか、データが壊れています。");
}

TEST_F(MainWindowMenusTest, NoCommandStartsWhileALongJobRuns)
{
    frmMain& main = Start();
    LockAt(0);
    // While the flag is set, button clicks and even Quit are dropped: nothing is asked for and the
    // main window stays loaded.
    Forms::setLongJobRunning(true);
    main.cmdListQues->click();
    main.cmdOpen->click();  // would show the file dialog
    Item(main, "mnuQuit")->trigger();
    EXPECT_TRUE(calls.asked.isEmpty());
    EXPECT_EQ(Forms::loaded<frmMain>(), &main);
    // Clearing the flag makes the same button work again at once.
    Forms::setLongJobRunning(false);
    main.cmdListQues->click();
    EXPECT_EQ(calls.asked, QStringList{"showQuestionList"});
}

TEST_F(MainWindowMenusTest, ItemsThatOpenOtherWindowsAskTheWindowServicesForThem)
{
    frmMain& main = Start();
    LockAt(0);
    struct Case {
        const char* item;
        QStringList asked;
    };
    // Statistics asks for two windows in a row, and the key item unloads the entry window before
    // it shows the key window. The HTML answers import starts with a fixed format and an empty
    // file, and the database output asks for nothing.
    const Case cases[] = {
        {"mnuNewfile", {"showNewQuestionnaire"}},
        {"mnuSetQuestion", {"showQuestionEditor"}},
        {"mnuQuestions", {"showQuestionList"}},
        {"mnuAbout", {"showAbout(true)"}},
        {"mnuInput", {"showEntryWindow"}},
        {"mnuSetParagraph", {"showParagraph"}},
        {"mnuSetLimit", {"editStoredLimits"}},
        {"mnuStatis", {"showTotal(1)", "showGraph"}},
        {"mnuKey", {"unloadEntryWindow", "showKeyWindow"}},
        {"mnuMergeHTML", {"startImport(WWWANS, WWWｱﾝｹｰﾄ, )"}},
        {"mnuHTMLOut", {"writeNetworkForms"}},
        {"mnuDBOut", {}},
    };
    for (const Case& c : cases) {
        calls.asked.clear();
        Item(main, c.item)->trigger();
        EXPECT_EQ(calls.asked, c.asked) << c.item;
    }
    // None of these items shows a message or leaves any window open besides the main one.
    EXPECT_TRUE(script.messages().isEmpty());
    EXPECT_EQ(Forms::openForms(), QList<widgets::KzForm*>{&main});
}

// The menus stay hidden until their button pops them up; their shortcuts
// work meanwhile.
TEST_F(MainWindowMenusTest, EachButtonPopsUpItsMenuAndTheShortcutsWorkWithTheMenusClosed)
{
    frmMain& main = Start();
    LockAt(0);
    // Each pair is a button and the menu it pops up; the menu is hidden again so the next button
    // starts with a closed menu.
    for (const auto& [button, menu] :
         {std::pair{main.cmdFile, main.mnuFile}, std::pair{main.cmdQuestion, main.mnuQuestion},
          std::pair{main.cmdOthers, main.mnuOthers}}) {
        SCOPED_TRACE(button->objectName().toStdString());
        ASSERT_FALSE(menu->isVisible());
        button->click();
        EXPECT_TRUE(menu->isVisible());
        menu->hide();
    }
    // Shortcuts only reach an active window, so the main window is activated and awaited before
    // Ctrl+R, the question list's shortcut, is pressed.
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    calls.asked.clear();
    QTest::keyClick(&main, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(calls.asked, QStringList{"showQuestionList"});
}

TEST_F(MainWindowMenusTest, SavingSelectedSamplesExplainsTheRoadAroundTheRequestWindowsSecondPage)
{
    frmMain& main = Start();
    LockAt(0);
    // The three answers are used in order. The checks inside them show that the request window is
    // asked for with showTotal(2) after the first message and before the second.
    script.onMessage(vbOK).inspect([&](QWidget&) { EXPECT_TRUE(calls.asked.isEmpty()); });
    script.onMessage(vbOK).inspect([&](QWidget&) { EXPECT_EQ(calls.asked, QStringList{"showTotal(2)"}); });
    script.onMessage(vbOK);
    Item(main, "mnuSaveSelect")->trigger();
    ASSERT_EQ(script.messages().size(), 3);
    EXPECT_EQ(script.messages()[0].text,
              "特定の条件を満たしたサンプルのみのKelvorzun／区切り(CSV)形式のファイルを作ります。"
              "（もちろん条件無しでも構いません）");
    EXPECT_EQ(script.messages()[1].text,
              "まずこの「検索」ウィンドウで条件を設定して、書き出したいサンプルを検索してください");
    EXPECT_EQ(script.messages()[2].text, "条件を満たすサンプルのＩＤが「集計結果」ウィンドウに出てきます。"
                                         "メニューの「書き出し」を選べばサンプルが書き出されます。");
    // The last message carries no icon, unlike the warnings elsewhere.
    EXPECT_EQ(script.messages()[2].icon, QMessageBox::NoIcon);
}

TEST_F(MainWindowMenusTest, RecentFileIsOpenedFromACopyOfItsPath)
{
    const QString a = WriteSurvey("a.kz", "A");
    const QString b = WriteSurvey("b.kz", "B");
    const QString c = WriteSurvey("c&d.kz", "C");
    const QString d = WriteSurvey("d.kz", "D");
    frmMain& main = Start();
    // Four paths fill the list. The third contains an ampersand, which the menu text doubles after
    // its &3 numbering so that it is not read as a mnemonic.
    settings.MRUFiles = {a, b, c, d};
    RecentFilesMenu(settings, {});
    EXPECT_EQ(main.mnuFileMRU[2]->text(), "&3 " + dataPath("c&&d.kz"));

    // Opening the third entry moves its path to the front and shifts the ones before it down, so
    // {a, b, c, d} becomes {c, a, b, d}; the menu is renumbered to match.
    main.mnuFileMRU[2]->trigger();
    EXPECT_EQ(survey.Title, "C");
    EXPECT_EQ(document.CurrentFilePath, c);
    EXPECT_EQ((std::vector<QString>(settings.MRUFiles.begin(), settings.MRUFiles.begin() + 4)),
              (std::vector<QString>{c, a, b, d}));
    EXPECT_EQ(main.mnuFileMRU[0]->text(), "&1 " + dataPath("c&&d.kz"));
    EXPECT_EQ(main.mnuFileMRU[1]->text(), "&2 " + a);
}

TEST_F(MainWindowMenusTest, ResettingWindowsAndFontsAlsoEmptiesTheRecentFileItems)
{
    frmMain& main = Start();
    EXPECT_FALSE(main.mnuFileMRUSpace->isVisible()) << "no recent file, no separator";
    settings.MRUFiles = {WriteSurvey("a.kz", "A"), WriteSurvey("b.kz", "B")};
    RecentFilesMenu(settings, {});
    ASSERT_TRUE(main.mnuFileMRU[0]->isVisible());
    EXPECT_TRUE(main.mnuFileMRUSpace->isVisible());

    // Cancelling the notice leaves the recent items as they were.
    script.onMessage(vbCancel);
    Item(main, "mnuInfoFormReset")->trigger();
    EXPECT_TRUE(main.mnuFileMRU[1]->isVisible());

    // With OK, the first stored path is emptied and every recent item and the separator are
    // hidden.
    script.onMessage(vbOK);
    Item(main, "mnuInfoFormReset")->trigger();
    EXPECT_EQ(script.messages().back().text, "各ウィンドウのサイズとフォントなどを初期化します。");
    EXPECT_TRUE(settings.MRUFiles[0].isEmpty());
    for (QAction* item : main.mnuFileMRU)
        EXPECT_FALSE(item->isVisible());
    EXPECT_FALSE(main.mnuFileMRUSpace->isVisible());
}

TEST_F(MainWindowMenusTest, OnlyTheFirstDroppedLocalFileIsOpened)
{
    const QString first = WriteSurvey("first.kz", "最初");
    const QString second = WriteSurvey("second.kz", "二番目");
    frmMain& main = Start();
    // The web address and the data folder come first and are passed over; of the two survey files
    // that follow, only the first is opened.
    EXPECT_TRUE(
        Drop(main, {QUrl("https://example.com/web.kz"), QUrl::fromLocalFile(data_.path()), QUrl::fromLocalFile(first),
                    QUrl::fromLocalFile(second), QUrl::fromLocalFile(dataPath("third.kz"))}));
    EXPECT_EQ(survey.Title, "最初");
    EXPECT_EQ(document.CurrentFilePath, first);
}

TEST_F(MainWindowMenusTest, DropsOfNoLocalFileOrDuringALongJobAreIgnored)
{
    const QString path = WriteSurvey("dropped.kz");
    frmMain& main = Start();
    // A drag that holds no local file is not taken at all, so the drop is refused too and the
    // default questionnaire stays.
    EXPECT_FALSE(Drop(main, {QUrl("https://example.com/web.kz")}));
    EXPECT_EQ(survey.Title, "新規アンケート");
    // During a long job even a local survey file is refused at the drag.
    Forms::setLongJobRunning(true);
    EXPECT_FALSE(Drop(main, {QUrl::fromLocalFile(path)}));
    Forms::setLongJobRunning(false);
    EXPECT_EQ(survey.Title, "新規アンケート");
    EXPECT_TRUE(script.messages().isEmpty());
}

TEST_F(MainWindowMenusTest, LoadPageCommandOpensTheResultDialog)
{
    frmMain& main = Start();
    // Changing the command label to Load Page shows the result-file dialog filtered to .kzp; the
    // check rejects it, so nothing is opened.
    script.on("CMDialog").inspect([](QWidget& w) {
        auto& dialog = static_cast<QFileDialog&>(w);
        EXPECT_EQ(dialog.nameFilters(), QStringList{"集計結果(*.kzp) (*.kzp)"});
        dialog.reject();
    });
    // Setting a different caption first makes the following Load Page a real change.
    main.lblCommand->setCaption("other");
    main.lblCommand->setCaption("Load Page");
    main.lblCommand->setCaption("Load Page");  // unchanged: no second command
}

TEST_F(MainWindowMenusTest, ImportCommandsStartTheImportWindowOnTheChosenFileOnceTheNoticeIsAccepted)
{
    frmMain& main = Start();
    LockAt(0);
    const QString file = WriteSurvey("answers.txt");
    // Each trigger uses one queued file and one queued answer. The first two notices get OK and
    // start the import window with the format's name and the file; the third gets Cancel and
    // starts nothing.
    ChooseFile(file);
    script.onMessage(vbOK);
    Item(main, "mnuMergeTXT")->trigger();
    ChooseFile(file);
    script.onMessage(vbOK);
    Item(main, "mnuMergeCSV")->trigger();
    ChooseFile(file);
    script.onMessage(vbCancel);
    Item(main, "mnuMergeCSV")->trigger();
    EXPECT_EQ(calls.asked, QStringList({"startImport(TXT, Kelvorzun入力形式, " + file + ")",
                                        "startImport(CSV, 区切り形式, " + file + ")"}));
    ASSERT_EQ(script.messages().size(), 3);
    // The middle message is the CSV notice, which carries an information icon.
    EXPECT_EQ(script.messages()[1].icon, QMessageBox::Information);
}

TEST_F(MainWindowMenusTest, AnImportFileInAnotherEncodingIsRefusedAsItIsChosen)
{
    frmMain& main = Start();
    LockAt(0);
    calls.asked.clear();
    // One file is UTF-8 text without a byte-order mark and one is a CSV starting with the UTF-8
    // byte-order mark; each refusal names the encoding it found.
    const struct {
        const char* menu;
        QByteArray bytes;
        const char* encoding;
    } files[] = {
        {"mnuMergeTXT", QStringLiteral("ID=1\r\n1\r\n4/他の店/\r\n1\r\n").toUtf8(), "UTF-8"},
        {"mnuMergeCSV",
         "\xEF\xBB\xBF"
         "1,1,2,,3,,0,,1\r\n",
         "UTF-8(BOM付き)"},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.menu);
        const QString path = dataPath("foreign");
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file.bytes);
        out.close();
        ChooseFile(path);
        // The OK queued here answers the refusal warning, which is the only message each trigger
        // shows, so there are two messages in all.
        script.onMessage(vbOK);
        Item(main, file.menu)->trigger();
        // Refused at once: neither the notice nor the import window and its
        // preview come.
        EXPECT_EQ(script.messages().back().text,
                  QStringLiteral("このファイルは") + QString::fromUtf8(file.encoding)
                      + QStringLiteral("で書かれているようです。Kelvorzunが読むのはShift_JIS(CP932)のファイルだけで"
                                       "す。Shift_JIS(CP932)で保存し直してから取り込んでください。"));
        EXPECT_EQ(script.messages().back().icon, QMessageBox::Warning);
        EXPECT_EQ(calls.asked, QStringList{});
    }
    EXPECT_EQ(script.messages().size(), 2);
}

TEST_F(MainWindowMenusTest, StopEndsTheEncodingCheckOfALargeImportFile)
{
    frmMain& main = Start();
    LockAt(0);
    calls.asked.clear();
    const QString path = dataPath("huge.txt");
    test::MakeHugeFile(path);
    ChooseFile(path);
    script.onMessage(vbOK);  // 中止しますか？
    // Stop is pressed once the progress window is up.
    QTimer stopper;
    // A zero-interval timer fires whenever events are processed; it clicks Stop once the progress
    // window is visible with Stop enabled, then stops itself.
    QObject::connect(&stopper, &QTimer::timeout, [&stopper] {
        auto* processing = Forms::loaded<frmProcessing>();
        if (processing && processing->isVisible() && processing->cmdStop->isEnabled()) {
            processing->cmdStop->click();
            stopper.stop();
        }
    });
    stopper.start(0);
    const LongJobPacing everyStep(0);
    const qint64 before = test::BytesReadByThisProcess();
    Item(main, "mnuMergeTXT")->trigger();
    // Less than 64 MiB read shows that the check ended at the stop instead of reading the whole
    // file; the stop question was the only message and no import was asked for.
    EXPECT_LT(test::BytesReadByThisProcess() - before, 64 << 20);
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_EQ(script.messages()[0].text, "中止しますか？");
    EXPECT_FALSE(Forms::loaded<frmProcessing>()->isVisible());
    EXPECT_EQ(calls.asked, QStringList{});
}

TEST(PopupMenuPointTest, MenuOpensTowardsTheMiddleOfTheScreen)
{
    const QRect button(100, 50, 40, 40);
    // The arguments are a horizontal position, the screen width, the button and the menu width.
    // Left of the middle (640 of 1280) the menu opens right of the button, at its left edge plus
    // its width (100 + 40 = 140), level with its top.
    EXPECT_EQ(PopupMenuPoint(10, 1280, button, 200), QPoint(140, 50));
    EXPECT_EQ(PopupMenuPoint(639, 1280, button, 200), QPoint(140, 50));
    // Exactly in the middle or right of it: to the left of the button.
    EXPECT_EQ(PopupMenuPoint(640, 1280, button, 200), QPoint(-100, 50));
    // With a width of 1281 the middle is 640.5; 900 lies right of it, so the menu ends at the
    // button's left edge: 1000 - 150 = 850.
    EXPECT_EQ(PopupMenuPoint(900, 1281, QRect(1000, 10, 40, 40), 150), QPoint(850, 10));
}

}  // namespace
}  // namespace kz
