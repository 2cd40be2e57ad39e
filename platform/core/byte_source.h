#pragma once
// Random access to a file's bytes, so a reader takes only the parts it needs of a file that may
// be hundreds of megabytes long.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "unique_fd.h"

namespace tovi::platform {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t Size() const = 0;
    // Exactly `count` bytes from `offset`; nullopt when they are not all there.
    virtual std::optional<std::string> Read(std::uint64_t offset, std::size_t count) const = 0;
};

// Bytes held in memory; the view must outlive the source.
class MemoryBytes final : public ByteSource {
public:
    explicit MemoryBytes(std::string_view bytes) : bytes_(bytes) {}
    std::uint64_t Size() const override { return bytes_.size(); }
    std::optional<std::string> Read(std::uint64_t offset, std::size_t count) const override;

private:
    std::string_view bytes_;
};

// An open regular file, read with pread. A FIFO or device is never opened for reading, so it
// cannot block the launcher.
class FileBytes final : public ByteSource {
public:
    // `path` in the file system's form, opened for reading; a link to a file is followed.
    // IsOpen() tells whether it could be opened.
    explicit FileBytes(const std::string& path);
    // A regular file the caller opened.
    explicit FileBytes(UniqueFd fd);

    bool IsOpen() const { return fd_.IsOpen(); }
    std::uint64_t Size() const override { return size_; }
    std::optional<std::string> Read(std::uint64_t offset, std::size_t count) const override;

private:
    UniqueFd fd_;
    std::uint64_t size_ = 0;
};

}  // namespace tovi::platform
