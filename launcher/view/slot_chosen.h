#pragma once

namespace tovi {

// 1 once any game button has been clicked, for the rest of the run. Until then the statistics
// and history stay blank and the slot commands stay disabled.
extern int g_slotChosen;

}  // namespace tovi
