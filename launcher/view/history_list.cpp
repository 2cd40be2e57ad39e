#include "history_list.h"

#include <QHeaderView>
#include <QImage>
#include <QPainter>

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

void HistoryList::PrepareRows() {
    // The rows' font, as the view hands it to the delegate.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    if (!delegate_->Prepare(option.font)) return;
    // A row of one play, measured and painted off the screen as the first rows shown will be:
    // the first measure and paint of a font and a style cost more than all the rows after them.
    PlayTable one(1);
    one.Set(0, PlayRecord{});
    HistoryModel sample;
    sample.SetPlays(one.First(1));
    // At the screen's scale: the painter keeps glyph images apart by scale as well.
    QImage scratch(QSize(kWidth, kHeight) * devicePixelRatioF(),
                   QImage::Format_ARGB32_Premultiplied);
    scratch.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(&scratch);
    int x = 0;
    for (int column = 0; column < sample.columnCount(); ++column) {
        QModelIndex index = sample.index(0, column);
        QStyleOptionViewItem cell = option;
        cell.rect = QRect(QPoint(x, 0), delegate_->sizeHint(option, index));
        cell.rect.setWidth(columnWidth(column));
        delegate_->paint(&painter, cell, index);
        x += columnWidth(column);
    }
    delegate_->DrawEveryGlyph(painter, QPointF(0, 0));
}

}  // namespace tovi
