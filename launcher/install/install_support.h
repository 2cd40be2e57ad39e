#pragma once
// Installing a game from its disc: the user names the drive, the launcher opens its tray, asks
// for the disc, closes the tray, waits for the disc, and starts the installer that the disc's
// "Autorun.inf" names, with the disc's root as the installer's working folder. The launcher's
// own working folder never moves onto the disc: a process whose folder is on a disc keeps it
// mounted, and the tray would no longer open.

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
    InstallSupport(PlayServices& play, platform::DesktopOpener& opener)
        : play_(play), opener_(opener) {}

    // `driveText`: what the user chose or typed ("D:"), UTF-8. True when an installer was
    // started; every refusal and failure on the way is said to the user, except those the
    // drive's prompts end with (a cancelled prompt, no disc) and a disc that names no installer.
    bool Run(std::string_view driveText);

private:
    void Say(const std::string& cp932Text);
    // Where the disc is mounted, mounting it when it is not; nullopt after saying why not.
    std::optional<std::string> DiscRoot(GameDisc& disc);
    // The open key's value of the disc's "Autorun.inf"; nullopt when there is none.
    std::optional<std::string> ReadOpenKey(const std::string& root);
    // The bytes of the "Autorun.inf" at `path`, found on the disc at `root`; nullopt when it
    // cannot be read, leads off the disc or is larger than such a file ever is.
    std::optional<std::string> ReadAutorunFile(const std::string& root, const std::string& path);
    bool StartInstaller(const std::string& root, const std::string& value);
    bool StartWindowsInstaller(const DiscInstaller& installer, const std::string& root);

    PlayServices& play_;
    platform::DesktopOpener& opener_;
};

}  // namespace tovi
