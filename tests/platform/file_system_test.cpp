// The files as the launcher meets them on a user's disk: things that are not files where a file
// belongs, links where a log belongs, folders the user may not write, saves killed halfway.

#include "platform/core/file_system.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>

#include "platform/core/safe_save.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/temp_folder.h"

namespace tovi::platform {
namespace {
using test::Exists;
using test::ReadFile;
using test::WriteFile;
namespace fs = std::filesystem;

// A call that blocks ends the test run instead of holding it.
class FileSystemTest : public testing::Test {
protected:
    // SIGALRM ends a process that does not handle it, so an open stuck on a FIFO stops the run
    // after 20 seconds. GoogleTest builds a new fixture for each test, which gives each its own 20
    // seconds, and the destructor cancels what is left of them.
    FileSystemTest() { ::alarm(20); }
    ~FileSystemTest() override { ::alarm(0); }
    // The permission bits alone, without the file type, so that the result compares with a plain
    // 0640u. stat follows links: for a link this is the mode of its target.
    static mode_t Mode(const std::string& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_mode & 07777;
    }
    // Tells the two ways of saving apart: a rewrite in place keeps the inode, while a temporary
    // file renamed over the name brings another.
    static ino_t Inode(const std::string& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_ino;
    }
    // The number of hard links. 1 means that no other name shares the content, so a change in
    // place reaches nobody else.
    static nlink_t Names(const std::string& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_nlink;
    }
    // Hidden names are listed too, so a forgotten temporary file shows up in a comparison. The
    // iterator gives no particular order, hence the sort; it goes by bytes, which puts a leading
    // dot before capitals and capitals before small letters.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder.Path()))
            names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    test::TempFolder folder;
    LinuxFileSystem files;
};

// Something that is not a regular file. The name serves both as the trace in a failure and as the
// entry's name in the folder, so each oddity gets a path of its own.
struct Oddity {
    const char* name;
    std::function<void(const std::string&)> make;
};

TEST_F(FileSystemTest, NothingButARegularFileIsOpenedAndNothingWaits) {
    const Oddity oddities[] = {
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"a link to an endless device",
         [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }},
    };
    for (const Oddity& odd : oddities) {
        SCOPED_TRACE(odd.name);
        std::string path = folder / odd.name;
        odd.make(path);
        // A plain open of a FIFO for reading waits for a writer, and /dev/zero never comes to an
        // end. A read that took either for a file would run into the alarm.
        EXPECT_EQ(files.Read(path), std::nullopt);
        EXPECT_EQ(files.OpenWritable(path), nullptr);
        EXPECT_FALSE(files.Append(path, "001\n"));
        EXPECT_FALSE(files.CanWrite(path));
        EXPECT_FALSE(files.CreateEmpty(path));
        EXPECT_EQ(files.Save(path, "new"), SaveWay::Failed);
        // symlink_status looks at the entry itself and not at what a link leads to. A save that
        // renamed its temporary file over the path would leave a regular file here, even if it had
        // reported failure.
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(path))) << "left as it was";
    }
}

TEST_F(FileSystemTest, ALogIsNeverReachedThroughALinkButItsFolderMayBeOne) {
    std::string target = folder / "elsewhere.txt";
    WriteFile(target, "keep\n");
    std::string log = folder / "game.Log";
    fs::create_symlink(target, log);
    EXPECT_EQ(files.OpenWritable(log), nullptr);
    EXPECT_FALSE(files.Append(log, "001\n"));
    EXPECT_FALSE(files.CreateEmpty(log));
    // Two ways of going wrong are ruled out: writing through the link would change the target, and
    // replacing the name would turn the link into a file.
    EXPECT_EQ(ReadFile(target), "keep\n");
    EXPECT_TRUE(fs::is_symlink(log));

    // A group folder kept on another disk through a link works as any folder.
    test::MakeDir(folder / "real");
    // Only the last part of the path must not be a link. Here it is an ordinary file, and the link
    // is a folder on the way to it.
    fs::create_directory_symlink(folder / "real", folder / "group");
    std::string linked = folder / "group/game.Log";
    ASSERT_TRUE(files.CreateEmpty(linked));
    EXPECT_TRUE(files.Append(linked, "001\n"));
    auto bytes = files.OpenWritable(linked);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes->Read(0, 4), "001\n");
    EXPECT_EQ(ReadFile(folder / "real/game.Log"), "001\n");
}

