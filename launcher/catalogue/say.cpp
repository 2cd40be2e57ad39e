#include "say.h"

#include "platform/core/cp932.h"

namespace tovi {
namespace {
// A text of the file system shown as CP932, or as it stands when CP932 cannot hold it.
std::string Shown(const std::string& text) { return platform::Utf8ToCp932(text).value_or(text); }
}  // namespace

void Say(platform::Prompter& prompter, const char* utf8Text) {
    prompter.Show(platform::Cp932(utf8Text));
}

void Say(platform::Prompter& prompter, const char* utf8Pattern, const std::string& cp932Name) {
    prompter.Show(platform::Cp932Sub(utf8Pattern, cp932Name));
}

void SayWithPath(platform::Prompter& prompter, const char* utf8Pattern,
                 const std::string& cp932Name, const std::string& path) {
    prompter.Show(platform::Cp932Sub(utf8Pattern, cp932Name) + "\n" + Shown(path));
}

void SayFailure(platform::Prompter& prompter, const char* utf8Pattern, const std::string& cp932Name,
                const std::optional<std::string>& paths, const std::string& reason) {
    std::string text = platform::Cp932Sub(utf8Pattern, cp932Name);
    if (paths) text += "\n\n" + Shown(*paths);
    if (!reason.empty()) text += "\n" + Shown(reason);
    prompter.Show(text);
}

}  // namespace tovi
