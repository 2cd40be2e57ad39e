/*
 * Lays out the window without a close box, in keeping with its ignored reject().
 */
#include "playing_dialog.h"

namespace tovi {
namespace {
const OneButtonTemplate kPlaying{
    "プレイ続行中", {131, 45}, "【 ゲ ー ム 終 了 】", {25, 15, 75, 15}, false};
}

PlayingDialog::PlayingDialog(QWidget* parent, Appearing appearing)
    : OneButtonDialog(kPlaying, parent, appearing) {}

}  // namespace tovi
