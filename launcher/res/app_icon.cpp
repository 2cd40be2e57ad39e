#include "app_icon.h"

namespace tovi::res {
namespace {
// 32 x 32, XPM: a blue tile with a white T and a play mark.
const char* const kIcon[] = {
    "32 32 6 1",
    "  c None",
    "# c #1B3F7A",
    "b c #3C78D8",
    "B c #2F64BD",
    "w c #FFFFFF",
    "o c #FF9A1F",
    "     ######################     ",
    "  ###bbbbbbbbbbbbbbbbbbbbbb###  ",
    " #bbbbbbbbbbbbbbbbbbbbbbbbbbbb# ",
    " #bbbbbbbbbbbbbbbbbbbbbbbbbbbb# ",
    " #bbbbbbbbbbbbbbbbbbbbbbbbbbbb# ",
    "#bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb#",
    "#bbbbbwwwwwwwwwwwwwwwwwwwwbbbbb#",
    "#bbbbbwwwwwwwwwwwwwwwwwwwwbbbbb#",
    "#bbbbbwwwwwwwwwwwwwwwwwwwwbbbbb#",
    "#bbbbbwwwwwwwwwwwwwwwwwwwwbbbbb#",
    "#bbbbbwwwwwwwwwwwwwwwwwwwwbbbbb#",
    "#bbbbbbbbbbbbwwwwwwbbbbbbbbbbbb#",
    "#bbbbbbbbbbbbwwwwwwbbbbbbbbbbbb#",
    "#bbbbbbbbbbbbwwwwwwbbbbbbbbbbbb#",
    "#bbbbbbbbbbbbwwwwwwbbbbbbbbbbbb#",
    "#bbbbbbbbbbbbwwwwwwbbbbbbbbbbbb#",
    "#BBBBBBBBBBBBwwwwwwBBBBBBBBBBBB#",
    "#BBBBBBBBBBBBwwwwwwBBoBBBBBBBBB#",
    "#BBBBBBBBBBBBwwwwwwBBooBBBBBBBB#",
    "#BBBBBBBBBBBBwwwwwwBBoooBBBBBBB#",
    "#BBBBBBBBBBBBwwwwwwBBooooBBBBBB#",
    "#BBBBBBBBBBBBwwwwwwBBoooooBBBBB#",
    "#BBBBBBBBBBBBwwwwwwBBoooooooBBB#",
    "#BBBBBBBBBBBBwwwwwwBBoooooBBBBB#",
    "#BBBBBBBBBBBBwwwwwwBBooooBBBBBB#",
    "#BBBBBBBBBBBBwwwwwwBBoooBBBBBBB#",
    "#BBBBBBBBBBBBwwwwwwBBooBBBBBBBB#",
    " #BBBBBBBBBBBBBBBBBBBoBBBBBBBB# ",
    " #BBBBBBBBBBBBBBBBBBBBBBBBBBBB# ",
    " #BBBBBBBBBBBBBBBBBBBBBBBBBBBB# ",
    "  ###BBBBBBBBBBBBBBBBBBBBBB###  ",
    "     ######################     ",
};
}  // namespace

const char* const* AppIconXpm() { return kIcon; }

}  // namespace tovi::res
