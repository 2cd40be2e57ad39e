#pragma once
// Installing a game from its disc: the user names the drive, the launcher opens its tray, asks
// for the disc, closes the tray, waits for the disc, and starts the installer that the disc's
// "Autorun.inf" names, with the disc's root as the installer's working folder. The launcher's
// own working folder never moves onto the disc: a process whose folder is on a disc keeps it
// mounted, and the tray would no longer open. A disc image takes the drive's place: it is
// attached instead of the tray and the prompt, lent the drive's letter for a Windows installer,
// and detached once the installer's processes have ended.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "disc_installer.h"
#include "launcher/play/game_disc.h"
#include "launcher/play/play_services.h"
#include "platform/core/desktop_opener.h"

namespace tovi {

class InstallSupport {
public:
    // `imagesRecord`: where the disc images attached are noted ("Tovi.images").
    InstallSupport(PlayServices& play, platform::DesktopOpener& opener,
                   std::string imagesRecord = {})
        : play_(play), opener_(opener), imagesRecord_(std::move(imagesRecord)) {}

    // `driveText`: what the user chose or typed ("D:"), UTF-8; `image`: the disc image in the
    // drive's place (file system's form), with which any letter from D to Q will do. True when
    // an installer was started; every refusal and failure on the way is said to the user, except
    // those the drive's prompts end with (a cancelled prompt, no disc) and a disc that names no
    // installer.
    bool Run(std::string_view driveText, const std::optional<std::string>& image = std::nullopt);

private:
    void Say(const std::string& cp932Text);
    // Where the disc is mounted, mounting it when it is not; nullopt after saying why not.
    std::optional<std::string> DiscRoot(GameDisc& disc);
    // The open key's value of the disc's "Autorun.inf"; nullopt when there is none.
    std::optional<std::string> ReadOpenKey(const std::string& root);
    // The bytes of the "Autorun.inf" at `path`, found on the disc at `root`; nullopt when it
    // cannot be read, leads off the disc or is larger than such a file ever is.
    std::optional<std::string> ReadAutorunFile(const std::string& root, const std::string& path);
    bool StartInstaller(const std::string& root, const std::string& value, GameDisc& disc,
                        char letter);
    bool StartWindowsInstaller(const DiscInstaller& installer, const std::string& root,
                               GameDisc& disc, char letter);

    PlayServices& play_;
    platform::DesktopOpener& opener_;
    std::string imagesRecord_;
    // The installer's processes, while the disc they read is to be given back at their end.
    std::unique_ptr<platform::GameProcess> started_;
};

}  // namespace tovi
