/*
 * Lays the disc prompt out from a fixed template; the on-demand form keeps its one dialog for
 * later prompts.
 */
#include "cd_prompt_dialog.h"

namespace tovi {
namespace {
const OneButtonTemplate kCdPrompt{"CＤセット／取り出し", {79, 31}, "OK", {19, 6, 40, 15}, true};
}

CdPromptDialog::CdPromptDialog(QWidget* parent) : OneButtonDialog(kCdPrompt, parent) {}

bool CdPromptOnDemand::Confirm() {
    if (!dialog_) dialog_ = std::make_unique<CdPromptDialog>();
    return dialog_->Confirm();
}

}  // namespace tovi
