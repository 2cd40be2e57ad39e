// How the lines of the older layout come out in the current one.

#include "updater_fixture.h"

namespace tovi::test {
namespace {

using Lines = std::vector<std::string>;

// The eleven lines a slot is written as, UTF-8.
Lines Game(int s, const std::string& title, const std::string& exe, const std::string& icon,
           const std::string& drive) {
    char separator[40];
    // The slot number is padded to two digits, so slot 3 starts with "[03]".
    std::snprintf(separator, sizeof separator, "[%02d]----------------------", s);
    return {separator, title, exe, icon, drive, "0", ";", ";", ";", ";", ";"};
}
// An empty slot is more than a game without texts: its sixth line is blank, where a game has "0".
Lines Empty(int s) {
    Lines l = Game(s, "", "", "", "");
    l[5] = "";
    return l;
}

// One place to look at in the new file and the lines it must hold.
struct Expect {
    int group;
    int slot;  // -1 for the header line
    Lines lines;
};

struct ReadCase {
    const char* name;
    std::string old;  // the whole old file, CP932
    std::vector<Expect> expected;
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

// The old catalogue with group 2 under another header line.
std::string WithHeader(const std::string& header) {
    Lines lines = OldCatalogueLines();
    // A group of the older layout takes 76 lines, a header and 15 slots of five, so the header of
    // group 2 is at index 152.
    lines[2 * 76] = J(header);
    return Joined(lines);
}
// The first, empty list leaves group 0 without games, so the game lands in group 1.
std::string WithGame(const OldGame& game) { return Joined(OldCatalogueLines({{}, {game}})); }

std::vector<ReadCase> Cases() {
    std::string x255(255, 'x');
    Lines shortFile = OldCatalogueLines({{{2, "途中", "C:\\g.exe", "", "R"}}});
    // Keeps 13 lines: the header, two slots of five lines, then the separator and title of slot 2.
    // The paths of that slot come out empty, yet its drive is expected as "R".
    shortFile.resize(1 + 2 * 5 + 2);  // ends just after the title of slot 2
    Lines skipped = OldCatalogueLines({{}, {}, {{0, "残る", "C:\\r.exe", "", "R"}}});
    // Removes 75 lines, the 15 slots of group 1. Its header stays at index 76 and the header of
    // group 2 moves up from 152 to 77.
    skipped.erase(skipped.begin() + 77, skipped.begin() + 152);  // group 1: a header alone
    // Without the "@" this is no header line, so group 1 stays untitled and reading must find
    // group 2 on the very next line.
    skipped[76] = J("Name1");
    // In the case of the longer title, 256 bytes are cut after 255: the left-over "y" is taken as
    // the program, the program path as the icon, and the first character of the icon path as the
    // drive.
    return {
        {"MarkerNamesTheGroupByItsIndex", WithHeader("@  ******"), {{2, -1, {"@無題02"}}}},
        {"OneBlankBeforeTheAsterisksIsAName", WithHeader("@ ******"), {{2, -1, {"@ ******"}}}},
        {"MarkerWithATrailingBlankIsAName", WithHeader("@  ****** "), {{2, -1, {"@  ****** "}}}},
        {"EmptyNameIsUntitled", WithHeader("@"), {{2, -1, {"@無題02"}}}},
        {"FullGame",
         WithGame({3, "ゲーム", "C:\\g\\g.exe", "C:\\g\\g.ico", "R"}),
         {{1, 3, Game(3, "ゲーム", "C:\\g\\g.exe", "C:\\g\\g.ico", "R")}}},
        {"DriveLineGivesItsFirstCharacter",
         WithGame({3, "CD", "D:\\cd.exe", "", "E:\\CDROM"}),
         {{1, 3, Game(3, "CD", "D:\\cd.exe", "", "E")}}},
        {"EmptyDriveLineIsKept",
         WithGame({3, "Game", "C:\\g.exe", "", ""}),
         {{1, 3, Game(3, "Game", "C:\\g.exe", "", "")}}},
        {"EmptyTitleWithPathsIsAnEmptySlot",
         WithGame({3, "", "C:\\gone.exe", "C:\\gone.ico", "E"}),
         {{1, 3, Empty(3)}}},
        {"TitleOf255BytesIsWhole",
         WithGame({3, x255, "C:\\g.exe", "C:\\g.ico", "R"}),
         {{1, 3, Game(3, x255, "C:\\g.exe", "C:\\g.ico", "R")}}},
        {"LongerTitleShiftsTheFieldsAfterIt",
         WithGame({3, x255 + "y", "C:\\g.exe", "C:\\g.ico", "R"}),
         {{1, 3, Game(3, x255, "y", "C:\\g.exe", "C")}}},
        {"ShortFileLeavesTheSlotsItNeverReaches",
         Joined(shortFile),
         {{0, -1, {"@Name0"}},
          {0, 2, Game(2, "途中", "", "", "R")},
          {0, 3, Empty(3)},
          {1, -1, {"@無題01"}},
          {7, -1, {"@無題07"}}}},
        {"HeaderWithoutAtSkipsItsGroup",
         Joined(skipped),
         {{1, -1, {"@無題01"}},
          {1, 0, Empty(0)},
          {2, -1, {"@Name2"}},
          {2, 0, Game(0, "残る", "C:\\r.exe", "", "R")}}},
    };
}

class Reading : public UpdaterTest, public testing::WithParamInterface<ReadCase> {};

// Each case checks only the places it lists; the line count is checked for the whole file.
TEST_P(Reading, OldLinesComeOutInTheNewLayout) {
    Install(GetParam().old);
    update.Run();
    EXPECT_TRUE(env.prompter.Take().empty());
    Lines lines = NewLines(NewFile());
    // Each of the eight groups is written as 166 lines, a header and 15 slots of eleven. A
    // different count would shift the places looked up below, so the test stops here.
    ASSERT_EQ(lines.size(), 8u * 166u);
    for (const Expect& e : GetParam().expected) {
        Lines got;
        for (const std::string& l : NewSlot(lines, e.group, e.slot)) got.push_back(U(l));
        EXPECT_EQ(got, e.lines) << "group " << e.group << " slot " << e.slot;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Reading, testing::ValuesIn(Cases()), ByName());

}  // namespace
}  // namespace tovi::test
