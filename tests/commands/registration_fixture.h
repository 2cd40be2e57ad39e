#pragma once
// The launcher window with the registration dialog answered from the event loop: helpers
// that fill it in as a user does, and what a test reads back of the slot and the disk.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <map>

#include "launcher/dialogs/game_register_dialog.h"
#include "launcher/view/game_button.h"
#include "tests/support/window/command_harness.h"
#include "tests/support/window/modal_script.h"

namespace tovi::test {

using RegisterScript = ModalScript<GameRegisterDialog>;
using Texts = std::vector<std::string>;

inline constexpr const char* kNoTitle = "タイトル名が入力されていません";
inline constexpr const char* kNoPath = "そのパスは存在しません";
inline constexpr const char* kNotCdRom = "そのドライブはＣＤ－ＲＯＭではありません";

inline QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace tovi::test

namespace tovi::platform {
// A chooser's request as a test reads it: where it opens, and its filters' labels.
inline void PrintTo(const OpenFileRequest& r, std::ostream* os) {
    *os << "in \"" << r.startFolder << "\" filters";
    for (const FileFilter& f : r.filters) *os << " [" << test::U(f.cp932Label) << "]";
}
}  // namespace tovi::platform

namespace tovi::test {

class Registration : public CommandHarness {
protected:
    void SetUp() override { WriteGame("exit 0"); }
    std::string Game() const { return folder / "game.sh"; }
    std::string LogOf(const std::string& title) const {
        return folder / (GroupName(0) + "/" + title + ".Log");
    }
    // The icon shown on a slot's button: the path it came from.
    std::string IconOf(int slot) const {
        auto* icon = dynamic_cast<const platform::FakeIcon*>(Button(slot)->Icon().get());
        return icon ? U(icon->Path()) : "<none>";
    }
    // Every file of the program folder with its content.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder.Path()))
            if (e.is_regular_file()) files[e.path().string()] = ReadFile(e.path().string());
        return files;
    }
    // The dialog filled in as a user does, and accepted.
    static void Enter(GameRegisterDialog& d, const std::string& title, const std::string& program,
                      const std::string& icon, const QString& drive, bool autoMode) {
        d.TitleEdit()->setText(Q(title));
        d.ProgramEdit()->setText(Q(program));
        d.IconEdit()->setText(Q(icon));
        d.DriveCombo()->setEditText(drive);
        d.AutoBox()->setChecked(autoMode);
        d.OkButton()->click();
    }
    static void Cancel(GameRegisterDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }
};

}  // namespace tovi::test
