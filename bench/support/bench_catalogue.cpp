#include "bench_catalogue.h"

#include <cstdio>
#include <fstream>

#include "launcher/catalogue/tovi_doc.h"
#include "launcher/history/play_log.h"
#include "platform/cp932.h"
#include "platform/fake/fake_clock.h"
#include "platform/fake/fake_icon_source.h"
#include "platform/fake/fake_prompter.h"
#include "platform/safe_name.h"

namespace tovi::bench {
namespace {

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A 32 x 32 icon in the XPM text format: a tile of its own colour with a lighter disc.
std::string Icon(int n) {
    char colours[64];
    std::snprintf(colours, sizeof colours, "\"x c #%02X%02X%02X\",\n\"o c #F0F0F0\",\n",
                  (n * 37) % 256, (n * 91) % 256, (n * 53) % 256);
    std::string xpm = "/* XPM */\nstatic char *icon[] = {\n\"32 32 3 1\",\n\"  c None\",\n";
    xpm += colours;
    for (int y = 0; y < 32; ++y) {
        xpm += '"';
        for (int x = 0; x < 32; ++x) {
            int dx = 2 * x - 31, dy = 2 * y - 31;
            bool edge = x < 2 || y < 2 || x > 29 || y > 29;
            xpm += edge ? ' ' : dx * dx + dy * dy < 280 ? 'o' : 'x';
        }
        xpm += y < 31 ? "\",\n" : "\"\n";
    }
    return xpm + "};\n";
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
        r.start = DateTimeStamp{18 + day % 5,
                                (day * 7) % 60,
                                (day * 13) % 60,
                                2002 + day / 336,
                                1 + (day / 28) % 12,
                                1 + day % 28,
                                0};
        r.duration = TimeSpanHms::Normalize(600 + (day * 577) % 2400);
        r.end = r.start;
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

BenchCatalogue WriteBenchCatalogue(const std::string& folder, Plays plays,
                                   const std::string& program) {
    BenchCatalogue made{folder.back() == '/' ? folder : folder + "/", {}};
    platform::LinuxFileSystem files;
    platform::FakePrompter prompter;
    platform::FakeIconSource icons;
    platform::FakeClock clock;
    platform::Services services{files, prompter, icons, clock};
    std::string log = BenchLog(plays == Plays::Full ? play_log::kMaxPlays : 0);
    made.files.push_back(made.folder + "Tovi.ini");
    {
        // The first start names the groups and makes their folders; its exit writes "Tovi.ini".
        ToviDoc doc(services, made.folder + "tovi");
        for (int g = 0; g < kGroupCount; ++g) {
            for (int s = 0; s < kSlotsPerGroup; ++s) {
                char name[32];
                std::snprintf(name, sizeof name, "%d-%02d", g + 1, s + 1);
                std::string icon = made.folder + "icon" + name + ".xpm";
                Write(icon, Icon(g * kSlotsPerGroup + s));
                std::string title = platform::Cp932("ゲーム") + name;
                doc.Slot(g, s).RestoreEntry(SlotEntry{title, program, icon, 'R', 1});
                std::string path = platform::JoinSafe(doc.GroupFolder(g), title, ".Log").value();
                Write(path, log);
                made.files.push_back(path);
            }
        }
    }
    return made;
}

}  // namespace tovi::bench
