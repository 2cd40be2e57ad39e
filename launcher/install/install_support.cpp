#include "install_support.h"

#include "autorun_file.h"
#include "disc_installer.h"
#include "installer_start.h"
#include "launcher/play/drive_disc.h"
#include "launcher/play/image_disc.h"
#include "launcher/play/start_problems.h"
#include "platform/core/cp932.h"
#include "platform/drives/drive_letters.h"
#include "platform/wine/path_lookup.h"

namespace tovi {
namespace {
constexpr const char* kWrongDrive = "ドライブの指定が間違っています";
constexpr const char* kNotMounted =
    "ディスクがマウントされていません．\nディスクをマウントしてから，もう一度お試しください．";
constexpr const char* kMountFailed = "ディスクをマウントできませんでした．";
constexpr const char* kAutorunUnreadable = "[Autorun.inf]ファイルを読み込めませんでした．";
constexpr const char* kInstallerMissing = "【 %s 】 がディスクに見つかりません．";
constexpr const char* kInstallerOutside = "【 %s 】 はディスクの外を指しているため起動できません．";
constexpr const char* kInstallerNotPermitted =
    "【 %s 】 は実行を許可されていないため起動できません．";
// An "Autorun.inf" is a few lines; a file far beyond that is no such file.
constexpr std::uint64_t kMaxAutorunBytes = 1024 * 1024;
constexpr const char* kInstallerFailed =
    "申し訳ございません.\nインストーラの起動に失敗しました.\n　　　　<m(__)m>";

// The value as the user reads it in a message: without the blanks at its end.
std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
    return text;
}

}  // namespace

bool InstallSupport::Run(std::string_view driveText, const std::optional<std::string>& image) {
    auto letter = platform::ParseDriveText(driveText);
    bool fits =
        letter && (image ? *letter >= 'D' && *letter <= 'Q' : play_.drives.IsOpticalDrive(*letter));
    if (!fits) {
        Say(platform::Cp932(kWrongDrive));
        return false;
    }
    std::shared_ptr<GameDisc> disc;
    if (image) {
        disc = std::make_shared<ImageDisc>(play_, imagesRecord_, ImageDisc::NamedByFile(*image),
                                           *image);
    } else {
        disc = std::make_shared<DriveDisc>(play_, *letter);
    }
    // Cancelled with the tray left open, or stopped at the disc check: nothing more to say.
    if (!disc->Insert()) return false;
    auto root = DiscRoot(*disc);
    auto value = root ? ReadOpenKey(*root) : std::nullopt;
    if (!value || !StartInstaller(*root, *value, *disc, *letter)) {
        disc->Withdraw();
        return false;
    }
    // An image stays until the installer's processes are done with it; a file the desktop's
    // program opened has no end to follow, and its image goes at the next start.
    if (disc->HeldByPlay() && started_) {
        disc->PlayedBy(started_->Identity());
        play_.processWait.LetGo(std::move(started_), [disc] { disc->Eject(); });
    }
    started_.reset();
    return true;
}

void InstallSupport::Say(const std::string& cp932Text) { play_.env.prompter.Show(cp932Text); }

std::optional<std::string> InstallSupport::DiscRoot(GameDisc& disc) {
    platform::DiscMount mount = disc.Mount();
    switch (mount.failure) {
        case platform::DiscMount::Failure::None:
            return mount.mountPoint;
        case platform::DiscMount::Failure::NoMounter:
            Say(platform::Cp932(kNotMounted));
            return std::nullopt;
        default:
            std::string reason = platform::Utf8ToCp932(mount.reason).value_or("");
            Say(platform::Cp932(kMountFailed) + (reason.empty() ? "" : "\n" + reason));
            return std::nullopt;
    }
}

std::optional<std::string> InstallSupport::ReadOpenKey(const std::string& root) {
    auto found = platform::FindPathIgnoringCase(root, "Autorun.inf");
    if (found.status != platform::LookupStatus::Found) return std::nullopt;
    auto bytes = ReadAutorunFile(root, found.path);
    if (!bytes) {
        Say(platform::Cp932(kAutorunUnreadable));
        return std::nullopt;
    }
    return FindOpenValue(*bytes);
}

std::optional<std::string> InstallSupport::ReadAutorunFile(const std::string& root,
                                                           const std::string& path) {
    // A link is followed only while it stays on the disc, and only a regular file is opened:
    // anything else on a disc could block the read.
    auto& files = play_.env.files;
    if (!platform::LiesWithin(root, path) || files.Kind(path) != platform::FileKind::File)
        return std::nullopt;
    auto source = files.OpenBytes(path);
    if (!source || source->Size() > kMaxAutorunBytes) return std::nullopt;
    return source->Read(0, static_cast<std::size_t>(source->Size()));
}

bool InstallSupport::StartInstaller(const std::string& root, const std::string& value,
                                    GameDisc& disc, char letter) {
    DiscInstaller installer = FindDiscInstaller(root, value);
    if (installer.status != DiscInstaller::Status::Found) {
        bool missing = installer.status == DiscInstaller::Status::Missing;
        Say(platform::Cp932Sub(missing ? kInstallerMissing : kInstallerOutside, Trimmed(value)));
        return false;
    }
    InstallerStart start = PlanInstallerStart(play_.env.files, installer, root);
    bool started = false;
    switch (start.way) {
        case InstallerStart::Way::Wine:
            // The usual installer on a game's disc: the desktop's open rarely runs one.
            return StartWindowsInstaller(installer, root, disc, letter);
        case InstallerStart::Way::NotPermitted:
            Say(platform::Cp932Sub(kInstallerNotPermitted, Trimmed(value)));
            return false;
        case InstallerStart::Way::Process:
            started_ = play_.processes.Start(start.command);
            started = started_ != nullptr;
            break;
        case InstallerStart::Way::Desktop:
            started = opener_.OpenIn(installer.path, root);
            break;
    }
    if (!started) Say(platform::Cp932(kInstallerFailed));
    return started;
}

bool InstallSupport::StartWindowsInstaller(const DiscInstaller& installer, const std::string& root,
                                           GameDisc& disc, char letter) {
    // The installer runs with the disc's root as its working folder.
    platform::ProgramResolution wine =
        play_.programs.ResolveWindowsFile(installer.path, installer.arguments, root);
    if (!wine.command) {
        Say(StartProblemText(wine, platform::Utf8ToCp932(installer.path).value_or("")));
        return false;
    }
    // From an image, it finds its disc under the drive's letter, as on Windows; a drive's disc
    // is where the user's Wine set-up has it.
    if (disc.HeldByPlay() && !disc.LinkForWine(wine.winePrefix, letter)) return false;
    platform::StartOptions options;
    options.environment = wine.environment;
    started_ = play_.processes.Start(*wine.command, options);
    if (started_) return true;
    Say(platform::Cp932(kInstallerFailed));
    return false;
}

}  // namespace tovi
