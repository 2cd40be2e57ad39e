#pragma once
// An about box of the program's kind: the program's icon, a few lines of text and an OK button,
// each at its place in dialog units of the box's font, as the program's own template has them.
// Both programs show theirs with it.

#include <QDialog>
#include <QIcon>
#include <QRect>
#include <QString>
#include <vector>

namespace tovi::platform {

// A program's about box as its template lays it out; places and sizes are in dialog units.
struct AboutBox {
    struct Line {
        QString text;
        QRect units;
        Qt::Alignment alignment;
    };
    QString caption;
    QSize size;
    QIcon icon;
    QPoint iconAt;  // the icon takes its own size, 32 pixels
    std::vector<Line> lines;
    QRect okButton;
};

class AboutDialog : public QDialog {
public:
    explicit AboutDialog(const AboutBox& box, QWidget* parent = nullptr);
};

}  // namespace tovi::platform
