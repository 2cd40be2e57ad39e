// What the user is told when a disc image fails a play: each failure its own text, with the
// game's title, then the file or what the tools said where code page 932 can show it.

#include "launcher/play/disc_image_problems.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace tovi {
namespace {
using test::J;
using test::U;
using Failure = platform::AttachOutcome::Failure;

platform::AttachOutcome Failed(Failure failure, std::string file, std::string reason = {},
                               std::string missing = {}) {
    platform::AttachOutcome outcome;
    outcome.failure = failure;
    outcome.file = std::move(file);
    outcome.reason = std::move(reason);
    outcome.missing = std::move(missing);
    return outcome;
}

TEST(DiscImageProblems, EachAttachFailureSaysWhatFailed) {
    const std::string title = J("星の冒険");
    struct Case {
        platform::AttachOutcome outcome;
        std::string text;
    } cases[] = {
        {Failed(Failure::ImageUnreadable, "/i/星.iso"),
         "申し訳ございません．\n\n【 星の冒険 】 のディスクイメージが見つかりません．\n/i/星.iso"},
        {Failed(Failure::CueFileMissing, "game.bin"),
         "申し訳ございません．\n\n【 星の冒険 】 の .cue "
         "ファイルが指すイメージファイルが見つかりません．"
         "\ngame.bin"},
        {Failed(Failure::NoDataTrack, "/i/music.bin"),
         "申し訳ございません．\n\n【 星の冒険 】 "
         "のディスクイメージにはＣＤ－ＲＯＭのデータがありません．"
         "\n/i/music.bin"},
        {Failed(Failure::NoAttacher, "/i/a.iso", "", "fuseiso"),
         "申し訳ございません．\n\n【 星の冒険 】 のディスクイメージの接続には fuseiso "
         "が必要です．\n"
         "fuseiso がインストールされていません．"},
        {Failed(Failure::NoAttacher, "/i/a.iso", "udisksctl: Not authorized", "FUSE (/dev/fuse)"),
         "申し訳ございません．\n\n【 星の冒険 】 のディスクイメージの接続には FUSE が必要です．\n"
         "このコンピュータでは FUSE (/dev/fuse) が使えません．\nudisksctl: Not authorized"},
        {Failed(Failure::AttachFailed, "/i/a.iso", "fuseiso: bad image"),
         "申し訳ございません．\n\n【 星の冒険 】 のディスクイメージを接続できませんでした．\n"
         "fuseiso: bad image"},
        // A path code page 932 cannot show is left out rather than shown wrong.
        {Failed(Failure::ImageUnreadable, "/i/\xff.iso"),
         "申し訳ございません．\n\n【 星の冒険 】 のディスクイメージが見つかりません．"},
        {Failed(Failure::None, ""), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(U(AttachProblemText(c.outcome, title)), c.text);
}

TEST(DiscImageProblems, ALoanOrDetachThatFailedSaysSoWithTheLetter) {
    using Lend = platform::LendOutcome;
    // A title that holds "?:" keeps it: only the text's own mark takes the letter.
    const std::string title = J("なぜ?:");
    EXPECT_EQ(U(LendProblemText(Lend::LetterTaken, title, 'E')),
              "申し訳ございません．\n\n【 なぜ?: 】 のドライブ E: は Wine "
              "でフォルダとして設定されているため，"
              "ディスクイメージに使えません．");
    EXPECT_NE(U(LendProblemText(Lend::LentWithoutType, title, 'E')).find("ドライブ E: を"),
              std::string::npos);
    EXPECT_EQ(LendProblemText(Lend::Lent, title, 'E'), "");
    EXPECT_EQ(U(DetachProblemText({false, "fusermount: busy"}, J("星"))),
              "【 星 】 のディスクイメージを切り離せませんでした．\n"
              "ディスクのファイルを使っているプログラムを終了してください．次回の起動時にもう一度切"
              "り離します．"
              "\nfusermount: busy");
    EXPECT_EQ(DetachProblemText({true, ""}, J("星")), "");
}

}  // namespace
}  // namespace tovi
