// The password lock holds whatever runs after it is set: every job that
// disables and enables the windows leaves the commands it switched off
// off, their submenus cannot be opened by keyboard, and the commands refuse
// when called all the same. Setting the lock closes the windows it switches
// off, and a result page opened from a sheet of a concealed questionnaire
// asks for the password.
#include <QApplication>
#include <QMenu>
#include <QTest>

#include "design/frm_about.h"
#include "design/frm_key.h"
#include "design/frm_new.h"
#include "document/menu_state.h"
#include "document_sheets_fixture.h"
#include "files/data_file_merge.h"
#include "imports/samples_csv.h"
#include "model/document_events.h"
#include "model/sample_table.h"
#include "shell/frm_processing.h"
#include "shell/menu_look.h"
#include "window_calls.h"

namespace kz {
namespace {

using widgets::Forms;

// The program's boxes, and a job that the user stops at its first report.
class StoppingUi : public ShellUi {
public:
    bool setProcessingProgress(const QString& text, float ratio) override
    {
        if (stopJob)
            Forms::instance<frmProcessing>().cmdStop->setEnabled(false);
        return ShellUi::setProcessingProgress(text, ratio);
    }
    bool stopJob = false;
};

class MenuLockTest : public test::DocumentSheetsTest {
protected:
    static QMenu* Submenu(const frmMain& main, const char* name)
    {
        return main.findChild<QMenu*>(QLatin1String(name));
    }

    // Alt+F pops up the File menu from its button; then I and U each open
    // their submenu when it may be opened. Which of the two opened.
    static std::pair<bool, bool> SubmenusOpenedByKeys(frmMain& main)
    {
        main.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
        QTest::keyClick(&main, Qt::Key_F, Qt::AltModifier);
        // The caption's access key clicks the button a moment later.
        for (int wait = 0; wait < 40 && !main.mnuFile->isVisible(); ++wait)
            QTest::qWait(25);
        EXPECT_TRUE(main.mnuFile->isVisible());
        const auto opens = [&main](Qt::Key key, const char* name) {
            QTest::keyClick(main.mnuFile, key);
            test::FlushEvents();
            const bool opened = Submenu(main, name)->isVisible();
            if (opened)
                QTest::keyClick(Submenu(main, name), Qt::Key_Escape);
            return opened;
        };
        const std::pair<bool, bool> opened = {opens(Qt::Key_I, "mnuMerge"), opens(Qt::Key_U, "mnuOutput")};
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        return opened;
    }

