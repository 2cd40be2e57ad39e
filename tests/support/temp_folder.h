#pragma once
// A fresh program folder under /tmp for one test, with the real file system and scripted
// prompter, icons and clock around it.

#include <string>
#include <vector>

#include "platform/core/file_system.h"
#include "platform/core/services.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_icon_source.h"
#include "platform/fake/fake_prompter.h"

namespace tovi::test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // UTF-8 path of the folder, without a trailing slash.
    const std::string& Path() const { return path_; }
    // Path of a file inside it: `relative` is UTF-8.
    std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }
    // The program file the document is told it runs from.
    std::string Executable() const { return path_ + "/tovi"; }

private:
    std::string path_;
};

// The services a test hands to the logic. At its end the test fails for every message or
// question the prompter showed that the test did not take (FakePrompter::Take).
struct TestEnv {
    TestEnv() = default;
    ~TestEnv();
    TestEnv(const TestEnv&) = delete;
    TestEnv& operator=(const TestEnv&) = delete;

    // Each folder the file system flushed to disk because a name in it changed, in order.
    std::vector<std::string> flushedFolders;
    platform::LinuxFileSystem files{
        [this](const std::string& folder) { flushedFolders.push_back(folder); }};
    platform::FakePrompter prompter;
    platform::FakeIconSource icons;
    platform::FakeClock clock;
    platform::Services services{files, prompter, icons, clock};
};

// Fails the running test for each text the prompter showed and nobody took, and for each
// question it was asked without a scripted answer.
void ExpectNoUnexpectedPrompts(const platform::FakePrompter& prompter);

// Files by UTF-8 path, bytes as they are.
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
bool Exists(const std::string& path);
void MakeDir(const std::string& path);

// `text` n times over, for texts at and beyond a limit.
std::string Repeat(const std::string& text, int n);

// UTF-8 to CP932 and back, for fixtures and assertions.
std::string J(const std::string& utf8);
std::string U(const std::string& cp932);

}  // namespace tovi::test
