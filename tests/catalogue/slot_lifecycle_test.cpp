/*
 * Takes one game slot through its life on real files: log created, renamed, played, emptied and
 * deleted. Each test checks three things together, namely the slot in memory, the log on disk and
 * the messages said. Answers to questions are queued in env.prompter before the call that asks,
 * and Said() empties the messages, so what it returns covers only the calls since it was last
 * used.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "launcher/catalogue/game_slot.h"
#include "tests/support/temp_folder.h"

namespace tovi {
namespace {
using test::Exists;
using test::J;
using test::ReadFile;
using test::U;
using test::WriteFile;
using Texts = std::vector<std::string>;

// One record is 66 bytes: start and end at 21 bytes each with their line feeds, play time and
// running total at 10 each, and the play's number at 4. The offsets in the tests rest on this.
constexpr const char* kRecord =
    "2002-05-03,021:05:09\n2002-05-03,021:15:09\n000:10:00\n000:10:00\n001\n";

// A registered game "テスト" with one play, in a group folder of its own.
class SlotLifecycleTest : public testing::Test {
protected:
    SlotLifecycleTest() : slot(env.services) {
        // LoadHistory() comes last: it finds the log by the title and folder set before it, and
        // the file must be there by then.
        WriteFile(Log("テスト"), kRecord);
        slot.SetEntry(J("テスト"), "/g/run", "/g/run.ico", 'E');
        slot.SetMode(PlayMode::Auto);
        slot.SetFolder(folder.Path());
        slot.LoadHistory();
    }
    std::string Log(const std::string& title) const { return folder / (title + ".Log"); }
    Texts Said() { return env.prompter.Take(); }

    // The order of these members matters: slot is built from env.services, so env has to be made
    // before it and destroyed after it.
    test::TempFolder folder;
    test::TestEnv env;
    GameSlot slot;
};

TEST_F(SlotLifecycleTest, SetEntryFillsTheFieldsAndTheIconAndCutsAtACharacter) {
    EXPECT_EQ(U(slot.Title()), "テスト");
    EXPECT_EQ(slot.ProgramPath(), "/g/run");
    EXPECT_EQ(slot.Entry().drive, 'E');
    ASSERT_NE(slot.Icon(), nullptr);
    EXPECT_NE(slot.Icon(), env.icons.Stock());

    std::string longTitle = std::string(254, 'a') + J("あいう");  // "あ" at bytes 254 and 255
    slot.SetEntry(longTitle, std::string(600, 'p'), "", std::nullopt);
    EXPECT_EQ(slot.Title().size(), 254u);  // 255 would split a double-byte character
    // The path has a larger limit than the title: of 600 bytes 511 are kept. An empty icon path
    // leaves the slot with no icon, in place of the one it had.
    EXPECT_EQ(slot.ProgramPath().size(), 511u);
    EXPECT_EQ(slot.Icon(), nullptr);
    EXPECT_EQ(slot.Entry().mode, 1);  // mode, folder and history are not touched
    EXPECT_EQ(slot.PlayCount(), 1);
}

TEST_F(SlotLifecycleTest, CreateLogMakesAnEmptyLogOrRefusesOneThatExists) {
    GameSlot fresh(env.services);
    fresh.SetFolder(folder.Path());
    fresh.SetEntry(J("新作"), "/g/new", "", std::nullopt);
    EXPECT_TRUE(fresh.CreateLog());
    EXPECT_EQ(ReadFile(Log("新作")), "");

    test::MakeDir(Log("フォルダ"));  // a folder of that name counts as well
    for (const char* taken : {"テスト", "フォルダ"}) {
        fresh.SetEntry(J(taken), "/g/new", "", std::nullopt);
        EXPECT_FALSE(fresh.CreateLog());
        // A refused title is taken out of the slot, so the slot does not go on to name a log that
        // belongs to something else.
        EXPECT_TRUE(fresh.Title().empty());
        EXPECT_EQ(Said(), (Texts{std::string("【 ") + taken + " 】 は既に存在します."}));
    }
    EXPECT_EQ(ReadFile(Log("テスト")), kRecord);

    fresh.SetFolder(folder / "missing");
    fresh.SetEntry(J("新作"), "/g/new", "", std::nullopt);
    EXPECT_FALSE(fresh.CreateLog());
    // A failed creation returns false as a refusal does, but it leaves the title in the slot; a
    // caller cannot tell the two apart by the result alone.
    EXPECT_EQ(U(fresh.Title()), "新作");
    EXPECT_EQ(Said(), (Texts{"【 新作 】 ログファイルの作成に失敗しました．"}));
}

TEST_F(SlotLifecycleTest, RenameToAFreeTitleMovesTheLogAndKeepsTheHistory) {
    EXPECT_TRUE(slot.RenameLog(J("改題")));
    EXPECT_EQ(U(slot.Title()), "改題");
    EXPECT_FALSE(Exists(Log("テスト")));
    EXPECT_EQ(ReadFile(Log("改題")), kRecord);
    EXPECT_EQ(slot.PlayCount(), 1);
    EXPECT_TRUE(Said().empty());
}

TEST_F(SlotLifecycleTest, RenameToATakenTitleAsksNoKeepsAllYesStartsItAnew) {
    WriteFile(Log("既存"), kRecord);
    const char* question = "【 既存 】 は既に存在します. 新規作成しますか？";
    // A no must change neither the title nor a file; the same rename is then tried again with a
    // yes.
    env.prompter.Answer({false});
    EXPECT_FALSE(slot.RenameLog(J("既存")));
    EXPECT_EQ(U(slot.Title()), "テスト");
    EXPECT_EQ(Said(), (Texts{question}));

    env.prompter.Answer({true});
    EXPECT_TRUE(slot.RenameLog(J("既存")));
    EXPECT_EQ(Said(), (Texts{question}));
    EXPECT_EQ(U(slot.Title()), "既存");
    EXPECT_EQ(slot.PlayCount(), 0);
    EXPECT_EQ(ReadFile(Log("既存")), "");
    EXPECT_EQ(ReadFile(Log("テスト")), kRecord);  // the old log stays as it was

    WriteFile(Log("読専"), kRecord);
    chmod(Log("読専").c_str(), 0444);
    // The yes above left the slot with no plays. One is recorded here so that the count of 1 below
    // can show that a failed new start keeps the history.
    ASSERT_EQ(slot.RecordPlay({}, {}, {}), AppendResult::Written);
    env.prompter.Answer({true});
    EXPECT_FALSE(slot.RenameLog(J("読専")));
    // The title has already changed when the creation fails, so false does not mean that the slot
    // is as it was.
    EXPECT_EQ(U(slot.Title()), "読専");
    EXPECT_EQ(slot.PlayCount(), 1);
    EXPECT_EQ(Said(), (Texts{"【 読専 】 は既に存在します. 新規作成しますか？",
                             "【 読専 】 作成に失敗しました．"}));
}

TEST_F(SlotLifecycleTest, RenameToAnotherSpellingOfTheSameNameKeepsTheGamesOwnLog) {
    // 0x81E0 and 0x8790 are both "≒", one file name on disk.
    ASSERT_TRUE(slot.RenameLog("A\x81\xE0"));
    ASSERT_EQ(ReadFile(Log("A≒")), kRecord);
    // The title's bytes change but the path does not, so the log found under the new name is the
    // game's own. Taken for another game's log, it would bring up the question, and a yes would
    // empty it.
    EXPECT_TRUE(slot.RenameLog("A\x87\x90"));
    EXPECT_EQ(slot.Title(), "A\x87\x90");
    EXPECT_EQ(slot.PlayCount(), 1);
    EXPECT_EQ(ReadFile(Log("A≒")), kRecord);
    EXPECT_TRUE(Said().empty()) << "no question about a log that is the game's own";
}

TEST_F(SlotLifecycleTest, InitHistoryAsksThenEmptiesTheLogAndTheCount) {
    // The answers are used in order: the first call gets the no, the second the yes.
    env.prompter.Answer({false, true});
    EXPECT_FALSE(slot.InitHistory());
    EXPECT_EQ(slot.PlayCount(), 1);
    EXPECT_TRUE(slot.InitHistory());
    EXPECT_EQ(Said(), Texts(2, "【 テスト 】 の履歴を初期化してよろしいですか？"));
    EXPECT_EQ(slot.PlayCount(), 0);
    EXPECT_EQ(slot.Capacity(), 6);  // the table keeps its room
    EXPECT_EQ(ReadFile(Log("テスト")), "");

    // The next play is record 001 at the start of the emptied log.
    DateTimeStamp stamp{1, 2, 3, 2004, 5, 6, 0};
    ASSERT_EQ(slot.RecordPlay(stamp, stamp, TimeSpanHms{}), AppendResult::Written);
    EXPECT_EQ(ReadFile(Log("テスト")).size(), 66u);
    // The number starts at byte 62, after 21 + 21 + 10 + 10 bytes, and counts from 001 again.
    EXPECT_EQ(ReadFile(Log("テスト")).substr(62), "001\n");
}

// A backup made of hard links (cp -al) shares the log's file: playing, initialising and taking
// another log's title change only the program folder's log, and no play is lost.
TEST_F(SlotLifecycleTest, ALogSharedWithABackupOfHardLinksChangesAloneAndKeepsEveryPlay) {
    test::MakeDir(folder / "backup");
    ASSERT_EQ(::link(Log("テスト").c_str(), (folder / "backup/テスト.Log").c_str()), 0);
    DateTimeStamp stamp{1, 2, 3, 2004, 5, 6, 0};
    // The play must not be written through the shared file, or the backup would gain it too; the
    // log gets a file of its own that holds the old record and the new one.
    ASSERT_EQ(slot.RecordPlay(stamp, stamp, TimeSpanHms{}), AppendResult::Written);
    EXPECT_EQ(ReadFile(Log("テスト")).substr(0, 66), kRecord);
    // The second record's number is at 66 + 62 = 128.
    EXPECT_EQ(ReadFile(Log("テスト")).substr(128), "002\n");
    EXPECT_EQ(ReadFile(folder / "backup/テスト.Log"), kRecord);

    // The log no longer shares a file with the first backup, so it is linked again to put
    // InitHistory() to the same test, now with two plays.
    ASSERT_EQ(::link(Log("テスト").c_str(), (folder / "backup/again.Log").c_str()), 0);
    env.prompter.Answer({true});
    EXPECT_TRUE(slot.InitHistory());
    Said();
    EXPECT_EQ(ReadFile(Log("テスト")), "");
    EXPECT_EQ(ReadFile(folder / "backup/again.Log").substr(128), "002\n");

    WriteFile(Log("既存"), kRecord);
    ASSERT_EQ(::link(Log("既存").c_str(), (folder / "backup/既存.Log").c_str()), 0);
    // The yes starts the taken title's log anew, and that log is the one shared with the backup
    // here.
    env.prompter.Answer({true});
    EXPECT_TRUE(slot.RenameLog(J("既存")));
    Said();
    EXPECT_EQ(ReadFile(Log("既存")), "");
    EXPECT_EQ(ReadFile(folder / "backup/既存.Log"), kRecord);
}

TEST_F(SlotLifecycleTest, InitHistoryWithNoPlaysAsksNothingAndAFailureKeepsTheCount) {
    GameSlot unplayed(env.services);
    unplayed.SetEntry(J("未プレイ"), "/g/run", "", std::nullopt);
    unplayed.SetFolder(folder.Path());
    unplayed.AllocHistory();
    // False here means that there was nothing to do, and no failure is reported.
    EXPECT_FALSE(unplayed.InitHistory());  // its log is missing, and nothing is asked
    EXPECT_TRUE(Said().empty());

    chmod(Log("テスト").c_str(), 0444);
    env.prompter.Answer({true});
    EXPECT_FALSE(slot.InitHistory());
    EXPECT_EQ(Said(), (Texts{"【 テスト 】 の履歴を初期化してよろしいですか？",
                             "【 テスト 】 初期化に失敗しました．"}));
    // The plays in memory are dropped only once the log has been emptied, so after a failure the
    // two still agree.
    EXPECT_EQ(slot.PlayCount(), 1);
}

TEST_F(SlotLifecycleTest, DeleteEntryWithConsentEmptiesTheSlotAndRemovesTheLog) {
    env.prompter.Answer({false});
    slot.DeleteEntry();
    EXPECT_EQ(U(slot.Title()), "テスト");
    EXPECT_TRUE(Exists(Log("テスト")));

    env.prompter.Answer({true});
    slot.DeleteEntry();
    // Two copies of the question, one for the no and one for the yes, and no other message.
    EXPECT_EQ(Said(), Texts(2, "【 テスト 】 を削除してよろしいですか？"));
    EXPECT_FALSE(Exists(Log("テスト")));
    EXPECT_TRUE(slot.Title().empty());
    EXPECT_TRUE(slot.ProgramPath().empty());
    EXPECT_EQ(slot.Icon(), nullptr);
    EXPECT_TRUE(slot.Plays().empty());
    EXPECT_EQ(slot.Capacity(), 0);
    // Mode and folder outlast the game, so the emptied slot still belongs to its group.
    EXPECT_EQ(slot.Entry().mode, 1);
    EXPECT_EQ(slot.Folder(), folder.Path());

    slot.DeleteEntry();  // an empty slot: nothing is asked
    EXPECT_TRUE(Said().empty());
}

TEST_F(SlotLifecycleTest, DeletingAGameWhoseLogIsGoneEmptiesTheSlotAndSaysWhy) {
    // The log goes after the slot has loaded it, so the slot still has its title and asks as
    // usual. The missing file does not stop the deletion; the message adds the path and the
    // system's error text.
    std::remove(Log("テスト").c_str());
    env.prompter.Answer({true});
    slot.DeleteEntry();
    EXPECT_TRUE(slot.Title().empty());
    EXPECT_EQ(Said(), (Texts{"【 テスト 】 を削除してよろしいですか？",
                             "【 テスト 】 のログファイルを削除できませんでした．\n\n" +
                                 Log("テスト") + "\nNo such file or directory"}));
}

}  // namespace
}  // namespace tovi
