#pragma once
// A launcher window on a catalogue fixture: the document and the window as the application makes
// them; games are played only when the test gives play services. Its widgets and actions are
// found by their object names, as a user finds them by what they show.

#include <gtest/gtest.h>

#include <QPalette>
#include <QStringList>
#include <memory>
#include <vector>

#include "launcher/catalogue/document.h"
#include "launcher/view/figure_texts.h"
#include "launcher/view/launcher_form.h"
#include "launcher/view/launcher_window.h"
#include "launcher/view/title_field.h"
#include "tests/support/catalogue_writer.h"

class QAction;
class QMenu;
class QTabBar;

namespace tovi {
class GameButton;
class GroupTab;
class HistoryList;
class StatField;
class StatLabel;
}  // namespace tovi

namespace tovi::test {

// A dark desktop theme, as dark themes of Fusion and of the desktops give it.
QPalette DarkDesktopPalette();

class ViewHarness : public ::testing::Test {
protected:
    // Writes the catalogue, then builds and shows the window.
    void Open(const std::vector<FixtureGame>& games = {},
              const std::vector<std::string>& names = {});
    // The window on the catalogue already in the folder, not yet shown.
    void Build();
    void Click(int slot);
    void ClickTab(int group);
    // The four figures, in order: this play, total, average, count.
    QStringList Statistics() const;
    // The history list, one "number|start|time" text a row.
    QStringList Rows() const;
    int CheckedButton() const;  // -1 for none
    // The tip the widget shows when pointed at, at a point of its own (UTF-8); empty for none.
    static std::string TipAt(QWidget* widget, const QPoint& at);
    TitleField::Style StyleOf(int slot) const;
    int SelectedFields() const;  // title fields not in the normal style

    GameButton* Button(int k) const;
    TitleField* Title(int k) const;
    GroupTab* Tabs() const;
    QTabBar* TabBar() const;
    StatLabel* Caption(Figure figure) const;
    StatField* FigureField(Figure figure) const;
    HistoryList* History() const;
    // An action by its object name ("play", "newGroup", ...).
    QAction* Action(const char* name) const;
    // The menu bar's menu of that title ("ゲーム(&G)").
    QMenu* BarMenu(const char* title) const;
    // Every time the play command was asked for, from a menu or by a second click.
    int PlaysAsked() const { return playsAsked_; }
    GameSlot& Slot(int g, int s) { return doc->Catalogue().Slot(g, s); }

    TempFolder folder;
    TestEnv env;
    PlayServices* playServices = nullptr;      // set before Open to play games for real
    DialogServices* dialogServices = nullptr;  // set before Open for the dialog commands
    std::unique_ptr<Document> doc;
    std::unique_ptr<LauncherWindow> window;
    LauncherForm* form = nullptr;

private:
    int playsAsked_ = 0;
};

}  // namespace tovi::test
