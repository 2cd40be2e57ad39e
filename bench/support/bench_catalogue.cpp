/*
 * Builds a program folder by letting the launcher's own Document, run on fake services, set up the
 * groups, then writing icon and log files straight to disk. WriteBenchCatalogue formats one log
 * with BenchLog and gives that same text to each game, while each icon gets its own colour from
 * the game's number. Colours, dates and durations are computed from indexes, not from chance or
 * the clock, so separate runs measure the same data.
 */
#include "bench_catalogue.h"

#include <cstdint>
#include <cstdio>
#include <fstream>

#include "launcher/catalogue/document.h"
#include "launcher/history/play_log.h"
#include "platform/core/cp932.h"
#include "platform/core/safe_name.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_icon_source.h"
#include "platform/fake/fake_prompter.h"

namespace tovi::bench {
namespace {

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Little-endian fields of the icon file.
void Put(std::string& out, std::uint32_t v, int bytes) {
    // Lowest byte first: Put(out, 32, 2) appends 0x20, then 0x00. With a 32-bit value, bytes may
    // be 4 at most.
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A 32 x 32 Windows icon file, as games ship them: a tile of its own colour with a lighter disc,
// 32 bits a pixel.
std::string Icon(int n) {
    constexpr int kSide = 32;
    constexpr std::uint32_t kPixels = kSide * kSide * 4, kMask = kSide * 4;
    std::string ico;
    Put(ico, 0, 2), Put(ico, 1, 2), Put(ico, 1, 2);  // an icon file of one image
    ico += static_cast<char>(kSide), ico += static_cast<char>(kSide), Put(ico, 0, 2);
    // The size counts the 40-byte header, the pixels and the mask; the data starts at 22, after
    // the 6-byte file header and one 16-byte entry.
    Put(ico, 1, 2), Put(ico, 32, 2), Put(ico, 40 + kPixels + kMask, 4), Put(ico, 22, 4);
    // The height is given doubled, 64, because the format counts colour and mask rows together.
    Put(ico, 40, 4), Put(ico, kSide, 4), Put(ico, 2 * kSide, 4);  // the bitmap's header
    Put(ico, 1, 2), Put(ico, 32, 2), Put(ico, 0, 4), Put(ico, kPixels + kMask, 4);
    Put(ico, 0, 4), Put(ico, 0, 4), Put(ico, 0, 4), Put(ico, 0, 4);
    std::uint32_t tile = 0xFF000000u | static_cast<std::uint32_t>((n * 37) % 256) << 16 |
                         static_cast<std::uint32_t>((n * 91) % 256) << 8 |
                         static_cast<std::uint32_t>((n * 53) % 256);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Doubled coordinates put the centre between pixels 15 and 16 (-1 and 1) without
            // fractions; 280 then means a radius of about 8.4 pixels.
            int dx = 2 * x - 31, dy = 2 * y - 31;
            Put(ico, dx * dx + dy * dy < 280 ? 0xFFF0F0F0u : tile, 4);
        }
    }
    ico.append(kMask, '\0');  // every pixel shown
    return ico;
}

}  // namespace

std::string BenchLog(int plays) {
    std::string log;
    log.reserve(static_cast<std::size_t>(plays) * 66);
    TimeSpanHms total;
    for (int i = 1; i <= plays; ++i) {
        // One play a day or so, from the evening on, of 10 to 50 minutes: about 500 hours in all.
        PlayRecord r;
        int day = i - 1;
        // 336 is 12 months of 28 days, so each date exists, even in February: play 999 (day 998)
        // falls on 18 December 2004.
        r.start = DateTimeStamp{18 + day % 5,
                                (day * 7) % 60,
                                (day * 13) % 60,
                                2002 + day / 336,
                                1 + (day / 28) % 12,
                                1 + day % 28,
                                0};
        r.duration = TimeSpanHms::Normalize(600 + (day * 577) % 2400);
        r.end = r.start;
        // Seconds from the start's full hour to the end. Day 8 starts at 21:56:44 and lasts 2816
        // s: 3404 + 2816 = 6220, so it ends at 22:43:40. Starts come before 23:00 and plays stay
        // under 50 minutes, so no end passes midnight and the date needs no carry.
        int endSeconds = r.start.minute * 60 + r.start.second + TimeSpanHms::ToSeconds(r.duration);
        r.end.hour += endSeconds / 3600;
        r.end.minute = endSeconds / 60 % 60;
        r.end.second = endSeconds % 60;
        total = TimeSpanHms::Add(total, r.duration);
        r.runningTotal = total;
        log += play_log::FormatRecord(r, i);
    }
    return log;
}

BenchCatalogue WriteBenchCatalogue(const std::string& folder, Fill fill,
                                   const std::string& program) {
    BenchCatalogue made{folder.back() == '/' ? folder : folder + "/", {}, {}};
    platform::LinuxFileSystem files;
    platform::FakePrompter prompter;
    platform::FakeIconSource icons;
    platform::FakeClock clock;
    platform::Services services{files, prompter, icons, clock};
    // Zero plays give an empty string, so an unplayed game still gets a log file, with nothing in
    // it.
    std::string log = BenchLog(fill == Fill::Full ? play_log::kMaxPlays : 0);
    made.ini = made.folder + "Tovi.ini";
    {
        // The first start names the groups and makes their folders; its end writes "Tovi.ini".
        Document first(services, made.folder + "tovi");
        Catalogue& doc = first.Catalogue();
        for (int g = 0; g < kGroupCount && fill != Fill::NoGames; ++g) {
            for (int s = 0; s < kSlotsPerGroup; ++s) {
                char name[32];
                std::snprintf(name, sizeof name, "%d-%02d", g + 1, s + 1);
                std::string icon = made.folder + "icon" + name + ".ico";
                Write(icon, Icon(g * kSlotsPerGroup + s));
                std::string title = platform::Cp932("ゲーム") + name;
                doc.Slot(g, s).RestoreEntry(SlotEntry{title, program, icon, 'R', 1});
                std::string path = platform::JoinSafe(doc.GroupFolder(g), title, ".Log").value();
                Write(path, log);
                made.logs.push_back(path);
            }
        }
        first.Settings().Save();
    }
    return made;
}

}  // namespace tovi::bench
