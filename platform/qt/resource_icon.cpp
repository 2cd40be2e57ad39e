#include "resource_icon.h"

#include <QDirIterator>

namespace tovi::platform {

QIcon IconFromResources(const QString& folder) {
    QIcon icon;
    QDirIterator pictures(folder, QDir::Files);
    while (pictures.hasNext()) icon.addFile(pictures.next());
    return icon;
}

}  // namespace tovi::platform
