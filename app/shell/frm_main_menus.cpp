// The main window's menu tree. Captions are string numbers swapped in when
// the window loads (LocalizeForm); the literal one stays as designed.
#include "document/recent_files.h"
#include "files/file_header.h"
#include "host/settings.h"
#include "model/workspace.h"
#include "shell/frm_main.h"
#include "shell/menu_look.h"
#include "shell/program_state.h"
#include "shell/recent_file_caption.h"

namespace kz {

namespace {

// Captions are the decimal text of a string number, so 1011 becomes "1011", which LocalizeForm
// later replaces.
QString Id(int id) { return QString::number(id); }

}  // namespace

// Each item is owned by its menu and named, so showMenuState can find it by name. Triggering it
// goes through runCommand rather than calling the command directly.
QAction* frmMain::addItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& key,
                          std::function<void()> command)
{
    auto* item = new QAction(caption, menu);
    item->setObjectName(QLatin1String(name));
    menu->addAction(item);
    // An empty key sequence gives the item no shortcut and leaves it out of the window's own
    // actions.
    if (!key.isEmpty()) {
        item->setShortcut(key);
        // The menus are hidden until a button pops them up; the window
        // carries the shortcuts meanwhile.
        addAction(item);
    }
    // The command is moved into the lambda, so each item holds its own callable for as long as the
    // connection lives.
    connect(item, &QAction::triggered, this, [this, command = std::move(command)] { runCommand(command); });
    return item;
}

QAction* frmMain::addSeparator(QMenu* menu, const char* name)
{
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QLatin1String(name));
    return separator;
}

// The submenu and its menu action share one name. This lets the menu-state loop reach both the
// QMenu and its entry as a QAction under the same item name.
QMenu* frmMain::addSubmenu(QMenu* menu, const char* name, const QString& caption)
{
    QMenu* submenu = menu->addMenu(caption);
    submenu->setObjectName(QLatin1String(name));
    submenu->menuAction()->setObjectName(QLatin1String(name));
    return submenu;
}

