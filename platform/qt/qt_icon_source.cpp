#include "qt_icon_source.h"

#include <fcntl.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStyle>

#include "platform/cp932.h"
#include "platform/fd_io.h"

namespace tovi::platform {

IconHandle QtIconSource::Extract(const std::string& cp932Path) {
    // The image is read from a regular file opened without blocking, so an icon path naming a
    // FIFO or a device never holds the window; bytes that are not CP932 name no file.
    auto path = Cp932ToUtf8(cp932Path);
    UniqueFd fd = path ? OpenRegular(*path, O_RDONLY, Links::Follow) : UniqueFd();
    QFile file;
    if (!fd.IsOpen() || !file.open(fd.Get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return nullptr;
    fd.Release();
    // The file's suffix hints at the format, as reading by file name does.
    QImageReader reader(&file, QFileInfo(QString::fromUtf8(*path)).suffix().toLatin1());
    if (!reader.canRead()) return nullptr;
    QImage image = reader.read();
    if (image.isNull()) return nullptr;
    return std::make_shared<QtIcon>(QIcon(QPixmap::fromImage(image)));
}

IconHandle QtIconSource::StockApplication() {
    if (!stock_) {
        QIcon icon = QIcon::fromTheme(QStringLiteral("application-x-executable"));
        if (icon.isNull()) icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
        stock_ = std::make_shared<QtIcon>(icon);
    }
    return stock_;
}

QIcon ToQIcon(const IconHandle& handle) {
    if (auto* qt = dynamic_cast<const QtIcon*>(handle.get())) return qt->icon;
    return QIcon();
}

}  // namespace tovi::platform
