#pragma once
// The launcher's form: the group tabs with the 15 game buttons and title fields of the shown
// group on their face, and below them the figures and the history of the chosen game.
//
// The form holds the window's choice: the group shown and the slot chosen in it, which every
// command acts on. It keeps no catalogue data of its own: it shows what the catalogue holds, and
// the commands that change the catalogue ask it to show the change.

#include <QFont>
#include <QWidget>
#include <array>

#include "figure_texts.h"
#include "form_colours.h"
#include "launcher/catalogue/catalogue.h"

namespace tovi {

class FieldFrameStyle;
class GameButton;
class TitleField;
class GroupTab;
class StatLabel;
class StatField;
class HistoryList;

// What a control the play holds back says when pointed at (UTF-8).
inline constexpr const char* kHeldByPlayTip = "ゲームをプレイ中です．";

class LauncherForm : public QWidget {
    Q_OBJECT
public:
    // The form's controls end at (706, 330): the client area is never smaller.
    static constexpr QSize kMinClient{706, 330};

    // Shows group 0, no slot chosen yet.
    explicit LauncherForm(Catalogue& catalogue, QWidget* parent = nullptr);
    // The form template's size in pixels of its font, never below kMinClient.
    QSize FormSize() const;

    int ChosenGroup() const { return group_; }
    int ChosenSlot() const { return slot_; }
    GameSlot& ChosenGame() const { return catalogue_.Slot(group_, slot_); }
    // Whether a game has been chosen in this run: until then the figures stay blank and the slot
    // commands unavailable, though slot 0 is the one they would act on.
    bool SlotChosen() const { return slotChosen_; }

    // Shows group g: its tab, its titles and icons, and the figures of its game at the chosen
    // index.
    void ShowGroup(int g);
    // Chooses slot k of the shown group as a first click does, its button checked.
    void ChooseSlot(int k);
    // The chosen slot after a command changed it: its title, icon, figures and history.
    void ShowChosenSlot();
    // The chosen game's figures and history list.
    void ShowPlays();
    // Readies the history list to show plays at once; for a moment when nothing else waits.
    void PrepareHistory();
    // Reads the icons of the groups not read yet, draws them at the buttons' size and fits their
    // titles, one group a turn of the event loop while the window is idle, so a group's first
    // showing finds them ready.
    void PrepareGroups();
    // Group g's name on its tab, after it changed.
    void ShowGroupName(int g);
    // The chosen game's title in the colours of a play, or back in the chosen ones.
    void ShowPlaying(bool playing);
    // While a play holds the choice, no press on a button and no key or tab changes it; the
    // buttons and the tabs say so when pointed at.
    void HoldChoice(bool held);
    bool ChoiceHeld() const { return held_; }
    // The selected tab's top left corner in screen coordinates, where the group menu opens.
    QPoint GroupMenuPosition() const;

signals:
    // A second press on the chosen game's button.
    void playRequested();
    // A right click on game button k, at a point in screen coordinates.
    void gameMenuRequested(int k, const QPoint& at);
    // A right click on the tabs.
    void groupMenuRequested();
    // Another slot or group was chosen.
    void choiceChanged();
    // The Delete key, and F1, pressed on the form or on a control that leaves them to it.
    void deleteRequested();
    void helpRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The keys the menus' commands have on the form: no menu shows them as shortcuts, so the
    // menus read exactly as they always have.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateSlotControls();
    void CreateTabs();
    void CreateFigures();
    // The controls' colours for the form's palette, light or dark.
    void ApplyColours();
    // The one colour the tabs' pane shows beneath the title fields, or an invalid colour.
    QColor TitlesGround() const;
    void Select(int k);
    void ShowSlotTitle(int k);
    void ShowSlotIcon(int k);
    // A button was pressed to choose its game, or checked from the keyboard.
    void OnChoosing(int k);
    void OnTabChosen(int g);

    Catalogue& catalogue_;
    // The titles' and the figures' styles, or null for the application's (owned by the form).
    FieldFrameStyle* titleStyle_;
    FieldFrameStyle* figureStyle_;
    std::array<GameButton*, kSlotsPerGroup> buttons_{};
    std::array<TitleField*, kSlotsPerGroup> titles_{};
    GroupTab* tabs_ = nullptr;
    std::array<StatLabel*, kFigureCount> captions_{};
    std::array<StatField*, kFigureCount> figures_{};
    HistoryList* history_ = nullptr;
    FormColours colours_;
    int group_ = 0;
    int slot_ = 0;
    bool slotChosen_ = false;
    bool held_ = false;
};

}  // namespace tovi