TEST_F(FileSystemTest, ASettingsFileThatIsALinkIsReadAndSavedThroughIt) {
    std::string target = folder / "real.ini";
    WriteFile(target, "old\n");
    ::chmod(target.c_str(), 0640);
    std::string ini = folder / "Tovi.ini";
    fs::create_symlink(target, ini);
    EXPECT_EQ(files.Read(ini), "old\n");
    EXPECT_TRUE(files.CanWrite(ini));
    // The new content takes the place of the target and not of the link. Renaming over the link's
    // own name would leave real.ini with the old text and the settings cut off from it.
    EXPECT_EQ(files.Save(ini, "new\n"), SaveWay::Atomically);
    EXPECT_TRUE(fs::is_symlink(ini)) << "the link stays";
    EXPECT_EQ(ReadFile(target), "new\n");
    EXPECT_EQ(Mode(target), 0640u);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Tovi.ini", "real.ini"}));
}

TEST_F(FileSystemTest, ReplacedFilesKeepTheirPermissionsNewOnesGetTheUsualOnes) {
    // A new file's mode depends on the umask, so the test fixes it: 0666 without the bits of 022
    // is 0644. The mask belongs to the whole process and is put back for the tests that follow.
    mode_t saved = ::umask(022);
    std::string kept = folder / "kept.tvg";
    WriteFile(kept, "old");
    ::chmod(kept.c_str(), 0604);
    EXPECT_TRUE(files.Replace(kept, "new"));
    // 0604 is neither the 0644 that this umask gives a new file nor the 0600 of a private
    // temporary file, so it can only have been taken over from the old file.
    EXPECT_EQ(Mode(kept), 0604u);
    std::string made = folder / "made.tvg";
    EXPECT_TRUE(files.Replace(made, "new"));
    EXPECT_EQ(Mode(made), 0644u);
    ::umask(saved);
    EXPECT_EQ(ReadFile(made), "new");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"kept.tvg", "made.tvg"})) << "nothing left";
}

TEST_F(FileSystemTest, InAFolderTheUserMayNotWriteTheSaveRewritesTheFileInPlace) {
    std::string ini = folder / "Tovi.ini";
    // The old text is the longer one on purpose: writing the 4 bytes of "new\n" over it without
    // cutting the file would leave the rest of the old line behind them.
    WriteFile(ini, "the old catalogue, longer than the new one\n");
    ino_t inode = Inode(ini);
    ::chmod(folder.Path().c_str(), 0555);
    {
        // Root may write whatever the permission bits say, so the calls are made as an ordinary
        // user. With 0555 no name can be added to the folder, yet the existing file can still be
        // written.
        test::OrdinaryUser user;
        // Replace has no second way: without a temporary file it fails and leaves the old content.
        // Only Save goes on to write in place, and its result says so.
        EXPECT_FALSE(files.Replace(ini, "new\n")) << "no temporary file can be made";
        EXPECT_EQ(ReadFile(ini), "the old catalogue, longer than the new one\n");
        EXPECT_EQ(files.Save(ini, "new\n"), SaveWay::InPlace);
    }
    EXPECT_EQ(ReadFile(ini), "new\n");
    EXPECT_EQ(Inode(ini), inode);
    EXPECT_EQ(Mode(ini), 0644u);
}

TEST_F(FileSystemTest, AReadGoesNoFurtherThanItsLimit) {
    std::string path = folder / "Tovi.ini";
    WriteFile(path, "0123456789");
    // A file longer than the limit is cut, not refused: 4 of the 10 bytes come back. A limit of
    // 100 is no demand for that many bytes.
    EXPECT_EQ(files.Read(path, 4), "0123");
    EXPECT_EQ(files.ReadNoFollow(path, 4), "0123");
    EXPECT_EQ(files.Read(path, 100), "0123456789");
    EXPECT_EQ(files.Read(path), "0123456789");
}

// One way to change a file that starts as "001\n": whether it succeeded, and what the changed name
// must hold afterwards. The other name must hold "001\n" in all cases.
struct Change {
    const char* name;
    std::function<bool(FileSystem&, const std::string&)> make;
    const char* after;
};

