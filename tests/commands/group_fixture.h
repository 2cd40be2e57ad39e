#pragma once
// The launcher window with the group-name dialog answered from the event loop.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "launcher/dialogs/group_name_dialog.h"
#include "launcher/view/group_tab.h"
#include "tests/support/window/command_harness.h"
#include "tests/support/window/modal_script.h"

namespace tovi::test {

using NameScript = ModalScript<GroupNameDialog>;
using Texts = std::vector<std::string>;

inline constexpr const char* kGroupTaken = "このグループは既に読み込まれています.";

class GroupCommands : public CommandHarness {
protected:
    void SetUp() override { WriteGame("exit 0"); }
    // The name typed into the dialog, and the dialog accepted.
    static void Enter(GroupNameDialog& d, const std::string& name) {
        d.NameEdit()->setText(QString::fromStdString(name));
        d.OkButton()->click();
    }
    static void Cancel(GroupNameDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }
    std::string Tvg(const std::string& name) const { return folder / (name + ".tvg"); }
    std::string LogIn(const std::string& group, const std::string& title) const {
        return folder / (group + "/" + title + ".Log");
    }
    std::string TabText(int g) const { return Tabs()->TabText(g).toStdString(); }
};

}  // namespace tovi::test
