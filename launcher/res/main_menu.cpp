/*
 * Holds the main menu as constant tables: each popup views its own item array, and MainMenu()
 * hands out a view of the popups without copying. The arrays last for the whole run, so callers
 * may keep the spans.
 */
#include "main_menu.h"

#include "command_ids.h"

namespace tovi::res {
namespace {
// The null text alone marks a separator; 0 is none of the command ids.
constexpr MenuItem kSeparator{nullptr, 0};

constexpr MenuItem kFile[] = {{"Ｔｏｖｉの終了(&X)", ID_APP_EXIT}};
constexpr MenuItem kGroup[] = {
    {"新規グループ(&N)", ID_GROUP_NEW},
    {"グループ名変更(&R)", ID_GROUP_RENAME},
    {"グループ読み込み(&L)", ID_GROUP_LOAD},
};
constexpr MenuItem kGame[] = {
    {"プレイする(&P)", ID_GAME_PLAY}, kSeparator, {"登録する(&R)", ID_GAME_REGISTER},
    {"初期化する(&I)", ID_GAME_INIT}, kSeparator, {"切り取り(&C)", ID_GAME_CUT},
    {"貼り付け(&P)", ID_GAME_PASTE},  kSeparator, {"削除する(&D)", ID_GAME_DELETE},
};
constexpr MenuItem kOption[] = {{"インストール支援(&I)", ID_OPTION_INSTALL}};
constexpr MenuItem kHelp[] = {
    {"Tovi のﾊﾞｰｼﾞｮﾝ情報(&A)...", ID_APP_ABOUT},
    {"Tovi のﾍﾙﾌﾟ(&H)", ID_HELP},
};

// The order is fixed: the context menus take the group and game popups by position.
constexpr MenuPopup kMenu[] = {
    {"ファイル(&F)", kFile},    {"グループ(&G)", kGroup}, {"ゲーム(&G)", kGame},
    {"オプション(O)", kOption}, {"ヘルプ(&H)", kHelp},
};
}  // namespace

std::span<const MenuPopup> MainMenu() { return kMenu; }

}  // namespace tovi::res
