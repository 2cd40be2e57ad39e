#include "history_list.h"

#include <QHeaderView>

#include "history_delegate.h"
#include "history_model.h"

namespace tovi {

HistoryList::HistoryList(QWidget* form, const QPoint& at)
    : QTreeView(form), model_(new HistoryModel(this)) {
    setObjectName(QStringLiteral("historyList"));
    setModel(model_);
    setItemDelegate(new HistoryDelegate(this));
    setGeometry(at.x(), at.y(), kWidth, kHeight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);

    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    for (int i = 0; i < model_->columnCount(); ++i)
        setColumnWidth(i, HistoryColumns()[static_cast<std::size_t>(i)].width);
}

void HistoryList::SetPlays(PlayTable::View plays) { model_->SetPlays(plays); }

}  // namespace tovi
