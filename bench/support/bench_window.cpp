#include "bench/support/bench_window.h"

#include <QApplication>
#include <QTest>

namespace tovi::bench {

BenchWindow::BenchWindow(Plays plays, const std::string& program, const std::string& keeper)
    : catalogue_(WriteBenchCatalogue(folder_.Path(), plays, program)), processes_(keeper) {
    prompter_.Take();
    doc_ = std::make_unique<ToviDoc>(services_, catalogue_.folder + "tovi");
    frame_ = std::make_unique<MainFrame>();
    view_ = new ToviView(*doc_, &play_, nullptr);
    frame_->SetView(view_);
    view_->OnInitialUpdate();
    frame_->show();
    if (!QTest::qWaitForWindowExposed(frame_.get())) qFatal("the launcher's window did not show");
    PaintNow();
}

BenchWindow::~BenchWindow() {
    frame_.reset();
    doc_.reset();
}

void PaintNow() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::processEvents();
    QGuiApplication::sync();
}

void ClickAt(QWidget* widget, QPoint at) { QTest::mouseClick(widget, Qt::LeftButton, {}, at); }

}  // namespace tovi::bench
