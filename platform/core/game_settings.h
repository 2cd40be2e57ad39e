#pragma once
// A game's own settings at the start of its program text: environment assignments in the
// shell's form, `NAME=value` words before the program, as in
//   WINEPREFIX=~/Games/prefix-star LC_ALL=ja_JP.UTF-8 C:\Games\star\star.exe -window
// NAME is a letter or '_' followed by letters, digits and '_'. A value is quoted as an argument
// of the command line is (`NAME="a b"`, or a quoted part of it: `NAME=a" "b`), and a `~` outside
// quotes at its start or after a ':', followed by '/', ':' or the value's end, stands for the
// launcher's home folder ($HOME). A word that is no such assignment begins the program: a text
// without any is the program text as it stands. The settings apply to that game's start alone.

#include <string>
#include <string_view>

#include "environment.h"

namespace tovi::platform {

struct GameSettings {
    // Names and values in the file system's form (converted from CP932), in order.
    EnvironmentSettings variables;
    std::size_t programAt = 0;  // where the program part begins in the text, in bytes (0: none)
    bool readable = true;       // false when a value is not CP932: the text names nothing
};

// `cp932Text`: the program text as stored; `launcher`: the launcher's environment, for $HOME.
GameSettings ReadGameSettings(std::string_view cp932Text, const Environment& launcher);

}  // namespace tovi::platform
