// A game that runs from its disc, played with the real drives over a fake device folder: the tray
// opens before and after the play although the desktop keeps the disc mounted, and the launcher's
// own working folder never holds the disc busy.

#include <climits>  // <linux/cdrom.h> uses INT_MAX without including it
// clang-format off
#include <linux/cdrom.h>
// clang-format on
#include <errno.h>

#include "platform/drives/optical_drives_linux.h"
#include "play_fixture.h"
#include "tests/support/drive_folders.h"

namespace tovi::test {
namespace {

class DiscGameTest : public PlayFixture {
protected:
    DiscGameTest() {
        MakeDir(point);
        // The kernel keeps the tray of a mounted disc shut; a disc in the drive reads at once.
        drive.control.Answer([this](unsigned long request) {
            bool mounted = ReadFile(drive.table).find(point + " ") != std::string::npos;
            if (request == CDROMEJECT) ++ejects;
            if (request == CDROMEJECT && mounted) return -EBUSY;
            return request == CDROM_DRIVE_STATUS ? CDS_DISC_OK : 0;
        });
        // udisks refuses while a process has its working folder on the disc, as the kernel does
        // (shell built-ins only: PATH holds nothing but the stand-in).
        drive.StandInUdisks("case \"$(cd /proc/$PPID/cwd && pwd -P)\" in '" + point + "'|'" +
                            point + "'/*) echo 'target is busy' >&2; exit 1;; esac\n" +
                            drive.UnmountAllLines());
    }
    DriveFolders drive;
    std::string point = drive.media / "disc";
    int ejects = 0;
    platform::LinuxOpticalDrives linuxDrives{drive.Setup()};
    PlayServices discServices{env.services, programs, processes, wait,
                              linuxDrives,  sleeper,  prompt,    busy};
    GamePlay discPlay{discServices, folder / "Tovi.play"};
};

TEST_F(DiscGameTest, TheTrayOpensOverTheMountedDiscBeforeAndAfterAPlayFromTheDisc) {
    drive.Mount("cdrom", point);
    // The game runs in its folder on the disc, which the desktop mounted again once it was in.
    std::string program = WriteScriptGame(point + "/game.sh", drive.AddMountLines("sr0", point));
    Register(program, 'D', 1);
    ASSERT_TRUE(discPlay.StartPlay(slot, {}));
    EXPECT_TRUE(discPlay.WaitForGame());
    EXPECT_EQ(discPlay.FinishPlay(), 1);
    EXPECT_EQ(prompt.Shown(), 2);
    EXPECT_EQ(ejects, 2);
    std::string unmount = "unmount -b " + drive.dev / "sr0";
    EXPECT_EQ(drive.UdisksCalls(), (std::vector<std::string>{unmount, unmount}));
    EXPECT_EQ(ReadFile(Log()).size(), 66u);
}

}  // namespace
}  // namespace tovi::test