    StoppingUi stoppingUi_;
};

// What the level leaves on: the first ten items of the lock's table go off
// from level 1, the last three at level 2; Save also needs changes to save
// and a document that may be written.
bool OnAtLevel(MenuItem item, Integer level, const DocumentState& document)
{
    const bool on = level < (item < MenuItem::mnuStatis ? 1 : 2);
    if (item == MenuItem::mnuFileSave)
        return on && IsModified(document) && !IsUnsavable(document);
    if (item == MenuItem::mnuFileSaveAs)
        return on && !IsUnsavable(document);
    return on;
}

TEST_F(MenuLockTest, NoJobTurnsOnWhatTheLockTurnedOff)
{
    frmMain& main = Start();
    main.show();
    struct Job {
        const char* name;
        std::function<void()> run;
        // A stopped load leaves nothing that may be saved: locked at level 2.
        bool leavesUnsavable = false;
    };
    const Job jobs[] = {
        {"completed load",
         [&] {
             main.OpenDataFile(WriteListedSample(QStringLiteral("same.kz"), document.ProtectLevel),
                               OpenQuestionnaire);
         }},
        {"stopped load",
         [&] {
             stoppingUi_.stopJob = true;
             main.OpenDataFile(WriteListedSample(QStringLiteral("other.kz"), 0), OpenQuestionnaire);
             stoppingUi_.stopJob = false;
         },
         true},
        {"merge",
         [&] {
             script.onMessage(vbOK);  // "2サンプル、取り込みました"
             EXPECT_EQ(MergeDataFile(workspace, WriteListedSample(QStringLiteral("more.kz"), 0, 201)), 1);
             EXPECT_EQ(SampleCount(samples), 4);
         }},
        {"export",
         [&] {
             frmGridBase& listing = ListingSheet();
             const QString csv = dataPath(QStringLiteral("out%1.csv").arg(document.ProtectLevel));
             script.on("frmAsk").click("cmdFunc1");  // every question
             ChooseFile(csv);
             script.onMessage(vbOK);  // "書き出しが終わりました"
             ExportSamplesCSV(workspace, listing, CsvSettings{});
             EXPECT_TRUE(QFile::exists(csv));
         }},
        {"count", [] { CountSheet(); }},
        {"listing", [] { EXPECT_EQ(ListingSheet().EssayDnoCount(), 1); }},
    };
    for (const Job& job : jobs) {
        for (const Integer level : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << job.name << " at level " << level);
            // What the job before changed is dropped.
            ClearModified(document);
            main.OpenDataFile(WriteListedSample(QStringLiteral("a.kz"), level), OpenQuestionnaire);
            ASSERT_EQ(document.ProtectLevel, level);
            job.run();
            test::FlushEvents();
            EXPECT_TRUE(script.finished());
            const Integer locked = job.leavesUnsavable ? 2 : level;
            for (int i = 0; i < MenuItemCount; ++i) {
                const auto item = static_cast<MenuItem>(i);
                if (item != MenuItem::mnuKey) {
                    EXPECT_EQ(Item(main, MenuItemName(item).toLatin1().constData())->isEnabled(),
                              OnAtLevel(item, locked, document))
                        << MenuItemName(item).toStdString();
                }
            }
            EXPECT_EQ(Submenu(main, "mnuMerge")->isEnabled(), locked == 0);
            EXPECT_EQ(Submenu(main, "mnuOutput")->isEnabled(), locked == 0);
            EXPECT_EQ(SubmenusOpenedByKeys(main), std::make_pair(locked == 0, locked == 0));
            if (locked == 0)
                continue;
            // Called while off, no command does anything: no box, no dialog,
            // no window asked for.
            const qsizetype messages = script.messages().size();
            test::WindowCalls calls;
            for (const char* name : {"mnuMerge", "mnuOutput"})
                for (QAction* command : Submenu(main, name)->actions())
                    command->trigger();
            for (int i = 0; i < MenuItemCount; ++i) {
                const auto item = static_cast<MenuItem>(i);
                QAction* action = Item(main, MenuItemName(item).toLatin1().constData());
                if (item != MenuItem::mnuKey && !action->isEnabled()) {
                    // Even switched on by something else.
                    action->setEnabled(true);
                    action->trigger();
                }
            }
            const std::pair<QToolButton*, MenuItem> buttons[] = {{main.cmdInput, MenuItem::mnuInput},
                                                                 {main.cmdStatis, MenuItem::mnuStatis},
                                                                 {main.cmdListQues, MenuItem::mnuQuestions}};
            for (const auto& [button, item] : buttons)
                if (!OnAtLevel(item, locked, document))
                    button->click();
            emit documentEvents().changed();
            EXPECT_EQ(calls.asked.join(u'|').toStdString(), "");
            EXPECT_EQ(script.messages().size(), messages);
        }
    }
}

TEST_F(MenuLockTest, SettingTheLockClosesTheWindowsItSwitchesOff)
{
    struct Window {
        const char* name;
        Integer closedFrom;  // 3: never
        std::function<void()> open;
    };
    const QString csv = dataPath(QStringLiteral("answers.csv"));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("201,1,1,2\r\n");
    file.close();
    const Window windows[] = {
        {"frmAddData", 1, [&] { windows_.showEntryWindow(); }},
        {"frmMerge", 1, [&] { windows_.startImport(QStringLiteral("CSV"), QStringLiteral("区切り形式"), csv); }},
        {"frmPreview", 1, [] {}},  // opened by the delimited import
        {"frmSearch", 1, [&] { windows_.showAddAnswersOn(ListingSheet()); }},
        {"frmTotal", 2, [&] { windows_.showTotal(1); }},
        {"frmGridBase", 2, [] { CountSheet(); }},
        {"frmGraph", 2, [&] { windows_.showGraph(); }},
        {"frmTable", 2, [&] { windows_.showQuestionList(); }},
        {"frmAbout", 2, [] { Forms::instance<frmAbout>(); }},
        {"frmAnswer", 2, [&] { windows_.showSampleView(QStringLiteral("2"), QStringLiteral("0"), QString()); }},
        {"frmNew", 3, [&] { windows_.showNewQuestionnaire(); }},
    };
    // How many windows of that name are open.
    const auto open = [](const char* name) {
        qsizetype count = 0;
        for (const widgets::KzForm* form : Forms::openForms())
            count += form->objectName() == QLatin1String(name) ? 1 : 0;
        return count;
    };
    frmMain& main = Start();
    for (const Integer level : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        main.OpenDataFile(WriteListedSample(QStringLiteral("a.kz"), 0), OpenQuestionnaire);
        for (const Window& window : windows)
            window.open();
        test::FlushEvents();
        for (const Window& window : windows)
            ASSERT_GE(open(window.name), 1) << window.name;
        // frmSearch's listing and the count.
        ASSERT_EQ(open("frmGridBase"), 2);

        script.on("frmKey")
            .typeKeys("Word", "\r")
            .click(QStringLiteral("LV(%1)").arg(level))
            .click("Lock")
            .click("Close");
        windows_.showKeyWindow();
        test::FlushEvents();
        EXPECT_EQ(document.ProtectLevel, level);
        for (const Window& window : windows)
            EXPECT_EQ(open(window.name) > 0, level < window.closedFrom) << window.name;
        EXPECT_EQ(open("frmGridBase"), level < 2 ? 2 : 0);
        EXPECT_EQ(Forms::loaded<frmMain>(), &main);
        EXPECT_NE(Forms::loaded<frmKey>(), nullptr);
        // Choosing the level changed the questionnaire: the next load asks
        // nothing.
        ClearModified(document);
    }
    EXPECT_TRUE(script.finished());
    EXPECT_TRUE(script.messages().isEmpty());
}

TEST_F(MenuLockTest, APageOpenedFromASheetOfAConcealedQuestionnaireAsksThePassword)
{
    frmMain& main = Start();
    main.OpenDataFile(WriteListedSample(QStringLiteral("a.kz"), 0), OpenQuestionnaire);
    // Two pages: Q1 counted, and Q2.
    const auto savePage = [this](Integer qno, const QString& name) {
        TotalOptionRec request;
        request.Qno = qno;
        request.ToQno = qno;
        frmGridBase& sheet = NewSheet(request);
        ChooseFile(dataPath(name));
        sheet.mnuPageSave->trigger();
        Forms::unload(sheet);
        return dataPath(name);
    };
    const QString first = savePage(0, QStringLiteral("q1.kzp"));
    const QString second = savePage(1, QStringLiteral("q2.kzp"));
    survey.Password = QStringLiteral("secret");
    document.ProtectLevel = 2;
    LockMenus(document);

    script.on("frmOther").typeKeys("Text", "secret\r");
    main.OpenDataFile(first, OpenTabulationResult);
    test::FlushEvents();
    frmGridBase* sheet = nullptr;
    for (widgets::KzForm* form : Forms::openForms())
        sheet = sheet ? sheet : qobject_cast<frmGridBase*>(form);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->result().SheetOption.Qno, 0);

    ChooseFile(second);
    script.on("frmOther").typeKeys("Text", "guess\r");
    script.onMessage(vbOK);
    sheet->mnuPageLoad->trigger();
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_EQ(script.messages()[0].text, "パスワードが正しくありません");
    EXPECT_EQ(sheet->result().SheetOption.Qno, 0);

    ChooseFile(second);
    script.on("frmOther").typeKeys("Text", "secret\r");
    sheet->mnuPageLoad->trigger();
    EXPECT_EQ(sheet->result().SheetOption.Qno, 1);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(script.messages().size(), 1);
}

}  // namespace
}  // namespace kz
