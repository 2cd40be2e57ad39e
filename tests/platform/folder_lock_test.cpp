// The lock that keeps one program at a time on a program folder, whatever the user's folder
// holds under the lock's name, whether the user may write there, and whatever happens to the
// lock file while the lock is held.

#include "platform/core/folder_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "tests/support/ordinary_user.h"
#include "tests/support/temp_folder.h"

namespace tovi::test {
namespace {
namespace fs = std::filesystem;
using platform::FolderLock;
using Result = FolderLock::Result;

struct LockCase {
    const char* name;
    std::function<void(const TempFolder&)> prepare;
    Result first;
    Result second;  // a second launcher on the same folder while the first runs
};

std::string Name(const testing::TestParamInfo<LockCase>& c) { return c.param.name; }

class LockTest : public testing::TestWithParam<LockCase> {};

TEST_P(LockTest, HoldsWheneverACatalogueCanBeWrittenAndNeverUsesWhatIsNoFile) {
    TempFolder folder;
    GetParam().prepare(folder);
    alarm(20);  // a lock waiting on a FIFO ends the test run
    OrdinaryUser user;
    FolderLock first, second;
    EXPECT_EQ(first.Acquire(folder.Path() + "/"), GetParam().first);
    EXPECT_EQ(second.Acquire(folder.Path() + "/"), GetParam().second);
    alarm(0);
}

void ReadOnlyFolder(const TempFolder& folder) { ::chmod(folder.Path().c_str(), 0555); }

INSTANTIATE_TEST_SUITE_P(
    Folders, LockTest,
    testing::Values(LockCase{"NewLockFile", [](const TempFolder&) {}, Result::Held, Result::Taken},
                    LockCase{"LockFileTheUserMayNotWrite",
                             [](const TempFolder& f) {
                                 WriteFile(f / "Tovi.lock", "");
                                 ::chmod((f / "Tovi.lock").c_str(), 0444);
                             },
                             Result::Held, Result::Taken},
                    LockCase{"FolderOfThatName",
                             [](const TempFolder& f) { MakeDir(f / "Tovi.lock"); }, Result::Held,
                             Result::Taken},
                    LockCase{"LinkOfThatName",
                             [](const TempFolder& f) {
                                 WriteFile(f / "target", "");
                                 fs::create_symlink(f / "target", f / "Tovi.lock");
                             },
                             Result::Unusable, Result::Unusable},
                    LockCase{"FifoOfThatName",
                             [](const TempFolder& f) { ::mkfifo((f / "Tovi.lock").c_str(), 0644); },
                             Result::Unusable, Result::Unusable},
                    LockCase{"ReadOnlyFolderLocksTheSettingsFile",
                             [](const TempFolder& f) {
                                 WriteFile(f / "Tovi.ini", "");
                                 ReadOnlyFolder(f);
                             },
                             Result::Held, Result::Taken},
                    LockCase{"ReadOnlyFolderWithAnOldLockFile",
                             [](const TempFolder& f) {
                                 WriteFile(f / "Tovi.lock", "");
                                 ReadOnlyFolder(f);
                             },
                             Result::Held, Result::Taken},
                    LockCase{"ReadOnlyFolderWithNoCatalogue", ReadOnlyFolder, Result::Unneeded,
                             Result::Unneeded}),
    Name);

TEST(FolderLock, HoldsWhateverHappensToTheLockFileAndLetsGoAtItsEnd) {
    TempFolder folder;
    std::string lockFile = folder / "Tovi.lock";
    auto first = std::make_unique<FolderLock>();
    ASSERT_EQ(first->Acquire(folder.Path() + "/"), Result::Held);
    // Removed, or replaced by a new file, while the first program runs.
    ASSERT_EQ(::unlink(lockFile.c_str()), 0);
    EXPECT_EQ(FolderLock().Acquire(folder.Path() + "/"), Result::Taken);
    ASSERT_EQ(::unlink(lockFile.c_str()), 0);
    WriteFile(lockFile, "");
    EXPECT_EQ(FolderLock().Acquire(folder.Path() + "/"), Result::Taken);
    first.reset();
    EXPECT_EQ(FolderLock().Acquire(folder.Path() + "/"), Result::Held);
}

TEST(FolderLock, AProgramOfAnEarlierBuildHoldingOnlyTheLockFileKeepsTheFolder) {
    TempFolder folder;
    platform::UniqueFd earlier(::open((folder / "Tovi.lock").c_str(), O_RDWR | O_CREAT, 0644));
    ASSERT_EQ(::flock(earlier.Get(), LOCK_EX | LOCK_NB), 0);
    FolderLock lock;
    EXPECT_EQ(lock.Acquire(folder.Path() + "/"), Result::Taken);
    // And the folder stays free for the earlier one's successor once it ends.
    earlier.Reset();
    EXPECT_EQ(lock.Acquire(folder.Path() + "/"), Result::Held);
}

}  // namespace
}  // namespace tovi::test
