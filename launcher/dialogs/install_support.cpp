#include "install_support.h"

#include "autorun_file.h"
#include "disc_installer.h"
#include "launcher/play/cd_prompt_sequence.h"
#include "launcher/play/start_problems.h"
#include "platform/core/byte_source.h"
#include "platform/core/cp932.h"
#include "platform/core/environment.h"
#include "platform/wine/path_lookup.h"
#include "platform/wine/pe_image.h"
#include "platform/wine/wine_command.h"
#include "platform/wine/wine_program.h"

namespace tovi {
namespace {
constexpr const char* kWrongDrive = "ドライブの指定が間違っています";
constexpr const char* kNotMounted =
    "ディスクがマウントされていません．\nディスクをマウントしてから，もう一度お試しください．";
constexpr const char* kMountFailed = "ディスクをマウントできませんでした．";
constexpr const char* kAutorunUnreadable = "[Autorun.inf]ファイルを読み込めませんでした．";
constexpr const char* kInstallerMissing = "【 %s 】 がディスクに見つかりません．";
constexpr const char* kInstallerOutside = "【 %s 】 はディスクの外を指しているため起動できません．";
constexpr const char* kInstallerFailed =
    "申し訳ございません.\nインストーラの起動に失敗しました.\n　　　　<m(__)m>";

// The value as the user reads it in a message: without the blanks at its end.
std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
    return text;
}

// The drive letter of a drive text: "D:", also followed by '\\' or '/'; the letter in either
// case. 0 for any other text.
char DriveLetterOf(std::string_view text) {
    if (text.size() < 2 || text.size() > 3 || text[1] != ':') return 0;
    if (text.size() == 3 && text[2] != '\\' && text[2] != '/') return 0;
    char letter = text[0];
    bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    return isLetter ? letter : 0;
}

}  // namespace

bool InstallSupport::Run(std::string_view driveText) {
    char letter = DriveLetterOf(driveText);
    if (!letter || !drives_.IsOpticalDrive(letter)) {
        Say(platform::Cp932(kWrongDrive));
        return false;
    }
    CdDrive drive(play_.cd, play_.env.prompter, play_.sleeper, play_.busy);
    // Cancelled with the tray left open, or stopped at the disc check: nothing more to say.
    if (!RunInsertPrompt(drive, play_.cdPrompt, letter)) return false;
    auto root = DiscRoot(letter);
    if (!root) return false;
    auto value = ReadOpenKey(*root);
    return value && StartInstaller(*root, *value);
}

void InstallSupport::Say(const std::string& cp932Text) { play_.env.prompter.Show(cp932Text); }

std::optional<std::string> InstallSupport::DiscRoot(char letter) {
    platform::DiscMount mount = drives_.MountDisc(letter);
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
    // Only a regular file is opened: anything else on a disc could block the read.
    auto& files = play_.env.files;
    auto bytes =
        files.Kind(found.path) == platform::FileKind::File ? files.Read(found.path) : std::nullopt;
    if (!bytes) {
        Say(platform::Cp932(kAutorunUnreadable));
        return std::nullopt;
    }
    return FindOpenValue(*bytes);
}

bool InstallSupport::StartInstaller(const std::string& root, const std::string& value) {
    DiscInstaller installer = FindDiscInstaller(root, value);
    if (installer.status != DiscInstaller::Status::Found) {
        bool missing = installer.status == DiscInstaller::Status::Missing;
        Say(platform::Cp932Sub(missing ? kInstallerMissing : kInstallerOutside, Trimmed(value)));
        return false;
    }
    // A Windows installer, the usual one on a game's disc, starts through Wine: the desktop's
    // open rarely runs one.
    if (platform::IsWindowsProgramFile(installer.path))
        return StartWindowsInstaller(installer, root);
    bool started = false;
    if (installer.arguments.empty()) {
        started = opener_.OpenIn(installer.path, root);
    } else {
        // The desktop's open passes no arguments: the installer starts as a process of its own.
        started = play_.processes.Start({installer.path, installer.arguments, root}) != nullptr;
    }
    if (!started) Say(platform::Cp932(kInstallerFailed));
    return started;
}

bool InstallSupport::StartWindowsInstaller(const DiscInstaller& installer,
                                           const std::string& root) {
    auto environment = platform::Environment::OfProcess();
    auto machine = platform::FileBytes(installer.path);
    auto image = platform::ReadPeImage(machine);
    platform::WineProgram program{installer.path, installer.arguments,
                                  image ? image->machine : platform::Machine::Other};
    platform::WineCommand wine = platform::WineCommandFor(program, environment);
    if (wine.status != platform::WineCommand::Status::Ready) {
        using Wine = platform::WineCommand::Status;
        platform::StartProblem problem =
            wine.status == Wine::NoWine32   ? platform::StartProblem::NoWine32
            : wine.status == Wine::NoWine64 ? platform::StartProblem::NoWine64
                                            : platform::StartProblem::NoWine;
        Say(StartProblemText(platform::ProgramResolution::Fails(problem, true),
                             platform::Utf8ToCp932(installer.path).value_or("")));
        return false;
    }
    // The installer runs with the disc's root as its working folder.
    wine.command.folder = root;
    platform::StartOptions options;
    for (auto& [name, value] : wine.environment) options.environment.push_back({name, value});
    if (play_.processes.Start(wine.command, options)) return true;
    Say(platform::Cp932(kInstallerFailed));
    return false;
}

}  // namespace tovi
