/*
 * Exercises the in-memory file system rooted at /prog/, first its check of paths, then its file
 * operations. The fixture hands it a callback that collects the paths reported as lying outside
 * the root, and both tests read that list to tell a refused path from an ordinary failure. The
 * second test works on one tree, so each step depends on the ones before it.
 */
#include "platform/fake/memory_file_system.h"

#include <gtest/gtest.h>

#include <vector>

namespace tovi::platform {
namespace {

class MemoryFileSystemTest : public testing::Test {
protected:
    // Declared before the file system, whose callback writes to it: members are built in this
    // order and destroyed in reverse, so the list outlives its user.
    std::vector<std::string> strays_;
    MemoryFileSystem files_{"/prog/", [this](const std::string& p) { strays_.push_back(p); }};
};

TEST_F(MemoryFileSystemTest, EveryPathOutsideItsFolderIsReportedAndMissing) {
    // "/progx/a" shares the root's letters but not its folder. The last entry needs its explicit
    // length of 10, or it would end at the NUL and become "/prog/a", which is inside.
    const std::string outside[] = {
        "/prog/../etc/passwd",
        "/prog/a/../../x",
        "/prog/..",
        "prog/a",
        "a",
        "",
        "/",
        "/progx/a",
        "/other/prog/a",
        "/pro",
        std::string("/prog/a\0/x", 10),
    };
    for (const auto& path : outside) {
        strays_.clear();
        EXPECT_EQ(files_.Kind(path), FileKind::Missing) << path;
        EXPECT_FALSE(files_.CreateEmpty(path)) << path;
        // Kind and CreateEmpty each report the path once, spelled as it was given, hence two
        // copies.
        EXPECT_EQ(strays_, std::vector<std::string>(2, path)) << path;
    }
    strays_.clear();
    // Paths are judged after resolving: "/prog/a/../b" is /prog/b, and ".." at the top stays
    // there, so "/../prog/a" is /prog/a. "b..c" is a plain name.
    for (const char* inside : {"/prog", "/prog/", "//prog//", "/prog//a", "/prog/a/b..c",
                               "/prog/./a", "/prog/a/../b", "/../prog/a"})
        files_.Kind(inside);
    EXPECT_TRUE(strays_.empty());
}

TEST_F(MemoryFileSystemTest, FilesAndFoldersBehaveAsOnDisk) {
    ASSERT_TRUE(files_.AddFolder("/prog/G"));
    ASSERT_TRUE(files_.AddFile("/prog/G/a.Log", "001\n"));
    EXPECT_FALSE(files_.AddFile("/prog/none/b.Log", ""));  // no such folder
    EXPECT_TRUE(files_.Append("/prog/G/a.Log", "002\n"));
    EXPECT_FALSE(files_.Append("/prog/G/new.Log", "x"));  // never created by appending
    // Unlike Append, Replace creates a file that is missing.
    EXPECT_TRUE(files_.Replace("/prog/Tovi.ini", "@x\n"));

    EXPECT_FALSE(files_.Move("/prog/G", "/prog/Tovi.ini"));  // never replaces
    EXPECT_FALSE(files_.Move("/prog/G", "/prog/G/H"));       // not into itself
    EXPECT_TRUE(files_.Move("/prog/G", "/prog/G"));          // its own name: no rename
    EXPECT_EQ(files_.Content("/prog/G/a.Log"), "001\n002\n");
    // The limit counts bytes: 4 of the 8 are returned.
    EXPECT_EQ(files_.Read("/prog/G/a.Log", 4), "001\n");
    ASSERT_TRUE(files_.Move("/prog/G", "/prog/H"));
    EXPECT_EQ(files_.Content("/prog/H/a.Log"), "001\n002\n");
    EXPECT_EQ(files_.Kind("/prog/G/a.Log"), FileKind::Missing);
    // Only direct children are listed, so a.Log inside H does not appear.
    EXPECT_EQ(files_.List("/prog/"), (std::vector<std::string>{"H", "Tovi.ini"}));

    std::string reason;
    // Remove takes files only, and the reason is worded as the system words its errors.
    EXPECT_FALSE(files_.Remove("/prog/H", &reason));
    EXPECT_EQ(reason, "Is a directory");
    EXPECT_TRUE(files_.Remove("/prog/H/a.Log", &reason));
    EXPECT_FALSE(files_.Remove("/prog/H/a.Log", &reason));
    EXPECT_EQ(reason, "No such file or directory");
    EXPECT_TRUE(strays_.empty());
}

}  // namespace
}  // namespace tovi::platform
