#pragma once
// What a group of the catalogue means to the user, as one text: its name and, for each slot,
// whether a game is registered and with which title, program, icon, drive and mode (Auto or
// not). A save and a reload must keep it.

#include <string>

#include "launcher/catalogue/catalogue.h"

namespace tovi::fuzz {

std::string GroupMeaning(const Catalogue& catalogue, int g);
std::string CatalogueMeaning(const Catalogue& catalogue);

}  // namespace tovi::fuzz
