#include "history_list.h"

#include <QHeaderView>
#include <array>

#include "control_id.h"
#include "form_colours.h"

namespace tovi {
namespace {
struct Column {
    const char* heading;
    int width;
    Qt::Alignment alignment;
};

// The first column is drawn left-aligned whatever it asks for, as report lists do.
const std::array<Column, 3> kColumns = {{
    {"プレイ回数", 80, Qt::AlignLeft | Qt::AlignVCenter},
    {"開　始　日　時", 155, Qt::AlignCenter},
    {"プ レ イ 時 間", 105, Qt::AlignCenter},
}};
}  // namespace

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

    setColumnCount(static_cast<int>(kColumns.size()));
    QStringList headings;
    for (const Column& c : kColumns) headings << QString::fromUtf8(c.heading);
    setHeaderLabels(headings);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    for (int i = 0; i < columnCount(); ++i) {
        setColumnWidth(i, kColumns[static_cast<std::size_t>(i)].width);
        headerItem()->setTextAlignment(i, kColumns[static_cast<std::size_t>(i)].alignment);
    }
    show();
    return true;
}

void HistoryList::SetRows(const QList<QStringList>& rows) {
    clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const QStringList& texts : rows) {
        auto* item = new QTreeWidgetItem(texts);
        for (int i = 0; i < columnCount(); ++i)
            item->setTextAlignment(i, kColumns[static_cast<std::size_t>(i)].alignment);
        items << item;
    }
    addTopLevelItems(items);
}

}  // namespace tovi
