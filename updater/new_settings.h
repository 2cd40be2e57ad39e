#pragma once
// The launcher's current layout as the updater writes it: 8 groups of 166 lines, CR LF line
// ends, every game in mode 0.

#include <string>

#include "catalogue.h"

namespace tovi::updater {

std::string FormatNewSettings(const Catalogue& catalogue);

}  // namespace tovi::updater
