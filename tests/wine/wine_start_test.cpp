/*
 * Checks the plan made from a Wine installation, a resolved program, the user's environment and a
 * prefix. The first test varies the environment and compares command line, folder and variables;
 * the second varies the installation and the program's machine and compares the status alone. The
 * plan is only inspected, and no test here starts a process.
 */
#include "platform/wine/wine_start.h"

#include <gtest/gtest.h>

namespace tovi::platform {
namespace {

using Variables = std::vector<std::pair<std::string, std::string>>;

// The second argument holds a space to show that arguments reach argv as separate elements,
// without quoting.
const WineProgram kGame{"/p/dosdevices/c:/Games/Star/STAR.EXE", {"-window", "a b"}, Machine::I386};

TEST(WineStartTest, WineStartsTheProgramInItsFolderWithQuietLogsAndNoMenuEntries) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> user;
        Variables want;
    };
    // WINEDEBUG is left out of the plan once the user has set it, even to nothing.
    // WINEDLLOVERRIDES is extended instead: "d3d9=n,b" gains ";winemenubuilder.exe=d", while an
    // empty value gains the entry without a leading semicolon.
    const Case cases[] = {
        {"nothing set",
         {},
         {{"WINEPREFIX", "/p"},
          {"WINEDEBUG", "-all"},
          {"WINEDLLOVERRIDES", "winemenubuilder.exe=d"}}},
        {"the user's own settings",
         {{"WINEDEBUG", "+relay"}, {"WINEDLLOVERRIDES", "d3d9=n,b"}},
         {{"WINEPREFIX", "/p"}, {"WINEDLLOVERRIDES", "d3d9=n,b;winemenubuilder.exe=d"}}},
        {"set but empty",
         {{"WINEDEBUG", ""}, {"WINEDLLOVERRIDES", ""}},
         {{"WINEPREFIX", "/p"}, {"WINEDLLOVERRIDES", "winemenubuilder.exe=d"}}},
    };
    // Both halves are present, so no row of this test can fail for want of one.
    const WineInstallation wine{"/usr/bin/wine", true, true};
    for (const auto& c : cases) {
        Environment environment;
        for (auto [name, value] : c.user) environment.Set(name, value);
        auto plan = PlanWineStart(wine, kGame, environment, "/p");
        ASSERT_EQ(plan.status, WineStartStatus::Ready) << c.what;
        EXPECT_EQ(plan.start.argv,
                  (std::vector<std::string>{"/usr/bin/wine", kGame.path, "-window", "a b"}))
            << c.what;
        EXPECT_EQ(plan.start.folder, "/p/dosdevices/c:/Games/Star") << c.what;
        // Vectors compare in order, so the sequence of the variables is checked as well as their
        // values.
        EXPECT_EQ(plan.start.environment, c.want) << c.what;
    }
    // Without a prefix, WINEPREFIX is left out, not set to an empty value.
    auto noPrefix = PlanWineStart(wine, kGame, Environment(), std::nullopt);
    EXPECT_EQ(noPrefix.start.environment,
              (Variables{{"WINEDEBUG", "-all"}, {"WINEDLLOVERRIDES", "winemenubuilder.exe=d"}}));
}

TEST(WineStartTest, AMissingWineOrAMissingHalfOfItIsTold) {
    struct Case {
        WineInstallation wine;
        Machine machine;
        WineStartStatus want;
    };
    // I386 and Win16 need the 32-bit half and Amd64 the 64-bit one, while Other is Ready without
    // the 32-bit half. An empty path means NoWine whatever the two flags say.
    const Case cases[] = {
        {{"", true, true}, Machine::Amd64, WineStartStatus::NoWine},
        {{"/usr/bin/wine", false, true}, Machine::I386, WineStartStatus::NoWine32},
        {{"/usr/bin/wine", false, true}, Machine::Win16, WineStartStatus::NoWine32},
        {{"/usr/bin/wine", false, true}, Machine::Amd64, WineStartStatus::Ready},
        {{"/usr/bin/wine", false, true}, Machine::Other, WineStartStatus::Ready},
        {{"/usr/bin/wine", true, false}, Machine::Amd64, WineStartStatus::NoWine64},
        {{"/usr/bin/wine", true, false}, Machine::I386, WineStartStatus::Ready},
    };
    for (const auto& c : cases) {
        WineProgram program = kGame;
        program.machine = c.machine;
        EXPECT_EQ(PlanWineStart(c.wine, program, Environment(), "/p").status, c.want)
            << static_cast<int>(c.machine) << c.wine.runs32 << c.wine.runs64;
    }
}

}  // namespace
}  // namespace tovi::platform
