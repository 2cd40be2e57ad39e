#pragma once
// The play-time window as the launcher holds it: nothing is made until the user first opens
// it, so a run that never looks at its pictures pays nothing for them. Until then, and while
// it is closed, following the chosen game costs nothing either.

#include <QPointer>

#include "play_chart_window.h"

namespace tovi {

class PlayChartsOnDemand {
public:
    // `parent` is the launcher's frame: the window closes and goes with it.
    PlayChartsOnDemand(const PlayedGames& games, platform::Services& env,
                       platform::FileChooser& chooser, QWidget* parent);
    ~PlayChartsOnDemand();
    PlayChartsOnDemand(const PlayChartsOnDemand&) = delete;
    PlayChartsOnDemand& operator=(const PlayChartsOnDemand&) = delete;

    // Shows the window on this game, made the first time, brought to the front when it is open.
    void Open(int group, int slot);
    // What the window follows; nothing while it has never been opened.
    void ShowGame(int group, int slot);
    void ShowGroup(int group);
    void Refresh();
    void PlayStarted();
    void PlayRecorded();
    // Null until the window is first opened.
    PlayChartWindow* Window() const { return window_; }

private:
    const PlayedGames* games_;
    platform::Services* env_;
    platform::FileChooser* chooser_;
    QPointer<QWidget> parent_;
    QPointer<PlayChartWindow> window_;
    bool playing_ = false;  // told before the window was made
};

}  // namespace tovi
