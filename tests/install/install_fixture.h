#pragma once
// A disc in drive E, mounted in a temporary folder, with files the tests name in its
// "Autorun.inf"; the drive, its prompt, the desktop's open and the installer's start are fakes
// that record what they were asked.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "launcher/install/install_support.h"
#include "platform/fake/fake_busy_sign.h"
#include "platform/fake/fake_desktop_opener.h"
#include "platform/fake/fake_optical_drives.h"
#include "platform/fake/fake_sleeper.h"
#include "tests/support/fake_cd_prompt.h"
#include "tests/support/temp_folder.h"

namespace tovi::test {

using Texts = std::vector<std::string>;

// Records every start and starts nothing.
class RecordingProcesses final : public platform::Processes {
public:
    using Processes::Start;
    std::unique_ptr<platform::GameProcess> Start(const platform::CommandLine& command,
                                                 const platform::StartOptions&) override {
        started_.push_back(command);
        return fails_ ? nullptr : std::make_unique<Ended>();
    }
    bool IsRunning(const platform::ProcessIdentity&) override { return false; }
    bool IsOwnKeeper(const platform::ProcessIdentity&) override { return false; }
    std::unique_ptr<platform::GameProcess> WatchPlay(const platform::ProcessIdentity&,
                                                     const platform::ProcessIdentity&) override {
        return nullptr;
    }
    std::unique_ptr<platform::GameProcess> Watch(const platform::ProcessIdentity&) override {
        return nullptr;
    }

    // From now on every start fails, as one of a file the system cannot run does.
    void FailStarts() { fails_ = true; }
    // The starts since the last take, in order.
    std::vector<platform::CommandLine> TakeStarted() {
        std::vector<platform::CommandLine> taken;
        taken.swap(started_);
        return taken;
    }

private:
    std::vector<platform::CommandLine> started_;
    bool fails_ = false;

    struct Ended final : platform::GameProcess {
        int WaitHandle() const override { return -1; }
        bool HasEnded() const override { return true; }
        const platform::ProcessIdentity& Identity() const override { return identity; }
        bool GoesOn() const override { return false; }
        int GoesOnHandle() const override { return -1; }
        const platform::ProcessIdentity& ProgramIdentity() const override { return identity; }
        platform::ProcessIdentity identity;
    };
};

class InstallFixture : public testing::Test {
protected:
    InstallFixture() {
        MakeDir(disc);
        drives.AddDrives("DE");
        drives.SetMounted('E', disc);
    }
    // What the disc's "Autorun.inf" holds (its name on the disc in capitals), CP932 bytes.
    void Autorun(const std::string& bytes) { WriteFile(disc + "/AUTORUN.INF", bytes); }
    // Each start the desktop was asked for: the installer and its working folder.
    using Opened = platform::FakeDesktopOpener::Opened;

    TempFolder media;
    std::string disc = media / "ディスク";
    TestEnv env;
    // The launcher's environment as install support sees it; a test that changes a variable
    // takes it again.
    platform::Environment environment = platform::Environment::OfProcess();
    platform::ProgramResolver programs{env.files, environment, media.Path()};
    platform::FakeOpticalDrives drives;
    platform::FakeSleeper sleeper;
    platform::FakeBusySign busy;
    FakeCdPrompt prompt;
    RecordingProcesses processes;
    platform::PollProcessWait wait;
    PlayServices play{env.services, programs, processes, wait, drives, sleeper, prompt, busy};
    platform::FakeDesktopOpener opener;
    InstallSupport install{play, opener};
};

}  // namespace tovi::test
