#include "platform/qt/qt_file_chooser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "tests/support/temp_folder.h"

namespace tovi::platform {
namespace {
using test::J;

// Acts on the file dialog once it is up; whatever the act leaves open is cancelled, so a failed
// check never leaves the test waiting. `seen` tells whether a dialog appeared.
void WhenDialog(std::function<void(QFileDialog&)> act, bool& seen) {
    QTimer::singleShot(50, [act, &seen] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        seen = dialog != nullptr;
        if (!dialog) return;
        act(*dialog);
        if (dialog->isVisible()) dialog->reject();
    });
}

using Names = std::vector<std::string>;

// The names the dialog lists in its folder, once it has listed `expected` (or given up).
Names Shown(QFileDialog& d, const Names& expected) {
    auto* view = d.findChild<QListView*>("listView");
    auto names = [view] {
        Names shown;
        QModelIndex root = view->rootIndex();
        for (int r = 0; r < view->model()->rowCount(root); ++r)
            shown.push_back(view->model()->index(r, 0, root).data().toString().toStdString());
        std::sort(shown.begin(), shown.end());
        return shown;
    };
    static_cast<void>(QTest::qWaitFor([&] { return names() == expected; }, 5000));
    return names();
}

// Picks a filter the way a user does, with the keyboard on the file type list.
void ChooseFilter(QFileDialog& d, int index) {
    auto* types = d.findChild<QComboBox*>("fileTypeCombo");
    while (types->currentIndex() < index) QTest::keyClick(types, Qt::Key_Down);
    while (types->currentIndex() > index) QTest::keyClick(types, Qt::Key_Up);
}

void TypeAndOpen(QFileDialog& d, const QString& name) {
    d.findChild<QLineEdit*>("fileNameEdit")->setText(name);
    d.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Open)->click();
}

// A folder with a program without extension, a Windows program without execute bit, an icon,
// a plain text and a subfolder; its own name is not ASCII.
class QtFileChooserTest : public testing::Test {
protected:
    QtFileChooserTest() {
        // Qt's dialog keeps its last folder and columns in the user's settings: each test
        // starts from none, in a place of the tests' own.
        QStandardPaths::setTestModeEnabled(true);
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove("FileDialog");
        test::MakeDir(folder + "/sub");
        for (const char* name : {"game", "setup.exe", "icon.ico", "notes.txt"})
            test::WriteFile(folder + "/" + name, "x");
        ::chmod((folder + "/game").c_str(), 0755);
    }
    test::TempFolder temp;
    std::string folder = temp / "ゲーム";
    OpenFileRequest request{folder,
                            "exe",
                            {{J("実行ファイル"), {}, true},
                             {J("ｹﾞｰﾑﾀｲﾄﾙ (*.exe)"), {"*.exe"}},
                             {J("ｱｲｺﾝﾌｧｲﾙ (*.ico,*.exe,)"), {"*.ico", "*.exe"}},
                             {J("すべてのファイル (*)"), {}}}};
    QtFileChooser chooser;
};

TEST_F(QtFileChooserTest, LabelsShowAsTheyStandAndTheExecutableFilterShowsProgramsByTheirBit) {
    bool seen = false;
    Names labels, asExecutables, asExe, asIcons, asAll;
    std::string start;
    WhenDialog(
        [&](QFileDialog& d) {
            auto* types = d.findChild<QComboBox*>("fileTypeCombo");
            for (int i = 0; i < types->count(); ++i)
                labels.push_back(types->itemText(i).toStdString());
            start = d.directory().absolutePath().toStdString();
            asExecutables = Shown(d, {"game", "sub"});
            ChooseFilter(d, 1);
            asExe = Shown(d, {"setup.exe", "sub"});
            ChooseFilter(d, 2);
            asIcons = Shown(d, {"icon.ico", "setup.exe", "sub"});
            ChooseFilter(d, 3);
            asAll = Shown(d, {"game", "icon.ico", "notes.txt", "setup.exe", "sub"});
        },
        seen);
    EXPECT_EQ(chooser.ChooseFileToOpen(request), std::nullopt);
    EXPECT_TRUE(seen);
    EXPECT_EQ(labels, (Names{"実行ファイル", "ｹﾞｰﾑﾀｲﾄﾙ (*.exe)", "ｱｲｺﾝﾌｧｲﾙ (*.ico,*.exe,)",
                             "すべてのファイル (*)"}));
    EXPECT_EQ(start, folder);
    EXPECT_EQ(asExecutables, (Names{"game", "sub"}));
    EXPECT_EQ(asExe, (Names{"setup.exe", "sub"}));
    EXPECT_EQ(asIcons, (Names{"icon.ico", "setup.exe", "sub"}));
    EXPECT_EQ(asAll, (Names{"game", "icon.ico", "notes.txt", "setup.exe", "sub"}));
}

