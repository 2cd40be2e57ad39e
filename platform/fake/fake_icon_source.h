#pragma once
// Icons as labelled handles: a path ending in ".ico" or ".png" yields an icon, anything else none.

#include <string>
#include <vector>

#include "platform/icon_source.h"

namespace tovi::platform {

class FakeIcon final : public IconImage {
public:
    explicit FakeIcon(std::string p) : path(std::move(p)) {}
    std::string path;
};

class FakeIconSource final : public IconSource {
public:
    IconHandle Extract(const std::string& cp932Path) override;
    IconHandle StockApplication() override { return stock; }

    IconHandle stock = std::make_shared<FakeIcon>("<stock>");
    std::vector<std::string> extracted;  // every path asked for, in order
};

}  // namespace tovi::platform
