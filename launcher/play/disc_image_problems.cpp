/*
 * Turns the outcome of attaching a disc image, detaching it or lending it a drive letter into the
 * CP932 text for the user. The outcome picks a pattern, the game's title goes in where the pattern
 * has %s, and attach and detach texts may get the file or the tools' words on a further line.
 * Letter patterns also hold a "?:" that WithLetter fills. An outcome with nothing to tell gives an
 * empty string. Nothing is shown or kept here.
 */
#include "disc_image_problems.h"

#include "platform/core/cp932.h"

namespace tovi {
namespace {
constexpr const char* kImageMissing =
    "申し訳ございません．\n\n【 %s 】 のディスクイメージが見つかりません．";
constexpr const char* kCueUnreadable =
    "申し訳ございません．\n\n【 %s 】 の .cue ファイルを読み込めませんでした．";
constexpr const char* kCueNamesNoFile =
    "申し訳ございません．\n\n【 %s 】 の .cue ファイルがイメージファイルを指していません．";
constexpr const char* kCueFileMissing =
    "申し訳ございません．\n\n【 %s 】 の .cue ファイルが指すイメージファイルが見つかりません．";
constexpr const char* kNoDataTrack =
    "申し訳ございません．\n\n【 %s 】 のディスクイメージにはＣＤ－ＲＯＭのデータがありません．";
// Has no %s, as the runtime folder is a matter of the user's session and not of one game, so it is
// converted without a title.
constexpr const char* kNoRuntimeFolder =
    "申し訳ございません．\n\nディスクイメージを接続するフォルダがありません．\n"
    "(XDG_RUNTIME_DIR が設定されていないか，他のユーザーも使えるフォルダです)";
constexpr const char* kNoFuseiso =
    "申し訳ございません．\n\n【 %s 】 のディスクイメージの接続には fuseiso が必要です．\n"
    "fuseiso がインストールされていません．";
constexpr const char* kNoFusermount =
    "申し訳ございません．\n\n【 %s 】 のディスクイメージの接続には fusermount (fuse) が必要です．\n"
    "fusermount がインストールされていません．";
constexpr const char* kNoFuse =
    "申し訳ございません．\n\n【 %s 】 のディスクイメージの接続には FUSE が必要です．\n"
    "このコンピュータでは FUSE (/dev/fuse) が使えません．";
constexpr const char* kAttachFailed =
    "申し訳ございません．\n\n【 %s 】 のディスクイメージを接続できませんでした．";
constexpr const char* kDetachFailed =
    "【 %s 】 のディスクイメージを切り離せませんでした．\n"
    "ディスクのファイルを使っているプログラムを終了してください．次回の起動時にもう一度切り離します"
    "．";
// The "?:" is the drive's place in this pattern and in the two others that WithLetter fills; it
// must stay behind the %s.
constexpr const char* kLentWithoutType =
    "【 %s 】 のドライブ ?: をＣＤ－ＲＯＭとして設定できませんでした．\n"
    "Wine のほかのプログラムが動作中です．それらを終了してから，もう一度プレイしてください．";
constexpr const char* kNoPrefix =
    "申し訳ございません．\n\n【 %s 】 の Wine の設定フォルダ (prefix) が見つかりません．";
constexpr const char* kLetterTaken =
    "申し訳ございません．\n\n【 %s 】 のドライブ ?: は Wine でフォルダとして設定されているため，"
    "ディスクイメージに使えません．";
constexpr const char* kLendFailed =
    "申し訳ございません．\n\n【 %s 】 のドライブ ?: をディスクイメージに割り当てられませんでした．";

// A line of the file system's or a tool's text after a message, when CP932 can show it.
std::string Then(const std::string& utf8) {
    // A newline with nothing after it would leave an empty line under the message.
    if (utf8.empty()) return {};
    auto shown = platform::Utf8ToCp932(utf8);
    // Text that does not convert is left out whole, and the message stands without it.
    return shown ? "\n" + *shown : std::string();
}

// Only the question mark is replaced: with 'E', "?:" becomes "E:". For a title such as "Who?:" the
// search from the end meets the pattern's own mark first.
std::string WithLetter(const char* pattern, const std::string& cp932Title, char letter) {
    std::string text = platform::Cp932Sub(pattern, cp932Title);
    // The letter goes in after the title, so a title holding "?:" is never filled in itself.
    std::size_t mark = text.rfind("?:");
    if (mark != std::string::npos) text[mark] = letter;
    return text;
}
}  // namespace

std::string AttachProblemText(const platform::AttachOutcome& outcome,
                              const std::string& cp932Title) {
    using Failure = platform::AttachOutcome::Failure;
    // The extra text is joined on after the title is filled in, so a "%s" in a file's name or a
    // tool's words is never taken for a place to fill.
    auto say = [&](const char* pattern, const std::string& after) {
        return platform::Cp932Sub(pattern, cp932Title) + Then(after);
    };
    switch (outcome.failure) {
        case Failure::ImageUnreadable:
            return say(kImageMissing, outcome.file);
        case Failure::CueUnreadable:
            return say(kCueUnreadable, outcome.file);
        case Failure::CueNamesNoFile:
            return say(kCueNamesNoFile, outcome.file);
        case Failure::CueFileMissing:
            return say(kCueFileMissing, outcome.file);
        case Failure::NoDataTrack:
            return say(kNoDataTrack, outcome.file);
        case Failure::NoRuntimeFolder:
            return platform::Cp932(kNoRuntimeFolder);
        case Failure::NoAttacher:
            // Two tools have a text of their own; any other missing part gets the text about FUSE
            // itself.
            if (outcome.missing == "fuseiso") return say(kNoFuseiso, outcome.reason);
            if (outcome.missing == "fusermount") return say(kNoFusermount, outcome.reason);
            return say(kNoFuse, outcome.reason);
        case Failure::AttachFailed:
            return say(kAttachFailed, outcome.reason);
        case Failure::None:
            break;
    }
    return {};
}

std::string DetachProblemText(const platform::DetachOutcome& outcome,
                              const std::string& cp932Title) {
    if (outcome.detached) return {};
    return platform::Cp932Sub(kDetachFailed, cp932Title) + Then(outcome.reason);
}

std::string LendProblemText(platform::LendOutcome outcome, const std::string& cp932Title,
                            char letter) {
    using Lend = platform::LendOutcome;
    switch (outcome) {
        // The letter was lent here, but not as a CD-ROM, so this has a text too. An empty result
        // therefore means more than a letter in place.
        case Lend::LentWithoutType:
            return WithLetter(kLentWithoutType, cp932Title, letter);
        case Lend::NoPrefix:
            return platform::Cp932Sub(kNoPrefix, cp932Title);
        case Lend::LetterTaken:
            return WithLetter(kLetterTaken, cp932Title, letter);
        case Lend::Failed:
            return WithLetter(kLendFailed, cp932Title, letter);
        case Lend::Lent:
            break;
    }
    return {};
}

}  // namespace tovi
