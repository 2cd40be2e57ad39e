#include "slot_chosen.h"

namespace tovi {

int g_slotChosen = 0;

}  // namespace tovi
