#pragma once
// The launcher's form: the group tabs with the 15 slot buttons and title fields of the current
// group on their face, and below them the statistics and the history of the current slot.
// The view keeps no catalogue data: it shows the document's current group and slot, and the
// commands that change the catalogue call its refresh operations afterwards.

#include <QColor>
#include <QFont>
#include <QWidget>
#include <array>
#include <memory>

#include "command_state.h"
#include "dialog_services.h"
#include "launcher/catalogue/tovi_doc.h"
#include "view_frame.h"

namespace tovi {

class GameButton;
class TitleField;
class GroupTab;
class StatLabel;
class StatField;
class HistoryList;
class GamePlay;
struct PlayServices;

// The four statistics below the tab, top to bottom.
enum class Statistic { ThisPlay, Total, Average, Count };
inline constexpr int kStatisticCount = 4;

class ToviView : public QWidget {
public:
    // The form's controls end at (706, 330): the client area is never smaller.
    static constexpr QSize kMinClient{706, 330};

    // Without play services the view shows the catalogue but starts no game, registers none (a
    // program is checked the way a play starts it) and installs nothing; without dialog services
    // its registration, group, install and help commands do nothing.
    explicit ToviView(ToviDoc& doc, PlayServices* play = nullptr,
                      DialogServices* dialogs = nullptr);
    ~ToviView() override;

    virtual void OnInitialUpdate();
    // The form template's size in pixels of its font, never below kMinClient.
    QSize FormSize() const;
    // Fits the frame so the view shows the form: exactly, or only ever smaller.
    void ResizeParentToFit(bool shrinkOnly);

    ToviDoc& Document() const { return *doc_; }
    ViewFrame* Frame() const { return frame_; }  // null for a view shown on its own
    GameButton* GameButtonAt(int k) const { return gameButtons_[Index(k)]; }
    TitleField* TitleFieldAt(int k) const { return titleFields_[Index(k)]; }
    GroupTab* Tabs() const { return groupTab_; }
    StatLabel* Label(Statistic s) const { return labels_[static_cast<std::size_t>(s)]; }
    StatField* Field(Statistic s) const { return fields_[static_cast<std::size_t>(s)]; }
    HistoryList* History() const { return histList_; }

    int SelectSlot(int index);
    void ShowSlotTitle(int k);
    void ShowSlotIcon(int k);
    void ShowGroupTitles();
    void ShowGroupIcons();
    // The current slot's statistics and its history list, refreshed together.
    void ShowSlotPlays();
    void OnClickGroupTab();
    // A left press on game button k whose check state is `checked`: true when the press goes
    // on to the button (it selects the slot), false when it was taken here (a play, or refused).
    bool OnGameButtonPressed(int k, bool checked);
    // A game button became checked (by a click or the keyboard).
    void OnButtonChecked(int k);
    // Whether any game button has been clicked in this run: until then the statistics stay
    // blank and the slot commands unavailable.
    bool SlotChosen() const { return slotChosen_; }

    // Commands by id; false for one the view does not handle.
    bool OnCommand(int id);
    // The update pass of a menu item, before its popup of the menu bar opens.
    virtual void OnUpdateCommand(CommandState& item);

    // The slot commands, on the current slot (view_play.cpp, view_slot_commands.cpp).
    virtual void OnPlay();
    // Once the window shows: a play the last run left in progress is recorded, told, or, when
    // its game still runs, taken up with its group and slot shown as in a play started here.
    void TakeUpLastPlay();
    void OnRegister();
    void OnInitialise();
    void OnDelete();
    void OnCut();
    void OnPaste();
    // The group commands and the tabs' context menu (view_group_menu.cpp).
    void OnNewGroup();
    void OnRenameGroup();
    void OnLoadGroup();
    void OnRClickGroupTab();
    // Installing a game from its disc, and the help text (view_install.cpp).
    void OnInstallSupport();
    void OnShowHelp();

    // The update rules (view_menu_rules.cpp).
    void OnUpdateSlotCommand(CommandState& item);
    void OnUpdateCut(CommandState& item);
    void OnUpdatePaste(CommandState& item);
    void OnUpdateAppExit(CommandState& item);
    void OnUpdateGroupCommand(CommandState& item);

    // A manual-mode play waits for the user to end it.
    bool IsPlaying() const { return playing_; }
    // From a successful start of a game until its play is recorded, in either mode: nothing
    // may then change, move or play a slot, switch groups or end the launcher.
    bool PlayInProgress() const;
    // An Auto-mode play waits for its game: the window stays live and IsPlaying() is false.
    bool InAutoWait() const { return PlayInProgress() && !playing_; }
    // Whether the launcher may end now; while a game is played, says why not and refuses.
    bool QueryClose();

protected:
    enum class CtlColor { Edit, Static };
    void paintEvent(QPaintEvent* event) override;
    bool OnEraseBkgnd(QPainter& painter, const QRect& clip);
    void OnCtlColor(QWidget* control, CtlColor kind);
    // Whether a game can be started at all (play services were given).
    bool CanPlay() const { return play_ != nullptr; }

private:
    static std::size_t Index(int k) {
        return static_cast<std::size_t>(k >= 0 && k < kSlotsPerGroup ? k : 0);
    }
    bool CreateControls();
    void CreateSlotControls();
    bool CreateGroupTab();
    void CreateStatistics();
    void ApplyFonts();
    void ShowStatistics();
    void ShowHistory();
    void RefreshSlot();
    void WaitForTheGame();
    void LetTheUserEndThePlay();
    void FitAfterPlay();

    ToviDoc* doc_;
    ViewFrame* frame_ = nullptr;
    std::array<GameButton*, kSlotsPerGroup> gameButtons_{};
    std::array<TitleField*, kSlotsPerGroup> titleFields_{};
    GroupTab* groupTab_ = nullptr;
    std::array<StatLabel*, kStatisticCount> labels_{};
    std::array<StatField*, kStatisticCount> fields_{};
    HistoryList* histList_ = nullptr;
    QColor editBrush_;
    QColor staticBrush_;
    QFont labelFont_;
    QFont listFont_;
    bool playing_ = false;            // a manual-mode play waits for the user
    bool slotChosen_ = false;         // a game button has been clicked in this run
    bool refusingClose_ = false;      // the refusal is on screen
    bool lastPlayLookedFor_ = false;  // the journal of the last run has been looked at
    PlayServices* playServices_;      // null: no game can be started, nothing installed
    std::unique_ptr<GamePlay> play_;  // null: no game can be started
    DialogServices* dialogs_;         // null: no dialog command acts
};

}  // namespace tovi
