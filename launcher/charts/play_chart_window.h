#pragma once
// "プレイ記録のグラフ": a window of its own beside the launcher's, not modal, showing the chosen
// game's play time month by month and its group's games side by side, with a button that takes
// the game's plays away as a CSV file. It only reads the catalogue: opening, following the
// chosen game and closing it change nothing. While it is hidden it computes nothing; it catches
// up when it shows again.

#include <QWidget>
#include <string>

#include "platform/core/file_chooser.h"
#include "platform/core/services.h"
#include "played_games.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;

namespace tovi {

class GroupChart;
class MonthChart;

class PlayChartWindow : public QWidget {
public:
    // A window of its own over `parent` (the launcher's frame): it goes when the frame goes.
    PlayChartWindow(const PlayedGames& games, platform::Services& env,
                    platform::FileChooser& chooser, QWidget* parent = nullptr);

    // The chosen game, and the group it stands in.
    void ShowGame(int group, int slot);
    // Another group's tab is shown: the game at the chosen place of that group is the chosen one,
    // as in the launcher's own statistics.
    void ShowGroup(int group);
    // The plays or the games of the shown group have changed (a play recorded, a game
    // registered, initialised, deleted, moved, the group renamed or loaded): drawn again.
    void Refresh();
    // A game is being played: the CSV file waits until its play is recorded, so that no file
    // dialog holds the launcher while the play should end.
    void PlayStarted();
    // The play has been recorded: drawn again, and the CSV file is offered again.
    void PlayRecorded();

    int Group() const { return group_; }
    int Slot() const { return slot_; }
    // What the window shows, as the user sees it.
    QLabel* GameHeading() const { return gameHeading_; }
    QLabel* GroupHeading() const { return groupHeading_; }
    MonthChart* Months() const { return months_; }
    GroupChart* Games() const { return games_; }
    QPushButton* CsvButton() const { return csvButton_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    const GameSlot& ChosenSlot() const;
    // Computes and shows the figures now when the window is visible, else once it shows.
    void Recompute();
    void UpdateCsvButton();
    void WriteCsv();

    const PlayedGames* catalogue_;
    platform::Services* env_;
    platform::FileChooser* chooser_;
    int group_ = 0;
    int slot_ = 0;
    bool playing_ = false;
    bool stale_ = true;
    std::string csvFolder_;  // where the CSV file went last; the home folder at first

    QLabel* gameHeading_;
    QStackedWidget* monthPane_;
    MonthChart* months_;
    QLabel* noPlays_;
    QLabel* groupHeading_;
    GroupChart* games_;
    QScrollArea* gamesPane_;
    QPushButton* csvButton_;
};

}  // namespace tovi
