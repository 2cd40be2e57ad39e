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
    play_.stillPlaying = &stillPlaying_;
    app_ = std::make_unique<ToviApp>(env_, programFolder_ + "tovi", &play_, &dialogs_);
}

LauncherRun::~LauncherRun() { app_.reset(); }

bool LauncherRun::Start() {
    fonts_.Wait();
    if (!app_->Start()) return false;
    form_ = Window().findChild<LauncherForm*>();
    if (!form_ || !QTest::qWaitForWindowExposed(&Window())) return false;
    PaintNow();
    return true;
}

void PaintNow() {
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
    auto* button = form_->findChild<GameButton*>(QStringLiteral("gameButton%1").arg(k));
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void LauncherRun::ClickTab(int g) const {
    QTabBar* bar = form_->findChild<GroupTab*>()->findChild<QTabBar*>();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(g).center());
}

}  // namespace tovi::bench
