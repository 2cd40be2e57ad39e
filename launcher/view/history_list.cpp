#include "history_list.h"

#include <QHeaderView>

#include "control_id.h"
#include "form_colours.h"
#include "history_delegate.h"
#include "history_model.h"

namespace tovi {

HistoryList::HistoryList() : model_(new HistoryModel(this)) {
    setModel(model_);
    setItemDelegate(new HistoryDelegate(this));
}

bool HistoryList::CreateAt(QWidget* parent, int x, int y, int id) {
    setParent(parent);
    setGeometry(x, y, kWidth, kHeight);
    SetControlId(this, id);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    QPalette p = palette();
    p.setColor(QPalette::Base, colours::kListBackground);
    p.setColor(QPalette::Text, colours::kControlText);
    setPalette(p);

    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    for (int i = 0; i < model_->columnCount(); ++i)
        setColumnWidth(i, HistoryColumns()[static_cast<std::size_t>(i)].width);
    show();
    return true;
}

void HistoryList::SetPlays(PlayTable::View plays) { model_->SetPlays(plays); }

}  // namespace tovi
