#include "view_harness.h"

#include <QTabBar>
#include <QTest>

#include "launcher/view/game_button.h"
#include "launcher/view/group_tab.h"
#include "launcher/view/history_list.h"
#include "launcher/view/stat_field.h"

namespace tovi::test {

void ViewHarness::Open(const std::vector<FixtureGame>& games,
                       const std::vector<std::string>& names) {
    WriteCatalogue(folder, games, names);
    doc = std::make_unique<ToviDoc>(env.services, folder.Executable());
    frame = std::make_unique<MainFrame>();
    view = new CountingView(*doc, playServices, dialogServices);
    frame->SetView(view);
    view->OnInitialUpdate();
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
}

void ViewHarness::Click(int slot) {
    QWidget* button = view->GameButtonAt(slot);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void ViewHarness::ClickTab(int group) {
    QTabBar* bar = view->Tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(group).center());
}

QStringList ViewHarness::Statistics() const {
    QStringList texts;
    for (Statistic s :
         {Statistic::ThisPlay, Statistic::Total, Statistic::Average, Statistic::Count})
        texts << view->Field(s)->text();
    return texts;
}

QStringList ViewHarness::Rows() const {
    QStringList rows;
    const QAbstractItemModel* model = view->History()->model();
    for (int i = 0; i < model->rowCount(); ++i) {
        auto text = [&](int column) { return model->index(i, column).data().toString(); };
        rows << text(0) + "|" + text(1) + "|" + text(2);
    }
    return rows;
}

int ViewHarness::CheckedButton() const {
    for (int k = 0; k < kSlotsPerGroup; ++k)
        if (view->GameButtonAt(k)->isChecked()) return k;
    return -1;
}

TitleField::Style ViewHarness::StyleOf(int slot) const {
    return view->TitleFieldAt(slot)->CurrentStyle();
}

int ViewHarness::SelectedFields() const {
    int n = 0;
    for (int k = 0; k < kSlotsPerGroup; ++k)
        n += view->TitleFieldAt(k)->CurrentStyle() != TitleField::Style::Normal;
    return n;
}

}  // namespace tovi::test
