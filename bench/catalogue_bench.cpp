// Two rows measured in one process, each by turns with its floor (A B A B):
//   the document again   building the document of a full catalogue (the settings and 120 logs
//                        of 999 plays), again and again in one process, beside opening,
//                        measuring and reading each log in one read
//   saving "Tovi.ini"    the settings file's save beside a write of the same bytes to a new
//                        file, its flush, its rename over "Tovi.ini" and the folder's flush
//   catalogue_bench [--rounds=N] [--cores=LIST]

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "bench/support/bench_catalogue.h"
#include "bench/support/bench_options.h"
#include "bench/support/bench_timing.h"
#include "bench/support/plain_reads.h"
#include "bench/support/turns.h"
#include "launcher/catalogue/document.h"
#include "tests/support/temp_folder.h"

namespace {

using tovi::bench::Now;
using tovi::bench::Turns;

// The floor of a save: the same bytes written to a new file beside it, flushed, renamed over
// it, and the folder flushed.
bool WriteFlushRename(const std::string& folder, const std::string& path,
                      const std::string& bytes) {
    std::string tmp = path + ".floor";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
              ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) return false;
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ok = dir >= 0 && ::fsync(dir) == 0;
    if (dir >= 0) ::close(dir);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    auto options = tovi::bench::TakeBenchOptions(argc, argv, 200);
    tovi::test::TempFolder dir;
    tovi::test::TestEnv env;
    auto made = tovi::bench::WriteBenchCatalogue(dir.Path(), tovi::bench::Fill::Full,
                                                 "/usr/games/game --fullscreen");
    {
        Turns turns;
        std::size_t kept = 0;
        for (int i = 0; i < options.rounds; ++i) {
            double f0 = Now();
            kept += tovi::bench::ReadPlainly(made.logs);
            double f1 = Now();
            auto doc = std::make_unique<tovi::Document>(env.services, made.folder + "tovi");
            double m1 = Now();
            kept += static_cast<std::size_t>(doc->Catalogue().Slot(7, 14).IsRegistered());
            doc.reset();
            turns.Add(f1 - f0, m1 - f1);
        }
        if (kept == 0 || !env.prompter.Take().empty()) return 1;
        turns.Print("building the document, again in one process",
                    "open, fstat, one read of each log", "ms", 1e3, "<= 2 x");
    }
    {
        tovi::Document doc(env.services, made.folder + "tovi");
        std::string bytes = tovi::test::ReadFile(made.ini);
        Turns turns;
        for (int i = 0; i < options.rounds; ++i) {
            double f0 = Now();
            bool floorOk = WriteFlushRename(made.folder, made.ini, bytes);
            double f1 = Now();
            bool saved = doc.Settings().Save();
            double m1 = Now();
            if (!floorOk || !saved) {
                std::fprintf(stderr, "a save failed\n");
                return 1;
            }
            turns.Add(f1 - f0, m1 - f1);
        }
        turns.Print("saving \"Tovi.ini\"", "write, fsync, rename, fsync of the folder", "ms", 1e3,
                    "<= 1.2 x");
    }
    env.flushedFolders.clear();
    return 0;
}
