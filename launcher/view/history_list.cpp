#include "history_list.h"

#include <QHeaderView>

#include "history_delegate.h"
#include "history_model.h"

namespace tovi {

HistoryList::HistoryList(QWidget* form, const QPoint& at)
    : QTreeView(form), model_(new HistoryModel(this)), delegate_(new HistoryDelegate(this)) {
    setObjectName(QStringLiteral("historyList"));
    setModel(model_);
    setItemDelegate(delegate_);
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

void HistoryList::PrepareGlyphs() {
    // The rows' font, as the view hands it to the delegate.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    delegate_->Prepare(option.font);
}

}  // namespace tovi
