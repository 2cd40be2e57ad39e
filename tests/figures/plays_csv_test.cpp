/*
 * Checks the CSV of a game's plays from the inside out: seconds as text, a table as rows, then the
 * export to a real file. The export tests queue the answers of the chooser and the prompter first,
 * call Export, and then compare the path returned, the questions asked and the file on disk. A
 * result without a path means that nothing was written.
 */
#include "launcher/figures/plays_csv.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "launcher/figures/plays_export.h"
#include "launcher/figures/span_text.h"
#include "platform/fake/fake_file_chooser.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/temp_folder.h"

namespace tovi {
namespace {
using test::J;
using test::ReadFile;
using test::WriteFile;

// The first three bytes are the UTF-8 byte order mark, by which spreadsheet programs recognise the
// encoding.
constexpr const char* kHeader =
    "\xEF\xBB\xBF回,開始,終了,プレイ時間(秒),プレイ時間,合計(秒),合計\r\n";

TEST(SpanText, HoursAsWideAsTheyNeed) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    } cases[] = {{0, "0:00:00"},          {30, "0:00:30"},
                 {4231, "1:10:31"},       {45296, "12:34:56"},
                 {3600000, "1000:00:00"}, {-30, "-0:00:30"},
                 {-3690, "-1:01:30"},     {INT64_MIN, "-2562047788015215:30:08"}};
    // The sign stands once before the hours: -3690 is an hour, a minute and 30 seconds below
    // nothing, "-1:01:30". INT64_MIN has no positive counterpart in 64 bits, so it catches a plain
    // negation.
    for (const Case& c : cases) EXPECT_EQ(HmsText(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(SecondsOf({2000000, 59, 59}), 2000000 * 3600LL + 3599);
}

TEST(PlaysCsv, AHeaderThenOneRowAPlayEachLineEndingInCrLf) {
    PlayTable table(3);
    table.Set(0,
              {{21, 5, 9, 2002, 5, 3, 0}, {22, 15, 40, 2002, 5, 3, 0}, {1, 10, 31}, {1, 10, 31}});
    // Across midnight, with a negative span of an old log kept as it was recorded.
    table.Set(
        1, {{23, 59, 50, 2002, 5, 31, 0}, {23, 59, 20, 2002, 5, 31, 0}, {0, 0, -30}, {1, 10, 1}});
    // From 1 June to 12 August is 72 days, or 1728 hours: 6220800 seconds, and with the 4201
    // before them 6225001. The hours are not folded into days.
    table.Set(2,
              {{8, 0, 0, 2002, 6, 1, 0}, {8, 0, 0, 2002, 8, 12, 0}, {1728, 0, 0}, {1729, 10, 1}});
    EXPECT_EQ(PlaysCsv(table.First(3)),
              std::string(kHeader) +
                  "1,2002-05-03 21:05:09,2002-05-03 22:15:40,4231,1:10:31,4231,1:10:31\r\n"
                  "2,2002-05-31 23:59:50,2002-05-31 23:59:20,-30,-0:00:30,4201,1:10:01\r\n"
                  "3,2002-06-01 08:00:00,2002-08-12 08:00:00,6220800,1728:00:00,6225001,"
                  "1729:10:01\r\n");
    // Without plays the header still stands.
    EXPECT_EQ(PlaysCsv(table.First(0)), kHeader);
}

// The take-away on real files: the chooser is scripted, the question answered.
class PlaysExportTest : public testing::Test {
protected:
    // The log is found by the game's title and folder, so both must be set, and the file written,
    // before LoadHistory.
    PlaysExportTest() : game(env.services) {
        game.RestoreEntry(SlotEntry{J("星の海の物語"), {}, {}, kNoDrive, 0});
        game.SetFolder(folder.Path());
        WriteFile(folder / "星の海の物語.Log",
                  "2026-11-02,013:00:00\n2026-11-02,013:25:00\n000:25:00\n000:25:00\n001\n");
        game.LoadHistory();
    }
    std::optional<std::string> Export() {
        return ExportPlays(game, env.services, chooser, folder.Path());
    }

    // Members are built in the order they are declared: folder and env must stay above game and
    // out, whose initialisers use them.
    test::TempFolder folder;
    test::TestEnv env;
    platform::FakeFileChooser chooser;
    GameSlot game;
    std::string out = folder / "記録.csv";
    std::string csv = std::string(kHeader) +
                      "1,2026-11-02 13:00:00,2026-11-02 13:25:00,1500,0:25:00,1500,0:25:00\r\n";
};

TEST_F(PlaysExportTest, OffersTheTitleAsTheNameAndWritesANewFile) {
    chooser.Answer({out});
    EXPECT_EQ(Export(), out);
    EXPECT_EQ(chooser.TakeSaveRequests(),
              (std::vector<platform::SaveFileRequest>{
                  {folder.Path(), "星の海の物語.csv", "csv", {{J("CSVﾌｧｲﾙ(*.csv)"), {"*.csv"}}}}}));
    EXPECT_EQ(ReadFile(out), csv);
}

TEST_F(PlaysExportTest, AnExistingFileIsReplacedOnlyAfterYes) {
    // The mode 0600 differs from what a new file usually gets, so a replacement that did not carry
    // the mode over would show.
    WriteFile(out, "old");
    ::chmod(out.c_str(), 0600);
    // One answer for each of the two exports: the first is refused and leaves the old text, the
    // second is accepted.
    chooser.Answer({out, out});
    env.prompter.Answer({false, true});
    EXPECT_EQ(Export(), std::nullopt);
    EXPECT_EQ(env.prompter.Take(), (std::vector<std::string>{"上書きしますか？"}));
    EXPECT_EQ(ReadFile(out), "old");
    EXPECT_EQ(Export(), out);
    EXPECT_EQ(env.prompter.Take(), (std::vector<std::string>{"上書きしますか？"}));
    EXPECT_EQ(ReadFile(out), csv);
    struct stat st {};
    ASSERT_EQ(::stat(out.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);  // the replaced file keeps its permissions
}

TEST_F(PlaysExportTest, WhatCannotBeWrittenIsSaidAndNothingChanges) {
    const std::string kFailed = "CSVファイルの書き出しに失敗しました．";
    std::string readOnly = folder / "読み取り専用.csv";
    WriteFile(readOnly, "kept");
    ::chmod(readOnly.c_str(), 0444);
    test::MakeDir(folder / "フォルダ.csv");
    // Three ways to fail: a file without write permission, a folder in the file's place, and a
    // path whose folder does not exist. In each the failure message is all the user sees, with no
    // question about overwriting first.
    chooser.Answer({readOnly, folder / "フォルダ.csv", folder / "無い/記録.csv"});
    // Permissions do not bind root, so the read-only file is refused only to an ordinary user.
    test::OrdinaryUser user;
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Export(), std::nullopt) << k;
        EXPECT_EQ(env.prompter.Take(), std::vector<std::string>{kFailed}) << k;
    }
    EXPECT_EQ(ReadFile(readOnly), "kept");
}

TEST_F(PlaysExportTest, ACancelWritesNothing) {
    chooser.Answer({std::nullopt});
    EXPECT_EQ(Export(), std::nullopt);
    EXPECT_FALSE(test::Exists(out));
}

TEST(SuggestedCsvName, ATitleThatIsNoFileNameOffersNone) {
    EXPECT_EQ(SuggestedCsvName(J("ドラゴンの塔")), "ドラゴンの塔.csv");
    // A slash would make the title a path, and ".." is the parent folder, so the suggestion is
    // left empty.
    EXPECT_EQ(SuggestedCsvName("a/b"), "");
    EXPECT_EQ(SuggestedCsvName(".."), "");
}

}  // namespace
}  // namespace tovi
