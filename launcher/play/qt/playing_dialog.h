#pragma once
// "プレイ続行中": shown while a game is played in manual mode, and in Auto mode once the program
// started has ended while the rest of the play goes on. Only its button ends the play: Escape
// and closing the window are ignored, so a play is never left half-finished.

#include "one_button_dialog.h"

namespace tovi {

class PlayingDialog final : public OneButtonDialog {
public:
    explicit PlayingDialog(QWidget* parent = nullptr, Appearing appearing = Appearing::InFront);
    void reject() override {}
};

}  // namespace tovi
