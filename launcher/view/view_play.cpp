// Playing the current slot's game, and keeping the launcher from ending under a play.

#include "launcher/play/game_play.h"
#include "launcher/play/qt/playing_dialog.h"
#include "platform/cp932.h"
#include "title_field.h"
#include "tovi_view.h"

namespace tovi {
namespace {
constexpr const char* kStillPlaying =
    "ゲームがまだ実行中です．\nゲームを終了してから閉じてください．";
}

void CToviView::OnPlay() {
    // A second play, from a second click or a context menu during an Auto-mode wait, is refused.
    if (PlayInProgress()) return;
    m_pDoc->EnterProgramFolder();
    GameSlot& slot = m_pDoc->CurrentSlot();
    if (slot.m_szExePath.empty() || !m_play) return;
    if (!(slot.m_nMode ? PlayAuto(slot) : PlayManual(slot))) return;
    // Fitted exactly, then only ever smaller, then exactly again; never below the controls.
    ResizeParentToFit(false);
    ResizeParentToFit(true);
    ResizeParentToFit(false);
}

bool CToviView::PlayAuto(GameSlot& slot) {
    if (!m_play->StartPlay(slot)) return false;
    // The window stays live meanwhile; the commands hold back until the play is recorded.
    m_play->WaitForGame();
    m_play->FinishPlay();
    ShowStatistics();
    ShowHistory();
    return true;
}

bool CToviView::PlayManual(GameSlot& slot) {
    if (!m_play->StartPlay(slot)) return false;
    int k = m_pDoc->m_nCurSlot;
    CTitleField* field =
        k >= 0 && k < kSlotsPerGroup ? m_titleFields[static_cast<std::size_t>(k)] : nullptr;
    if (field) field->SetPlayingStyle();
    m_isPlaying = 1;
    // No parent: the dialog holds the whole application until the user ends the play. Only its
    // button ends it, so however it closes the play is recorded and the launcher freed again.
    PlayingDialog dialog;
    dialog.exec();
    m_play->FinishPlay();
    m_isPlaying = 0;
    if (field) field->SetSelectedStyle();
    ShowStatistics();
    ShowHistory();
    return true;
}

bool CToviView::QueryClose() {
    if (!PlayInProgress()) return true;
    // One message at a time, however many close requests come while it is up.
    if (!m_bRefusingClose) {
        m_bRefusingClose = true;
        m_pDoc->Env().prompter.Show(platform::Cp932(kStillPlaying));
        m_bRefusingClose = false;
    }
    return false;
}

}  // namespace tovi