void frmMain::buildMenus()
{
    // run turns a member-function pointer into a callable bound to this window, so each handler
    // can be passed where a std::function is expected.
    const auto run = [this](void (frmMain::*command)()) { return [this, command] { (this->*command)(); }; };
    const QKeySequence none;

    // The three top menus are parented to the window and are not on any menu bar; the picture
    // buttons pop them up.
    mnuFile = new QMenu(Id(1000), this);
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFile->menuAction()->setObjectName(QStringLiteral("mnuFile"));
    addItem(mnuFile, "mnuNewfile", Id(1010), none, [this] { FileNew(); });
    mnuFileOpen =
        addItem(mnuFile, "mnuFileOpen", Id(1011), QKeySequence(QStringLiteral("Ctrl+O")), run(&frmMain::fileOpen));
    addItem(mnuFile, "mnuFileSave", Id(1012), QKeySequence(QStringLiteral("Ctrl+S")),
            whileOn(MenuItem::mnuFileSave, [this] { SaveFile(); }));
    addItem(mnuFile, "mnuFileSaveAs", Id(1013), none, whileOn(MenuItem::mnuFileSaveAs, run(&frmMain::fileSaveAs)));
    addItem(mnuFile, "mnuLoadResult", QStringLiteral("集計結果ﾌｧｲﾙを開く&R)"), none, run(&frmMain::loadResult));
    QMenu* mnuMerge = addSubmenu(mnuFile, "mnuMerge", Id(1020));
    // All four merge items check mnuMerge, the submenu's item, instead of items of their own.
    addItem(mnuMerge, "mnuMergeKZ", Id(1021), none, whileOn(MenuItem::mnuMerge, run(&frmMain::mergeDataFile)));
    addItem(mnuMerge, "mnuMergeTXT", Id(1022), none, whileOn(MenuItem::mnuMerge, run(&frmMain::importInputFormat)));
    addItem(mnuMerge, "mnuMergeCSV", Id(1023), none, whileOn(MenuItem::mnuMerge, run(&frmMain::importDelimited)));
    addItem(mnuMerge, "mnuMergeHTML", Id(1024), none,
            whileOn(MenuItem::mnuMerge, run(&frmMain::importNetworkAnswers)));
    QMenu* mnuOutput = addSubmenu(mnuFile, "mnuOutput", Id(1030));
    // Both active output items likewise follow mnuOutput; the database item has no whileOn
    // wrapper.
    addItem(mnuOutput, "mnuSaveSelect", Id(1032), none,
            whileOn(MenuItem::mnuOutput, run(&frmMain::saveSelectedSamples)));
    addItem(mnuOutput, "mnuHTMLOut", Id(1034), none, whileOn(MenuItem::mnuOutput, run(&frmMain::writeNetworkForms)));
    // A database export was planned here; the item does nothing.
    addItem(mnuOutput, "mnuDBOut", Id(1035), none, [] {});
    addSeparator(mnuFile, "mnuSpace0");
    // One hidden item is created for each shown recent file, named "mnuFileMRU(0)" and upward.
    // showMenuState later sets their captions and shows only those that have one.
    for (int i = 0; i < RecentFilesShown; ++i) {
        QAction* item = addItem(mnuFile, QStringLiteral("mnuFileMRU(%1)").arg(i).toLatin1().constData(), QString(),
                                none, [this, i] {
                                    // A copy: opening the file reorders the list it comes from.
                                    const QString path = ProgramSettings().MRUFiles[static_cast<size_t>(i)];
                                    OpenDataFile(path, OpenQuestionnaire);
                                });
        item->setVisible(false);
        mnuFileMRU[static_cast<size_t>(i)] = item;
    }
    // The separator below the recent files stays hidden until the settings mark it visible.
    mnuFileMRUSpace = addSeparator(mnuFile, "mnuFileMRUSpace");
    mnuFileMRUSpace->setVisible(false);
    // Quit has no whileOn check, like New, Open, the result-page item and the save-interval item.
    addItem(mnuFile, "mnuQuit", Id(1099), QKeySequence(QStringLiteral("Ctrl+Q")), run(&frmMain::quit));

    mnuQuestion = new QMenu(Id(1100), this);
    mnuQuestion->setObjectName(QStringLiteral("mnuQuestion"));
    mnuQuestion->menuAction()->setObjectName(QStringLiteral("mnuQuestion"));
    addItem(mnuQuestion, "mnuSetQuestion", Id(1110), none,
            whileOn(MenuItem::mnuSetQuestion, run(&frmMain::setQuestion)));
    addItem(mnuQuestion, "mnuQuestions", Id(1111), QKeySequence(QStringLiteral("Ctrl+R")),
            whileOn(MenuItem::mnuQuestions, run(&frmMain::showQuestions)));
    addItem(mnuQuestion, "mnuAbout", Id(1112), none, whileOn(MenuItem::mnuAbout, run(&frmMain::showAbout)));
    // This separator is added without a name, unlike the others, so no menu item name can find it.
    mnuQuestion->addSeparator();
    addItem(mnuQuestion, "mnuInput", Id(1120), QKeySequence(QStringLiteral("Ctrl+A")),
            whileOn(MenuItem::mnuInput, run(&frmMain::input)));
    addItem(mnuQuestion, "mnuSetParagraph", Id(1122), none,
            whileOn(MenuItem::mnuSetParagraph, run(&frmMain::setParagraph)));
    addItem(mnuQuestion, "mnuSetQuota", Id(1123), none, whileOn(MenuItem::mnuSetQuota, run(&frmMain::setQuota)));
    addItem(mnuQuestion, "mnuSetCollection", Id(1124), none,
            whileOn(MenuItem::mnuSetCollection, run(&frmMain::setCollection)));
    addItem(mnuQuestion, "mnuSetSaveInterval", Id(1125), none, run(&frmMain::setSaveInterval));
    addSeparator(mnuQuestion, "mnuSpaceTotal");
    addItem(mnuQuestion, "mnuSetLimit", Id(1310), none, whileOn(MenuItem::mnuSetLimit, run(&frmMain::setLimit)));
    addItem(mnuQuestion, "mnuStatis", Id(1311), QKeySequence(QStringLiteral("Ctrl+N")),
            whileOn(MenuItem::mnuStatis, run(&frmMain::statis)));

    mnuOthers = new QMenu(Id(1400), this);
    mnuOthers->setObjectName(QStringLiteral("mnuOthers"));
    mnuOthers->menuAction()->setObjectName(QStringLiteral("mnuOthers"));
    // None of the Others menu's items is wrapped in whileOn.
    addItem(mnuOthers, "mnuInfoFormReset", Id(1410), none, run(&frmMain::resetWindows));
    addItem(mnuOthers, "mnuKey", Id(1413), QKeySequence(QStringLiteral("Ctrl+K")), run(&frmMain::showKey));
    addSeparator(mnuOthers, "mnuSpaceHelp");
    addItem(mnuOthers, "mnuHelpContent", Id(1510), none, run(&frmMain::helpContents));
    addItem(mnuOthers, "mnuHeplKeyword", Id(1511), none, run(&frmMain::helpKeyword));
    addSeparator(mnuOthers, "mnuSpaceAbout");
    addItem(mnuOthers, "mnuAboutKZ", Id(1512), none, run(&frmMain::aboutProgram));
}

void frmMain::showMenuState()
{
    const DocumentState& document = ProgramWorkspace().document;
    const Settings& settings = ProgramSettings();
    // Every MenuItem from 0 to MenuItemCount - 1 is looked up by its name; a name that matches
    // neither a submenu nor an action is skipped.
    for (int i = 0; i < MenuItemCount; ++i) {
        const auto item = static_cast<MenuItem>(i);
        const bool on = MenuItemEnabled(item, document);
        // A submenu's item follows its menu's own state whenever the window
        // is enabled again (after every long job): the menu holds the lock.
        if (auto* submenu = findChild<QMenu*>(MenuItemName(item)))
            submenu->setEnabled(on);
        if (auto* action = findChild<QAction*>(MenuItemName(item)))
            action->setEnabled(on);
    }
    // Each recent-file slot takes its text from the stored caption. An empty caption hides that
    // slot.
    for (int i = 0; i < RecentFilesShown; ++i) {
        const QString& caption = settings.recentFileItems.captions[static_cast<size_t>(i)];
        mnuFileMRU[static_cast<size_t>(i)]->setText(RecentFileItemText(caption));
        mnuFileMRU[static_cast<size_t>(i)]->setVisible(!caption.isEmpty());
    }
    mnuFileMRUSpace->setVisible(settings.recentFileItems.separatorVisible);
}

}  // namespace kz
