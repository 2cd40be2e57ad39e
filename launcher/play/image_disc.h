#pragma once
// A game's disc image in place of its disc: attached read-only for the play (no tray, no disc
// prompt) and detached once every process of the play has ended. For a Windows game the game's
// drive letter in its Wine prefix is lent to the image for the play, so that Wine sees a CD-ROM
// with the image's label there, and given back after. What is attached is noted in the record
// of attached images ("Tovi.images" beside the play's journal) before anything else is done
// with it, so that what a launcher that ended during the play left attached is detached at its
// next start. Attaching and detaching show the busy sign.

#include <string>

#include "game_disc.h"
#include "platform/discs/disc_images.h"

namespace tovi {

// The record of the images attached now, in the program folder.
inline constexpr const char* kImagesRecordName = "Tovi.images";

class ImageDisc final : public GameDisc {
public:
    // The image at `imagePath` (file system's form), for the game titled `cp932Title`.
    ImageDisc(PlayServices& services, std::string record, std::string cp932Title,
              std::string imagePath);
    // An image the record names as attached by an earlier run.
    ImageDisc(PlayServices& services, std::string record, std::string cp932Title,
              platform::AttachedImage attached);

    // How what is said of an image no game names calls it: by its file's name (CP932 where it
    // can be).
    static std::string NamedByFile(const std::string& imagePath);

    // Attaches the image and notes it; false after telling what failed.
    bool Insert() override;
    // Gives the letter back, detaches the image and drops it from the record; a failure is
    // told and the record keeps the image for the next start.
    void Eject() override;
    platform::DiscMount Mount() override;
    // Lends the letter to the image; false after telling why it could not.
    bool LinkForWine(const std::optional<std::string>& prefix, char letter) override;
    void Withdraw() override { Eject(); }
    bool HeldByPlay() const override { return true; }
    void PlayedBy(const platform::ProcessIdentity& keeper) override;

    const platform::AttachedImage& Attached() const { return attached_; }

private:
    // Gives back the lent letter and detaches; the record keeps the image while either is due.
    platform::DetachOutcome Release();
    // Rewrites the record's entry of this image, or drops it.
    void Note();
    // The same in `record`, the record as read, which is then saved.
    void NoteIn(std::vector<platform::AttachedImage> record);
    void Forget();
    void Say(const std::string& cp932Text);

    PlayServices& services_;
    std::string record_;
    std::string title_;
    std::string imagePath_;
    platform::AttachedImage attached_;
    platform::DiscVolume volume_;
    char lentLetter_ = 0;  // the Wine letter lent to the image, 0 for none
    bool inserted_ = false;
};

}  // namespace tovi
