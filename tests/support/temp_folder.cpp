/*
 * Gives a test its own folder and the file helpers that other fixtures build on. TempFolder
 * creates the folder on construction and removes it with its contents on destruction. WriteFile
 * and ReadFile throw when they fail, so a broken fixture shows up where it breaks, and TestEnv's
 * destructor turns prompts nobody took into test failures.
 */
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/core/cp932.h"

namespace tovi::test {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tovi-test-XXXXXX").string();
    // mkdtemp fills in the X's in place, so it needs the string's own writable buffer, which then
    // holds the path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // Errors go into ec because an exception leaving a destructor would end the program.
    std::error_code ec;
    // Give back write permission that a test took away, so everything can go.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

TestEnv::~TestEnv() { ExpectNoUnexpectedPrompts(prompter); }

void ExpectNoUnexpectedPrompts(const platform::FakePrompter& prompter) {
    for (const std::string& text : prompter.Unexpected()) ADD_FAILURE() << text;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    // An empty file sets the failbit of s here, but str() still returns the empty text.
    s << in.rdbuf();
    return s.str();
}

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

// Missing parents are created too, and a folder that already exists is no error.
void MakeDir(const std::string& path) { std::filesystem::create_directories(path); }

std::string J(const std::string& utf8) { return platform::Cp932(utf8); }

std::string U(const std::string& cp932) {
    // Bytes that do not convert become a marker text, so a comparison fails visibly.
    return platform::Cp932ToUtf8(cp932).value_or("<not CP932>");
}

std::string Repeat(const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
}

}  // namespace tovi::test
