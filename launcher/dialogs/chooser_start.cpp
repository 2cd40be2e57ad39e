#include "chooser_start.h"

#include "platform/core/cp932.h"
#include "platform/core/paths.h"
#include "platform/wine/wine_prefix.h"

namespace tovi {

std::string ChooserStartFolder(const platform::ProgramResolver& programs,
                               const std::string& cp932Text) {
    std::optional<std::string> homeVariable = programs.Env().Get("HOME");
    const std::string home = homeVariable && !homeVariable->empty() ? *homeVariable : "/";
    auto text = platform::Cp932ToUtf8(cp932Text);
    if (cp932Text.empty() || !text) return home;
    platform::FileSystem& files = programs.Files();
    auto isFolder = [&files](const std::string& path) {
        platform::FileKind kind = files.Kind(path);
        return kind == platform::FileKind::WritableFolder ||
               kind == platform::FileKind::ReadOnlyFolder;
    };
    if (std::string file = programs.Resolve(cp932Text).file; !file.empty())
        return platform::FolderPart(file);
    // Not a program: an icon, a folder, or a file gone.
    std::string path = *text;
    if (platform::ParseWindowsPath(path)) {
        // The file, or else the folder it would lie in.
        platform::Translation found = platform::ToLinuxPath(files, programs.WinePrefix(), path);
        if (auto cut = path.rfind('\\'); found.status == platform::TranslateStatus::Missing &&
                                         cut != std::string::npos && cut > 2)
            found = platform::ToLinuxPath(files, programs.WinePrefix(), path.substr(0, cut));
        if (found.status != platform::TranslateStatus::Found) return home;
        path = found.path;
    }
    // As CP932 reads it back, then in the JIS forms a file named on Linux holds.
    std::string forms[] = {programs.Absolute(path),
                           programs.Absolute(platform::WithJisForms(path))};
    for (const std::string& absolute : forms) {
        if (isFolder(absolute)) return absolute;
        if (std::string folder = platform::FolderPart(absolute); isFolder(folder)) return folder;
    }
    return home;
}

}  // namespace tovi
