// The floor of the launcher's start-up and memory: a bare Qt Widgets window of the launcher's
// size, on the same Qt. With --text it shows one line of Japanese in the launcher's Gothic face,
// IPA Gothic, asked for by its own name. With --peak it prints its peak memory once it has
// painted and stood idle for 2 s, and ends.

#include <QApplication>
#include <QFont>
#include <QLabel>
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
        if (!peak_ || painted_) return;
        painted_ = true;
        QTimer::singleShot(2000, [] { tovi::bench::PrintPeakMemoryAndEnd(); });
    }

private:
    bool peak_;
    bool painted_ = false;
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
        auto* label = new QLabel(QString::fromUtf8("今回のプレイ時間"), &window);
        QFont font(QStringLiteral("IPAGothic"));
        font.setPointSizeF(11);
        label->setFont(font);
        label->move(15, 230);
    }
    window.show();
    return app.exec();
}
