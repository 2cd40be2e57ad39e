// The launcher reading a converted catalogue, once "Tovi.110" has become its "Tovi.ini".

#include <filesystem>

#include "launcher/catalogue/document.h"
#include "updater_fixture.h"

namespace tovi::test {
namespace {

// A log with a single play, whose last line is the play count.
constexpr const char* kOnePlay =
    "2002-05-03,021:05:09\n2002-05-03,021:15:09\n000:10:00\n000:10:00\n001\n";
// The second block adds 30 seconds to the ten minutes before it, so its running total is 000:10:30
// and its count 002.
constexpr const char* kTwoPlays =
    "2002-05-03,021:05:09\n2002-05-03,021:15:09\n000:10:00\n000:10:00\n001\n"
    "2002-05-04,010:00:00\n2002-05-04,010:00:30\n000:00:30\n000:10:30\n002\n";

// A game expected after conversion. A drive of 0 means that the slot has none, and plays is the
// number of blocks in the log written for it.
struct Registered {
    int group, slot;
    const char *title, *exe, *icon;
    char drive;
    int plays;
};

TEST_F(UpdaterTest, TheLauncherReadsEveryGameAndEveryLogOfTheConvertedFile) {
    // The logs go into the old numbered folders, so they are found later only if the update
    // renames each folder to the name the launcher looks under.
    Install(UpdaterData("old.ini"));
    WriteFile(folder / "Group00/ソフト表示.Log", kTwoPlays);
    WriteFile(folder / "Group00/Disc Game.Log", kOnePlay);
    WriteFile(folder / "Group01/長い冒険.Log", "");
    WriteFile(folder / "Group03/最後の枠.Log", kOnePlay);
    WriteFile(folder / "Group05/ぷよ.Log", kTwoPlays);
    update.Run();
    ASSERT_TRUE(env.prompter.Take().empty());
    // The rename replaces the old catalogue, so the launcher cannot read the older layout by
    // mistake.
    std::filesystem::rename(folder / "Tovi.110", folder / "Tovi.ini");

    // Made only after the rename, so that it loads the converted file.
    Document launcher(env.services, folder.Executable());
    const Catalogue& doc = launcher.Catalogue();

    std::vector<std::string> names;
    for (int g = 0; g < kGroupCount; ++g) names.push_back(U(doc.GroupName(g)));
    // Groups 2 and 7 come out with the untitled name and their two-digit index.
    EXPECT_EQ(names, (std::vector<std::string>{"アクション", "RPG", "無題02", "シューティング",
                                               "パズル", " ******", "その他", "無題07"}));
    const Registered games[] = {
        {0, 0, "ソフト表示", "C:\\Games\\Soft\\soft.exe", "C:\\Games\\Soft\\soft.ico", 'R', 2},
        {0, 1, "Disc Game", "D:\\setup\\game.exe", "", 'E', 1},
        {1, 0, "長い冒険", "C:\\RPG\\adv.exe", "C:\\RPG\\adv.exe", 0, 0},
        {3, 14, "最後の枠", "C:\\STG\\last.exe", "", 'Q', 1},
        {5, 7, "ぷよ", "C:\\PZL\\p.exe", "C:\\PZL\\p.ico", 'D', 2},
    };
    int registered = 0;
    for (int g = 0; g < kGroupCount; ++g)
        for (int s = 0; s < kSlotsPerGroup; ++s) registered += doc.Slot(g, s).IsRegistered();
    // Counting over all slots catches a game that turns up where none belongs, which the loop over
    // the expected games would not see.
    EXPECT_EQ(registered, 5);
    for (const Registered& r : games) {
        const GameSlot& slot = doc.Slot(r.group, r.slot);
        EXPECT_EQ(U(slot.Title()), r.title);
        EXPECT_EQ(slot.ProgramPath(), r.exe);
        EXPECT_EQ(slot.IconPath(), r.icon);
        EXPECT_EQ(slot.Entry().drive, r.drive) << r.title;
        EXPECT_EQ(slot.Entry().mode, 0) << r.title;
        EXPECT_EQ(slot.PlayCount(), r.plays) << r.title;
    }
    const GameSlot& twice = doc.Slot(5, 7);
    // Fatal on purpose, since the checks below index the second play.
    ASSERT_EQ(twice.Plays().size(), 2u);
    // Ten minutes from the first play and 30 seconds from the second give 0:10:30, so both blocks
    // were read in order.
    EXPECT_EQ(twice.Plays()[1].runningTotal, (TimeSpanHms{0, 10, 30}));
    EXPECT_EQ(twice.Plays()[1].start.day, 4);
}

}  // namespace
}  // namespace tovi::test
