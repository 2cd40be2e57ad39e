#include "game_register_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QValidator>
#include <algorithm>

#include "launcher/catalogue/disc_file.h"
#include "platform/core/cp932.h"
#include "platform/core/game_settings.h"
#include "platform/qt/dialog_frame.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/qt_text.h"

namespace tovi {
namespace {
constexpr const char* kProgramsFilter = "実行ﾌｧｲﾙ";
constexpr const char* kGameFilter = "ｹﾞｰﾑﾀｲﾄﾙ (*.exe)";
// The images Linux games ship beside the icons and programs of Windows.
constexpr const char* kIconFilter = "ｱｲｺﾝﾌｧｲﾙ (*.ico,*.exe,*.png,*.xpm,*.svg)";
constexpr const char* kAllFilesFilter = "すべてのファイル (*)";
constexpr const char* kImagePlaceholder = "ディスクイメージ";
constexpr const char* kClearImage = "解 除";

// The drive's field takes letters in upper case only, as it always has.
class UpperCase final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

QLabel* CentredLabel(const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}
}  // namespace

GameRegisterDialog::GameRegisterDialog(QWidget* parent, platform::FileChooser& chooser,
                                       StartFolderOf startFolderOf)
    : QDialog(parent),
      chooser_(&chooser),
      startFolderOf_(std::move(startFolderOf)),
      title_(new QLineEdit),
      program_(new QLineEdit),
      icon_(new QLineEdit) {
    platform::SetDialogFrame(*this, QStringLiteral("Ｔｏｖｉ -ゲーム登録-"));
    CreateControls();
    connect(browseProgram_, &QPushButton::clicked, this, &GameRegisterDialog::BrowseProgram);
    connect(browseIcon_, &QPushButton::clicked, this, &GameRegisterDialog::BrowseIcon);
    connect(browseImage_, &QPushButton::clicked, this, &GameRegisterDialog::BrowseImage);
    connect(clearImage_, &QPushButton::clicked, this, &GameRegisterDialog::ClearImage);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

// In the template's order, which is also the order of the Tab key; the disc image's row, below
// the template's controls, follows the drive.
void GameRegisterDialog::CreateControls() {
    platform::DialogUnits du(font());
    // The template's 145 units, and the image's row below the CD-ROM box.
    setFixedSize(du.Size(187, 160));
    auto place = [&](QWidget* control, int x, int y, int w, int h) {
        control->setParent(this);
        control->setGeometry(du.Rect(x, y, w, h));
    };
    place(CentredLabel("【　ゲ　ー　ム　登　録　名　】", this), 25, 5, 120, 10);
    place(title_.Edit(), 25, 15, 120, 15);
    place(CentredLabel("【　実　行　フ　ァ　イ　ル　名　】", this), 25, 30, 120, 15);
    place(program_.Edit(), 25, 45, 120, 15);
    place(browseProgram_ = new QPushButton(QStringLiteral("参 照")), 145, 45, 20, 15);
    place(CentredLabel("【　参　照　ア　イ　コ　ン　】", this), 25, 60, 120, 15);
    place(icon_.Edit(), 25, 75, 120, 15);
    place(browseIcon_ = new QPushButton(QStringLiteral("参 照")), 145, 75, 20, 15);
    place(new QGroupBox(QStringLiteral("CD-ROM")), 25, 100, 35, 35);

    drive_ = new QComboBox;
    drive_->setEditable(true);
    drive_->setInsertPolicy(QComboBox::NoInsert);
    drive_->lineEdit()->setValidator(new UpperCase(drive_));
    for (int i = 0; i < kDriveEntryCount; ++i)
        drive_->addItem(QString::fromUtf8(DriveEntryText(i)));
    // The template's height is that of the field with its list dropped. Where the style's
    // drop-down button leaves the field too narrow for its widest entry ("無"), the box grows to
    // the right just enough to show it.
    place(drive_, 33, 115, 20, 110);
    drive_->resize(std::max(drive_->width(), drive_->minimumSizeHint().width()),
                   drive_->sizeHint().height());
    // The disc image in place of the disc, shown and chosen, not typed.
    place(image_ = new QLineEdit, 25, 140, 120, 15);
    image_->setReadOnly(true);
    image_->setFocusPolicy(Qt::ClickFocus);
    image_->setPlaceholderText(QString::fromUtf8(kImagePlaceholder));
    place(browseImage_ = new QPushButton(QStringLiteral("参 照")), 145, 140, 20, 15);
    place(clearImage_ = new QPushButton(QString::fromUtf8(kClearImage)), 165, 140, 20, 15);

    place(new QGroupBox(QStringLiteral("Mode")), 75, 100, 45, 35);
    place(auto_ = new QCheckBox(QStringLiteral("Auto")), 80, 115, 34, 15);
    place(ok_ = new QPushButton(QStringLiteral("【 Ｏ Ｋ 】")), 130, 110, 35, 25);
    ok_->setDefault(true);
}

void GameRegisterDialog::ShowEntry(const SlotEntry& entry) {
    title_.Show(entry.title);
    program_.Show(entry.programPath);
    icon_.Show(entry.iconPath);
    drive_->setCurrentIndex(DriveIndexOf(entry));
    keptDrive_ = DriveKeptAsStored(entry);
    auto_->setChecked(entry.IsRegistered() && entry.IsAuto());
}

RegisterForm GameRegisterDialog::Form() const {
    return {title_.Cp932(), program_.Cp932(),   icon_.Cp932(), DriveIndex(),
            keptDrive_,     auto_->isChecked(), imagePath_};
}

void GameRegisterDialog::ShowDiscImage(const std::optional<std::string>& path) {
    imagePath_ = path;
    image_->setText(path ? QFile::decodeName(path->c_str()) : QString());
    image_->setCursorPosition(0);
}

int GameRegisterDialog::DriveIndex() const {
    QString typed = drive_->currentText();
    if (drive_->currentIndex() >= 0 && drive_->itemText(drive_->currentIndex()) == typed)
        return drive_->currentIndex();
    return drive_->findText(typed, Qt::MatchFixedString);
}

std::string GameRegisterDialog::StartFolder(const EnteredText& field) const {
    return startFolderOf_ ? startFolderOf_(field.Cp932().cp932.value_or("")) : std::string();
}

void GameRegisterDialog::BrowseProgram() {
    // Programs here mostly have no extension: they are shown by their permission first.
    platform::OpenFileRequest request{StartFolder(program_),
                                      "exe",
                                      {{platform::Cp932(kProgramsFilter), {}, true},
                                       {platform::Cp932(kGameFilter), {"*.exe"}},
                                       {platform::Cp932(kAllFilesFilter), {}}}};
    if (auto chosen = chooser_->ChooseFileToOpen(request)) {
        // The game's own settings before the program stay; only the program part is replaced.
        std::string settings;
        if (auto typed = program_.Cp932().cp932) {
            auto read = platform::ReadGameSettings(*typed, platform::Environment());
            if (read.readable) settings = typed->substr(0, read.programAt);
        }
        if (settings.empty())
            program_.ShowPath(*chosen);
        else
            program_.Edit()->setText(platform::FromCp932(settings) +
                                     QFile::decodeName(chosen->c_str()));
        icon_.ShowPath(*chosen);
    }
}

void GameRegisterDialog::BrowseImage() {
    auto chosen = chooser_->ChooseFileToOpen(disc_file::ChooserRequest());
    if (!chosen) return;
    ShowDiscImage(*chosen);
    // A game with an image needs a letter for it: where none is chosen, the first one free.
    int index = DriveIndex();
    if (index < 0 || index == kNoCdDriveIndex) {
        char letter = freeLetter_ ? freeLetter_(program_.Cp932().cp932.value_or("")) : 'D';
        drive_->setCurrentIndex(letter >= 'D' && letter <= 'Q' ? letter - 'D' : 0);
    }
}

void GameRegisterDialog::ClearImage() { ShowDiscImage(std::nullopt); }

void GameRegisterDialog::BrowseIcon() {
    // An icon is looked for beside the icon given, else beside the program.
    const EnteredText& near = icon_.Edit()->text().isEmpty() ? program_ : icon_;
    platform::OpenFileRequest request{
        StartFolder(near),
        "exe",
        {{platform::Cp932(kIconFilter), {"*.ico", "*.exe", "*.png", "*.xpm", "*.svg"}},
         {platform::Cp932(kAllFilesFilter), {}}}};
    if (auto chosen = chooser_->ChooseFileToOpen(request)) icon_.ShowPath(*chosen);
}

}  // namespace tovi
