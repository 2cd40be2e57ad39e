#include "end_note.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/keeper_common/keeper_note.h"
#include "platform/keeper_common/process_stat_linux.h"

namespace tovi::platform::keeper {
namespace {

void AppendToNote(const char* path, const std::string& line) {
    if (!*path || line.empty()) return;
    // Not created, not truncated, not through a link, and no wait on a FIFO or device: only a
    // regular file that is there is written to, and only when no other name leads to it.
    int fd = ::open(path, O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1) {
        std::size_t done = 0;
        while (done < line.size()) {
            ssize_t n = ::write(fd, line.data() + done, line.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::fsync(fd);
    }
    ::close(fd);
}

}  // namespace

void LetGoOfTheLauncher() {
    // Should "/" be refused, the launcher's folder merely stays busy.
    [[maybe_unused]] int moved = ::chdir("/");
    int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null < 0) return;
    for (int standard = 0; standard < 3; ++standard) ::dup2(null, standard);
    if (null > 2) ::close(null);
}

void NoteTheEnd(const ProcessIdentity& keeper, const EndClocks& clocks, const char* notePath) {
    KeeperNote note;
    note.process = keeper;
    note.process.bootId = ReadBootId();
    note.realtimeSeconds = clocks.realtimeSeconds;
    note.monotonicNanoseconds = clocks.monotonicNanoseconds;
    AppendToNote(notePath, FormatKeeperNote(note));
}

}  // namespace tovi::platform::keeper
