#pragma once
// "プレイ続行中": shown while a game is played in manual mode. Only its button ends the play:
// Escape and closing the window are ignored, so a play is never left half-finished.

#include "one_button_dialog.h"

namespace tovi {

class PlayingDialog final : public OneButtonDialog {
public:
    explicit PlayingDialog(QWidget* parent = nullptr);
    void reject() override {}
};

}  // namespace tovi
