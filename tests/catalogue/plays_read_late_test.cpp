// A start-up reads of each log only its count; the plays are read the first time they are
// asked for. What the user sees must not tell the two apart: the same messages at the start,
// the same plays and figures later, and a log changed in between read as it is by then.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "launcher/catalogue/game_slot.h"
#include "tests/support/temp_folder.h"

namespace tovi {
namespace {
using test::J;
using test::ReadFile;
using test::WriteFile;

constexpr const char* kRecord1 =
    "2002-05-03,021:05:09\n2002-05-03,021:15:09\n000:10:00\n000:10:00\n001\n";
constexpr const char* kRecord2 =
    "2002-05-04,010:00:00\n2002-05-04,010:00:30\n000:00:30\n000:10:30\n002\n";
// Play 2 as another launcher's log would hold it: 1000 hours in all, written widened.
constexpr const char* kWideRecord2 =
    "2002-05-04,010:00:00\n2002-05-04,010:00:30\n000:00:30\n1000:10:30\n002\n";

class PlaysReadLate : public testing::Test {
protected:
    PlaysReadLate() {
        for (GameSlot* s : {&late, &once}) {
            s->RestoreEntry(SlotEntry{J("テスト"), {}, {}, kNoDrive, 0});
            s->SetFolder(folder.Path());
        }
    }
    std::string Log() const { return folder / "テスト.Log"; }
    // What the user would see of the plays: their count, the room left, each play.
    static void ExpectSamePlays(const GameSlot& a, const GameSlot& b) {
        ASSERT_EQ(a.PlayCount(), b.PlayCount());
        EXPECT_EQ(a.Capacity(), b.Capacity());
        EXPECT_EQ(a.HasRoomForPlay(), b.HasRoomForPlay());
        for (int i = 0; i < a.PlayCount(); ++i)
            EXPECT_EQ(a.Plays()[static_cast<std::size_t>(i)],
                      b.Plays()[static_cast<std::size_t>(i)])
                << "play " << i;
    }

