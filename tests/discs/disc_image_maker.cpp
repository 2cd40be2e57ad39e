/*
 * Builds disc images for the tests by running genisoimage over a scratch folder, then rewrites a
 * finished ISO file into two other layouts. Both rewriters read the ISO back from disk, so
 * MakeIsoImage must have succeeded first. Only MakeIsoImage reports failure, as a text that is
 * empty on success.
 */
#include "disc_image_maker.h"

#include <chrono>
#include <filesystem>

#include "platform/core/tool_runner.h"
#include "tests/support/temp_folder.h"

namespace tovi::test {

std::string MakeIsoImage(const std::string& image, const std::string& label,
                         const std::map<std::string, std::string>& files, bool joliet) {
    auto genisoimage = platform::FindOnPath("genisoimage");
    if (!genisoimage) return "genisoimage (Debian: genisoimage) is not installed: no image to test";
    std::string source = image + ".files";
    std::filesystem::create_directories(source);
    for (const auto& [name, bytes] : files) WriteFile(source + "/" + name, bytes);
    std::vector<std::string> arguments{"-quiet", "-input-charset", "utf-8", "-V", label, "-o",
                                       image};
    if (joliet) arguments.push_back("-J");
    arguments.push_back(source);
    platform::ToolRun run = platform::RunTool(*genisoimage, arguments, std::chrono::seconds(60));
    std::filesystem::remove_all(source);
    if (!run.Succeeded()) return "genisoimage failed: " + run.Reason();
    return {};
}

void WriteRawImage(const std::string& iso, const std::string& raw) {
    const std::string cooked = ReadFile(iso);
    // The length is given because the pattern starts with a zero byte, where a plain C string
    // would end at once.
    const std::string sync("\x00\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x00", 12);
    std::string out;
    for (std::size_t at = 0; at + 2048 <= cooked.size(); at += 2048) {
        std::size_t sector = at / 2048 + 150;  // addresses count from the lead-in's end
        out += sync;
        // Minute, second and frame, at 75 frames a second: the first sector is 150, which gives 0,
        // 2, 0.
        out += static_cast<char>(sector / (75 * 60));
        out += static_cast<char>(sector / 75 % 60);
        out += static_cast<char>(sector % 75);
        out += '\x01';
        out += cooked.substr(at, 2048);
        // Fills the sector up: 12 + 4 + 2048 + 288 = 2352 bytes.
        out += std::string(288, '\0');
    }
    WriteFile(raw, out);
}

void WriteWithPause(const std::string& iso, const std::string& image, std::size_t pause) {
    WriteFile(image, std::string(pause, '\0') + ReadFile(iso));
}

}  // namespace tovi::test
