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

#include "cmd_ui.h"
#include "launcher/catalogue/tovi_doc.h"
#include "view_frame.h"

namespace tovi {

class CGameButton;
class CTitleField;
class CGroupTab;
class CStatLabel;
class CStatField;
class CHistoryList;
class GamePlay;
struct PlayServices;

class CToviView : public QWidget {
public:
    // The form's controls end at (706, 330): the client area is never smaller.
    static constexpr QSize kMinClient{706, 330};

    // Without play services the view shows the catalogue but starts no game.
    explicit CToviView(CToviDoc& doc, PlayServices* play = nullptr);
    ~CToviView() override;

    virtual void OnInitialUpdate();
    int CreateControls();
    void ApplyFonts();
    // The form template's size in pixels of its font, never below kMinClient.
    QSize FormSize() const;
    // Fits the frame so the view shows the form: exactly, or only ever smaller.
    void ResizeParentToFit(bool shrinkOnly);

    int SelectSlot(int index);
    void ShowSlotTitle();
    void ShowSlotIcon();
    void ShowGroupTitles();
    void ShowGroupIcons();
    void ShowStatistics();
    void ShowHistory();
    void OnClickGroupTab();
    // A game button became checked (by a click or the keyboard).
    void OnButtonChecked(int index);

    // Commands by id; false for one the view does not handle.
    bool OnCommand(int id);
    // The update pass of a menu item, before its popup of the menu bar opens.
    virtual void OnUpdateCommand(CCmdUI& ui);

    // The slot commands, on the current slot (view_play.cpp, view_slot_commands.cpp).
    virtual void OnPlay();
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

    // The update rules (view_menu_rules.cpp).
    void OnUpdateSlotCommand(CCmdUI& ui);
    void OnUpdateCut(CCmdUI& ui);
    void OnUpdatePaste(CCmdUI& ui);
    void OnUpdateAppExit(CCmdUI& ui);
    void OnUpdateGroupCommand(CCmdUI& ui);

    // From a successful start of a game until its play is recorded, in either mode: nothing
    // may then change, move or play a slot, switch groups or end the launcher.
    bool PlayInProgress() const;
    // An Auto-mode play waits for its game: the window stays live and m_isPlaying stays 0.
    bool InAutoWait() const { return PlayInProgress() && !m_isPlaying; }
    // Whether the launcher may end now; while a game is played, says why not and refuses.
    bool QueryClose();

    CToviDoc* m_pDoc;
    CViewFrame* m_pFrame = nullptr;  // null for a view shown on its own
    std::array<CGameButton*, kSlotsPerGroup> m_gameButtons{};
    std::array<CTitleField*, kSlotsPerGroup> m_titleFields{};
    CGroupTab* m_groupTab = nullptr;
    CStatLabel* m_labelThis = nullptr;
    CStatLabel* m_labelTotal = nullptr;
    CStatLabel* m_labelAvr = nullptr;
    CStatLabel* m_labelCount = nullptr;
    CStatField* m_editThis = nullptr;
    CStatField* m_editTotal = nullptr;
    CStatField* m_editAvr = nullptr;
    CStatField* m_editCount = nullptr;
    CHistoryList* m_histList = nullptr;
    QColor m_editBrush;
    QColor m_staticBrush;
    QFont m_labelFont;
    QFont m_listFont;
    int m_isPlaying = 0;               // 1 while a manual-mode play waits for the user
    std::unique_ptr<GamePlay> m_play;  // null: no game can be started

protected:
    enum class CtlColor { Edit, Static };
    void paintEvent(QPaintEvent* event) override;
    bool OnEraseBkgnd(QPainter& painter, const QRect& clip);
    void OnCtlColor(QWidget* control, CtlColor kind);

private:
    void RefreshSlot();
    bool PlayAuto(GameSlot& slot);
    bool PlayManual(GameSlot& slot);
    void CreateSlotControls();
    int CreateGroupTab();
    void CreateStatistics();
    bool m_bRefusingClose = false;  // the refusal is on screen
};

}  // namespace tovi