    test::TempFolder folder;
    test::TestEnv env;
    GameSlot late{env.services};  // opened as the start-up opens it, its plays read late
    GameSlot once{env.services};  // loaded whole at once
};

struct LogCase {
    const char* name;
    std::function<void(const std::string& log)> make;
};

void Write(const std::string& log, const std::string& bytes) { WriteFile(log, bytes); }

const LogCase kLogs[] = {
    {"Empty", [](const std::string& l) { Write(l, ""); }},
    {"TwoPlays", [](const std::string& l) { Write(l, std::string(kRecord1) + kRecord2); }},
    {"FewerPlaysThanCounted",
     [](const std::string& l) {
         std::string bytes = std::string(kRecord1) + kRecord2;
         Write(l, bytes.replace(bytes.size() - 4, 3, "005"));
     }},
    {"ANegativeCount",
     [](const std::string& l) {
         std::string bytes = kRecord1;
         Write(l, bytes.replace(bytes.size() - 4, 3, "-01"));
     }},
    {"OneToThreeBytes", [](const std::string& l) { Write(l, "01\n"); }},
    {"NotALog", [](const std::string& l) { Write(l, "nothing of a log\n\n\n\n\n\n007\n"); }},
    {"AWidenedTotal", [](const std::string& l) { Write(l, std::string(kRecord1) + kWideRecord2); }},
    {"CrLf",
     [](const std::string& l) {
         Write(l,
               "2002-05-03,021:05:09\r\n2002-05-03,021:15:09\r\n000:10:00\r\n000:10:00\r\n"
               "001\r\n");
     }},
    {"Missing", [](const std::string&) {}},
    {"AFolderInItsPlace", [](const std::string& l) { test::MakeDir(l); }},
};

class EveryLog : public PlaysReadLate, public testing::WithParamInterface<LogCase> {};

// The start-up's messages are the load's, said at the start; the first look says nothing more
// and shows what a load at once shows.
TEST_P(EveryLog, ReadLateShowsWhatALoadAtOnceShows) {
    GetParam().make(Log());
    late.OpenHistory();
    std::vector<std::string> atStart = env.prompter.Take();
    once.LoadHistory();
    EXPECT_EQ(atStart, env.prompter.Take());
    ExpectSamePlays(late, once);
    EXPECT_EQ(env.prompter.Take(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Logs, EveryLog, testing::ValuesIn(kLogs),
                         [](const auto& c) { return std::string(c.param.name); });

struct Change {
    const char* name;
    std::function<void(const std::string& log)> done;  // to the log of two plays
};

const Change kChanges[] = {
    {"APlayAdded",
     [](const std::string& l) {
         std::string third = kRecord2;
         Write(l, std::string(kRecord1) + kRecord2 + third.replace(third.size() - 4, 3, "003"));
     }},
    {"ThePlaysRewrittenTheCountKept",
     [](const std::string& l) { Write(l, std::string(kRecord1) + kWideRecord2); }},
    {"Emptied", [](const std::string& l) { Write(l, ""); }},
    {"CutToOneToThreeBytes", [](const std::string& l) { Write(l, "01\n"); }},
    {"Removed", [](const std::string& l) { std::filesystem::remove(l); }},
    {"AFolderInItsPlace",
     [](const std::string& l) {
         std::filesystem::remove(l);
         test::MakeDir(l);
     }},
};

class LogChangedAfterTheStart : public PlaysReadLate, public testing::WithParamInterface<Change> {};

// The first look reads the log as it is then, and says what a load of it would say then: the
// slot ends as one whose group was loaded again after the change.
TEST_P(LogChangedAfterTheStart, IsReadAsItIsAtTheFirstLook) {
    Write(Log(), std::string(kRecord1) + kRecord2);
    late.OpenHistory();
    once.LoadHistory();
    GetParam().done(Log());
    once.LoadHistory();
    std::vector<std::string> reloaded = env.prompter.Take();
    EXPECT_EQ(late.PlayCount(), once.PlayCount());
    EXPECT_EQ(env.prompter.Take(), reloaded);
    ExpectSamePlays(late, once);
    EXPECT_EQ(env.prompter.Take(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Changes, LogChangedAfterTheStart, testing::ValuesIn(kChanges),
                         [](const auto& c) { return std::string(c.param.name); });

// What changes the plays or hands them on reads them first, from the log as it is then: the
// record is numbered after the plays now in the log, a copy holds them, a history emptied is
// one that has plays.
TEST_F(PlaysReadLate, WhatChangesOrHandsOnThePlaysReadsThemFirst) {
    Write(Log(), kRecord1);
    late.OpenHistory();
    Write(Log(), std::string(kRecord1) + kRecord2);
    ASSERT_EQ(late.RecordPlay(DateTimeStamp{10, 0, 0, 2003, 1, 2, 0},
                              DateTimeStamp{11, 0, 0, 2003, 1, 2, 0}, TimeSpanHms{1, 0, 0}),
              AppendResult::Written);
    EXPECT_EQ(ReadFile(Log()).substr(2 * 66),
              "2003-01-02,010:00:00\n2003-01-02,011:00:00\n001:00:00\n001:10:30\n003\n");
    EXPECT_EQ(late.PlayCount(), 3);

    GameSlot copy(env.services);
    late.OpenHistory();  // of three plays
    Write(Log(), std::string(kRecord1) + kRecord2);
    copy.CopyFrom(late);
    std::filesystem::remove(Log());
    ASSERT_EQ(copy.PlayCount(), 2);
    EXPECT_EQ(copy.Plays()[1].runningTotal, (TimeSpanHms{0, 10, 30}));
    EXPECT_EQ(late.PlayCount(), 2);

    Write(Log(), "");
    late.OpenHistory();
    Write(Log(), kRecord1);
    env.prompter.Answer({false});
    EXPECT_FALSE(late.InitHistory());
    EXPECT_EQ(env.prompter.Take(),
              std::vector<std::string>{"【 テスト 】 の履歴を初期化してよろしいですか？"})
        << "the question is asked of a played game";
}

}  // namespace
}  // namespace tovi
