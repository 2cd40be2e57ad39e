#pragma once
// The main menu as a table: popups in order, each with its items; the window builds the menu
// bar from it. Texts are UTF-8, with '&' before a mnemonic.

#include <span>

namespace tovi::res {

struct MenuItem {
    const char* text;  // nullptr: a separator
    int id;
};

struct MenuPopup {
    const char* text;
    std::span<const MenuItem> items;
};

std::span<const MenuPopup> MainMenu();

}  // namespace tovi::res
