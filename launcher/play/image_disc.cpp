#include "image_disc.h"

#include <chrono>

#include "disc_image_problems.h"
#include "platform/core/busy_sign.h"
#include "platform/core/cp932.h"
#include "platform/discs/attached_images.h"
#include "platform/wine/wine_lent_letter.h"
#include "play_services.h"

namespace tovi {
namespace {
// How long a loan waits for a server of the prefix that is ending (the last Windows program of
// another play), and how long the return waits for the play's own: Wine's services end a second
// or two after its last program.
constexpr std::chrono::milliseconds kLendWait{5'000};
constexpr std::chrono::milliseconds kReturnWait{10'000};

bool SameAttach(const platform::AttachedImage& a, const platform::AttachedImage& b) {
    return a.image == b.image && a.mountPoint == b.mountPoint && a.folder == b.folder;
}
}  // namespace

ImageDisc::ImageDisc(PlayServices& services, std::string record, std::string cp932Title,
                     std::string imagePath)
    : services_(services),
      record_(std::move(record)),
      title_(std::move(cp932Title)),
      imagePath_(std::move(imagePath)) {}

ImageDisc::ImageDisc(PlayServices& services, std::string record, std::string cp932Title,
                     platform::AttachedImage attached)
    : services_(services),
      record_(std::move(record)),
      title_(std::move(cp932Title)),
      imagePath_(attached.image),
      attached_(std::move(attached)),
      lentLetter_(attached_.wineLetter),
      inserted_(true) {}

std::string ImageDisc::NamedByFile(const std::string& imagePath) {
    std::string name = imagePath.substr(imagePath.rfind('/') + 1);
    return platform::Utf8ToCp932(name).value_or(name);
}

bool ImageDisc::Insert() {
    if (inserted_) return true;
    platform::AttachOutcome outcome;
    if (services_.images) {
        platform::BusyScope busy(services_.busy);
        outcome = services_.images->Attach(imagePath_);
    } else {
        outcome.failure = platform::AttachOutcome::Failure::NoAttacher;
        outcome.missing = "fuseiso";
    }
    if (outcome.failure != platform::AttachOutcome::Failure::None) {
        Say(AttachProblemText(outcome, title_));
        return false;
    }
    attached_ = outcome.attached;
    volume_ = outcome.volume;
    inserted_ = true;
    Note();
    return true;
}

platform::DiscMount ImageDisc::Mount() {
    platform::DiscMount mount;
    mount.mountPoint = attached_.mountPoint;
    return mount;
}

bool ImageDisc::LinkForWine(const std::optional<std::string>& prefix, char letter) {
    using platform::LendOutcome;
    if (!prefix) {
        Say(LendProblemText(LendOutcome::NoPrefix, title_, letter));
        return false;
    }
    // The letter of a play that goes on (one ended by the user while its game still runs)
    // stays that play's.
    auto record =
        platform::ReadAttachedImages(record_).value_or(std::vector<platform::AttachedImage>{});
    for (auto& other : record) {
        if (SameAttach(other, attached_) || other.winePrefix != *prefix ||
            other.wineLetter != letter)
            continue;
        if (other.keeper.pid > 0 && services_.processes.IsRunning(other.keeper)) {
            Say(LendProblemText(LendOutcome::Failed, title_, letter));
            return false;
        }
        // An earlier image's loan whose return is still due: this loan takes it over (the
        // state to go back to stays the one before it), so that one's end gives nothing back.
        other.wineLetter = 0;
    }
    // Noted before the loan, so that a launcher that ends during it leaves what to give back;
    // in the one save with the loans taken over.
    attached_.winePrefix = *prefix;
    attached_.wineLetter = letter;
    NoteIn(std::move(record));
    platform::LetterLoan loan{
        *prefix,       letter,        attached_.mountPoint, attached_.folder + "/wine-root",
        volume_.label, volume_.serial};
    LendOutcome lent;
    {
        platform::BusyScope busy(services_.busy);
        lent = platform::LendLetter(loan, {kLendWait, &services_.sleeper, {}});
    }
    // Lent without its type, the letter still leads to the image: it goes back with the rest.
    if (lent == LendOutcome::Lent || lent == LendOutcome::LentWithoutType) lentLetter_ = letter;
    if (lent == LendOutcome::Lent) return true;
    Say(LendProblemText(lent, title_, letter));
    return false;
}

void ImageDisc::PlayedBy(const platform::ProcessIdentity& keeper) {
    attached_.keeper = keeper;
    Note();
}

void ImageDisc::Eject() {
    if (!inserted_) return;
    platform::DetachOutcome detached;
    {
        platform::BusyScope busy(services_.busy);
        detached = Release();
    }
    inserted_ = false;
    if (!detached.detached) Say(DetachProblemText(detached, title_));
}

platform::DetachOutcome ImageDisc::Release() {
    using platform::ReturnOutcome;
    ReturnOutcome returned = ReturnOutcome::NotLent;
    // Only the letter this image was lent: another may be a play's that goes on.
    if (!attached_.winePrefix.empty() && lentLetter_)
        returned = platform::ReturnLetter(attached_.winePrefix, lentLetter_,
                                          {kReturnWait, &services_.sleeper, {}});
    // A Pending return has put the links back: the image can go; the drive's type goes back at
    // the next start, which the record keeps it for.
    bool given = returned == ReturnOutcome::Returned || returned == ReturnOutcome::NotLent;
    platform::DetachOutcome detached =
        services_.images ? services_.images->Detach(attached_) : platform::DetachOutcome{};
    if (given && detached.detached)
        Forget();
    else
        Note();
    return detached;
}

void ImageDisc::Note() {
    NoteIn(platform::ReadAttachedImages(record_).value_or(std::vector<platform::AttachedImage>{}));
}

void ImageDisc::NoteIn(std::vector<platform::AttachedImage> record) {
    bool found = false;
    for (auto& entry : record) {
        if (!SameAttach(entry, attached_)) continue;
        entry = attached_;
        found = true;
    }
    if (!found) record.push_back(attached_);
    platform::WriteAttachedImages(services_.env.files, record_, record);
}

void ImageDisc::Forget() {
    auto record =
        platform::ReadAttachedImages(record_).value_or(std::vector<platform::AttachedImage>{});
    std::erase_if(record, [this](const platform::AttachedImage& entry) {
        return SameAttach(entry, attached_);
    });
    platform::WriteAttachedImages(services_.env.files, record_, record);
}

void ImageDisc::Say(const std::string& cp932Text) {
    if (!cp932Text.empty()) services_.env.prompter.Show(cp932Text);
}

}  // namespace tovi
