#include "qt_icon_source.h"

#include <QApplication>
#include <QImageReader>
#include <QStyle>

#include "qt_text.h"

namespace tovi::platform {

IconHandle QtIconSource::Extract(const std::string& cp932Path) {
    QImageReader reader(FromCp932(cp932Path));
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
