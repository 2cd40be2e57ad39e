/*
 * Builds the widgets once, then keeps them in step with one group and slot index into the
 * catalogue. A new choice or changed plays end in Recompute, which fills the headings and both
 * charts and then sets the CSV button; a play starting touches the button alone. While the window
 * is hidden, Recompute only marks the figures stale, and showEvent runs it again. Nothing watches
 * the catalogue, so callers must report its changes.
 */
#include "play_chart_window.h"

#include <QAction>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "chart_colours.h"
#include "group_chart.h"
#include "launcher/figures/group_totals.h"
#include "launcher/figures/play_months.h"
#include "launcher/figures/plays_export.h"
#include "month_chart.h"
#include "platform/core/paths.h"
#include "platform/qt/japanese_ui.h"
#include "platform/qt/qt_text.h"

namespace tovi {
namespace {
constexpr const char* kCaption = "プレイ記録のグラフ";
constexpr const char* kGameHeading = "【 %1 】 月ごとのプレイ時間";
constexpr const char* kNoGameHeading = "月ごとのプレイ時間";
constexpr const char* kGroupHeading = "グループ【 %1 】 ゲームごとの合計プレイ時間";
constexpr const char* kNoPlays = "プレイ記録がありません．";
constexpr const char* kCsvButton = "CSVファイルに書き出す(&S)...";
constexpr const char* kCloseButton = "閉じる(&C)";
constexpr int kFontTenths = 90;
constexpr QSize kFirstSize{660, 640};

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }
}  // namespace

// The three references are kept as pointers, so what they refer to must outlive the window. The
// widgets start without a parent; the layouts, the stack and the scroll area take them over below.
PlayChartWindow::PlayChartWindow(const PlayedGames& games, platform::Services& env,
                                 platform::FileChooser& chooser, QWidget* parent)
    : QWidget(parent, Qt::Window),
      catalogue_(&games),
      env_(&env),
      chooser_(&chooser),
      csvFolder_(QFile::encodeName(QDir::homePath()).toStdString()),
      gameHeading_(new QLabel),
      monthPane_(new QStackedWidget),
      months_(new MonthChart),
      noPlays_(new QLabel(Text(kNoPlays))),
      groupHeading_(new QLabel),
      games_(new GroupChart),
      gamesPane_(new QScrollArea),
      csvButton_(new QPushButton(Text(kCsvButton))) {
    setWindowTitle(Text(kCaption));
    setFont(platform::PointFont(platform::kPGothicFace, kFontTenths));
    // A title is shown as it stands, never taken for markup.
    gameHeading_->setTextFormat(Qt::PlainText);
    groupHeading_->setTextFormat(Qt::PlainText);
    noPlays_->setAlignment(Qt::AlignCenter);
    // A plain label leaves its background unpainted, so the palette colour set next would not show
    // without this.
    noPlays_->setAutoFillBackground(true);
    QPalette paper = noPlays_->palette();
    paper.setColor(QPalette::Window, chart_colours::kBackground);
    noPlays_->setPalette(paper);
    monthPane_->addWidget(months_);
    monthPane_->addWidget(noPlays_);
    monthPane_->setFrameStyle(gamesPane_->frameStyle());
    gamesPane_->setWidget(games_);
    gamesPane_->setWidgetResizable(true);
    gamesPane_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* closeButton = new QPushButton(Text(kCloseButton));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(csvButton_);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gameHeading_);
    layout->addWidget(monthPane_, 1);
    layout->addWidget(groupHeading_);
    layout->addWidget(gamesPane_);
    layout->addLayout(buttons);

    connect(csvButton_, &QPushButton::clicked, this, &PlayChartWindow::WriteCsv);
    // Escape closes the window as its button does.
    auto* closeWindow = new QAction(Text(kCloseButton), this);
    closeWindow->setShortcut(Qt::Key_Escape);
    addAction(closeWindow);
    connect(closeWindow, &QAction::triggered, this, &QWidget::close);
    // The button goes through the action, so a click and Escape close the window by one path.
    connect(closeButton, &QPushButton::clicked, closeWindow, &QAction::trigger);
    resize(kFirstSize);
}

void PlayChartWindow::ShowGame(int group, int slot) {
    group_ = group;
    slot_ = slot;
    Recompute();
}

void PlayChartWindow::ShowGroup(int group) { ShowGame(group, slot_); }

void PlayChartWindow::Refresh() { Recompute(); }

void PlayChartWindow::PlayStarted() {
    playing_ = true;
    UpdateCsvButton();
}

void PlayChartWindow::PlayRecorded() {
    // Cleared before Recompute, whose last step reads it to enable the button.
    playing_ = false;
    Recompute();
}

void PlayChartWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt already counts the widget as visible when this event arrives, so Recompute runs through
    // instead of marking itself stale again.
    if (stale_) Recompute();
}

// By the time the window is visible, group_ and slot_ must name an existing slot, as they index
// the catalogue directly.
const GameSlot& PlayChartWindow::ChosenSlot() const {
    return catalogue_->GroupSlots(group_)[static_cast<std::size_t>(slot_)];
}

void PlayChartWindow::Recompute() {
    // Set first because UpdateCsvButton, called at the end, reads it.
    stale_ = !isVisible();
    if (stale_) return;
    const GameSlot& game = ChosenSlot();
    if (game.IsRegistered()) {
        gameHeading_->setText(Text(kGameHeading).arg(platform::FromCp932(game.Title())));
    } else {
        gameHeading_->setText(Text(kNoGameHeading));
    }
    auto months = MonthsOfPlays(game.Plays(), CurrentMonth(env_->clock));
    // The test for no months must come before the move below empties the vector. The cast gives
    // the two widget types a common one.
    monthPane_->setCurrentWidget(months.empty() ? static_cast<QWidget*>(noPlays_) : months_);
    months_->SetMonths(std::move(months));
    groupHeading_->setText(
        Text(kGroupHeading).arg(platform::FromCp932(catalogue_->GroupName(group_))));
    // The slot's place is passed only for a registered game; an empty slot gives -1, which is no
    // place.
    games_->SetGames(TotalsOfGroup(catalogue_->GroupSlots(group_)),
                     game.IsRegistered() ? slot_ : -1);
    // The group's pane is as tall as its games need, the months take the rest.
    gamesPane_->setMaximumHeight(games_->sizeHint().height() + 2 * gamesPane_->frameWidth());
    UpdateCsvButton();
}

void PlayChartWindow::UpdateCsvButton() {
    // While stale, the test stops before ChosenSlot, so a hidden window does not read the
    // catalogue here.
    csvButton_->setEnabled(!playing_ && !stale_ && !ChosenSlot().Plays().empty());
}

void PlayChartWindow::WriteCsv() {
    if (!csvButton_->isEnabled()) return;
    const GameSlot& game = ChosenSlot();
    // Without a written path the folder stays as it was, so the next export starts there again.
    if (auto written = ExportPlays(game, *env_, *chooser_, csvFolder_))
        csvFolder_ = platform::FolderPart(*written);
}

}  // namespace tovi
