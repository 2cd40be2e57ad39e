#pragma once
// Icons for the game buttons. The logic keeps them as opaque shared handles: a handle is never
// destroyed by a slot, only forgotten, and a copied slot shows the very same icon.

#include <memory>
#include <string>

namespace tovi::platform {

class IconImage {
public:
    virtual ~IconImage() = default;
};
using IconHandle = std::shared_ptr<const IconImage>;

class IconSource {
public:
    virtual ~IconSource() = default;
    // The first icon the file yields; null when it yields none. The path is CP932.
    virtual IconHandle Extract(const std::string& cp932Path) = 0;
    // The desktop's standard application icon.
    virtual IconHandle StockApplication() = 0;
};

}  // namespace tovi::platform
