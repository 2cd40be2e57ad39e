#pragma once
// A launcher folder of the older version in /tmp: an old "Tovi.ini", the folders Group00 to
// Group07, and the updater living in that folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "updater/settings_update.h"

namespace tovi::test {

struct OldGame {
    int slot;
    std::string title, exePath, iconPath, drive;  // UTF-8; drive is the whole drive line
};

// The 76 lines of one old group block in CP932: the header as given, then 15 slots.
std::vector<std::string> OldGroupLines(const std::string& header,
                                       const std::vector<OldGame>& games = {});
// Eight groups named "@Name0" to "@Name7", each with its games.
std::vector<std::string> OldCatalogueLines(const std::vector<std::vector<OldGame>>& games = {});
std::string Joined(const std::vector<std::string>& lines, const std::string& eol = "\n");

// The lines of a written "Tovi.110", CP932; fails the test on a line not ended by CR LF.
std::vector<std::string> NewLines(const std::string& bytes);
// The eleven lines of slot s of group g, or the header line for s == -1.
std::vector<std::string> NewSlot(const std::vector<std::string>& lines, int g, int s);

std::string UpdaterData(const std::string& name);

// Names the cases of a table by their `name` field.
struct ByName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& test) const {
        return test.param.name;
    }
};

class UpdaterTest : public testing::Test {
protected:
    // Writes the old file and makes Group00 to Group07.
    void Install(const std::string& oldBytes);
    std::string NewFile() const { return ReadFile(folder / "Tovi.110"); }
    // Names of everything in the program folder, sorted.
    std::vector<std::string> Entries() const;

    TempFolder folder;
    TestEnv env;
    updater::SettingsUpdate update{env.files, env.prompter, folder / "mig110"};
};

}  // namespace tovi::test
