/*
 * Tries FindPathIgnoringCase on a real temporary folder and FoldCase on plain strings. The lookup
 * cases share one tree, built once before the table, and compare both the status and the path in
 * its stored spelling. The folding cases only ask whether two strings fold to the same result, not
 * what that result is.
 */
#include "platform/wine/path_lookup.h"

#include <gtest/gtest.h>

#include "platform/wine/fold_case.h"
#include "tests/support/temp_folder.h"

namespace tovi::platform {
namespace {

using test::MakeDir;
using test::WriteFile;

TEST(PathLookupTest, FindsEachNameWithoutRegardToCaseAndNeverLeavesTheRoot) {
    test::TempFolder root;
    MakeDir(root / "Games/Star");
    WriteFile(root / "Games/Star/STAR.EXE", "x");
    MakeDir(root / "Data");
    WriteFile(root / "Data/readme.txt", "x");
    // These two names differ only in case, so the test needs a case-sensitive file system;
    // elsewhere the second write would replace the first file. For "ReadMe.txt", which matches
    // neither exactly, README.TXT is expected because capitals sort before small letters in byte
    // order.
    WriteFile(root / "Data/README.TXT", "x");
    MakeDir(root / "Ｓｔａｒ　ゲーム/Über");
    WriteFile(root / "Ｓｔａｒ　ゲーム/Über/Ωmega.exe", "x");

    const std::string star = root / "Games/Star/STAR.EXE";
    struct Case {
        std::string relative;
        LookupStatus status;
        std::string path;
    };
    // A ".." is weighed against the depth reached so far: in "games\..\..\etc" the first returns
    // to the root and the second leaves it. The name with a NUL is given an explicit length, since
    // a plain literal would end at that byte and look up "games".
    const Case cases[] = {
        {"games\\star\\star.exe", LookupStatus::Found, star},
        {"Games/Star/STAR.EXE", LookupStatus::Found, star},
        {"\\GAMES\\.\\star\\\\Star.Exe", LookupStatus::Found, star},
        {"games\\star\\..\\STAR\\star.exe", LookupStatus::Found, star},
        {"missing\\..\\games\\star\\star.exe", LookupStatus::Found, star},    // as Windows reads it
        {"data\\readme.txt", LookupStatus::Found, root / "Data/readme.txt"},  // exact wins
        {"data\\README.TXT", LookupStatus::Found, root / "Data/README.TXT"},
        {"data\\ReadMe.txt", LookupStatus::Found, root / "Data/README.TXT"},  // first in order
        {"ｓｔａｒ　ゲーム\\üBER\\ωMEGA.EXE", LookupStatus::Found,
         root / "Ｓｔａｒ　ゲーム/Über/Ωmega.exe"},
        {"games", LookupStatus::Found, root / "Games"},
        {"", LookupStatus::Found, root.Path()},
        {"games\\star\\nope.exe", LookupStatus::Missing, ""},
        {"games\\nothing\\star.exe", LookupStatus::Missing, ""},
        {"games\\star\\star.exe\\more", LookupStatus::Missing, ""},
        {std::string("games\0x\\star.exe", 17), LookupStatus::Missing, ""},
        {"..", LookupStatus::LeavesRoot, ""},
        {"games\\..\\..\\etc\\passwd", LookupStatus::LeavesRoot, ""},
        {"games/star/../../../" + root.Path(), LookupStatus::LeavesRoot, ""},
    };
    for (const auto& c : cases) {
        auto found = FindPathIgnoringCase(root.Path(), c.relative);
        EXPECT_EQ(found.status, c.status) << c.relative;
        EXPECT_EQ(found.path, c.path) << c.relative;
    }
    // A slash at the end of the root must not be doubled in the result.
    EXPECT_EQ(FindPathIgnoringCase(root.Path() + "/", "GAMES").path, root / "Games");
    // An empty relative path names the root itself, so it is found only if the root exists.
    EXPECT_EQ(FindPathIgnoringCase(root / "nowhere", "").status, LookupStatus::Missing);
}

TEST(PathLookupTest, CaseIsFoldedForEveryScriptAndBrokenBytesStayAsTheyAre) {
    struct Case {
        std::string a, b;
        bool same;
    };
    // The broken sequences must stay distinct: if each were replaced by one substitute character,
    // the two surrogates would compare equal. A bad byte must not stop the letters around it from
    // folding, as "a\xff" shows.
    const Case cases[] = {
        {"star.exe", "STAR.EXE", true},
        {"ｓｔａｒ", "ＳＴＡＲ", true},
        {"äöü", "ÄÖÜ", true},
        {"ωμέγα", "ΩΜΈΓΑ", true},
        {"игра", "ИГРА", true},
        {"ゲーム", "ゲーム", true},
        {"ｓｔａｒ", "star", false},  // full-width is not ASCII
        {"a\xff", "A\xff", true},
        {"\xc3", "\xc3\xa4", false},  // a cut sequence is not the letter
        {"\xc3\xa4", "\xc3\x84", true},
        {"\xed\xa0\x80", "\xed\xa0\x81", false},  // encoded surrogates stay bytes
    };
    for (const auto& c : cases)
        EXPECT_EQ(FoldCase(c.a) == FoldCase(c.b), c.same) << c.a << " / " << c.b;
}

}  // namespace
}  // namespace tovi::platform
