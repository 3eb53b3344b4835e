/*
 * Checks access keys and help commands across fifteen windows created through Forms::instance
 * after starting with a.kz. Any label with an "&" in its text must have a buddy. Each help button
 * or menu item, looked up by object name, must record exactly one expected help call. Help calls
 * are captured by replacing the opener with a stub and pointing the help file at an empty
 * temporary file; both are reset at the end.
 */
#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include "design/frm_about.h"
#include "design/frm_auto_q.h"
#include "design/frm_key.h"
#include "design/frm_new.h"
#include "design/frm_q_anum.h"
#include "design/frm_question.h"
#include "design/frm_table.h"
#include "entry/frm_add_data.h"
#include "entry/frm_answer.h"
#include "entry/frm_merge.h"
#include "entry/frm_paragraph.h"
#include "entry/frm_search.h"
#include "main_window_fixture.h"
#include "program/program_windows.h"
#include "tabulation/frm_limit.h"
#include "tabulation/frm_total.h"
#include "tabulation/frm_word.h"
#include "widgets/help_service.h"

namespace kz {
namespace {

using widgets::Forms;

class AccessKeysTest : public test::MainWindowTest {
protected:
    ProgramWindows windows_;
};

// A label passes its access key on only to a buddy; without one it shows
// the "&" itself and the key does nothing.
TEST_F(AccessKeysTest, EveryLabelWithAnAccessKeyHasABuddy)
{
    StartWith("a.kz");
    const QList<QWidget*> windows = {
        &Forms::instance<frmAbout>(),    &Forms::instance<frmKey>(),     &Forms::instance<frmTable>(),
        &Forms::instance<frmNew>(),      &Forms::instance<frmAnswer>(),  &Forms::instance<frmParagraph>(),
        &Forms::instance<frmQuestion>(), &Forms::instance<frmQAnum>(),   &Forms::instance<frmAutoQ>(),
        &Forms::instance<frmWord>(),     &Forms::instance<frmLimit>(),   &Forms::instance<frmSearch>(),
        &Forms::instance<frmTotal>(),    &Forms::instance<frmAddData>(), &Forms::instance<frmMerge>()};
    for (const QWidget* window : windows) {
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            // Any "&" counts, so a label that shows a literal "&&" also needs a buddy to pass.
            if (label->text().contains(u'&')) {
                // The failure names the window and the label text, so the offending label can be
                // found.
                EXPECT_NE(label->buddy(), nullptr)
                    << window->objectName().toStdString() << ": " << label->text().toStdString();
            }
        }
    }
}

// Each help command of a window opens its own topic of the help file.
TEST_F(AccessKeysTest, EveryHelpCommandOpensItsTopic)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString helpFile = folder.filePath(QStringLiteral("zuntab.hlp"));
    // Opening the file for writing creates it empty, so the help file path names an existing file.
    ASSERT_TRUE(QFile(helpFile).open(QIODevice::WriteOnly));
    StartWith("a.kz");
    widgets::SetHelpFile(helpFile);
    // The stub accepts every URL and opens nothing; the test reads only the recorded calls.
    widgets::SetHelpOpener([](const QUrl&) { return true; });
    using widgets::HelpCommand;
    // Each case names a window, the object name of its command, and the call expected: a command
    // kind with a topic number, which is 0 for Contents and PartialKey.
    const struct {
        QWidget* window;
        const char* command;
        widgets::HelpCall opened;
    } cases[] = {
        {&Forms::instance<frmAbout>(), "cmdHelpContext", {HelpCommand::Context, 61}},
        {&Forms::instance<frmQuestion>(), "cmdHelpContext", {HelpCommand::Context, 32}},
        {&Forms::instance<frmNew>(), "cmdOverView", {HelpCommand::Context, 83}},
        {&Forms::instance<frmNew>(), "cmdHelpContext", {HelpCommand::Context, 30}},
        {&Forms::instance<frmTable>(), "mnuHelpContent", {HelpCommand::Contents, 0}},
        {&Forms::instance<frmTable>(), "mnuHelpContext", {HelpCommand::Context, 32}},
        {&Forms::instance<frmTable>(), "mnuHelpKeyword", {HelpCommand::PartialKey, 0}},
        {&Forms::instance<frmAddData>(), "mnuHelpContent", {HelpCommand::Contents, 0}},
        {&Forms::instance<frmAddData>(), "mnuHelpContext", {HelpCommand::Context, 44}},
        {&Forms::instance<frmAddData>(), "mnuHelpKeyword", {HelpCommand::PartialKey, 0}},
        {&Forms::instance<frmSearch>(), "cmdHelpContext", {HelpCommand::Context, 49}},
        {&Forms::instance<frmMerge>(), "cmdHelpContext", {HelpCommand::Context, 92}},
        {&Forms::instance<frmMerge>(), "SSCommand1", {HelpCommand::Context, 93}},
        {&Forms::instance<frmLimit>(), "cmdHelpContext", {HelpCommand::Context, 51}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.window->objectName().toStdString() + " " + test.command);
        // The record is cleared first, so each case sees only the calls its own command made.
        widgets::ClearHelpCalls();
        // Buttons are clicked and menu items triggered; a name that matches neither fails the
        // case.
        if (auto* button = test.window->findChild<QAbstractButton*>(test.command))
            button->click();
        else if (auto* item = test.window->findChild<QAction*>(test.command))
            item->trigger();
        else
            ADD_FAILURE() << "no such command";
        // Exactly one call, equal to the expected one, must be recorded.
        EXPECT_EQ(widgets::HelpCalls(), QList<widgets::HelpCall>{test.opened});
    }
    // Opener and help file are reset to empty values so that the stubs do not outlast this test.
    widgets::SetHelpOpener({});
    widgets::SetHelpFile({});
}

}  // namespace
}  // namespace kz
