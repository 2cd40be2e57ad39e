#pragma once
// Random access to a file's bytes, so a reader takes only the parts it needs of a file that may
// be hundreds of megabytes long.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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
    // `path` in the file system's form. IsOpen() tells whether it could be opened.
    explicit FileBytes(const std::string& path);
    ~FileBytes() override;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    std::uint64_t Size() const override { return size_; }
    std::optional<std::string> Read(std::uint64_t offset, std::size_t count) const override;

private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

}  // namespace tovi::platform
