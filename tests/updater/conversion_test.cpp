// The whole update on a real folder of the older version, against a committed reference file.

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "tests/support/huge_files.h"
#include "updater_fixture.h"

namespace tovi::test {
namespace {

// One play in five lines: start, end, time played, running total and play count. From 21:05:09 to
// 21:15:09 is ten minutes, which is also the total after a first play.
constexpr const char* kLog =
    "2002-05-03,021:05:09\n2002-05-03,021:15:09\n000:10:00\n000:10:00\n001\n";

// The parameter is the line end of the old file; both must give the same new file.
class Conversion : public UpdaterTest, public testing::WithParamInterface<std::string> {};

TEST_P(Conversion, WritesTovi110ByteForByteAndGivesEveryGroupFolderItsName) {
    std::string old = UpdaterData("old.ini");
    if (GetParam() == "\r\n") {
        std::string crlf;
        // Each "\n" becomes "\r\n" and other bytes are copied as they are.
        for (char c : old) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        old = crlf;
    }
    Install(old);
    WriteFile(folder / "Group00/ソフト表示.Log", kLog);
    WriteFile(folder / "Group01/長い冒険.Log", "");
    // A result that already stands there must be replaced, not kept or added to.
    WriteFile(folder / "Tovi.110", "a conversion of an earlier run\r\n");

    update.Run();

    EXPECT_TRUE(env.prompter.Take().empty());
    EXPECT_EQ(NewFile(), UpdaterData("expected.110"));
    // The old file keeps its own line ends, so this compares with the text after the change to
    // CRLF.
    EXPECT_EQ(ReadFile(folder / "Tovi.ini"), old);
    // Nothing else is left behind, not even a temporary file of the atomic replace; the lock
    // file stays, as every launcher leaves it.
    std::vector<std::string> expected = {"アクション", "RPG",      "無題02",   "シューティング",
                                         "パズル",     " ******",  "その他",   "無題07",
                                         "Tovi.ini",   "Tovi.110", "Tovi.lock"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(), expected);
    EXPECT_EQ(ReadFile(folder / "アクション/ソフト表示.Log"), kLog);
    EXPECT_TRUE(Exists(folder / "RPG/長い冒険.Log"));
}

INSTANTIATE_TEST_SUITE_P(LineEnds, Conversion, testing::Values("\n", "\r\n"),
                         [](const auto& test) { return test.param == "\n" ? "Lf" : "CrLf"; });

TEST_F(UpdaterTest, AnOldFileLargerThanMemoryIsReadNoFurtherThanItsEightGroups) {
    Install("");
    // 4 GiB, most of it a hole after the old catalogue.
    std::string old = UpdaterData("old.ini");
    // The size is four times the 1 GiB address space allowed below, so reading the whole file into
    // memory could not succeed.
    WriteSparseFile(folder / "Tovi.ini", old, std::uint64_t{4} << 30);
    auto updateWithLittleMemory = [this] {
        LimitAddressSpace(std::size_t{1} << 30);
        update.Run();
        // The death test runs this in a child process, so the memory limit does not touch the
        // other tests and the exit code alone carries the result back. _Exit skips the cleanup of
        // static objects and exit handlers.
        std::_Exit(env.prompter.Take().empty() && NewFile() == UpdaterData("expected.110") ? 0 : 1);
    };
    EXPECT_EXIT(updateWithLittleMemory(), testing::ExitedWithCode(0), "");
}

TEST_F(UpdaterTest, WorksInItsOwnFolderWhateverTheCurrentFolderIs) {
    Install(Joined(OldCatalogueLines()));
    TempFolder elsewhere;
    std::string decoy = Joined(OldGroupLines("@Decoy"));
    WriteFile(elsewhere / "Tovi.ini", decoy);
    MakeDir(elsewhere / "Group00");
    // The current folder belongs to the whole process, so it is kept here and restored before the
    // results are checked.
    std::string before = std::filesystem::current_path().string();
    ASSERT_EQ(chdir(elsewhere.Path().c_str()), 0);

    update.Run();

    ASSERT_EQ(chdir(before.c_str()), 0);
    EXPECT_TRUE(env.prompter.Take().empty());
    EXPECT_TRUE(Exists(folder / "Name7"));
    EXPECT_EQ(NewSlot(NewLines(NewFile()), 0, -1), std::vector<std::string>{"@Name0"});
    EXPECT_TRUE(Exists(elsewhere / "Group00"));
    // The decoy folder has an old catalogue and a group folder of its own, so an update by
    // relative paths would leave a new file here or rename Group00.
    EXPECT_FALSE(Exists(elsewhere / "Tovi.110"));
}

}  // namespace
}  // namespace tovi::test
