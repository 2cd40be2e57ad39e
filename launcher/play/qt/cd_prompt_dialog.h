#pragma once
// "CＤセット／取り出し": the prompt to put a game's disc in or take it out. The same dialog
// serves both; closing it with its close box (or Escape) counts as not OK.

#include <memory>

#include "launcher/play/cd_prompt.h"
#include "one_button_dialog.h"

namespace tovi {

class CdPromptDialog final : public OneButtonDialog, public CdPrompt {
public:
    explicit CdPromptDialog(QWidget* parent = nullptr);
    bool Confirm() override { return exec() == QDialog::Accepted; }
};

// The same prompt, made the first time a game needs its disc: most runs never show it, and a
// dialog built at start-up would only delay the window.
class CdPromptOnDemand final : public CdPrompt {
public:
    bool Confirm() override;

private:
    std::unique_ptr<CdPromptDialog> dialog_;
};

}  // namespace tovi
