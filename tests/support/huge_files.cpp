/*
 * Makes files that report a huge size while taking little disk space, and caps the address space
 * so that reading one whole fails.
 */
#include "huge_files.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/core/unique_fd.h"

namespace tovi::test {
namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceLimitable = false;
#elif defined(__has_feature)
constexpr bool kAddressSpaceLimitable = !__has_feature(address_sanitizer);
#else
constexpr bool kAddressSpaceLimitable = true;
#endif
}  // namespace

void WriteSparseFile(const std::string& path, const std::string& start, std::uint64_t size) {
    platform::UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    // ftruncate extends the file past the written start and leaves the hole; a size below
    // start.size() would cut the start short.
    if (!fd.IsOpen() ||
        ::pwrite(fd.Get(), start.data(), start.size(), 0) != static_cast<ssize_t>(start.size()) ||
        ::ftruncate(fd.Get(), static_cast<off_t>(size)) != 0)
        throw std::runtime_error("cannot write " + path);
}

void LimitAddressSpace(std::size_t bytes) {
    rlimit limit{};
    // With the hard limit lowered too, an unprivileged process cannot raise it again.
    limit.rlim_cur = limit.rlim_max = bytes;
    if (kAddressSpaceLimitable) ::setrlimit(RLIMIT_AS, &limit);
}

}  // namespace tovi::test
