// The command rules as one table: for each state of the window, which actions are enabled, read
// from the real menu bar and from the context menus. A context menu shows each action's own rule,
// as the menu bar does.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <array>
#include <sstream>

#include "launcher/view/game_button.h"
#include "tests/support/window/command_harness.h"

namespace tovi::test {
namespace {

// Every action by its object name, and the short name a row reads it by, in menu order.
const std::array<std::pair<const char*, const char*>, 14> kActions = {{
    {"exit", "exit"},
    {"newGroup", "new"},
    {"renameGroup", "rename"},
    {"loadGroup", "load"},
    {"play", "play"},
    {"register", "register"},
    {"initialise", "init"},
    {"cut", "cut"},
    {"paste", "paste"},
    {"delete", "delete"},
    {"installSupport", "install"},
    {"playCharts", "charts"},
    {"about", "about"},
    {"help", "help"},
}};

enum class State { NothingChosen, EmptySlotChosen, GameChosen, AutoPlay, ManualPlay, GameCut };

struct RuleCase {
    const char* name;
    State state;
    const char* enabled;  // the short names of the enabled actions, in menu order
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

// What the menus show enabled, as a row of short names.
std::string Row(const std::vector<QMenu*>& menus) {
    std::string row;
    for (const auto& [object, name] : kActions)
        for (QMenu* menu : menus)
            for (QAction* item : menu->actions())
                if (item->objectName() == QLatin1String(object) && item->isEnabled())
                    row += (row.empty() ? "" : " ") + std::string(name);
    return row;
}

// The row kept to the actions a menu holds.
std::string Within(const std::string& row, const QMenu& menu) {
    std::string kept;
    std::istringstream names(row);
    for (std::string name; names >> name;)
        for (const auto& [object, shortName] : kActions)
            if (name == shortName)
                for (QAction* item : menu.actions())
                    if (item->objectName() == QLatin1String(object))
                        kept += (kept.empty() ? "" : " ") + name;
    return kept;
}

class CommandRules : public CommandHarness, public ::testing::WithParamInterface<RuleCase> {
protected:
    // The rules as the user meets them: each menu of the menu bar opened in turn, then the game
    // menu of a right click on the chosen game's button and the group menu of a right click on
    // the selected tab. A right click chooses what it lands on: before any game has been
    // chosen, the game menu shows the rules of slot 0 chosen by it, `context`.
    void ReadEverywhere(const std::string& expected, const std::string& context = {}) {
        std::vector<QMenu*> bar;
        for (QAction* menu : window->menuBar()->actions()) {
            menu->menu()->popup(window->mapToGlobal(QPoint(10, 10)));
            menu->menu()->hide();
            bar.push_back(menu->menu());
        }
        EXPECT_EQ(Row(bar), expected) << "the menu bar";
        auto* gameMenu = window->findChild<QMenu*>("gameMenu");
        auto* groupMenu = window->findChild<QMenu*>("groupMenu");
        std::string game, group;
        bool seen = false;
        const std::string& shown = context.empty() ? expected : context;
        WhenPopup([&](QMenu& m) { game = Row({&m}); }, seen);
        RightClick(Button(form->ChosenSlot()), QPoint(5, 5));
        EXPECT_TRUE(seen) << "no game menu";
        EXPECT_EQ(game, Within(shown, *gameMenu)) << "the game menu";
        WhenPopup([&](QMenu& m) { group = Row({&m}); }, seen);
        RightClick(TabBar(), TabBar()->tabRect(form->ChosenGroup()).center());
        EXPECT_TRUE(seen) << "no group menu";
        EXPECT_EQ(group, Within(shown, *groupMenu)) << "the group menu";
    }
};

TEST_P(CommandRules, EachActionIsEnabledByItsRuleInEveryMenu) {
    const RuleCase& c = GetParam();
    WriteGame("sleep 0.5");
    Open({{0, 0, "ゲームA", "", {60}}});
    Slot(0, 0).SetMode(c.state == State::ManualPlay ? PlayMode::Manual : PlayMode::Auto);
    switch (c.state) {
        case State::NothingChosen:
            ReadEverywhere(c.enabled, "new rename load play register init cut delete");
            break;
        case State::EmptySlotChosen:
            Click(5);
            ReadEverywhere(c.enabled);
            break;
        case State::GameChosen:
            Click(0);
            ReadEverywhere(c.enabled);
            break;
        case State::GameCut:
            Click(0);
            ASSERT_TRUE(Choose("cut"));
            ReadEverywhere(c.enabled);
            break;
        case State::AutoPlay:
        case State::ManualPlay: {
            Click(0);
            bool seen = false;
            During(
                [&] {
                    ASSERT_TRUE(window->PlayInProgress());
                    ReadEverywhere(c.enabled);
                    if (auto* dialog = QApplication::activeModalWidget())
                        dialog->findChild<QPushButton*>()->click();
                },
                seen);
            Click(0);
            EXPECT_TRUE(seen);
            break;
        }
    }
}

// Before a game is chosen the slot commands wait, cut and paste too; an empty slot and a
// registered one give the same row; a play holds back what would change the played slot or end
// the launcher, an Auto-mode play also the group commands, which a manual play's dialog holds
// back itself; with a game cut, paste takes cut's place.
INSTANTIATE_TEST_SUITE_P(
    States, CommandRules,
    ::testing::Values(
        RuleCase{"NothingChosen", State::NothingChosen, "exit new rename load install about help"},
        RuleCase{"EmptySlotChosen", State::EmptySlotChosen,
                 "exit new rename load play register init cut delete install about help"},
        RuleCase{"GameChosen", State::GameChosen,
                 "exit new rename load play register init cut delete install charts about help"},
        RuleCase{"AutoPlay", State::AutoPlay, "install charts about help"},
        RuleCase{"ManualPlay", State::ManualPlay, "new rename load install charts about help"},
        RuleCase{"GameCut", State::GameCut,
                 "exit new rename load play register init paste delete install about help"}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace tovi::test
