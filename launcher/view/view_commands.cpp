// The commands the view handles, by command id, and their update rules, in the order the view
// takes them.

#include <array>
#include <utility>

#include "launcher/res/command_ids.h"
#include "tovi_view.h"

namespace tovi {
namespace {
using Handler = void (CToviView::*)();
using Rule = void (CToviView::*)(CCmdUI&);

const std::array<std::pair<int, Handler>, 9> kCommands = {{
    {res::ID_GAME_PLAY, &CToviView::OnPlay},
    {res::ID_GAME_REGISTER, &CToviView::OnRegister},
    {res::ID_GAME_INIT, &CToviView::OnInitialise},
    {res::ID_GAME_DELETE, &CToviView::OnDelete},
    {res::ID_GROUP_NEW, &CToviView::OnNewGroup},
    {res::ID_GROUP_RENAME, &CToviView::OnRenameGroup},
    {res::ID_GROUP_LOAD, &CToviView::OnLoadGroup},
    {res::ID_GAME_CUT, &CToviView::OnCut},
    {res::ID_GAME_PASTE, &CToviView::OnPaste},
}};

const std::array<std::pair<int, Rule>, 10> kRules = {{
    {res::ID_GAME_PLAY, &CToviView::OnUpdateSlotCommand},
    {res::ID_GAME_DELETE, &CToviView::OnUpdateSlotCommand},
    {res::ID_GAME_REGISTER, &CToviView::OnUpdateSlotCommand},
    {res::ID_GAME_INIT, &CToviView::OnUpdateSlotCommand},
    {res::ID_APP_EXIT, &CToviView::OnUpdateAppExit},
    {res::ID_GROUP_NEW, &CToviView::OnUpdateGroupCommand},
    {res::ID_GROUP_RENAME, &CToviView::OnUpdateGroupCommand},
    {res::ID_GROUP_LOAD, &CToviView::OnUpdateGroupCommand},
    {res::ID_GAME_CUT, &CToviView::OnUpdateCut},
    {res::ID_GAME_PASTE, &CToviView::OnUpdatePaste},
}};
}  // namespace

bool CToviView::OnCommand(int id) {
    for (const auto& [commandId, handler] : kCommands) {
        if (commandId == id) {
            (this->*handler)();
            return true;
        }
    }
    return false;
}

void CToviView::OnUpdateCommand(CCmdUI& ui) {
    for (const auto& [commandId, rule] : kRules)
        if (commandId == ui.m_nID) (this->*rule)(ui);
}

}  // namespace tovi
