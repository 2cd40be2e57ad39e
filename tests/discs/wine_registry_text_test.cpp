// One value of Wine's registry file changed in its text, every other byte as Wine wrote it.

#include "platform/wine/wine_registry_text.h"

#include <gtest/gtest.h>

namespace tovi::platform {
namespace {

constexpr std::string_view kKey = "Software\\\\Wine\\\\Drives";
const std::string kHead =
    "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n#arch=win64\n\n"
    "[Software\\\\Classes] 1700000000\n#time=1d9\n\"x\"=hex:01,02,\\\n  03,04\n\n";
const std::string kTail = "[Software\\\\Wine\\\\Fonts] 1700000001\n\"LogPixels\"=dword:00000060\n";

TEST(WineRegistryText, AValueIsFoundWithoutRegardToCaseContinuationLinesIncluded) {
    std::string text = kHead +
                       "[software\\\\wine\\\\DRIVES] 1700000002\n#time=1da\n\"D:\"=\"cdrom\"\n" +
                       "\"e:\"=hex:01,\\\n  02\n\n" + kTail;
    RegistryValue d = FindRegistryValue(text, kKey, "\"d:\"");
    EXPECT_TRUE(d.keyFound);
    EXPECT_EQ(d.lines, "\"D:\"=\"cdrom\"");
    EXPECT_EQ(FindRegistryValue(text, kKey, "\"e:\"").lines, "\"e:\"=hex:01,\\\n  02");
    EXPECT_FALSE(FindRegistryValue(text, kKey, "\"f:\"").lines);
    EXPECT_FALSE(FindRegistryValue(kHead + kTail, kKey, "\"d:\"").keyFound);
    // A value of another key is not this key's.
    EXPECT_FALSE(FindRegistryValue(text, kKey, "\"LogPixels\"").lines);
}

TEST(WineRegistryText, SettingAndPuttingBackLeavesTheRestAsItWas) {
    const std::string drives =
        "[Software\\\\Wine\\\\Drives] 1700000002\n#time=1da\n\"c:\"=\"hd\"\n";
    struct Case {
        const char* name;
        std::string before;
        std::string changed;
    } cases[] = {
        {"no key", kHead + kTail,
         kHead + kTail + "\n[Software\\\\Wine\\\\Drives]\n\"d:\"=\"cdrom\"\n"},
        {"key without the value", kHead + drives + "\n" + kTail,
         kHead + drives + "\"d:\"=\"cdrom\"\n\n" + kTail},
        {"another type", kHead + drives + "\"d:\"=\"hd\"\n\n" + kTail,
         kHead + drives + "\"d:\"=\"cdrom\"\n\n" + kTail},
        {"last key, no last line feed", kHead + drives + "\"d:\"=hex:00,\\\n  01",
         kHead + drives + "\"d:\"=\"cdrom\"\n"},
    };
    for (const auto& c : cases) {
        RegistryValue before = FindRegistryValue(c.before, kKey, "\"d:\"");
        std::string changed = SetRegistryValue(c.before, kKey, "\"d:\"", "\"d:\"=\"cdrom\"", false);
        EXPECT_EQ(changed, c.changed) << c.name;
        std::string back =
            SetRegistryValue(changed, kKey, "\"d:\"", before.lines, !before.keyFound);
        EXPECT_EQ(FindRegistryValue(back, kKey, "\"d:\"").lines, before.lines) << c.name;
        // A last line without its line feed gets one; every other text comes back whole.
        if (std::string(c.name) != "last key, no last line feed") {
            EXPECT_EQ(back, c.before) << c.name;
        }
    }
}

TEST(WineRegistryText, AKeyLeftWithValuesStaysWhenItsValueGoes) {
    std::string text =
        kHead + "[Software\\\\Wine\\\\Drives] 1\n\"c:\"=\"hd\"\n\"d:\"=\"cdrom\"\n\n" + kTail;
    EXPECT_EQ(SetRegistryValue(text, kKey, "\"d:\"", std::nullopt, true),
              kHead + "[Software\\\\Wine\\\\Drives] 1\n\"c:\"=\"hd\"\n\n" + kTail);
    std::string lone =
        kHead + "[Software\\\\Wine\\\\Drives] 1\n#time=1\n\"d:\"=\"cdrom\"\n\n" + kTail;
    EXPECT_EQ(SetRegistryValue(lone, kKey, "\"d:\"", std::nullopt, true), kHead + kTail);
}

}  // namespace
}  // namespace tovi::platform
