#pragma once
// Between a file dialog and its file system model: while it is on, only folders (to navigate)
// and regular files with an execute bit are shown.

#include <QSortFilterProxyModel>

namespace tovi::platform {

class ExecutableFilesFilter final : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void SetOn(bool on);

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

private:
    bool on_ = false;
};

}  // namespace tovi::platform
