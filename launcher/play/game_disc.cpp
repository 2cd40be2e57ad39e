// Which disc a game's play runs from, and the question when neither its drive nor an image is
// there.

#include "game_disc.h"

#include "drive_disc.h"
#include "image_disc.h"
#include "launcher/catalogue/say.h"
#include "platform/core/cp932.h"
#include "play_services.h"

namespace tovi {
namespace {
constexpr const char* kNoDrive =
    "ドライブ %c: が見つかりません．\n\nディスクイメージを選んでプレイしますか？";
constexpr const char* kChooseImage = "イメージを選ぶ";
constexpr const char* kPlayWithoutDisc = "ディスクなしでプレイ";
constexpr const char* kCancel = "キャンセル";
constexpr const char* kDiscFileUnreadable =
    "申し訳ございません．\n\n【 %s 】 のディスクイメージの設定ファイルを読み込めませんでした．";

enum class NoDriveAnswer { ChooseImage, PlayWithoutDisc, Cancel };

// The buttons' order gives the index its meaning: 0 chooses an image, 1 plays without a disc, and
// any other value counts as cancel.
NoDriveAnswer AskAboutMissingDrive(platform::Prompter& prompter, char letter) {
    std::string text = platform::Cp932(kNoDrive);
    // The pattern must keep its "%c": replace throws when the search finds nothing. Two characters
    // give way to one, so 'E' makes "%c:" into "E:".
    text.replace(text.find("%c"), 2, 1, letter);
    std::size_t pressed =
        prompter.Choose(text, {platform::Cp932(kChooseImage), platform::Cp932(kPlayWithoutDisc),
                               platform::Cp932(kCancel)});
    if (pressed == 0) return NoDriveAnswer::ChooseImage;
    return pressed == 1 ? NoDriveAnswer::PlayWithoutDisc : NoDriveAnswer::Cancel;
}
}  // namespace

PlayDisc GameDiscOf(PlayServices& services, GameSlot& slot, const std::string& imagesRecord) {
    std::optional<char> letter = slot.DiscLetter();
    // A game without a disc letter needs no disc: the default result goes on with a null one.
    if (!letter) return {};
    auto& prompter = services.env.prompter;
    auto image = [&](const std::string& path) {
        return PlayDisc{true,
                        std::make_unique<ImageDisc>(services, imagesRecord, slot.Title(), path)};
    };
    disc_file::Content named = slot.DiscImage();
    if (named.problem == disc_file::Problem::None) return image(named.imagePath);
    // Missing is the ordinary case of a game with no image set, and goes on to the drive. Any
    // other problem ends the play here, since falling back to the drive would pass over an image
    // the game was given.
    if (named.problem != disc_file::Problem::Missing) {
        if (auto path = slot.DiscFilePath())
            SayWithPath(prompter, kDiscFileUnreadable, slot.Title(), *path);
        else
            Say(prompter, kDiscFileUnreadable, slot.Title());
        return {false, nullptr};
    }
    if (services.drives.IsOpticalDrive(*letter))
        return {true, std::make_unique<DriveDisc>(services, *letter)};
    switch (AskAboutMissingDrive(prompter, *letter)) {
        case NoDriveAnswer::ChooseImage: {
            // The game has no image yet: the chooser opens where the user keeps files.
            auto request = disc_file::ChooserRequest(
                disc_file::ChooserStart(std::nullopt, services.programs.Env().Home()));
            // The chooser may be null, which counts as choosing nothing.
            auto chosen =
                services.chooser ? services.chooser->ChooseFileToOpen(request) : std::nullopt;
            // Stored as registration stores it: the next play finds it.
            if (!chosen || !slot.SetDiscImage(*chosen)) return {false, nullptr};
            // Reached only when the slot took the path, so no play runs from an image that could
            // not be stored.
            return image(*chosen);
        }
        case NoDriveAnswer::PlayWithoutDisc:
            // Nothing is stored for this answer, so the question comes again at the next play if
            // the drive is still not there.
            return {};
        case NoDriveAnswer::Cancel:
            break;
    }
    return {false, nullptr};
}

}  // namespace tovi
