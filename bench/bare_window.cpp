// The floor of the launcher's start-up and memory: a bare Qt Widgets window of the launcher's
// size. With --peak it prints its peak memory once it has painted, and ends.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstring>

#include "bench/support/peak_memory.h"

namespace {
class BareWindow : public QWidget {
public:
    explicit BareWindow(bool peak) : peak_(peak) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (peak_) QTimer::singleShot(0, [] { tovi::bench::PrintPeakMemoryAndEnd(); });
    }

private:
    bool peak_;
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BareWindow window(argc > 1 && std::strcmp(argv[1], "--peak") == 0);
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(750, 410);
    window.show();
    return app.exec();
}
