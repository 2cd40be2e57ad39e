#pragma once
// A second launcher started on a program folder asks the first to come to the front. The first
// listens on a local socket in the user's runtime folder ($XDG_RUNTIME_DIR), in a folder there
// that only the user may enter, named by a hash of the program folder (a socket's path must be
// short). It takes one fixed request, from the user's own processes only, and nothing else.
// Plain POSIX: the window watches Descriptor() and calls TakeRequests when it is readable.

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/unique_fd.h"

namespace tovi::platform {

// The socket's path for a program folder (both in the file system's form); empty when the
// runtime folder is not an absolute path or the path would not fit a socket's address.
std::string RaiseSocketPath(const std::string& runtimeFolder, const std::string& programFolder);

class RaiseRequests {
public:
    // Listens for the program folder. Only the program holding the folder's lock calls it, so
    // a socket a launcher that died left at the path is its own to replace. Null when no socket
    // can be had: no runtime folder, or a folder of that name there that is not the user's own
    // and private.
    static std::unique_ptr<RaiseRequests> Listen(const std::string& runtimeFolder,
                                                 const std::string& programFolder);
    // The socket goes with it, if it is still the one made here.
    ~RaiseRequests();
    RaiseRequests(const RaiseRequests&) = delete;
    RaiseRequests& operator=(const RaiseRequests&) = delete;

    // Readable when a request may have come.
    int Descriptor() const { return events_.Get(); }
    // Takes what has come, never waiting: true when a whole request of the user's own
    // processes did. A connection that has sent nothing yet is kept (a few at most) for later.
    bool TakeRequests();

private:
    RaiseRequests(UniqueFd socket, UniqueFd events, std::string path);
    void Accept();
    void Drop(std::size_t pending);

    UniqueFd socket_;
    UniqueFd events_;  // an epoll set of the socket and the pending connections
    std::string path_;
    dev_t device_ = 0;  // of the socket made at the path
    ino_t inode_ = 0;
    std::vector<UniqueFd> pending_;
};

// Sent by a second launcher: true when the request was handed to a launcher of the user's own
// listening for the program folder. Never waits.
bool AskToRaise(const std::string& runtimeFolder, const std::string& programFolder);

}  // namespace tovi::platform
