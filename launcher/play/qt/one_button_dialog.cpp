#include "one_button_dialog.h"

#include <QFontMetrics>
#include <QPushButton>

namespace tovi {
namespace {
// Dialog units to pixels: x in quarters of the font's average character width, y in eighths of
// its height.
struct Units {
    explicit Units(const QFont& font) {
        QFontMetrics m(font);
        x = std::max(1, m.averageCharWidth());
        y = std::max(1, m.height());
    }
    int X(int du) const { return (du * x + 2) / 4; }
    int Y(int du) const { return (du * y + 4) / 8; }
    int x, y;
};
}  // namespace

OneButtonDialog::OneButtonDialog(const OneButtonTemplate& form, QWidget* parent)
    : QDialog(parent), button_(new QPushButton(QString::fromUtf8(form.buttonText), this)) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (form.closeBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setWindowTitle(QString::fromUtf8(form.caption));
    setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    Units u(font());
    setFixedSize(u.X(form.size.width()), u.Y(form.size.height()));
    const QRect& b = form.button;
    button_->setGeometry(u.X(b.x()), u.Y(b.y()), u.X(b.width()), u.Y(b.height()));
    button_->setDefault(true);
    connect(button_, &QPushButton::clicked, this, &QDialog::accept);
}

void OneButtonDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    raise();
    activateWindow();
}

}  // namespace tovi
