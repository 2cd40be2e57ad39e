#include "install_drive_dialog.h"

#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "launcher/catalogue/disc_file.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/japanese_ui.h"

namespace tovi {
namespace {
// The combo box's rectangle holds its dropped-down list too.
constexpr int kDroppedHeightUnits = 112;
constexpr const char* kImagePlaceholder = "ディスクイメージ";
constexpr const char* kClearImage = "解 除";
}  // namespace

InstallDriveDialog::InstallDriveDialog(platform::FileChooser* chooser, QWidget* parent)
    : QDialog(parent), chooser_(chooser), driveBox_(new QComboBox(this)) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("インストール支援"));
    setFont(platform::PointFont(platform::kPGothicFace, 90));
    platform::DialogUnits du(font());
    // The template's 122 × 55, and the disc image's row below the buttons.
    setFixedSize(du.Size(122, 71));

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

    // The disc image in the drive's place, shown and chosen, not typed; after the template's
    // controls, as the Tab key visits them.
    imageField_ = new QLineEdit(this);
    browseImage_ = new QPushButton(QStringLiteral("参 照"), this);
    clearImage_ = new QPushButton(QString::fromUtf8(kClearImage), this);
    imageField_->setReadOnly(true);
    imageField_->setFocusPolicy(Qt::ClickFocus);
    imageField_->setPlaceholderText(QString::fromUtf8(kImagePlaceholder));
    imageField_->setGeometry(du.Rect(7, 52, 62, 14));
    browseImage_->setGeometry(du.Rect(71, 52, 22, 14));
    clearImage_->setGeometry(du.Rect(95, 52, 20, 14));
    browseImage_->setEnabled(chooser_ != nullptr);
    connect(browseImage_, &QPushButton::clicked, this, &InstallDriveDialog::BrowseImage);
    connect(clearImage_, &QPushButton::clicked, this, [this] { ShowImage(std::nullopt); });

    driveBox_->setFocus();
}

void InstallDriveDialog::BrowseImage() {
    auto chosen = chooser_ ? chooser_->ChooseFileToOpen(disc_file::ChooserRequest()) : std::nullopt;
    if (!chosen) return;
    ShowImage(*chosen);
    // An image needs a letter: where none is given, the first one free.
    QString typed = driveBox_->currentText().trimmed().toUpper();
    bool lettered = !typed.isEmpty() && typed[0] >= QChar('D') && typed[0] <= QChar('Q');
    if (!lettered) {
        char letter = freeLetter_ ? freeLetter_() : 'D';
        driveBox_->setCurrentIndex(letter >= 'D' && letter <= 'Q' ? letter - 'D' : 0);
    }
}

void InstallDriveDialog::ShowImage(const std::optional<std::string>& path) {
    image_ = path;
    imageField_->setText(path ? QFile::decodeName(path->c_str()) : QString());
    imageField_->setCursorPosition(0);
}

void InstallDriveDialog::accept() {
    drive_ = driveBox_->currentText().toStdString();
    QDialog::accept();
}

}  // namespace tovi
