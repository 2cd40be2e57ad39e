// What the update refuses before anything is written: a file that needs no update and a folder a
// launcher is running on. While it works it holds the folder as a launcher does.

#include <cstdio>
#include <filesystem>
#include <functional>

#include "platform/core/folder_lock.h"
#include "updater_fixture.h"

namespace tovi::test {
namespace {

using platform::FolderLock;

// The launcher's own "Tovi.ini" (LF) and one this updater wrote and the user renamed (CR LF).
std::string CurrentLayout(bool crlf) {
    std::string written = UpdaterData("expected.110");
    if (crlf) return written;
    std::string lf;
    for (char c : written)
        if (c != '\r') lf += c;
    return lf;
}

// What holds "Tovi.lock" as the update starts.
enum class LockFile { Free, HeldByALauncher, ALink };

struct Refusal {
    const char* name;
    std::function<std::string()> file;  // the "Tovi.ini" found
    LockFile lock;
    std::string said;
    friend void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }
};

class Refused : public UpdaterTest, public testing::WithParamInterface<Refusal> {};

TEST_P(Refused, SaysWhyAndChangesNothing) {
    const Refusal& c = GetParam();
    Install(c.file());
    FolderLock launcher;  // held as a running launcher holds it
    if (c.lock == LockFile::HeldByALauncher) {
        ASSERT_EQ(launcher.Acquire(folder.Path() + "/"), FolderLock::Result::Held);
    }
    // A link, which no launcher uses either.
    if (c.lock == LockFile::ALink)
        std::filesystem::create_symlink(folder / "elsewhere", folder / "Tovi.lock");
    std::vector<std::string> before = Entries();
    std::string ini = ReadFile(folder / "Tovi.ini");

    update.Run();

    EXPECT_EQ(env.prompter.Take(), std::vector<std::string>{c.said});
    EXPECT_EQ(Entries(), before);
    EXPECT_EQ(ReadFile(folder / "Tovi.ini"), ini);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Refused,
    testing::Values(Refusal{"TheLaunchersOwnFile", [] { return CurrentLayout(false); },
                            LockFile::Free, "Error : \"Tovi.ini\" is already updated."},
                    Refusal{"AFileThisUpdaterWrote", [] { return CurrentLayout(true); },
                            LockFile::Free, "Error : \"Tovi.ini\" is already updated."},
                    Refusal{"AnEmptyFile", [] { return std::string(); }, LockFile::Free,
                            "Error : \"Tovi.ini\" is empty."},
                    Refusal{"AFolderALauncherIsRunningOn",
                            [] { return Joined(OldCatalogueLines()); }, LockFile::HeldByALauncher,
                            "Error : Cannot update while Tovi is running."},
                    Refusal{"ALockFileThatHoldsNoLock", [] { return Joined(OldCatalogueLines()); },
                            LockFile::ALink, "Error : Cannot use \"Tovi.lock\"."}),
    ByName());

TEST_F(UpdaterTest, AnOldFileWhoseSeparatorsLookLikeTheNewOnesIsUpdated) {
    std::vector<std::string> lines = OldCatalogueLines();
    for (int s = 0; s < 15; ++s) {
        char separator[32];
        std::snprintf(separator, sizeof separator, "[%02d]----------------------", s);
        lines[static_cast<std::size_t>(1 + s * 5)] = separator;
    }
    Install(Joined(lines));
    update.Run();
    EXPECT_TRUE(env.prompter.Take().empty());
    EXPECT_TRUE(Exists(folder / "Name7"));
}

// The updater's messages come while it works: the folder is held then, and let go at its end.
class HoldingPrompter : public platform::Prompter {
public:
    explicit HoldingPrompter(std::string folder) : folder_(std::move(folder)) {}
    void Show(const std::string&) override {
        heldWhenSaid = FolderLock().Acquire(folder_) == FolderLock::Result::Taken;
    }
    bool Ask(const std::string&) override { return false; }
    bool heldWhenSaid = false;

private:
    std::string folder_;
};

TEST_F(UpdaterTest, TheFolderIsHeldWhileTheUpdateWorksAndLetGoAtItsEnd) {
    std::vector<std::string> lines = OldCatalogueLines();
    lines[3 * 76] = "@Name1";  // the renames stop at group 3, with a message
    Install(Joined(lines));
    HoldingPrompter prompter(folder.Path() + "/");
    updater::SettingsUpdate watched(env.files, prompter, folder / "mig110");
    watched.Run();
    EXPECT_TRUE(prompter.heldWhenSaid) << "a launcher could have started during the update";
    EXPECT_EQ(FolderLock().Acquire(folder.Path() + "/"), FolderLock::Result::Held);
}

}  // namespace
}  // namespace tovi::test
