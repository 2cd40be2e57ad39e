/*
 * Makes the chart window at the first Open and passes later calls on to it, remembering until then
 * only whether a game is being played.
 */
#include "play_charts_on_demand.h"

namespace tovi {

PlayChartsOnDemand::PlayChartsOnDemand(const PlayedGames& games, platform::Services& env,
                                       platform::FileChooser& chooser, QWidget* parent)
    : games_(&games), env_(&env), chooser_(&chooser), parent_(parent) {}

// A window whose frame went first has gone with it; one without a frame goes here.
PlayChartsOnDemand::~PlayChartsOnDemand() { delete window_.data(); }

void PlayChartsOnDemand::Open(int group, int slot) {
    if (!window_) {
        window_ = new PlayChartWindow(*games_, *env_, *chooser_, parent_);
        // A new window assumes no play is running, so it has to be told.
        if (playing_) window_->PlayStarted();
    }
    // Chosen before showing: a hidden window only notes the choice, and show() then computes once,
    // for the right game.
    window_->ShowGame(group, slot);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void PlayChartsOnDemand::ShowGame(int group, int slot) {
    if (window_) window_->ShowGame(group, slot);
}

void PlayChartsOnDemand::ShowGroup(int group) {
    if (window_) window_->ShowGroup(group);
}

void PlayChartsOnDemand::Refresh() {
    if (window_) window_->Refresh();
}

void PlayChartsOnDemand::PlayStarted() {
    playing_ = true;
    if (window_) window_->PlayStarted();
}

void PlayChartsOnDemand::PlayRecorded() {
    playing_ = false;
    if (window_) window_->PlayRecorded();
}

}  // namespace tovi
