/*
 * Filters the rows of a QFileSystemModel by file type and permission, and judges them again when
 * the switch changes.
 */
#include "executable_files_filter.h"

#include <QFileInfo>
#include <QFileSystemModel>

namespace tovi::platform {

void ExecutableFilesFilter::SetOn(bool on) {
    if (on == on_) return;
    on_ = on;
    invalidateFilter();
}

bool ExecutableFilesFilter::filterAcceptsRow(int row, const QModelIndex& parent) const {
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    // While off, or over another kind of model, nothing is hidden.
    if (!on_ || !files) return true;
    QModelIndex index = files->index(row, 0, parent);
    if (files->isDir(index)) return true;
    // QFileInfo follows symbolic links, so a link is judged by its target.
    QFileInfo info(files->filePath(index));
    return info.isFile() && info.isExecutable();
}

}  // namespace tovi::platform
