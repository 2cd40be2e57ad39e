#pragma once
// Files and folders. Every path here is in the file system's own form (UTF-8 bytes as the
// system gives them): the program folder stays as the system names it, and only names taken
// from the catalogue (CP932) are converted, by whoever joins them to a folder.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "byte_source.h"

namespace tovi::platform {

enum class FileKind {
    Missing,
    File,
    PlainDirectory,  // a directory and nothing else: writable, no further attributes
    Directory,       // a directory carrying further attributes (read-only)
    Other,
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual FileKind Kind(const std::string& path) = 0;
    // Whole content of an existing regular file opened for reading.
    virtual std::optional<std::string> Read(const std::string& path) = 0;
    // Whole content of an existing regular file that can be opened for reading and writing;
    // nothing is ever created.
    virtual std::optional<std::string> ReadWritable(const std::string& path) = 0;
    // Appends to an existing writable file and flushes it to disk. On failure the file keeps
    // its old length.
    virtual bool Append(const std::string& path, std::string_view bytes) = 0;
    // Creates an empty file, truncating one that exists.
    virtual bool CreateEmpty(const std::string& path) = 0;
    // True when an existing regular file can be opened for writing.
    virtual bool CanWrite(const std::string& path) = 0;
    // Replaces the file's content atomically: a temporary file in the same folder, flushed,
    // then renamed over it. A crash leaves the old content or the new, never a mix.
    virtual bool Replace(const std::string& path, std::string_view bytes) = 0;
    virtual bool MakeDirectory(const std::string& path) = 0;
    // Renames a file or folder; never replaces an existing target.
    virtual bool Move(const std::string& from, const std::string& to) = 0;
    // Removes a file; on failure *reason (when given) gets the system's reason in UTF-8.
    virtual bool Remove(const std::string& path, std::string* reason) = 0;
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
    FileKind Kind(const std::string& path) override;
    std::optional<std::string> Read(const std::string& path) override;
    std::optional<std::string> ReadWritable(const std::string& path) override;
    bool Append(const std::string& path, std::string_view bytes) override;
    bool CreateEmpty(const std::string& path) override;
    bool CanWrite(const std::string& path) override;
    bool Replace(const std::string& path, std::string_view bytes) override;
    bool MakeDirectory(const std::string& path) override;
    bool Move(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path, std::string* reason) override;
    bool ChangeDirectory(const std::string& path) override;
    std::optional<std::vector<std::string>> List(const std::string& folder) override;
    bool CanExecute(const std::string& path) override;
    std::unique_ptr<ByteSource> OpenBytes(const std::string& path) override;
};

}  // namespace tovi::platform
