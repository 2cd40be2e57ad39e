// The floor of the launcher's start-up and memory: a bare Qt Widgets window of the launcher's
// size. With --text it also shows one line of Japanese in the launcher's Gothic face, so the
// cost of Japanese fonts shows apart from the rest. With --peak it prints its peak memory once it
// has painted, and ends.

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstring>

#include "bench/support/peak_memory.h"
#include "platform/qt/japanese_ui.h"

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

bool Has(int argc, char** argv, const char* option) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0) return true;
    return false;
}
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BareWindow window(Has(argc, argv, "--peak"));
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(750, 410);
    if (Has(argc, argv, "--text")) {
        tovi::platform::InstallJapaneseFonts();
        auto* label = new QLabel(QString::fromUtf8("今回のプレイ時間"), &window);
        label->setFont(tovi::platform::PointFont(tovi::platform::kGothicFace, 110));
        label->move(15, 230);
    }
    window.show();
    return app.exec();
}
