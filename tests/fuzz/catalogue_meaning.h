#pragma once
// What a group of the catalogue means to the user, as one text: its name and, for each slot,
// whether a game is registered and with which title, program, icon, drive and mode (Auto or
// not). A save and a reload must keep it.

#include <string>

#include "launcher/catalogue/tovi_doc.h"

namespace tovi::fuzz {

std::string GroupMeaning(const ToviDoc& doc, int g);
std::string CatalogueMeaning(const ToviDoc& doc);

}  // namespace tovi::fuzz
