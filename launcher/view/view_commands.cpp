// The commands the view handles, by command id, and their update rules, in the order the view
// takes them.

#include <array>
#include <utility>

#include "launcher/res/command_ids.h"
#include "tovi_view.h"

namespace tovi {
namespace {
using Handler = void (ToviView::*)();
using Rule = void (ToviView::*)(CommandState&);

// A command needs a row here to run. The array size must match the rows: a spare element would
// hold id 0 with a null handler. OnPlay is virtual, so a derived view's override is reached
// through its pointer too.
const std::array<std::pair<int, Handler>, 11> kCommands = {{
    {res::ID_GAME_PLAY, &ToviView::OnPlay},
    {res::ID_GAME_REGISTER, &ToviView::OnRegister},
    {res::ID_GAME_INIT, &ToviView::OnInitialise},
    {res::ID_GAME_DELETE, &ToviView::OnDelete},
    {res::ID_HELP, &ToviView::OnShowHelp},
    {res::ID_GROUP_NEW, &ToviView::OnNewGroup},
    {res::ID_GROUP_RENAME, &ToviView::OnRenameGroup},
    {res::ID_GROUP_LOAD, &ToviView::OnLoadGroup},
    {res::ID_GAME_CUT, &ToviView::OnCut},
    {res::ID_GAME_PASTE, &ToviView::OnPaste},
    {res::ID_OPTION_INSTALL, &ToviView::OnInstallSupport},
}};

// Not the same set as kCommands: the exit command has a rule here but no handler there, while help
// and install have handlers but no rule.
const std::array<std::pair<int, Rule>, 10> kRules = {{
    {res::ID_GAME_PLAY, &ToviView::OnUpdateSlotCommand},
    {res::ID_GAME_DELETE, &ToviView::OnUpdateSlotCommand},
    {res::ID_GAME_REGISTER, &ToviView::OnUpdateSlotCommand},
    {res::ID_GAME_INIT, &ToviView::OnUpdateSlotCommand},
    {res::ID_APP_EXIT, &ToviView::OnUpdateAppExit},
    {res::ID_GROUP_NEW, &ToviView::OnUpdateGroupCommand},
    {res::ID_GROUP_RENAME, &ToviView::OnUpdateGroupCommand},
    {res::ID_GROUP_LOAD, &ToviView::OnUpdateGroupCommand},
    {res::ID_GAME_CUT, &ToviView::OnUpdateCut},
    {res::ID_GAME_PASTE, &ToviView::OnUpdatePaste},
}};
}  // namespace

// True means the id has a handler, not that anything changed: OnNewGroup returns at once during a
// play, and the command still counts as handled.
bool ToviView::OnCommand(int id) {
    for (const auto& [commandId, handler] : kCommands) {
        if (commandId == id) {
            (this->*handler)();
            return true;
        }
    }
    return false;
}

// An item whose id has no row keeps the state it came with.
void ToviView::OnUpdateCommand(CommandState& item) {
    for (const auto& [commandId, rule] : kRules)
        if (commandId == item.Id()) (this->*rule)(item);
}

}  // namespace tovi
