#include "document.h"

#include "platform/core/paths.h"

namespace tovi {

Document::Document(platform::Services& env, const std::string& executablePath,
                   const std::function<bool()>& stopLoading)
    // The folder of the program file, whatever the file is called, as the file system names it.
    : catalogue_(env, platform::ContainingFolder(executablePath)),
      settings_(catalogue_),
      groupFiles_(catalogue_),
      clipboard_(env) {
    // Once stopped, the start-up stays stopped.
    bool stopped = false;
    auto hasStopped = [&] { return stopped || (stopped = stopLoading && stopLoading()); };
    settings_.Load(hasStopped);
    catalogue_.LoadHistories(hasStopped);
}

bool Document::RenameGroup(int g, const std::string& name) {
    std::string from = catalogue_.GroupFolder(g);
    if (!catalogue_.RenameGroup(g, name)) return false;
    clipboard_.FolderMoved(from, catalogue_.GroupFolder(g));
    return true;
}

}  // namespace tovi
