/*
 * Reads exact ranges from memory or from a regular file. The file constructors hand their
 * descriptor to Take, which alone accepts it and fixes the size that later reads are checked
 * against. File reads end in ReadInto, whose pread calls carry their own offset and so depend on
 * no shared file position.
 */
#include "byte_source.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fd_io.h"

namespace tovi::platform {

// The general way holds the bytes twice for a moment, in the string and in the buffer; FileBytes
// overrides it to read straight into the buffer.
std::optional<ByteBuffer> ByteSource::ReadBuffer(std::uint64_t offset, std::size_t count) const {
    auto bytes = Read(offset, count);
    if (!bytes) return std::nullopt;
    ByteBuffer buffer(bytes->size());
    bytes->copy(buffer.Data(), bytes->size());
    return buffer;
}

std::optional<std::string> MemoryBytes::Read(std::uint64_t offset, std::size_t count) const {
    if (offset > bytes_.size() || count > bytes_.size() - offset) return std::nullopt;
    return std::string(bytes_.substr(offset, count));
}

FileBytes::FileBytes(const std::string& path) {
    struct stat st {};
    UniqueFd fd = OpenRegular(path, O_RDONLY, Links::Follow, &st);
    if (fd.IsOpen()) Take(std::move(fd), st);
}

FileBytes::FileBytes(UniqueFd fd) {
    struct stat st {};
    if (fd.IsOpen() && ::fstat(fd.Get(), &st) == 0) Take(std::move(fd), st);
}

FileBytes::FileBytes(UniqueFd fd, const struct stat& status) {
    if (fd.IsOpen()) Take(std::move(fd), status);
}

void FileBytes::Take(UniqueFd fd, const struct stat& status) {
    if (!S_ISREG(status.st_mode) || status.st_size < 0) return;
    fd_ = std::move(fd);
    size_ = static_cast<std::uint64_t>(status.st_size);
}

bool FileBytes::ReadInto(std::uint64_t offset, std::size_t count, char* out) const {
    if (!fd_.IsOpen() || offset > size_ || count > size_ - offset) return false;
    std::size_t done = 0;
    while (done < count) {
        // A read may bring less than asked: if 6 of 10 bytes come, the next turn asks for 4 at
        // offset + 6.
        ssize_t n = ::pread(fd_.Get(), out + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;  // the file shrank under us
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<std::string> FileBytes::Read(std::uint64_t offset, std::size_t count) const {
    // Tested before the string is made, though ReadInto tests again, so that a count beyond the
    // file's end never asks for that much memory.
    if (!fd_.IsOpen() || offset > size_ || count > size_ - offset) return std::nullopt;
    std::string out(count, '\0');
    if (!ReadInto(offset, count, out.data())) return std::nullopt;
    return out;
}

std::optional<ByteBuffer> FileBytes::ReadBuffer(std::uint64_t offset, std::size_t count) const {
    if (!fd_.IsOpen() || offset > size_ || count > size_ - offset) return std::nullopt;
    ByteBuffer buffer(count);
    if (!ReadInto(offset, count, buffer.Data())) return std::nullopt;
    return buffer;
}

}  // namespace tovi::platform
