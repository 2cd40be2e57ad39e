#pragma once
// Giving a file new content without ever leaving it torn: the bytes go to a temporary file
// beside it, named after it (".Tovi.ini.tovi-save-Ab3dE9"), flushed, then renamed over it. A
// process killed meanwhile leaves only its temporary file behind, which RemoveSaveLeftovers
// clears at the next start. The caller flushes the folder, which makes the new name durable.

#include <functional>
#include <string>
#include <string_view>

#include "unique_fd.h"

namespace tovi::platform {

enum class ReplaceOutcome {
    Replaced,
    FolderRefused,  // no file can be made in the folder (the user may not write it)
    ModeNotKept,    // the new file could not be given the old one's permissions
    Failed,
};

// Replaces the file at `path` (a link there is replaced, not followed); the new file keeps the
// old one's permissions, a new one gets rw-r--r-- less the umask. Nothing is left behind.
ReplaceOutcome ReplaceAtomically(const std::string& path, std::string_view bytes);

// Overwrites an existing writable regular file from its start and cuts it to the new length,
// flushed. Room is reserved first where the file system can, so a full disk fails before any
// byte is written; a crash meanwhile can leave the file torn. A file with more than one name is
// refused: its other names would see the new content.
bool RewriteInPlace(const std::string& path, std::string_view bytes);

// A file of its own under `path`, whose open descriptor `shared` is one of several names of its
// file: a copy made beside it (of its bytes when `keepBytes`, with its permissions), flushed and
// renamed over the path, so a write to it never reaches the file's other names. The copy's
// descriptor, open for reading and writing; closed on failure, the path left as it was.
UniqueFd GiveOwnFile(const std::string& path, int shared, bool keepBytes);

// Removes the temporary files of killed saves in `folder` whose file name `own` accepts (an
// empty name for those of earlier versions, which did not name their file). Links, folders and
// anything else of the name are left alone.
void RemoveSaveLeftovers(const std::string& folder,
                         const std::function<bool(std::string_view fileName)>& own);

}  // namespace tovi::platform
