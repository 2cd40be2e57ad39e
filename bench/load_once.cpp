// One building of the document in a fresh process, or one reading of its floor, for the
// whole-process driver (process_bench), which runs the two by turns:
//   load_once FOLDER document   the document of the program folder's catalogue, as the launcher
//                               builds it at its start
//   load_once FOLDER reads      each log of the catalogue opened, measured and read in one read
// Prints "ns <time>" of that alone. FOLDER ends with '/'.

#include <cstdio>
#include <cstring>
#include <memory>

#include "bench/support/bench_timing.h"
#include "bench/support/plain_reads.h"
#include "launcher/catalogue/document.h"
#include "platform/core/clock.h"
#include "platform/core/file_system.h"
#include "platform/fake/fake_icon_source.h"
#include "platform/fake/fake_prompter.h"

int main(int argc, char** argv) {
    if (argc != 3 ||
        (std::strcmp(argv[2], "document") != 0 && std::strcmp(argv[2], "reads") != 0)) {
        std::fprintf(stderr, "usage: %s FOLDER/ document|reads\n", argv[0]);
        return 2;
    }
    std::string folder = argv[1];
    tovi::platform::LinuxFileSystem files;
    tovi::platform::FakePrompter prompter;
    tovi::platform::FakeIconSource icons;
    tovi::platform::SystemClock clock;
    tovi::platform::Services services{files, prompter, icons, clock};
    std::vector<std::string> logs = tovi::bench::LogsOf(folder);
    std::size_t kept = 0;
    double t0 = tovi::bench::Now();
    if (std::strcmp(argv[2], "document") == 0) {
        tovi::Document document(services, folder + "tovi");
        double t1 = tovi::bench::Now();
        kept = static_cast<std::size_t>(document.Catalogue().Slot(7, 14).IsRegistered());
        std::printf("ns %.0f\n", (t1 - t0) * 1e9);
    } else {
        kept = tovi::bench::ReadPlainly(logs);
        double t1 = tovi::bench::Now();
        std::printf("ns %.0f\n", (t1 - t0) * 1e9);
    }
    std::fflush(stdout);
    // The document's end is no part of its building: the process just ends.
    std::_Exit(prompter.Take().empty() && kept > 0 ? 0 : 1);
}
