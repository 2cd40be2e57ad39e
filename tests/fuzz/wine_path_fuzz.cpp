// Windows paths and program texts against a Wine prefix and a program folder held in memory:
// the case-insensitive lookup never looks above its root, a found path lies below it, and a
// program text resolves only to a program file inside the folders it may name.

#include <algorithm>

#include "fuzz_support.h"
#include "platform/core/cp932.h"
#include "platform/wine/fold_case.h"
#include "platform/wine/path_lookup.h"
#include "platform/wine/wine_prefix.h"
#include "platform/wine/wine_program.h"
#include "tests/wine/pe_builder.h"

namespace tovi::fuzz {
namespace {

const std::string kRoot = "/w";
const std::string kPrefix = "/w/prefix";
const std::string kDrive = "/w/prefix/dosdevices/c:";
const std::string kHere = "/w/here";

// A drive's folders and programs below `drive`, names differing in case and script.
void AddDrive(platform::MemoryFileSystem& files, const std::string& drive) {
    static const std::string pe32 = test::BuildPe(test::kI386, false, {}).bytes;
    static const std::string pe64 = test::BuildPe(test::kAmd64, true, {}).bytes;
    for (const char* folder :
         {"/Games", "/Games/Star", "/Program Files", "/Program Files/My Game", "/ソフト", "/Игра"})
        files.AddFolder(drive + folder);
    files.AddFile(drive + "/Games/Star/STAR.EXE", pe32);
    files.AddFile(drive + "/Games/Star/star.exe", "MZ");
    files.AddFile(drive + "/Program Files/My Game/game.exe", pe64);
    files.AddFile(drive + "/ソフト/GAME.EXE", pe32);
    files.AddFile(drive + "/Игра/Ωmega.exe", pe64);
    files.AddFile(drive + "/setup.bat", "@echo off\r\n");
}

bool Below(const std::string& path, const std::string& folder) {
    return path == folder || path.compare(0, folder.size() + 1, folder + "/") == 0;
}

void LookUp(std::string_view relative) {
    platform::MemoryFileSystem drive(kDrive, AbortOnStray);
    AddDrive(drive, kDrive);
    std::vector<std::string> names;
    const bool stays = platform::NormalisePath(relative, names);
    for (const auto& name : names)
        Require(!name.empty() && name != "." && name != ".." &&
                    name.find_first_of("/\\") == std::string::npos,
                "a normalised path holds plain names only");
    auto found = platform::FindPathIgnoringCase(drive, kDrive, relative);
    Require(stays == (found.status != platform::LookupStatus::LeavesRoot),
            "a path is refused exactly when it leaves the root");
    if (found.status == platform::LookupStatus::Found)
        Require(Below(found.path, kDrive), "a found path lies below the root");
}

// A text whose program part is written as a Windows path: a drive letter, a colon, a
// backslash, after blanks and an opening quote.
bool IsWindowsPathText(const std::string& cp932Text) {
    auto utf8 = platform::Cp932ToUtf8(cp932Text);
    if (!utf8) return false;
    std::string_view text(*utf8);
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t")));
    if (!text.empty() && text.front() == '"') text.remove_prefix(1);
    return platform::ParseWindowsPath(text).has_value();
}

// A Windows path is looked up in the prefix alone. Any other program text may name any file:
// outside the folder "/w" nothing is there, and looking is no fault.
void Resolve(const std::string& cp932Text) {
    const bool windows = IsWindowsPathText(cp932Text);
    bool resolving = false;
    platform::MemoryFileSystem files(windows ? kPrefix : kRoot, [&](const std::string& path) {
        if (resolving && windows) AbortOnStray(path);
    });
    for (const std::string& folder : {kPrefix, kPrefix + "/dosdevices", kDrive, kHere})
        files.AddFolder(folder);
    AddDrive(files, kDrive);
    files.AddFile(kHere + "/beside.exe", test::BuildPe(test::kI386, false, {}).bytes);
    files.AddFile(kHere + "/my game.exe", test::BuildPe(test::kAmd64, true, {}).bytes);
    files.AddFile(kHere + "/native.sh", "#!/bin/sh\n", true);
    files.AddFile(kHere + "/notes.txt", "MZ but nothing more");
    resolving = true;
    auto got = platform::ResolveWindowsProgram(files, cp932Text, kPrefix, kHere);
    resolving = false;
    if (got.status != platform::WineProgramStatus::Found) return;
    Require(files.Kind(got.program.path) == platform::FileKind::File, "a program is a file");
    if (windows)
        Require(Below(got.program.path, kDrive), "a Windows path's program lies on its drive");
    else
        Require(platform::IsWindowsProgramFile(files, got.program.path),
                "any other program found is a Windows program");
}

}  // namespace
}  // namespace tovi::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovi;
    using namespace tovi::fuzz;
    const std::string text(Bytes(data, size));
    const std::string folded = platform::FoldCase(text);
    Require(platform::FoldCase(folded) == folded, "folding a folded name changes nothing");
    LookUp(text);
    if (auto windows = platform::ParseWindowsPath(text)) {
        Require(windows->drive >= 'a' && windows->drive <= 'z', "a drive is a lower-case letter");
        Require(windows->rest.front() == '\\', "the rest begins at the root");
    }
    Resolve(text);
    return 0;
}
