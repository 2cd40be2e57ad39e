#pragma once
// What a menu item's update pass may change before its popup opens.

namespace tovi {

struct CCmdUI {
    int m_nID = 0;
    bool m_bEnabled = true;
    void Enable(bool enabled) { m_bEnabled = enabled; }
};

}  // namespace tovi
