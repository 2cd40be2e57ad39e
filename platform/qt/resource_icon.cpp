#include "resource_icon.h"

#include <QDirIterator>
#include <QImageReader>

namespace tovi::platform {

QIcon IconFromResources(const QString& folder) {
    QIcon icon;
    QDirIterator pictures(folder, QDir::Files);
    while (pictures.hasNext()) {
        // Every picture is a PNG of the build's making: read as one, Qt neither probes its
        // content against each image plugin nor reads it twice to learn its format.
        QImageReader reader(pictures.next(), "png");
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    return icon;
}

}  // namespace tovi::platform
