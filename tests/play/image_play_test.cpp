// A CD game played from its disc image: attached instead of the tray and the disc prompt,
// detached once every process of the play has ended, also after a launcher that ended during
// the play; a game whose drive is missing and that has no image asks how to go on. The images
// are a recording fake here (fuseiso and udisks are tried for real in tests/discs).

#include <filesystem>

#include "launcher/catalogue/disc_file.h"
#include "platform/discs/attached_images.h"
#include "platform/fake/fake_disc_images.h"
#include "platform/fake/fake_file_chooser.h"
#include "play_fixture.h"

namespace tovi::test {
namespace {
using Texts = std::vector<std::string>;

constexpr const char* kNoDriveQuestion =
    "ドライブ P: が見つかりません．\n\nディスクイメージを選んでプレイしますか？\n"
    "[イメージを選ぶ][ディスクなしでプレイ][キャンセル]";

class ImagePlay : public PlayFixture {
protected:
    ImagePlay() {
        services.images = &images;
        services.chooser = &chooser;
        WriteFile(Iso(), "an image");
    }
    std::string Iso() const { return folder / "games/star.iso"; }
    std::string DiscFile() const { return folder / "グループ/テスト.Disc"; }
    std::string Record() const { return folder / "Tovi.images"; }
    std::vector<platform::AttachedImage> Recorded() const {
        return platform::ReadAttachedImages(Record()).value_or(
            std::vector<platform::AttachedImage>{});
    }
    // The game "テスト" on drive P with its image.
    void RegisterWithImage(const std::string& program, int mode = 1) {
        Register(program, 'P', mode);
        ASSERT_TRUE(slot.SetDiscImage(Iso()));
    }

    platform::FakeDiscImages images;
    platform::FakeFileChooser chooser;
};

TEST_F(ImagePlay, TheImageIsAttachedInsteadOfTheTrayAndDetachedAfterThePlay) {
    // The game notes what the record of attached images says while it runs, once its keeper
    // is in it (the launcher learns the keeper as the game starts).
    RegisterWithImage(Game("games/star", "while grep -q ' 0 0 -$' '" + Record() +
                                             "'; do sleep 0.05; done\ncat '" + Record() + "' > '" +
                                             (folder / "seen") + "'"));
    ASSERT_TRUE(PlayOnce());
    EXPECT_EQ(images.calls, (Texts{"attach " + Iso(), "detach /run/disc"}));
    EXPECT_TRUE(drives.TakeCalls().empty());  // the drive at P is not asked
    EXPECT_EQ(prompt.Shown(), 0);
    auto seen = platform::ParseAttachedImages(ReadFile(folder / "seen"));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].image, Iso());
    EXPECT_GT(seen[0].keeper.pid, 0);  // the play's keeper, whose end is the play's
    EXPECT_FALSE(Exists(Record()));
    EXPECT_EQ(busy.Shows(), 2);  // the attach and the detach
    EXPECT_FALSE(busy.IsShown());
    EXPECT_EQ(slot.PlayCount(), 1);
}

TEST_F(ImagePlay, AFailedAttachSaysWhatFailedAndStartsNothing) {
    RegisterWithImage(CountingGame());
    images.outcome.failure = platform::AttachOutcome::Failure::NoAttacher;
    images.outcome.missing = "fuseiso";
    EXPECT_FALSE(game.StartPlay(slot, {}));
    EXPECT_EQ(env.prompter.Take(),
              (Texts{"申し訳ございません．\n\n【 テスト 】 のディスクイメージの接続には fuseiso "
                     "が必要です．\nfuseiso がインストールされていません．"}));
    EXPECT_EQ(Runs(), 0);
    EXPECT_FALSE(Exists(Record()));
    EXPECT_FALSE(Exists(folder / "Tovi.play"));
}

TEST_F(ImagePlay, AProgramThatCannotStartLeavesNothingAttached) {
    RegisterWithImage(folder / "games/none");
    EXPECT_FALSE(game.StartPlay(slot, {}));
    EXPECT_EQ(env.prompter.Take(), (Texts{std::string(kStartFailed) + "\n\n" +
                                          folder / "games/none\nNo such file or directory"}));
    EXPECT_EQ(images.calls, (Texts{"attach " + Iso(), "detach /run/disc"}));
    EXPECT_FALSE(Exists(Record()));
}

