/*
 * Decodes every image of an icon held in memory, or none: bytes without images and a single image
 * that fails both give an empty list.
 */
#include "icon_decode.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace tovi::test {

std::vector<DecodedImage> DecodeIcon(const std::string& ico) {
    QByteArray bytes(ico.data(), static_cast<qsizetype>(ico.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    std::vector<DecodedImage> out;
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i)) return {};
        QImage image = reader.read();
        if (image.isNull()) return {};
        // The middle pixel stands for the whole image when it has one colour.
        out.push_back({image.size(), image.pixel(image.width() / 2, image.height() / 2)});
    }
    return out;
}

}  // namespace tovi::test
