#pragma once
// Counting the paint events of a whole application, for a benchmark to tell what a command made
// the window repaint.

#include <QApplication>
#include <QEvent>
#include <QObject>

namespace tovi::bench {

// Paint events delivered anywhere while it lives.
class PaintCount : public QObject {
public:
    PaintCount() { qApp->installEventFilter(this); }
    ~PaintCount() override { qApp->removeEventFilter(this); }
    int Count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count_ += event->type() == QEvent::Paint;
        return false;
    }

private:
    int count_ = 0;
};

}  // namespace tovi::bench
