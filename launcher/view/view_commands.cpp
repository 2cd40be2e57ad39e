// The commands the view handles, by command id.

#include <array>
#include <utility>

#include "launcher/res/command_ids.h"
#include "tovi_view.h"

namespace tovi {
namespace {
using Handler = void (CToviView::*)();

// The slot, group and option commands join this table as they are built.
const std::array<std::pair<int, Handler>, 1> kCommands = {{
    {res::ID_GAME_PLAY, &CToviView::OnPlay},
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

void CToviView::OnUpdateCommand(CCmdUI&) {}

// Starting a game comes with the play logic; the second click already arrives here.
void CToviView::OnPlay() {}

}  // namespace tovi
