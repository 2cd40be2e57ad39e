#include "install_drive_dialog.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "platform/qt/dialog_units.h"
#include "platform/qt/japanese_ui.h"

namespace tovi {
namespace {
// The combo box's rectangle holds its dropped-down list too.
constexpr int kDroppedHeightUnits = 112;
}  // namespace

InstallDriveDialog::InstallDriveDialog(QWidget* parent)
    : QDialog(parent), driveBox_(new QComboBox(this)) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("インストール支援"));
    setFont(platform::PointFont(platform::kPGothicFace, 90));
    platform::DialogUnits du(font());
    setFixedSize(du.Size(122, 55));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setGeometry(du.Rect(7, 33, 43, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancel->setGeometry(du.Rect(70, 33, 45, 14));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // An edit field over a list kept in order; what is typed is taken, never added to the list.
    driveBox_->setEditable(true);
    driveBox_->setInsertPolicy(QComboBox::NoInsert);
    for (char letter = 'D'; letter <= 'Q'; ++letter)
        driveBox_->addItem(QString(QChar(letter)) + QChar(':'));
    driveBox_->setCurrentIndex(-1);
    driveBox_->clearEditText();
    QRect box = du.Rect(50, 13, 20, kDroppedHeightUnits);
    int fieldHeight = driveBox_->sizeHint().height();
    // Where the style's drop-down button leaves the field too narrow for a drive's text, the box
    // grows to the right just enough to show it.
    driveBox_->setMinimumContentsLength(2);
    int width = std::max(box.width(), driveBox_->minimumSizeHint().width());
    driveBox_->setGeometry(box.x(), box.y(), width, fieldHeight);
    int rowHeight = QFontMetrics(font()).height();
    driveBox_->setMaxVisibleItems(std::max(1, (box.height() - fieldHeight) / rowHeight));

    auto* label = new QLabel(QStringLiteral("ドライブ"), this);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(du.Rect(37, 1, 48, 12));

    driveBox_->setFocus();
}

void InstallDriveDialog::accept() {
    drive_ = driveBox_->currentText().toStdString();
    QDialog::accept();
}

}  // namespace tovi
