#pragma once
// Random access to a file's bytes, so a reader takes only the parts it needs of a file that may
// be hundreds of megabytes long.

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "unique_fd.h"

namespace tovi::platform {

// Bytes read into memory of their own, which is not filled with zeros before the read fills it.
class ByteBuffer {
public:
    explicit ByteBuffer(std::size_t size) : bytes_(new char[size]), size_(size) {}
    char* Data() { return bytes_.get(); }
    std::size_t Size() const { return size_; }
    std::string_view View() const { return {bytes_.get(), size_}; }

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_;
};

class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t Size() const = 0;
    // Exactly `count` bytes from `offset`; nullopt when they are not all there.
    virtual std::optional<std::string> Read(std::uint64_t offset, std::size_t count) const = 0;
    // The same into a buffer of their own; std::bad_alloc when there is no memory for it.
    virtual std::optional<ByteBuffer> ReadBuffer(std::uint64_t offset, std::size_t count) const;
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
    // The same, with what fstat told of it when it was opened.
    FileBytes(UniqueFd fd, const struct stat& status);

    bool IsOpen() const { return fd_.IsOpen(); }
    std::uint64_t Size() const override { return size_; }
    std::optional<std::string> Read(std::uint64_t offset, std::size_t count) const override;
    std::optional<ByteBuffer> ReadBuffer(std::uint64_t offset, std::size_t count) const override;

private:
    // Exactly `count` bytes from `offset` into `out`.
    bool ReadInto(std::uint64_t offset, std::size_t count, char* out) const;
    // Kept when the status is a regular file's.
    void Take(UniqueFd fd, const struct stat& status);

    UniqueFd fd_;
    std::uint64_t size_ = 0;
};

}  // namespace tovi::platform