TEST_F(ImagePlay, APlayEndedWhileItsGameGoesOnKeepsTheImageUntilTheGameEnds) {
    RegisterWithImage(Game("games/long", "sleep 1"), 0);
    ASSERT_TRUE(game.StartPlay(slot, {}));
    EXPECT_EQ(game.FinishPlay(), 1);  // the user pressed "ゲーム終了" at once
    EXPECT_EQ(images.calls, (Texts{"attach " + Iso()}));
    EXPECT_EQ(Recorded().size(), 1u);
    EXPECT_EQ(wait.LetGoWaiting(), 1u);
    wait.EndLetGo();
    EXPECT_EQ(images.calls, (Texts{"attach " + Iso(), "detach /run/disc"}));
    EXPECT_TRUE(images.attached.empty());
    EXPECT_FALSE(Exists(Record()));
}

TEST_F(ImagePlay, TheNextStartDetachesWhatALauncherThatEndedLeftOnceItsGameHasEnded) {
    RegisterWithImage(Game("games/short", "sleep 1"));
    {
        PlayServices gone{env.services, programs, processes, wait, drives, sleeper, prompt, busy};
        gone.images = &images;
        GamePlay killed(gone, folder / "Tovi.play");
        ASSERT_TRUE(killed.StartPlay(slot, {}));
    }  // the launcher ends during the play: nothing is recorded, detached or given back
    auto slotAt = [this](int, int) -> GameSlot& { return slot; };

    // Started again while the game runs: the play is taken up, and its image stays with it.
    ASSERT_EQ(game.TakeUpLastPlay(slotAt), GamePlay::LastPlay::Running);
    EXPECT_EQ(images.calls, (Texts{"attach " + Iso()}));
    EXPECT_TRUE(game.WaitForGame());
    EXPECT_EQ(game.FinishPlay(), 1);
    EXPECT_EQ(images.calls, (Texts{"attach " + Iso(), "detach /run/disc"}));
    EXPECT_FALSE(Exists(Record()));

    // Once more, with the game over by the next start: its play is recorded, its image
    // detached.
    {
        PlayServices gone{env.services, programs, processes, wait, drives, sleeper, prompt, busy};
        gone.images = &images;
        GamePlay killed(gone, folder / "Tovi.play");
        ASSERT_TRUE(killed.StartPlay(slot, {}));
        EXPECT_TRUE(killed.WaitForGame());
    }
    GamePlay next(services, folder / "Tovi.play");
    EXPECT_EQ(next.TakeUpLastPlay(slotAt), GamePlay::LastPlay::None);
    ASSERT_EQ(env.prompter.Take().size(), 1u);  // the play recorded, as after any crash
    EXPECT_EQ(images.calls.back(), "detach /run/disc");
    EXPECT_TRUE(images.attached.empty());
    EXPECT_FALSE(Exists(Record()));
}

TEST_F(ImagePlay, AGameStillRunningAfterItsPlayKeepsItsImageBeyondTheLaunchersEnd) {
    RegisterWithImage(Game("games/long", "sleep 1"), 0);
    {
        GamePlay first(services, folder / "Tovi.play");
        ASSERT_TRUE(first.StartPlay(slot, {}));
        first.FinishPlay();
    }  // the user ended the play, then closed the launcher: the game goes on
    GamePlay next(services, folder / "Tovi.play");
    EXPECT_EQ(next.TakeUpLastPlay([this](int, int) -> GameSlot& { return slot; }),
              GamePlay::LastPlay::None);
    EXPECT_EQ(images.calls, (Texts{"attach " + Iso()}));
    wait.EndLetGo();
    EXPECT_EQ(images.calls, (Texts{"attach " + Iso(), "detach /run/disc"}));
    EXPECT_FALSE(Exists(Record()));
}

