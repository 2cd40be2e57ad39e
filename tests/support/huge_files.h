#pragma once
// Files far larger than memory, and memory as a small machine has it: a reader that takes such
// a file whole fails where one that reads only what it needs does not.

#include <cstddef>
#include <cstdint>
#include <string>

namespace tovi::test {

// A file of `size` bytes beginning with `start`, the rest a hole that takes no room on disk.
void WriteSparseFile(const std::string& path, const std::string& start, std::uint64_t size);

// Limits this process's address space to `bytes`. Address sanitizing reserves more address
// space than any such limit lets a process have: there nothing is limited.
void LimitAddressSpace(std::size_t bytes);

}  // namespace tovi::test
