/*
 * Runs the launcher inside the benchmark's own process and drives it with synthetic mouse clicks.
 * Start has to succeed before either click method is used, because it finds the buttons and the
 * tab bar they aim at. PaintNow stands apart from the clicks, so a caller decides whether the
 * repaint counts in what it times.
 */
#include "bench/support/launcher_run.h"

#include <QTabBar>
#include <QTest>
#include <cstdio>

#include "launcher/view/game_button.h"
#include "launcher/view/group_tab.h"
#include "platform/qt/japanese_ui.h"

namespace tovi::bench {

LauncherRun::LauncherRun(int& argc, char** argv, const std::string& programFolder)
    : application_(argc, argv), programFolder_(programFolder) {
    application_.setQuitOnLastWindowClosed(false);
    platform::InstallJapaneseTranslations(application_);
    platform::InstallJapaneseFonts();
    // Set before ToviApp gets the address of play_; stillPlaying_ is declared after play_ and so
    // is constructed later.
    play_.stillPlaying = &stillPlaying_;
    app_ = std::make_unique<ToviApp>(env_, programFolder_ + "tovi", &play_, &dialogs_,
                                     environment_.Get("XDG_RUNTIME_DIR").value_or(""));
}

LauncherRun::~LauncherRun() { app_.reset(); }

bool LauncherRun::Start() {
    fonts_.Wait();
    if (!app_->Start()) return false;
    form_ = Window().findChild<LauncherForm*>();
    if (!form_) return false;
    for (int k = 0; k < kSlotsPerGroup; ++k) {
        buttons_[static_cast<std::size_t>(k)] =
            form_->findChild<GameButton*>(QStringLiteral("gameButton%1").arg(k));
        if (!buttons_[static_cast<std::size_t>(k)]) return false;
    }
    tabBar_ = form_->findChild<GroupTab*>()->findChild<QTabBar*>();
    if (!tabBar_ || !QTest::qWaitForWindowExposed(&Window())) return false;
    PaintNow();
    return true;
}

void PaintNow() {
    // Posted update requests go first, then whatever else is pending, and sync returns only once
    // the windowing system has caught up with the requests sent to it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::processEvents();
    QGuiApplication::sync();
}

std::size_t LauncherRun::TakeMessages() {
    auto texts = prompter_.Take();
    for (const std::string& text : texts) std::fprintf(stderr, "message: %s\n", text.c_str());
    return texts.size();
}

void LauncherRun::ClickButton(int k) const {
    GameButton* button = buttons_[static_cast<std::size_t>(k)];
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void LauncherRun::ClickTab(int g) const {
    QTest::mouseClick(tabBar_, Qt::LeftButton, {}, tabBar_->tabRect(g).center());
}

}  // namespace tovi::bench