TEST_F(ImagePlay, ADetachThatFailsIsToldAndTriedAgainAtTheNextStart) {
    RegisterWithImage(CountingGame());
    images.detachReason = "target is busy";
    ASSERT_TRUE(PlayOnce());
    EXPECT_EQ(env.prompter.Take(),
              (Texts{"【 テスト 】 のディスクイメージを切り離せませんでした．\nディスクのファイルを"
                     "使っているプログラムを終了してください．次回の起動時にもう一度切り離します．"
                     "\ntarget is busy"}));
    ASSERT_EQ(Recorded().size(), 1u);
    images.detachReason.clear();
    GamePlay next(services, folder / "Tovi.play");
    next.TakeUpLastPlay([this](int, int) -> GameSlot& { return slot; });
    EXPECT_TRUE(images.attached.empty());
    EXPECT_FALSE(Exists(Record()));
}

// A game on drive P of a machine without that drive, and without an image.
class MissingDrive : public ImagePlay {
protected:
    MissingDrive() {
        drivesWithoutP.AddDrives("DE");
        withoutP.images = &images;
        withoutP.chooser = &chooser;
        Register(CountingGame(), 'P');
    }
    platform::FakeOpticalDrives drivesWithoutP;
    PlayServices withoutP{env.services,   programs, processes, wait,
                          drivesWithoutP, sleeper,  prompt,    busy};
    GamePlay play{withoutP, folder / "Tovi.play"};
};

TEST_F(MissingDrive, ChoosingAnImageStoresItAsRegistrationDoesAndPlaysFromIt) {
    env.prompter.Press({0});
    chooser.Answer({Iso()});
    ASSERT_TRUE(play.StartPlay(slot, {}));
    EXPECT_EQ(env.prompter.Take(), (Texts{kNoDriveQuestion}));
    EXPECT_EQ(chooser.TakeRequests(),
              (std::vector<platform::OpenFileRequest>{disc_file::ChooserRequest()}));
    EXPECT_EQ(ReadFile(DiscFile()), Iso() + "\n");
    play.WaitForGame();
    play.FinishPlay();
    EXPECT_EQ(Runs(), 1);
    EXPECT_EQ(images.calls, (Texts{"attach " + Iso(), "detach /run/disc"}));
    // The next play finds the image without a question.
    ASSERT_TRUE(play.StartPlay(slot, {}));
    play.WaitForGame();
    play.FinishPlay();
    EXPECT_TRUE(env.prompter.Take().empty());
    EXPECT_EQ(Runs(), 2);
}

TEST_F(MissingDrive, PlayingWithoutTheDiscStartsTheGameAloneAndCancellingStartsNothing) {
    env.prompter.Press({1});
    ASSERT_TRUE(play.StartPlay(slot, {}));
    play.WaitForGame();
    play.FinishPlay();
    EXPECT_EQ(env.prompter.Take(), (Texts{kNoDriveQuestion}));
    EXPECT_EQ(Runs(), 1);
    EXPECT_TRUE(drivesWithoutP.TakeCalls().empty());
    EXPECT_EQ(prompt.Shown(), 0);
    EXPECT_TRUE(images.calls.empty());

    // Cancelled, or an image not chosen after all: nothing.
    env.prompter.Press({2, 0});
    chooser.Answer({std::nullopt});
    EXPECT_FALSE(play.StartPlay(slot, {}));
    EXPECT_FALSE(play.StartPlay(slot, {}));
    EXPECT_EQ(env.prompter.Take(), (Texts{kNoDriveQuestion, kNoDriveQuestion}));
    EXPECT_EQ(Runs(), 1);
    EXPECT_FALSE(Exists(DiscFile()));
    EXPECT_EQ(slot.PlayCount(), 1);
}

TEST_F(MissingDrive, AnImageFileThatCannotBeReadIsToldAndStartsNothing) {
    std::filesystem::create_symlink(Iso(), DiscFile());  // never followed
    EXPECT_FALSE(play.StartPlay(slot, {}));
    EXPECT_EQ(env.prompter.Take(),
              (Texts{"申し訳ございません．\n\n【 テスト 】 のディスクイメージの設定ファイルを読み込"
                     "めませんでした．\n" +
                     DiscFile()}));
    EXPECT_EQ(Runs(), 0);
}

}  // namespace
}  // namespace tovi::test
