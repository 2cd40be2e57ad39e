#pragma once
// Files and folders. Every path here is in the file system's own form (UTF-8 bytes as the
// system gives them): the program folder stays as the system names it, and only names taken
// from the catalogue (CP932) are converted, by whoever joins them to a folder.
// Data is read and written only in regular files, each checked before it is opened and opened
// without blocking: a FIFO or a device counts as a file that cannot be opened. A game's log is
// never reached through a symbolic link in its last component (a linked folder is fine).
// A file written, appended or emptied in place is checked on its open descriptor first: a
// regular file with one name. A file with more names (a backup made of hard links) first gets a
// file of its own under its name, so nothing reached through its other names ever changes.
// Every new, renamed or removed name is flushed to disk with its folder before the call
// returns, so the catalogue saved after it never names what a power cut took back.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "byte_source.h"

namespace tovi::platform {

enum class FileKind {
    Missing,
    File,            // a regular file
    WritableFolder,  // a folder with a write permission bit
    ReadOnlyFolder,  // a folder without any write permission bit
    Other,           // a FIFO, a device, a socket
};

// How Save gave a file its new content.
enum class SaveWay {
    Atomically,  // replaced through a temporary file
    InPlace,     // rewritten in place: the folder takes no new file
    Failed,      // the file is as it was
};

// A read's limit that takes the whole file.
inline constexpr std::size_t kWholeFile = SIZE_MAX;

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual FileKind Kind(const std::string& path) = 0;
    // Content of an existing regular file opened for reading, no further than `limit` bytes
    // (all of a shorter file); a link to one is followed.
    virtual std::optional<std::string> Read(const std::string& path,
                                            std::size_t limit = kWholeFile) = 0;
    // The same of an existing regular file that is not a symbolic link: a file given by
    // another installation that points elsewhere is not followed.
    virtual std::optional<std::string> ReadNoFollow(const std::string& path,
                                                    std::size_t limit = kWholeFile) = 0;
    // An existing regular file that can be opened for reading and writing, not a link, to read
    // only the parts a reader needs; null when it cannot be opened. Nothing is ever created.
    virtual std::unique_ptr<ByteSource> OpenWritable(const std::string& path) = 0;
    // Appends to an existing writable file, not a link, and flushes it to disk. On failure the
    // file keeps its old length.
    virtual bool Append(const std::string& path, std::string_view bytes) = 0;
    // Creates an empty file, or empties a regular one that exists, flushed; never through a link.
    virtual bool CreateEmpty(const std::string& path) = 0;
    // Creates a new file with these bytes, without waiting for the disk (an Append flushes it).
    // Fails when anything is at the path already (a file, a link, a folder), so no other file
    // is ever written through it.
    virtual bool CreateNew(const std::string& path, std::string_view bytes) = 0;
    // True when an existing regular file (or a link's target) can be opened for writing.
    virtual bool CanWrite(const std::string& path) = 0;
    // Replaces the file's content atomically: a temporary file in the same folder, flushed,
    // then renamed over it. A crash leaves the old content or the new, never a mix. A link at
    // the path is replaced itself. The file keeps its permissions.
    virtual bool Replace(const std::string& path, std::string_view bytes) = 0;
    // Gives an existing file new content as Replace does; a link at the path is followed and
    // its target replaced. Where the target's folder takes no new file, or the new file could
    // not keep the old one's permissions, the file is rewritten in place instead, flushed.
    virtual SaveWay Save(const std::string& path, std::string_view bytes) = 0;
    // On failure *reason (when given) gets the system's reason in UTF-8.
    virtual bool MakeDirectory(const std::string& path, std::string* reason = nullptr) = 0;
    // Renames a file or folder; never replaces an existing target. A folder given its own name
    // (the same folder under both paths) is no rename and succeeds. On failure *reason (when
    // given) gets the system's reason in UTF-8.
    virtual bool Move(const std::string& from, const std::string& to,
                      std::string* reason = nullptr) = 0;
    // Removes a file; on failure *reason (when given) gets the system's reason in UTF-8.
    virtual bool Remove(const std::string& path, std::string* reason) = 0;
    // Flushes a folder's entries to disk, so that a file created, renamed or removed in it
    // stays so after a power loss.
    virtual bool FlushFolder(const std::string& folder) = 0;
    virtual bool ChangeDirectory(const std::string& path) = 0;

    // Finding programs: the names in a folder (without "." and ".."), nullopt when it cannot
    // be listed; whether a regular file may be executed; an existing regular file's bytes, read
    // as they are needed (null when it cannot be opened).
    virtual std::optional<std::vector<std::string>> List(const std::string& folder) = 0;
    virtual bool CanExecute(const std::string& path) = 0;
    virtual std::unique_ptr<ByteSource> OpenBytes(const std::string& path) = 0;
};

class LinuxFileSystem : public FileSystem {
public:
    // Told of each folder flushed to disk after a name in it changed, in order: a test sees
    // with it that a change was made durable before what followed.
    using FolderFlushed = std::function<void(const std::string& folder)>;

    LinuxFileSystem() = default;
    explicit LinuxFileSystem(FolderFlushed onFlushed) : onFlushed_(std::move(onFlushed)) {}

    FileKind Kind(const std::string& path) override;
    std::optional<std::string> Read(const std::string& path,
                                    std::size_t limit = kWholeFile) override;
    std::optional<std::string> ReadNoFollow(const std::string& path,
                                            std::size_t limit = kWholeFile) override;
    std::unique_ptr<ByteSource> OpenWritable(const std::string& path) override;
    bool Append(const std::string& path, std::string_view bytes) override;
    bool CreateEmpty(const std::string& path) override;
    bool CreateNew(const std::string& path, std::string_view bytes) override;
    bool CanWrite(const std::string& path) override;
    bool Replace(const std::string& path, std::string_view bytes) override;
    SaveWay Save(const std::string& path, std::string_view bytes) override;
    bool MakeDirectory(const std::string& path, std::string* reason = nullptr) override;
    bool Move(const std::string& from, const std::string& to,
              std::string* reason = nullptr) override;
    bool Remove(const std::string& path, std::string* reason) override;
    bool FlushFolder(const std::string& folder) override;
    bool ChangeDirectory(const std::string& path) override;
    std::optional<std::vector<std::string>> List(const std::string& folder) override;
    bool CanExecute(const std::string& path) override;
    std::unique_ptr<ByteSource> OpenBytes(const std::string& path) override;

private:
    // Flushes the folder holding `path`'s last name.
    void FlushFolderOf(const std::string& path);
    FolderFlushed onFlushed_;
};

}  // namespace tovi::platform
