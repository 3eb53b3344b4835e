/*
 * A result page opens freely while the statistics menu item is enabled; only otherwise is the
 * questionnaire's password asked for.
 */
#include "shell/concealed_results.h"

#include "document/cmd_box.h"
#include "model/workspace.h"
#include "shell/menu_look.h"
#include "shell/program_state.h"

namespace kz {

bool ResultPageMayOpen()
{
    const Workspace& ws = ProgramWorkspace();
    return MenuItemEnabled(MenuItem::mnuStatis, ws.document) || AskPassword(ws.survey.Password);
}

}  // namespace kz
