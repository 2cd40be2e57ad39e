/*
 * Runs the launcher's real document, view and main frame inside a benchmark and drives them with
 * simulated mouse clicks. Both constructors end in Open, which returns only once the window is
 * exposed and painted, so later timings leave out the first showing.
 */
#include "bench/support/bench_window.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

#include "launcher/view/game_button.h"
#include "launcher/view/group_tab.h"

namespace tovi::bench {

BenchWindow::BenchWindow(Plays plays, const std::string& program, const std::string& keeper)
    : folder_(std::make_unique<test::TempFolder>()),
      programFolder_(WriteBenchCatalogue(folder_->Path(), plays, program).folder),
      processes_(keeper) {
    Open();
}

BenchWindow::BenchWindow(const std::string& programFolder, const std::string& keeper)
    : programFolder_(programFolder), processes_(keeper) {
    Open();
}

void BenchWindow::Open() {
    doc_ = std::make_unique<ToviDoc>(services_, programFolder_ + "tovi");
    frame_ = std::make_unique<MainFrame>();
    view_ = new ToviView(*doc_, &play_, nullptr);
    frame_->SetView(view_);
    view_->OnInitialUpdate();
    frame_->show();
    if (!QTest::qWaitForWindowExposed(frame_.get())) qFatal("the launcher's window did not show");
    PaintNow();
}

BenchWindow::~BenchWindow() {
    // The frame goes first because its view was built on the document.
    frame_.reset();
    doc_.reset();
}

void PaintNow() {
    // Pending repaints are delivered first, then other events; sync then waits for the window
    // system to catch up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::processEvents();
    QGuiApplication::sync();
}

void BenchWindow::ClickButton(int k) const {
    QWidget* button = view_->GameButtonAt(k);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void BenchWindow::ClickTab(int g) const {
    QTabBar* bar = view_->Tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(g).center());
}

// Wraps at the end of the group: after the last slot comes 0.
int BenchWindow::NextButton() const { return (doc_->CurrentSlotIndex() + 1) % kSlotsPerGroup; }

}  // namespace tovi::bench
