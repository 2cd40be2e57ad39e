#pragma once
// Files and folders held in memory, below one folder only. Any path outside that folder (also
// through "..", or relative, or holding a NUL byte, which would name some other file on disk)
// is a stray path: it is handed to the stray handler, then treated as missing. The fuzz
// targets abort on a stray path; a test can collect them instead.

#include <functional>
#include <map>
#include <string>

#include "platform/core/file_system.h"

namespace tovi::platform {

class MemoryFileSystem final : public FileSystem {
public:
    using StrayHandler = std::function<void(const std::string& path)>;

    // `folder`: absolute; the folder itself exists from the start.
    MemoryFileSystem(std::string folder, StrayHandler onStray);

    // Fixtures. Folders above the path must exist; false for a stray path. A file that exists
    // is overwritten.
    bool AddFile(const std::string& path, std::string bytes, bool executable = false);
    bool AddFolder(const std::string& path);
    // The content of a file; nullopt for anything else.
    std::optional<std::string> Content(const std::string& path) const;
    const std::string& CurrentFolder() const { return current_; }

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
    struct Node {
        bool folder = false;
        bool executable = false;
        std::string bytes;
    };
    // The path below the folder, its names joined by single '/' ("" for the folder itself);
    // nullopt, after telling the handler, for a stray path.
    std::optional<std::string> Key(const std::string& path) const;
    Node* Find(const std::string& path);
    // The file's node, or null for anything else.
    Node* FindFile(const std::string& path);
    // True when nothing is at the key and its parent is a folder.
    bool CanCreate(const std::string& key) const;
    // Creates or overwrites the file at the key; false for a folder or a missing parent.
    bool WriteAt(const std::string& key, std::string bytes, bool executable);

    std::string folder_;
    StrayHandler onStray_;
    std::map<std::string, Node> nodes_;  // by key; "" is the folder itself
    std::string current_;
};

}  // namespace tovi::platform
