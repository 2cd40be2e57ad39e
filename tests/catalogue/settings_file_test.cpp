/*
 * Runs the settings file through whole documents: a test puts a file, folder or FIFO at Ini(),
 * Open() reads it, and Close() or SaveAfterChange() writes it back. The bytes are then compared
 * with reference files. Messages come from env.prompter, whose Take() also empties it, so a second
 * Take() shows only what was said since the first. Steps that limit memory or get the process
 * killed run in a child through EXPECT_EXIT, and the parent looks at the files afterwards.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "document_fixture.h"
#include "tests/support/huge_files.h"
#include "tests/support/ordinary_user.h"

namespace tovi::test {
namespace {

constexpr const char* kNotFound = "[Tovi.ini]が見つかりません．\n\nメニューの初期化を行います.";
constexpr const char* kSaveFailed = "設定ファイルの保存に失敗しました.";

TEST_F(CatalogueTest, FirstStartNamesTheGroupsCreatesTheFileAndFoldersAndWritesEightBlocks) {
    Document& d = Open();
    EXPECT_EQ(env.prompter.Take(), std::vector<std::string>{kNotFound});
    // Open() only creates the file, still empty; the eight blocks are written by the save in
    // Close().
    EXPECT_EQ(ReadFile(Ini()), "");
    for (int g = 1; g <= 8; ++g) {
        char name[16];
        std::snprintf(name, sizeof name, "無題%02d", g);
        EXPECT_EQ(U(d.Catalogue().GroupName(g - 1)), name);
        EXPECT_TRUE(Exists(folder / name)) << name;
    }
    EXPECT_EQ(d.Catalogue().Slot(2, 5).Entry().drive, 0);
    // The program folder keeps its closing slash, which is why a group folder joined to it has
    // "//" in its path.
    EXPECT_EQ(d.Catalogue().ProgramFolder(), folder.Path() + "/");
    Close();
    EXPECT_EQ(ReadFile(Ini()), Reference("first_start.ini"));
}

TEST_F(CatalogueTest, FirstStartWithFoldersLeftOverSaysSoForEach) {
    MakeDir(folder / "無題02");
    MakeDir(folder / "無題07");
    Open();
    EXPECT_EQ(env.prompter.Take(),
              (std::vector<std::string>{kNotFound, "そのディレクトリは既に存在します.",
                                        "そのディレクトリは既に存在します."}));
}

TEST_F(CatalogueTest, AReferenceCatalogueLoadsAndIsWrittenBackByteForByte) {
    InstallSample();
    Document& d = Open();
    EXPECT_EQ(U(d.Catalogue().GroupName(0)), "アクション");
    EXPECT_EQ(d.Catalogue().GroupFolder(0), folder.Path() + "//アクション");
    const GameSlot& a = d.Catalogue().Slot(0, 0);
    EXPECT_EQ(U(a.Title()), "ソフト表示");
    EXPECT_EQ(a.ProgramPath(), "/games/a/run.sh");
    EXPECT_EQ(a.IconPath(), "/games/a/icon.png");
    EXPECT_EQ(a.Entry().drive, 'R');
    EXPECT_EQ(a.Entry().mode, 1);
    EXPECT_EQ(a.Folder(), d.Catalogue().GroupFolder(0));
    EXPECT_EQ(a.Capacity(), 5);
    EXPECT_EQ(d.Catalogue().Slot(0, 3).Entry().drive, 'E');
    EXPECT_EQ(d.Catalogue().Slot(0, 3).Entry().mode, 0);
    EXPECT_EQ(d.Catalogue().Slot(0, 3).ProgramPath(), "/games/b/start -fullscreen");
    EXPECT_EQ(d.Catalogue().Slot(1, 14).Entry().drive, 0);  // an empty drive line
    // Empty slots read as drive 0 and mode -48 and never reach the file as such.
    EXPECT_EQ(d.Catalogue().Slot(0, 1).Entry().drive, 0);
    EXPECT_EQ(d.Catalogue().Slot(0, 1).Entry().mode, -48);
    Close();
    EXPECT_EQ(ReadFile(Ini()), Reference("sample.ini"));
}

TEST_F(CatalogueTest, CrLfLineEndsReadLikeLf) {
    InstallSample();
    std::string lf = Reference("sample.ini"), crlf;
    // Both arms have to be std::string, since a conditional needs one common type; a line feed
    // becomes two bytes and every other byte is copied as it is.
    for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    WriteFile(Ini(), crlf);
    Open();
    Close();
    EXPECT_EQ(ReadFile(Ini()), lf);  // and it is written back with LF alone
}

TEST_F(CatalogueTest, ChangedValuesRoundTripIncludingA255ByteValue) {
    InstallSample();
    // One slash and 254 letters make 255 bytes, the length that has to come back whole.
    std::string longPath = "/" + std::string(254, 'p');
    {
        // The braces bound the name d: Close() saves this document, and the name is then free for
        // the one read back below.
        Document& d = Open();
        d.Catalogue().Slot(5, 7).RestoreEntry(
            SlotEntry{J("新しいゲーム"), longPath, J("/ゲーム/表示.ico"), 'Q', 0});
        // The header line holds "@" too, so a name keeps one byte less than a value.
        d.Catalogue().SetGroupName(5, std::string(254, 'n'));
        // With its "@" this name would make a line of 256 bytes, one more than is kept, so 254
        // letters come back.
        d.Catalogue().SetGroupName(6, std::string(255, 'm'));
        Close();
    }
    // The folder and the log are made by hand under the names the saved catalogue now holds, and
    // before the second Open() looks for them.
    MakeDir(folder / std::string(254, 'n'));
    WriteFile(folder / (std::string(254, 'n') + "/新しいゲーム.Log"), "");
    Document& d = Open();
    const GameSlot& s = d.Catalogue().Slot(5, 7);
    EXPECT_EQ(U(s.Title()), "新しいゲーム");
    EXPECT_EQ(s.ProgramPath(), longPath);
    EXPECT_EQ(s.ProgramPath().size(), 255u);
    EXPECT_EQ(U(s.IconPath()), "/ゲーム/表示.ico");
    EXPECT_EQ(s.Entry().drive, 'Q');
    EXPECT_EQ(s.Entry().mode, 0);
    EXPECT_EQ(d.Catalogue().GroupName(5), std::string(254, 'n'));
    EXPECT_EQ(d.Catalogue().GroupName(6),
              std::string(254, 'm'));  // cut, and the layout stays whole
    // If the byte cut from the name before were read as a line of its own, the lines after it
    // would be off by one and this name would be wrong.
    EXPECT_EQ(d.Catalogue().GroupName(7), J("無題08"));
}

TEST_F(CatalogueTest, SeparatorAndSemicolonLinesMayHoldAnything) {
    std::string text = Reference("sample.ini");
    // Any content on separator and ";" lines.
    auto at = text.find("[01]----------------------");
    // The new text is shorter than the 26 bytes it replaces, so the lines after it move; the slots
    // must be found by counting lines, not by byte offsets.
    text.replace(at, 26, "anything at all");
    at = text.find(";\n");
    text.replace(at, 1, "; a comment");
    // InstallSample() puts the unchanged sample at Ini(), so the edited text has to be written
    // after it.
    InstallSample();
    WriteFile(Ini(), text);
    Document& d = Open();
    EXPECT_EQ(U(d.Catalogue().Slot(0, 0).Title()), "ソフト表示");
    EXPECT_EQ(d.Catalogue().Slot(0, 3).Entry().drive, 'E');
}

TEST_F(CatalogueTest, AShortOrOldLayoutFileReadsAsFarAsItGoes) {
    // No "@" header: the name stays empty; the slots are read by position.
    std::string text = "old header\n[00]----------------------\nOld\n/x/old\n\nR\n1\n";
    // The five lines after the separator are slot 0: title "Old", program "/x/old", an empty icon,
    // drive R and mode 1. The text ends there, and the slots after it stay unregistered.
    WriteFile(Ini(), text);
    WriteFile(folder / "Old.Log", "");  // an empty name makes the program folder the group folder
    Document& d = Open();
    EXPECT_EQ(d.Catalogue().GroupName(0), "");
    EXPECT_EQ(d.Catalogue().Slot(0, 0).Title(), "Old");
    EXPECT_EQ(d.Catalogue().Slot(0, 0).Entry().mode, 1);
    EXPECT_FALSE(d.Catalogue().Slot(0, 1).IsRegistered());
    EXPECT_FALSE(d.Catalogue().Slot(7, 14).IsRegistered());
}

TEST_F(CatalogueTest, ASettingsFileLargerThanMemoryIsReadNoFurtherThanItsEightBlocks) {
    InstallSample();
    // 4 GiB, most of it a hole after the catalogue: nothing past the eighth block is read.
    WriteSparseFile(Ini(), Reference("sample.ini"), std::uint64_t{4} << 30);
    auto loadWithLittleMemory = [this] {
        // 1 GiB is a quarter of the file's size, so a load that took in the whole file would run
        // out of memory. The limit falls on the child alone, and the parent can open the same file
        // below.
        LimitAddressSpace(std::size_t{1} << 30);
        Document& d = Open();
        bool loaded = U(d.Catalogue().Slot(0, 0).Title()) == "ソフト表示" &&
                      U(d.Catalogue().Slot(1, 14).Title()) == "長い冒険" &&
                      env.prompter.Take().empty();
        // The exit code carries the result to the parent, because a failed expectation in the
        // child would not be counted there. _Exit() runs no destructors or exit handlers, so
        // nothing of the document is closed or saved on the way out.
        std::_Exit(loaded ? 0 : 1);
    };
    EXPECT_EXIT(loadWithLittleMemory(), testing::ExitedWithCode(0), "");
    Open();
    Close();
    EXPECT_EQ(ReadFile(Ini()), Reference("sample.ini")) << "saved as eight blocks";
}

TEST_F(CatalogueTest, AnUnreadableFileStartsEmptyAndIsNeverOverwritten) {
    MakeDir(Ini());  // exists, but cannot be opened as a file
    Document& d = Open();
    EXPECT_EQ(
        env.prompter.Take(),
        std::vector<std::string>{"[Tovi.ini]ファイルが異常です. \n\nメニューを初期化します."});
    // Unlike a first start, an unreadable file brings no default names: the group has neither a
    // name nor a folder.
    EXPECT_EQ(d.Catalogue().GroupName(0), "");
    EXPECT_EQ(d.Catalogue().GroupFolder(0), "");
    EXPECT_FALSE(d.Settings().SaveAfterChange()) << "not after a command either";
    Close();
    // Both SaveAfterChange() and Close() have withheld their save by now, yet the user is told
    // once.
    auto said = env.prompter.Take();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("保存しませんでした"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(Ini()));
}

TEST_F(CatalogueTest, ASettingsFileThatIsAFifoIsUnreadableAndNothingWaitsOnIt) {
    ASSERT_EQ(mkfifo(Ini().c_str(), 0644), 0);
    alarm(20);  // a launcher waiting on the FIFO ends the test run
    Open();
    EXPECT_EQ(
        env.prompter.Take(),
        std::vector<std::string>{"[Tovi.ini]ファイルが異常です. \n\nメニューを初期化します."});
    Close();
    // A pending alarm would outlive this test and kill a later one. It is cancelled only after
    // Close(), since opening a FIFO for writing can wait just as opening it for reading can.
    alarm(0);
    EXPECT_EQ(env.prompter.Take().size(), 1u) << "the save is withheld";
    EXPECT_TRUE(std::filesystem::is_fifo(Ini()));
}

TEST_F(CatalogueTest, InAFolderTheUserMayNotWriteTheSettingsAreRewrittenInPlaceSaidOnce) {
    InstallSample();
    Document& d = Open();
    // Mode 0555 forbids new names in the folder but leaves the file in it writable, so a save
    // through a second file fails and a rewrite in place still works. It is set after Open(),
    // which thus runs in a writable folder.
    chmod(folder.Path().c_str(), 0555);
    OrdinaryUser user;
    d.Catalogue().SetGroupName(5, J("変更後"));
    EXPECT_TRUE(d.Settings().SaveAfterChange());
    EXPECT_EQ(env.prompter.Take(),
              std::vector<std::string>{"設定ファイルを安全な方法で保存できなかったため, "
                                       "[Tovi.ini]を直接書き換えて保存しました.\n\n"
                                       "[Tovi.ini]のあるフォルダに書き込めるか確認してください."});
    EXPECT_NE(ReadFile(Ini()).find(J("@変更後\n")), std::string::npos);
    // A second change is saved the same way at exit; it must reach the file although no message is
    // shown again.
    d.Catalogue().SetGroupName(6, J("終了時"));
    Close();
    EXPECT_TRUE(env.prompter.Take().empty()) << "once a run is enough";
    EXPECT_NE(ReadFile(Ini()).find(J("@終了時\n")), std::string::npos);
}

TEST_F(CatalogueTest, ASettingsFileGoneAtExitIsReportedAndNotWritten) {
    InstallSample();
    Open();
    // The catalogue in memory is whole at this point; the save still does not create a file that
    // has gone.
    std::remove(Ini().c_str());
    Close();
    EXPECT_EQ(env.prompter.Take(), std::vector<std::string>{kSaveFailed});
    EXPECT_FALSE(Exists(Ini()));
}

TEST_F(CatalogueTest, AReadOnlySettingsFileAtExitIsReportedAndNotWritten) {
    InstallSample();
    Open();
    // This text differs from what Open() read, so a save of the loaded catalogue could not pass
    // for an untouched file.
    WriteFile(Ini(), "keep me\n");
    // The folder stays writable, and a rename over the file would succeed whatever the file's own
    // mode is; the save has to heed that mode itself.
    chmod(Ini().c_str(), 0444);
    Close();
    EXPECT_EQ(env.prompter.Take(), std::vector<std::string>{kSaveFailed});
    EXPECT_EQ(ReadFile(Ini()), "keep me\n");
}

TEST_F(CatalogueTest, ACrashDuringTheSaveLeavesTheOldFileWhole) {
    InstallSample();
    // A large catalogue, then the process is killed by the file-size limit in the middle of
    // writing it: the real save code, really interrupted.
    auto saveUnderALimit = [this] {
        Document& d = Open();
        // Each entry adds at least 200 + 250 = 450 bytes, so ten of them already pass the 4096
        // bytes allowed below.
        for (int g = 0; g < kGroupCount; ++g)
            for (int s = 0; s < kSlotsPerGroup; ++s)
                d.Catalogue().Slot(g, s).RestoreEntry(
                    SlotEntry{std::string(200, 't'), std::string(250, 'e'), {}, kNoDrive, 0});
        rlimit limit{};
        // Set after Open(), so that the save is what meets the limit. A write beyond it raises
        // SIGXFSZ, whose default action ends the process.
        limit.rlim_cur = limit.rlim_max = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
        Close();
        // Reached only if the save got through under the limit; the exit then fails the check for
        // the signal.
        std::exit(0);
    };
    EXPECT_EXIT(saveUnderALimit(), testing::KilledBySignal(SIGXFSZ), "");
    // The parent finds the old bytes, which shows that the interrupted save had not begun to write
    // over Ini() itself.
    EXPECT_EQ(ReadFile(Ini()), Reference("sample.ini"));
}

}  // namespace
}  // namespace tovi::test