// A backup made of hard links (cp -al) shares every file with the program folder: a change in
// place would reach the backup too.
TEST_F(FileSystemTest, AFileOfSeveralNamesGetsOneOfItsOwnBeforeItChangesAndTheOtherNamesStay) {
    // Appending is the case that needs the old content: the file's own copy has to start with
    // "001\n" before the new record is added. The others end with new content or none.
    const Change changes[] = {
        {"appended", [](FileSystem& f, const std::string& p) { return f.Append(p, "002\n"); },
         "001\n002\n"},
        {"emptied", [](FileSystem& f, const std::string& p) { return f.CreateEmpty(p); }, ""},
        {"replaced", [](FileSystem& f, const std::string& p) { return f.Replace(p, "new\n"); },
         "new\n"},
        {"saved",
         [](FileSystem& f, const std::string& p) {
             return f.Save(p, "new\n") == SaveWay::Atomically;
         },
         "new\n"},
    };
    test::MakeDir(folder / "backup");
    std::string path = folder / "game.Log";
    std::string backup = folder / "backup/game.Log";
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        WriteFile(path, "001\n");
        ::chmod(path.c_str(), 0640);
        // Both names now lead to one inode with a link count of 2, and the mode set just before
        // belongs to that inode. Afterwards the count of 1 shows that the path has parted from the
        // backup, and 0640 that the permissions went along.
        fs::create_hard_link(path, backup);
        EXPECT_TRUE(change.make(files, path));
        EXPECT_EQ(ReadFile(path), change.after);
        EXPECT_EQ(ReadFile(backup), "001\n");
        EXPECT_EQ(Names(path), 1u);
        EXPECT_EQ(Mode(path), 0640u);
        EXPECT_EQ(Entries(), (std::vector<std::string>{"backup", "game.Log"})) << "nothing left";
        // Both names must go before the next round, since create_hard_link throws when the
        // backup's name is already there.
        fs::remove(path);
        fs::remove(backup);
    }
}

TEST_F(FileSystemTest, AFileOfSeveralNamesInAFolderTheUserMayNotWriteIsNeverRewritten) {
    std::string ini = folder / "Tovi.ini";
    WriteFile(ini, "old\n");
    // The second name is what makes this differ from the save in place above: writing the shared
    // inode would change kept.ini as well, so with no way to make a separate file the save has to
    // fail.
    fs::create_hard_link(ini, folder / "kept.ini");
    ::chmod(folder.Path().c_str(), 0555);
    test::OrdinaryUser user;
    EXPECT_EQ(files.Save(ini, "new\n"), SaveWay::Failed);
    EXPECT_FALSE(files.Append(ini, "new\n")) << "no file of its own can be made";
    EXPECT_EQ(ReadFile(folder / "kept.ini"), "old\n");
    EXPECT_EQ(ReadFile(ini), "old\n");
}

