#pragma once
// Button icons on Qt: an image file Qt can read shows that image; other files show none here,
// which the slot turns into the standard application icon.

#include <QIcon>

#include "platform/core/icon_source.h"

namespace tovi::platform {

class QtIcon final : public IconImage {
public:
    explicit QtIcon(QIcon i) : icon(std::move(i)) {}
    QIcon icon;
};

class QtIconSource final : public IconSource {
public:
    IconHandle Extract(const std::string& cp932Path) override;
    IconHandle StockApplication() override;

private:
    IconHandle stock_;
};

// The QIcon behind a handle; a null QIcon for none.
QIcon ToQIcon(const IconHandle& handle);

}  // namespace tovi::platform
