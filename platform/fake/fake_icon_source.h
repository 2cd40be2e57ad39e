#pragma once
// Icons as labelled handles: a path ending in ".ico" or ".png" yields an icon, anything else none.

#include <string>
#include <vector>

#include "platform/core/icon_source.h"

namespace tovi::platform {

class FakeIcon final : public IconImage {
public:
    explicit FakeIcon(std::string path) : path_(std::move(path)) {}
    // The path it was extracted from (CP932).
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

class FakeIconSource final : public IconSource {
public:
    IconHandle Extract(const std::string& cp932Path) override;
    IconHandle StockApplication() override { return stock_; }

    const IconHandle& Stock() const { return stock_; }
    // Every path asked for since the last take, in order.
    std::vector<std::string> TakeExtracted() {
        std::vector<std::string> taken;
        taken.swap(extracted_);
        return taken;
    }

private:
    IconHandle stock_ = std::make_shared<FakeIcon>("<stock>");
    std::vector<std::string> extracted_;
};

}  // namespace tovi::platform
