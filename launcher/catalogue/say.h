#pragma once
// How the catalogue and its games tell the user something: one message box through the
// prompter. The text is one of the program's own (UTF-8), with a name from the catalogue (CP932)
// put in for its "%s"; a failure of the file system adds the paths concerned and the system's
// reason on lines of their own below it.

#include <optional>
#include <string>

#include "platform/core/prompter.h"

namespace tovi {

void Say(platform::Prompter& prompter, const char* utf8Text);
void Say(platform::Prompter& prompter, const char* utf8Pattern, const std::string& cp932Name);
// The message with a path of the file system below it, on a line of its own.
void SayWithPath(platform::Prompter& prompter, const char* utf8Pattern,
                 const std::string& cp932Name, const std::string& path);
// `paths` and `reason` are in the file system's form (UTF-8 where it holds a name CP932 cannot);
// an empty reason (none known) adds no line.
void SayFailure(platform::Prompter& prompter, const char* utf8Pattern, const std::string& cp932Name,
                const std::optional<std::string>& paths, const std::string& reason);

}  // namespace tovi
