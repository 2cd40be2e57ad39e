#pragma once
// What Qt's icon reader makes of .ico bytes: each image's size and the colour of its middle.

#include <QRgb>
#include <QSize>
#include <string>
#include <vector>

namespace tovi::test {

struct DecodedImage {
    QSize size;
    QRgb middle = 0;
    bool operator==(const DecodedImage&) const = default;
};

// Empty when Qt cannot read the bytes as an icon.
std::vector<DecodedImage> DecodeIcon(const std::string& ico);

}  // namespace tovi::test