TEST_F(FileSystemTest, EveryNewRenamedOrRemovedNameIsFlushedWithItsFolderBeforeTheCallEnds) {
    std::vector<std::string> flushed;
    // The callback receives each folder as it is flushed, so the list keeps the order and any
    // repetition.
    LinuxFileSystem recorded([&](const std::string& f) { flushed.push_back(f); });
    const std::string top = folder.Path();
    const std::string a = folder / "A", b = folder / "B", c = folder / "C";
    struct Step {
        const char* what;
        std::function<bool()> run;
        std::vector<std::string> folders;
    };
    // The steps build on one another and cannot be reordered: x.Log is made in A, becomes y.Log,
    // goes to B, and B becomes C, where y.Log is removed. Emptying and appending expect no flush
    // because a file with a single name changes its content there, not its folder.
    const Step steps[] = {
        {"a new folder", [&] { return recorded.MakeDirectory(a); }, {top}},
        {"another", [&] { return recorded.MakeDirectory(b); }, {top}},
        {"a new log", [&] { return recorded.CreateEmpty(a + "/x.Log"); }, {a}},
        {"the log emptied", [&] { return recorded.CreateEmpty(a + "/x.Log"); }, {}},
        {"a record appended", [&] { return recorded.Append(a + "/x.Log", "001\n"); }, {}},
        {"renamed in its folder", [&] { return recorded.Move(a + "/x.Log", a + "/y.Log"); }, {a}},
        // The new name first: cut off between the two, the log has two names, never none.
        {"moved to another folder",
         [&] { return recorded.Move(a + "/y.Log", b + "/y.Log"); },
         {b, a}},
        {"a folder renamed", [&] { return recorded.Move(b, c); }, {top}},
        {"removed", [&] { return recorded.Remove(c + "/y.Log", nullptr); }, {c}},
        {"a group file replaced",
         [&] { return recorded.Replace(folder / "G.tvg", "@G\n"); },
         {top}},
        {"the catalogue saved",
         [&] { return recorded.Save(folder / "G.tvg", "@H\n") == SaveWay::Atomically; },
         {top}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        flushed.clear();
        EXPECT_TRUE(step.run());
        // Whole lists are compared, so a folder too many, one missing or the two of a move in the
        // wrong order all fail.
        EXPECT_EQ(flushed, step.folders);
    }
}

TEST_F(FileSystemTest, AFolderGivenItsOwnNameIsNoRenameAndNoOtherNameIsEverReplaced) {
    test::MakeDir(folder / "Group00");
    WriteFile(folder / "Group00/game.Log", "001\n");
    EXPECT_TRUE(files.Move(folder / "Group00", folder / "Group00"));
    EXPECT_EQ(ReadFile(folder / "Group00/game.Log"), "001\n");
    test::MakeDir(folder / "Taken");
    std::string reason;
    // A plain rename would succeed here, because Linux lets a folder take the place of an empty
    // one. The refusal therefore shows that Move asks for more than rename gives, and that the
    // reason is the system's text for EEXIST.
    EXPECT_FALSE(files.Move(folder / "Group00", folder / "Taken", &reason));
    EXPECT_EQ(reason, std::strerror(EEXIST));
    WriteFile(folder / "other.Log", "");
    EXPECT_FALSE(files.Move(folder / "Group00/game.Log", folder / "other.Log"));
    EXPECT_EQ(ReadFile(folder / "Group00/game.Log"), "001\n");
}

TEST_F(FileSystemTest, KilledSavesLeaveOnlyTheirOwnTemporaryWhichTheNextStartRemoves) {
    std::string ini = folder / "Tovi.ini";
    WriteFile(ini, "old\n");
    // The save asks for 8192 bytes where the limit allows 4096, so writing beyond it raises
    // SIGXFSZ and ends the process halfway. The exit is reached only if Save returns, and then the
    // expected signal is missing and the test fails.
    auto killedSave = [&] {
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
        files.Save(ini, std::string(8192, 'x'));
        std::exit(0);
    };
    // The statement runs in a child process, so neither the file size limit nor the signal touches
    // the test run itself.
    EXPECT_EXIT(killedSave(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(ReadFile(ini), "old\n");
    std::vector<std::string> left = Entries();
    // The settings file and one temporary file. The leading dot sorts before the T, which makes
    // the first entry the temporary one.
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].rfind(".Tovi.ini.tovi-save-", 0), 0u) << left[0];

    // Beside it, what earlier versions and other saves left, and things that only look alike.
    for (const char* name :
         {".tovi-save-Ab3dE9", ".G.tvg.tovi-save-000000", ".Tovi.110.tovi-save-Zz9Zz9",
          ".Tovi.ini.tovi-save-short", "Tovi.ini.tovi-save-Ab3dE9", ".Tovi.ini.tovi-save-Ab3-E9"})
        WriteFile(folder / name, "");
    test::MakeDir(folder / ".Tovi.ini.tovi-save-Folder");
    fs::create_symlink(ini, folder / ".Tovi.ini.tovi-save-Linked");
    // The predicate is asked about the name a leftover was made for: "G.tvg" is accepted,
    // "Tovi.110" is not, and the empty name stands for leftovers that carry none. A match also
    // needs the leading dot, six letters or digits at the end and a regular file, so "short",
    // "Ab3-E9", the folder and the link stay. Of the ten entries three go.
    RemoveSaveLeftovers(folder.Path(), [](std::string_view file) {
        return file.empty() || file == "Tovi.ini" || file.ends_with(".tvg");
    });
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{".Tovi.110.tovi-save-Zz9Zz9", ".Tovi.ini.tovi-save-Ab3-E9",
                                        ".Tovi.ini.tovi-save-Folder", ".Tovi.ini.tovi-save-Linked",
                                        ".Tovi.ini.tovi-save-short", "Tovi.ini",
                                        "Tovi.ini.tovi-save-Ab3dE9"}));
}

}  // namespace
}  // namespace tovi::platform
