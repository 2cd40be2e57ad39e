/*
 * Maps an id to a constant text in two steps: the unbroken run of control ids is answered by
 * index, and the few scattered ids by a linear search. The texts are literals, so callers may keep
 * the pointers and must not free them.
 */
#include "string_table.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "control_ids.h"

namespace tovi::res {
namespace {
struct Entry {
    int id;
    const char* text;
};

constexpr Entry kFixed[] = {
    {IDR_MAINFRAME, "Tovi\n\nTovi\n\n\nTovi.Document\nTovi Document"},
    {IDS_APP_TITLE, "Tovi"},
};

// Ids 129 .. 168 in order.
constexpr std::array<const char*, 40> kControlNames = {
    "IDC_BUTTON00",  "IDC_BUTTON01",   "IDC_BUTTON02",  "IDC_BUTTON03",   "IDC_BUTTON04",
    "IDC_BUTTON05",  "IDC_BUTTON06",   "IDC_BUTTON07",  "IDC_BUTTON08",   "IDC_BUTTON09",
    "IDC_BUTTON10",  "IDC_BUTTON11",   "IDC_BUTTON12",  "IDC_BUTTON13",   "IDC_BUTTON14",
    "IDC_EDIT00",    "IDC_EDIT01",     "IDC_EDIT02",    "IDC_EDIT03",     "IDC_EDIT04",
    "IDC_EDIT05",    "IDC_EDIT06",     "IDC_EDIT07",    "IDC_EDIT08",     "IDC_EDIT09",
    "IDC_EDIT10",    "IDC_EDIT11",     "IDC_EDIT12",    "IDC_EDIT13",     "IDC_EDIT14",
    "IDC_TAB00",     "IDC_STATIC_00",  "IDC_STATIC_01", "IDC_STATIC_02",  "IDC_STATIC_03",
    "IDC_EDIT_THIS", "IDC_EDIT_TOTAL", "IDC_EDIT_AVR",  "IDC_EDIT_COUNT", "IDC_HIST_LIST",
};
}  // namespace

const char* LoadString(int id) {
    // Id 144 gives index 15, "IDC_EDIT00"; 168 gives 39, the last. 128 and 169 fall outside and go
    // to the search, where only 128 is found.
    if (id >= IDC_BUTTON00 && id < IDC_BUTTON00 + static_cast<int>(kControlNames.size()))
        return kControlNames[static_cast<std::size_t>(id - IDC_BUTTON00)];
    auto it = std::find_if(std::begin(kFixed), std::end(kFixed),
                           [id](const Entry& e) { return e.id == id; });
    return it == std::end(kFixed) ? nullptr : it->text;
}

}  // namespace tovi::res