TEST_F(QtFileChooserTest, TheChosenFileComesBackAsTheFileSystemNamesIt) {
    struct Case {
        int filter;
        const char* typed;
        std::string chosen;
    } cases[] = {
        {0, "game", folder + "/game"},  // no default suffix for a program without extension
        {1, "setup", folder + "/setup.exe"},   {1, "setup.exe", folder + "/setup.exe"},
        {2, "icon.ico", folder + "/icon.ico"}, {3, "game", folder + "/game"},  // nor for any file
    };
    for (const auto& c : cases) {
        bool seen = false;
        WhenDialog(
            [&](QFileDialog& d) {
                ChooseFilter(d, c.filter);
                TypeAndOpen(d, c.typed);
            },
            seen);
        EXPECT_EQ(chooser.ChooseFileToOpen(request), c.chosen) << c.typed;
        EXPECT_TRUE(seen) << c.typed;
    }
}

// Qt's details view cuts long names, kinds and dates with "…" at the widths it starts with:
// every column shows its texts whole, what does not fit scrolls.
TEST_F(QtFileChooserTest, TheDetailsShowEveryTextWhole) {
    const std::string longName = "a_long_name_of_a_game_program_that_once_was_cut_short.exe";
    test::WriteFile(folder + "/" + longName, "x");
    bool seen = false;
    int cells = 0;
    WhenDialog(
        [&](QFileDialog& d) {
            d.setViewMode(QFileDialog::Detail);
            ChooseFilter(d, 1);
            Shown(d, {longName, "setup.exe", "sub"});
            auto* details = d.findChild<QTreeView*>("treeView");
            ASSERT_NE(details, nullptr);
            QTest::qWait(50);
            QModelIndex root = details->rootIndex();
            const QAbstractItemModel* model = details->model();
            for (int r = 0; r < model->rowCount(root); ++r) {
                for (int c = 0; c < model->columnCount(root); ++c) {
                    QModelIndex cell = model->index(r, c, root);
                    QString text = cell.data().toString();
                    int room = details->visualRect(cell).width();
                    if (c == 0) room -= details->iconSize().width() + 4;
                    EXPECT_GE(room, details->fontMetrics().horizontalAdvance(text))
                        << text.toStdString();
                    ++cells;
                }
            }
        },
        seen);
    EXPECT_EQ(chooser.ChooseFileToOpen(request), std::nullopt);
    EXPECT_TRUE(seen);
    EXPECT_GE(cells, 12);
}

TEST_F(QtFileChooserTest, WithoutAStartFolderTheDialogStartsInTheCurrentFolder) {
    auto before = std::filesystem::current_path();
    std::filesystem::current_path(folder + "/sub");
    request.startFolder.clear();
    bool seen = false;
    std::string start;
    WhenDialog([&](QFileDialog& d) { start = d.directory().absolutePath().toStdString(); }, seen);
    EXPECT_EQ(chooser.ChooseFileToOpen(request), std::nullopt);
    std::filesystem::current_path(before);
    EXPECT_TRUE(seen);
    EXPECT_EQ(start, folder + "/sub");
}

TEST_F(QtFileChooserTest, SavingOffersTheSuggestedNameAndLeavesReplacingToTheCaller) {
    SaveFileRequest save{folder, "記録.csv", "csv", {{J("CSVﾌｧｲﾙ(*.csv)"), {"*.csv"}}}};
    struct Case {
        const char* typed;  // nothing: the name offered
        std::string chosen;
    } cases[] = {
        {nullptr, folder + "/記録.csv"},
        {"plays", folder + "/plays.csv"},
        {"notes.txt", folder + "/notes.txt"},  // an existing file: no question of the dialog's
    };
    for (const auto& c : cases) {
        bool seen = false;
        bool saving = false;
        bool asked = false;
        std::string offered, start;
        Names labels;
        WhenDialog(
            [&](QFileDialog& d) {
                saving = d.acceptMode() == QFileDialog::AcceptSave;
                start = d.directory().absolutePath().toStdString();
                auto* name = d.findChild<QLineEdit*>("fileNameEdit");
                offered = name->text().toStdString();
                auto* types = d.findChild<QComboBox*>("fileTypeCombo");
                for (int i = 0; i < types->count(); ++i)
                    labels.push_back(types->itemText(i).toStdString());
                if (c.typed) name->setText(QString::fromUtf8(c.typed));
                // A question of the dialog's own would hold the test: it is answered No.
                QTimer::singleShot(200, [&asked] {
                    if (QWidget* modal = QApplication::activeModalWidget();
                        modal && !qobject_cast<QFileDialog*>(modal)) {
                        asked = true;
                        modal->close();
                    }
                });
                d.findChild<QDialogButtonBox*>("buttonBox")
                    ->button(QDialogButtonBox::Save)
                    ->click();
                QTest::qWait(300);
            },
            seen);
        EXPECT_EQ(chooser.ChooseFileToSave(save), c.chosen) << c.chosen;
        EXPECT_TRUE(seen);
        EXPECT_TRUE(saving);
        EXPECT_FALSE(asked);
        EXPECT_EQ(start, folder);
        EXPECT_EQ(offered, "記録.csv");
        EXPECT_EQ(labels, (Names{"CSVﾌｧｲﾙ(*.csv)"}));
    }
}

}  // namespace
}  // namespace tovi::platform
