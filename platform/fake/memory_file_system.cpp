/*
 * Keeps the whole tree as one flat sorted map from key to node, with no links between nodes. A
 * path goes through Key first, where strays are reported, and the lookup or change then works on
 * the key. The rule to keep is that every entry below the root has its parent present as a folder:
 * CanCreate checks this before an entry is added, Move carries a whole subtree along, and Remove
 * takes files only.
 */
#include "memory_file_system.h"

#include <errno.h>

#include <cstring>

#include "memory_paths.h"

namespace tovi::platform {
namespace {

using memory_paths::IsWithin;
using memory_paths::Parent;

// A copy of a file's bytes, so the source outlives later changes to the file.
class HeldBytes final : public ByteSource {
public:
    // view_ is built from the member, since the parameter has been moved from. Members are
    // initialised in declaration order, so bytes_ must stay declared before view_.
    explicit HeldBytes(std::string bytes) : bytes_(std::move(bytes)), view_(bytes_) {}
    std::uint64_t Size() const override { return view_.Size(); }
    std::optional<std::string> Read(std::uint64_t offset, std::size_t count) const override {
        return view_.Read(offset, count);
    }

private:
    std::string bytes_;
    MemoryBytes view_;
};

}  // namespace

MemoryFileSystem::MemoryFileSystem(std::string folder, StrayHandler onStray)
    : folder_(memory_paths::Folder(folder)), onStray_(std::move(onStray)), current_(folder_) {
    // The root node lets CanCreate find a parent for top-level names: the parent of "a" is "".
    nodes_[""].folder = true;
}

std::optional<std::string> MemoryFileSystem::Key(const std::string& path) const {
    auto key = memory_paths::KeyBelow(folder_, path);
    if (!key && onStray_) onStray_(path);
    return key;
}

MemoryFileSystem::Node* MemoryFileSystem::Find(const std::string& path) {
    auto key = Key(path);
    if (!key) return nullptr;
    auto found = nodes_.find(*key);
    return found == nodes_.end() ? nullptr : &found->second;
}

MemoryFileSystem::Node* MemoryFileSystem::FindFile(const std::string& path) {
    Node* node = Find(path);
    return node && !node->folder ? node : nullptr;
}

bool MemoryFileSystem::CanCreate(const std::string& key) const {
    if (key.empty() || nodes_.count(key)) return false;
    auto parent = nodes_.find(Parent(key));
    return parent != nodes_.end() && parent->second.folder;
}

bool MemoryFileSystem::AddFile(const std::string& path, std::string bytes, bool executable) {
    auto key = Key(path);
    return key && WriteAt(*key, std::move(bytes), executable);
}

bool MemoryFileSystem::WriteAt(const std::string& key, std::string bytes, bool executable) {
    auto found = nodes_.find(key);
    if (found != nodes_.end() && found->second.folder) return false;
    if (found == nodes_.end() && !CanCreate(key)) return false;
    // The node is replaced whole, so the executable flag becomes the one passed in, not the one
    // the file had.
    nodes_[key] = Node{false, executable, std::move(bytes)};
    return true;
}

bool MemoryFileSystem::AddFolder(const std::string& path) { return MakeDirectory(path, nullptr); }

std::optional<std::string> MemoryFileSystem::Content(const std::string& path) const {
    auto key = Key(path);
    auto found = key ? nodes_.find(*key) : nodes_.end();
    if (found == nodes_.end() || found->second.folder) return std::nullopt;
    return found->second.bytes;
}

FileKind MemoryFileSystem::Kind(const std::string& path) {
    const Node* node = Find(path);
    if (!node) return FileKind::Missing;
    return node->folder ? FileKind::WritableFolder : FileKind::File;
}

std::optional<std::string> MemoryFileSystem::Read(const std::string& path, std::size_t limit) {
    const Node* node = FindFile(path);
    if (!node) return std::nullopt;
    // A limit beyond the end gives the whole content, as substr stops at the last byte.
    return node->bytes.substr(0, limit);
}

// The memory holds no links: nothing is followed or refused for being one.
std::optional<std::string> MemoryFileSystem::ReadNoFollow(const std::string& path,
                                                          std::size_t limit) {
    return Read(path, limit);
}

std::unique_ptr<ByteSource> MemoryFileSystem::OpenWritable(const std::string& path) {
    return OpenBytes(path);
}

bool MemoryFileSystem::Append(const std::string& path, std::string_view bytes) {
    Node* node = FindFile(path);
    if (!node) return false;
    node->bytes += bytes;
    return true;
}

bool MemoryFileSystem::CreateEmpty(const std::string& path) { return AddFile(path, {}); }

bool MemoryFileSystem::CreateNew(const std::string& path, std::string_view bytes) {
    auto key = Key(path);
    // AddFile alone would overwrite an existing file, so CanCreate has to refuse it first.
    return key && CanCreate(*key) && AddFile(path, std::string(bytes));
}

bool MemoryFileSystem::CanWrite(const std::string& path) { return FindFile(path) != nullptr; }

bool MemoryFileSystem::Replace(const std::string& path, std::string_view bytes) {
    return AddFile(path, std::string(bytes));
}

SaveWay MemoryFileSystem::Save(const std::string& path, std::string_view bytes) {
    // Unlike Replace, which also creates, a save needs the file to exist.
    if (!FindFile(path)) return SaveWay::Failed;
    return AddFile(path, std::string(bytes)) ? SaveWay::Atomically : SaveWay::Failed;
}

bool MemoryFileSystem::MakeDirectory(const std::string& path, std::string*) {
    auto key = Key(path);
    if (!key || !CanCreate(*key)) return false;
    nodes_[*key].folder = true;
    return true;
}

bool MemoryFileSystem::Move(const std::string& from, const std::string& to, std::string*) {
    auto source = Key(from);
    auto target = Key(to);
    // A folder given its own name is no rename.
    if (source && target && source == target && nodes_.count(*source) && nodes_[*source].folder)
        return true;
    // CanCreate keeps a move from replacing anything. The IsWithin test refuses a folder moved
    // below itself, such as "a" to "a/b", which would cut the subtree off from its parent.
    if (!source || !target || source->empty() || !nodes_.count(*source) || !CanCreate(*target) ||
        IsWithin(*target, *source))
        return false;
    // Renamed entries wait in a second map, so the loop over nodes_ cannot meet them again. Moving
    // "a" to "c" turns "a" into "c" and "a/x" into "c" + "/x".
    std::map<std::string, Node> moved;
    for (auto it = nodes_.begin(); it != nodes_.end();) {
        if (!IsWithin(it->first, *source)) {
            ++it;
            continue;
        }
        moved[*target + it->first.substr(source->size())] = std::move(it->second);
        it = nodes_.erase(it);
    }
    // merge leaves behind entries whose key is taken, but none can be: the target was absent, so
    // nothing lay below it either.
    nodes_.merge(moved);
    return true;
}

bool MemoryFileSystem::Remove(const std::string& path, std::string* reason) {
    auto key = Key(path);
    auto found = key ? nodes_.find(*key) : nodes_.end();
    // A stray path counts as missing here. Folders are refused even when empty.
    int error = found == nodes_.end() ? ENOENT : found->second.folder ? EISDIR : 0;
    if (error == 0) {
        nodes_.erase(found);
        return true;
    }
    if (reason) *reason = std::strerror(error);
    return false;
}

bool MemoryFileSystem::FlushFolder(const std::string& folder) {
    const Node* node = Find(folder);
    return node && node->folder;
}

bool MemoryFileSystem::ChangeDirectory(const std::string& path) {
    const Node* node = Find(path);
    if (!node || !node->folder) return false;
    // Kept as the caller wrote it, not as a key. Relative paths are still strays afterwards, as
    // Key does not consult current_.
    current_ = path;
    return true;
}

std::optional<std::vector<std::string>> MemoryFileSystem::List(const std::string& folder) {
    auto key = Key(folder);
    auto found = key ? nodes_.find(*key) : nodes_.end();
    if (found == nodes_.end() || !found->second.folder) return std::nullopt;
    std::vector<std::string> names;
    // Scans every node and keeps the direct children. For folder "a", "a/b" gives "b", while
    // "a/b/c" has parent "a/b" and is passed over. The root's own key is skipped because
    // Parent("") is also "".
    for (const auto& [entry, node] : nodes_)
        if (!entry.empty() && Parent(entry) == *key)
            names.push_back(key->empty() ? entry : entry.substr(key->size() + 1));
    return names;
}

bool MemoryFileSystem::CanExecute(const std::string& path) {
    const Node* node = FindFile(path);
    return node && node->executable;
}

std::unique_ptr<ByteSource> MemoryFileSystem::OpenBytes(const std::string& path) {
    const Node* node = FindFile(path);
    if (!node) return nullptr;
    return std::make_unique<HeldBytes>(node->bytes);
}

}  // namespace tovi::platform
