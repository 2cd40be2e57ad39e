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
    doc_ = std::make_unique<tovi::Document>(services_, programFolder_ + "tovi");
    window_ = std::make_unique<LauncherWindow>(*doc_, &play_, nullptr);
    form_ = window_->findChild<LauncherForm*>();
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get())) qFatal("the launcher's window did not show");
    PaintNow();
}

BenchWindow::~BenchWindow() {
    window_.reset();
    doc_.reset();
}

void PaintNow() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::processEvents();
    QGuiApplication::sync();
}

void BenchWindow::ClickButton(int k) const {
    auto* button = form_->findChild<GameButton*>(QStringLiteral("gameButton%1").arg(k));
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void BenchWindow::ClickTab(int g) const {
    QTabBar* bar = form_->findChild<GroupTab*>()->findChild<QTabBar*>();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(g).center());
}

int BenchWindow::NextButton() const { return (form_->ChosenSlot() + 1) % kSlotsPerGroup; }

}  // namespace tovi::bench
